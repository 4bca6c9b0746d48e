/*
 * Hands out house adverts from a cache tied to one application and language, and refreshes it from
 * the server. InitializeHouseAdsManager has to come first, since it creates the cache and settles
 * the address, language and platform that requests carry. AskForPlacementAd returns what is cached
 * and sends a request, whose answer reaches ReceiveWebResponseAd and replaces or deletes that
 * placement's advert.
 */
#include "services/house_ads/HouseAdsManager.h"

#include "engine/net/Address.h"
#include "platform/Settings.h"
#include "services/consent/RODO.h"
#include "services/house_ads/service/LanguageHelper.h"

namespace gridlash {

void HouseAdsManager::Describe(Type<HouseAdsManager>& type) {
    type.State("placementIds", &HouseAdsManager::placementIds);
    type.State("appId", &HouseAdsManager::appId);
    type.State("language", &HouseAdsManager::language);
    type.State("systemLanguage", &HouseAdsManager::systemLanguage);
    type.State("http", &HouseAdsManager::http);
    type.State("platformType", &HouseAdsManager::platformType);
    type.Field("urlAdForPlacement", &HouseAdsManager::urlAdForPlacement);
    type.Field("urlGetAllPlacements", &HouseAdsManager::urlGetAllPlacements);
    type.Operation("InitializeHouseAdsManager", &HouseAdsManager::InitializeHouseAdsManager);
    type.Operation("SendWebRequestAd", &HouseAdsManager::SendWebRequestAd);
}

void HouseAdsManager::OnCreate() {
    houseAdsHttpManager = HouseAdsHttpManager::instance();
    houseAdsCachingSpritesManager = HouseAdsCachingSpritesManager::instance();
}

void HouseAdsManager::InitializeHouseAdsManager(int applicationId) {
    appId = applicationId;
    systemLanguage = LanguageHelper::GetAvailableSystemLanguage(Device::Language());
    language = LanguageHelper::Get2LetterISOCodeFromSystemLanguage(systemLanguage);
    http = Address::AsBase(Settings::Get("houseAdsAddress"));
    SetPlatformType();
    DebugLogVersion();

    // Replaces the cache of an earlier initialisation, and so must follow the lines that set appId
    // and language.
    adsCaching.emplace(appId, language);
    houseAdsCachingSpritesManager->Init(appId, language, platformType, http);
    // A repeated initialisation may find the previous routine still waiting for consent; left
    // running, it would fetch the sprites a second time.
    StopAllRoutines();
    StartRoutine(FetchFrameSpritesOnceConsented());
}

Routine HouseAdsManager::FetchFrameSpritesOnceConsented() {
    co_await Until(RODO::IsConsentStored);
    houseAdsCachingSpritesManager->GetAllSpritesFromServer();
}

void HouseAdsManager::SetPlatformType() {
    switch (Device::Platform()) {
        case RuntimePlatform::Android:
        // The Windows editor counts as Android, so it is served that platform's adverts.
        case RuntimePlatform::WindowsEditor:
            platformType = PlatformType::Android;
            break;
        case RuntimePlatform::IOS:
            platformType = PlatformType::IOS;
            break;
        // Other platforms leave platformType as it was, which is its zero value unless set before.
        default:
            break;
    }
}

void HouseAdsManager::DebugLogVersion() const {
    Log::Info("Initialize Orvendel House Ads appId={} language={} version=1.2", appId, language);
}

std::optional<HouseAdDTO> HouseAdsManager::AskForPlacementAd(Placement placement) {
    if (!adsCaching || !RODO::IsConsentStored()) return std::nullopt;
    const int placementId = static_cast<int>(placement);
    std::optional<HouseAdDTO> cached;
    // Read before the request goes out, so the answer cannot change what this call returns. With
    // nothing cached, the first ask for FULL_SCREEN_START (3) returns nullopt, and one made after
    // the advert has been cached returns it.
    if (adsCaching->IsAdCached(placementId)) cached = adsCaching->GetCachedAd(placementId);
    SendWebRequestAd(placementId);
    return cached;
}

void HouseAdsManager::SendWebRequestAd(int placementId) {
    houseAdsHttpManager->SendRequestForPlacement(http + urlAdForPlacement, appId, language, placementId,
                                                 GetShowIdForPlacementId(placementId), platformType,
                                                 receiveWebResponseEvent);
}

std::uint64_t HouseAdsManager::GetShowIdForPlacementId(int placementId) {
    return houseAdsShowIdManager.GetShowIdForPlacement(appId, language, placementId);
}

void HouseAdsManager::ReceiveWebResponseAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& answer,
                                           const std::string& urlData, const std::string& url2Data) {
    // Besides dropping outdated answers, this ensures that adsCaching holds a value for the calls
    // below.
    if (!IsCurrent(request)) return;
    // The show id goes up by 1 for either kind of answer, also when there is no advert.
    houseAdsShowIdManager.IncreaseShowIdForPlacement(request.applicationId, request.language,
                                                     request.placement, 1);
    if (answer.SaysNoAdvert()) {
        adsCaching->DeletePlacement(request.placement);
    } else {
        adsCaching->CacheAd(request, answer, urlData, url2Data);
    }
}

// A placement that is switched on gets a request of its own, with its advert arriving later
// through ReceiveWebResponseAd; one that is switched off loses its cached advert at once.
void HouseAdsManager::ReceiveWebResponseGetAllPlacements(const BasicRequestDTO& request,
                                                         const GetAllPlacementsResponse& answer) {
    if (!IsCurrent(request)) return;
    for (const PlacementInfo& info : answer.placements) {
        if (info.state) {
            SendWebRequestAd(info.placement);
        } else {
            adsCaching->DeletePlacement(info.placement);
        }
    }
}

bool HouseAdsManager::IsCurrent(const BasicRequestDTO& request) const {
    // Before the initialisation there is no cache, and the first test stops the second from
    // reaching into it. After a change from application 5 to 6, a late answer for 5 gives false
    // here.
    return adsCaching && request.IsFor(adsCaching->GetAppId(), adsCaching->GetLanguage());
}

}  // namespace gridlash
