#pragma once

#include <optional>

#include "platform/Device.h"
#include "services/house_ads/cache/AdsCaching.h"
#include "services/house_ads/cache/HouseAdsCachingSpritesManager.h"
#include "services/house_ads/service/HouseAdsHttpManager.h"
#include "services/house_ads/service/HouseAdsShowIdManager.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// The studio's own adverts. It hands out what is cached and fetches the next one meanwhile, so an advert is
/// first seen at the ask after the one that brought it, and nobody ever waits for the network.
class HouseAdsManager : public FindOrCreate<HouseAdsManager> {
public:
    static void Describe(Type<HouseAdsManager>& type);

    /// May be called again; answers to what was asked for another application are then ignored.
    void InitializeHouseAdsManager(int applicationId);

    /// Nothing is asked before the initialisation, nor without the player's consent.
    std::optional<HouseAdDTO> AskForPlacementAd(Placement placement);
    void SendWebRequestAd(int placementId);
    std::uint64_t GetShowIdForPlacementId(int placementId);

    void ReceiveWebResponseAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& answer,
                              const std::string& urlData, const std::string& url2Data);
    void ReceiveWebResponseGetAllPlacements(const BasicRequestDTO& request,
                                            const GetAllPlacementsResponse& answer);

    int AppId() const { return appId; }
    const std::string& Language() const { return language; }
    gridlash::SystemLanguage SystemLanguage() const { return systemLanguage; }

    /// These three are switched off: each placement asks for itself.
    void SendGetAllPlacements() {}
    void ShowInterstitialOnStart() {}
    void ShowInterstitialBetweenRounds() {}

    void SetPlatformType();
    void DebugLogVersion() const;

private:
    void OnCreate() override;
    Routine FetchFrameSpritesOnceConsented();
    bool IsCurrent(const BasicRequestDTO& request) const;

    ReceiveWebResponseEvent receiveWebResponseEvent{this, &HouseAdsManager::ReceiveWebResponseAd};
    ReceivePlacementsEvent receiveWebResponseGetAllPlacementsResponseEvent{
        this, &HouseAdsManager::ReceiveWebResponseGetAllPlacements};
    std::vector<int> placementIds;
    std::optional<AdsCaching> adsCaching;
    int appId = 0;
    std::string language;
    gridlash::SystemLanguage systemLanguage = gridlash::SystemLanguage::English;
    /// The server's base address, ending in "/"; empty for no server.
    std::string http;
    PlatformType platformType{};
    std::string urlAdForPlacement = "GetAd.php";
    std::string urlGetAllPlacements = "GetPlacementsStates.php";

    Handle<HouseAdsHttpManager> houseAdsHttpManager;
    HouseAdsShowIdManager houseAdsShowIdManager;
    Handle<HouseAdsCachingSpritesManager> houseAdsCachingSpritesManager;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
