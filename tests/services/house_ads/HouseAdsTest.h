/*
 * Lets a test play the advert server. SetUp points the game's settings at the loopback server and
 * starts the manager, Offer decides what that server replies, and Fetch asks for an advert and
 * runs the game briefly so that the reply can arrive. Offer therefore has to come before Fetch.
 */
#pragma once

#include "services/house_ads/HouseAdsManager.h"
#include "services/house_ads/HouseAdsPlacement.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace gridlash {

/// An empty scene with the house adverts of application 7 running against a server of the test's.
class HouseAdsTest : public SceneTest {
protected:
    static constexpr Placement start = Placement::FULL_SCREEN_START;

    void SetUp() override {
        // Both addresses must be among the options before SceneTest::SetUp, because that call
        // launches the game with them.
        options.settings.push_back("houseAdsAddress=" + server.Address());
        options.settings.push_back("houseAdsAnalyticsAddress=" + server.Address("/events"));
        SceneTest::SetUp();
        StoreConsent();
        Manager().InitializeHouseAdsManager(7);
    }

    static HouseAdsManager& Manager() { return *HouseAdsManager::instance(); }
    static std::string Video() { return ReadWholeFile(TestsFolder() / "assets/Videos/RedThenBlue.mp4"); }

    HouseAdResponseDTO Answer(AdType type) const {
        // The id does not fit into 32 bits, so a narrower integer on the way would change it.
        return {.adId = 5'000'000'000,
                .adType = static_cast<int>(type),
                .url = server.Address("/media/kite.v2.bin"),
                .clickUrl = "https://example.org/kite",
                .buttonText = "GET IT",
                .buttonColor = "#56c447"};
    }

    void Offer(const HouseAdResponseDTO& answer, const std::string& media) {
        server.Serve("/GetAd.php", {ToJson(answer).Dump()});
        server.Serve("/media/kite.v2.bin", {media});
    }

    /// Asks, and lets the answer come.
    void Fetch(Placement placement = start) {
        Manager().SendWebRequestAd(static_cast<int>(placement));
        Wait(0.1);
    }

    std::filesystem::path Cached(const std::string& file) const { return options.dataFolder / "7/en" / file; }

    LoopbackServer server;
};

}  // namespace gridlash
