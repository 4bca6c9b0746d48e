/*
 * Links each frame sprite's enum value to the string that holds its address, so that the list can
 * be described and searched by value.
 */
#include "services/house_ads/cache/FrameSprites.h"

namespace gridlash {
namespace {

using SpriteList = HouseAdsCachingSpritesManagerResponseDTO;
using SpriteRequest = HouseAdsCachingSpritesManagerBytesRequestDTO;

std::string SpriteList::*FieldOf(FileNameCachedSprite sprite) {
    // Must keep the order of the enum, whose values start at 1:
    // interstitial_landscape_image_header is 4 and takes index 3. A value of 0 would wrap to a
    // huge index, and at() throws.
    static constexpr std::array fields{&SpriteList::interstitial_portrait_image_header,
                                       &SpriteList::interstitial_portrait_image_close_button,
                                       &SpriteList::interstitial_portrait_image_ad_button,
                                       &SpriteList::interstitial_landscape_image_header,
                                       &SpriteList::interstitial_landscape_image_close_button,
                                       &SpriteList::interstitial_landscape_image_ad_button};
    return fields.at(static_cast<std::size_t>(sprite) - 1);
}

}  // namespace

void SpriteList::Describe(Type<SpriteList>& type) {
    for (const FileNameCachedSprite sprite : allFrameSprites) type.Field(NameOf(sprite), FieldOf(sprite));
}

const std::string& SpriteList::AddressOf(FileNameCachedSprite sprite) const {
    return this->*FieldOf(sprite);
}

void SpriteRequest::Describe(Type<SpriteRequest>& type) {
    type.Extends<BasicRequestDTO>();
    type.Field("fileType", &SpriteRequest::fileType);
}

}  // namespace gridlash
