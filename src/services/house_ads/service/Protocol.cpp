/*
 * Tells the type system which text name each member of the advert server's messages goes by. The
 * names stand apart from the C++ members, so renaming a member leaves its text name as it was;
 * changing a text name changes the message itself.
 */
#include "services/house_ads/service/Protocol.h"

namespace gridlash {

void BasicRequestDTO::Describe(Type<BasicRequestDTO>& type) {
    type.Field("applicationId", &BasicRequestDTO::applicationId);
    type.Field("language", &BasicRequestDTO::language);
    type.Field("platform", &BasicRequestDTO::platform);
}

void HouseAdRequestDTO::Describe(Type<HouseAdRequestDTO>& type) {
    // Takes in applicationId, language and platform from the base, so a request for an advert has
    // five fields in all.
    type.Extends<BasicRequestDTO>();
    type.Field("placement", &HouseAdRequestDTO::placement);
    type.Field("views", &HouseAdRequestDTO::views);
}

void HouseAdResponseDTO::Describe(Type<HouseAdResponseDTO>& type) {
    type.Field("adId", &HouseAdResponseDTO::adId);
    type.Field("adType", &HouseAdResponseDTO::adType);
    type.Field("url", &HouseAdResponseDTO::url);
    type.Field("clickUrl", &HouseAdResponseDTO::clickUrl);
    type.Field("buttonText", &HouseAdResponseDTO::buttonText);
    type.Field("buttonColor", &HouseAdResponseDTO::buttonColor);
    type.Field("url2", &HouseAdResponseDTO::url2);
    type.Field("clickUrl2", &HouseAdResponseDTO::clickUrl2);
}

void PlacementInfo::Describe(Type<PlacementInfo>& type) {
    type.Field("state", &PlacementInfo::state);
    type.Field("placement", &PlacementInfo::placement);
}

void GetAllPlacementsResponse::Describe(Type<GetAllPlacementsResponse>& type) {
    // The elements are records too, each with the two fields described for PlacementInfo.
    type.Field("placements", &GetAllPlacementsResponse::placements);
}

}  // namespace gridlash
