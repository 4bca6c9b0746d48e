#pragma once

#include <optional>

#include "services/cross_promotion/AdJson.h"
#include "services/cross_promotion/WatchedAdsSerializer.h"
#include "services/http/LittleRequest.h"

namespace gridlash {

/// The older cross-promotion channel: asks for two adverts at each launch, and caches nothing.
class NetworkAdsManager : public Component, public ILittleReceiver {
public:
    enum class AdType { OnGameStart = 1, OnLevelFinished, SpecialAd };

    static void Describe(Type<NetworkAdsManager>& type);

    void DownloadOnStartGameAd() { Ask(AdType::OnGameStart); }
    void DonwloadSpecialGameAd() { Ask(AdType::SpecialAd); }
    std::string CreateDownloadAdURL(AdType adType, int value) const;
    void SetPlatformId();

    void OnMessageReceived(const LittleResponse& response) override;
    static std::optional<AdJson> ParseAdJson(const std::string& text);

private:
    void OnCreate() override;
    /// The questions carry the profile's count of runs, and wait for the player's consent.
    void OnStart() override { StartRoutine(AskOnceConsented()); }
    Routine AskOnceConsented();
    void Ask(AdType adType);
    void ParseReceivedResponse(const LittleResponse& response);

    std::string adsServerAddress;
    Handle<WatchedAdsSerializer> watchedAdsSerializer;
    int platformId = -1;
};

}  // namespace gridlash
