/*
 * Asks the cross-promotion server for two adverts and passes each usable answer to AdsCreator.
 * OnCreate settles the platform id and the endpoint's address, which CreateDownloadAdURL puts into
 * each request. Answers come back through OnMessageReceived and are dropped silently when they
 * failed, are empty, do not parse or name an advert already clicked.
 */
#include "services/cross_promotion/NetworkAdsManager.h"

#include "engine/core/TryParseRecord.h"
#include "engine/net/Address.h"
#include "frame/core/Globals.h"
#include "frame/profile/UserPreferences.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/consent/RODO.h"
#include "services/cross_promotion/AdsCreator.h"
#include "services/http/LittleHttpNetworkRequester.h"

namespace gridlash {
namespace {

constexpr auto endpointPath = "AdsData/GetAdData.php";
constexpr int iPhonePlatformId = 2;
constexpr int otherPlatformId = 1;

}  // namespace

void NetworkAdsManager::Describe(Type<NetworkAdsManager>& type) {
    type.State("adsServerAddress", &NetworkAdsManager::adsServerAddress);
    type.State("platformId", &NetworkAdsManager::platformId);
    type.Operation("DownloadOnStartGameAd", &NetworkAdsManager::DownloadOnStartGameAd);
    type.Operation("DonwloadSpecialGameAd", &NetworkAdsManager::DonwloadSpecialGameAd);
}

void NetworkAdsManager::OnCreate() {
    Owner().KeepAcrossScenes();
    watchedAdsSerializer = &Owner().Add<WatchedAdsSerializer>();
    SetPlatformId();

    // The setting names either the server or the endpoint itself.
    const std::string setting = Settings::Get("crossPromotionAddress");
    // Without the test, a setting that already names the endpoint would get the path twice.
    adsServerAddress = setting.ends_with(endpointPath) ? setting : Address::AsBase(setting) + endpointPath;
}

void NetworkAdsManager::SetPlatformId() {
    platformId = Device::Platform() == RuntimePlatform::IOS ? iPhonePlatformId : otherPlatformId;
}

Routine NetworkAdsManager::AskOnceConsented() {
    const Handle<UserPreferences> preferences = UserPreferences::instance();
    // Ask reads gameRuns from the profile, hence the wait for the preferences to load. The lambda
    // may refer to the local handle because that lives in the routine's frame for as long as the
    // wait lasts. An empty handle keeps the routine waiting.
    co_await Until([&] { return preferences && preferences->IsLoaded() && RODO::IsConsentStored(); });
    DownloadOnStartGameAd();
    DonwloadSpecialGameAd();
}

void NetworkAdsManager::Ask(AdType adType) {
    const int gameRuns = Profile().gameRuns;
    LittleHttpNetworkRequester::instance()->SendRequest(
        {.address = CreateDownloadAdURL(adType, gameRuns), .sender = {this, *this}});
}

std::string NetworkAdsManager::CreateDownloadAdURL(AdType adType, int value) const {
    // For the start advert on iOS, with application 12 and 7 runs, the query is AdTypeRequest=1,
    // ApplicationID=12, ValueOfRequest=7, PlatfromID=2; the special advert differs only in
    // AdTypeRequest=3.
    return fmt::format("{}?AdTypeRequest={}&ApplicationID={}&ValueOfRequest={}&PlatfromID={}",
                       adsServerAddress, static_cast<int>(adType), Globals::instance()->applicationId, value,
                       platformId);
}

void NetworkAdsManager::OnMessageReceived(const LittleResponse& response) {
    if (response.result && !response.data.empty()) ParseReceivedResponse(response);
}

void NetworkAdsManager::ParseReceivedResponse(const LittleResponse& response) {
    const auto advert = ParseAdJson(response.data);
    if (advert && !watchedAdsSerializer->WasAdVisited(advert->AdName)) AdsCreator::CreateAdFromJson(*advert);
}

std::optional<AdJson> NetworkAdsManager::ParseAdJson(const std::string& text) {
    return TryParseRecord<AdJson>(text);
}

}  // namespace gridlash
