/*
 * Checks which journal entries the analytics calls leave, in which order, and that nothing is sent
 * before consent. AnalyticsTest stores consent during set-up, while the tests on the plain
 * SceneTest alias start without it and store it midway. Storing consent leaves no entry of its
 * own, so tests can compare the whole journal. The social network is tested separately through its
 * component, which reacts to the start and to the device's pause changes.
 */
#include "platform/Device.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsListenerFactory.h"
#include "services/analytics/AnalyticsListenersCompact.h"
#include "services/analytics/SocialAnalyticsListener.h"
#include "support/GameTest.h"

namespace gridlash {

namespace {

using testing::ElementsAre;

class AnalyticsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        StoreConsent();
    }
};

using AnalyticsWithoutConsentTest = SceneTest;

TEST_F(AnalyticsWithoutConsentTest, EventsBeforeTheConsentAreDroppedNotHeld) {
    // Uses level 7 before consent and level 8 after it, so an event that was held back and sent
    // late would show up as a 7.
    AnalyticsController::OnAmmunitionDepleted(7);
    AnalyticsController::OnSkinsButtonPressedInMainMenu();
    EXPECT_THAT(journal, testing::IsEmpty());

    StoreConsent();
    AnalyticsController::OnAmmunitionDepleted(8);
    EXPECT_THAT(journal, ElementsAre(R"(analytics custom Ammunition Depleted {"LevelId":"LevelId_8"})",
                                     "analytics design Level_Fail 8"));
}

TEST_F(AnalyticsWithoutConsentTest, TheSocialNetworkHearsNothingBeforeTheConsent) {
    Spawn(R"({"components": {"SocialAnalyticsController": {}}})");
    Wait(0.1);
    // A pause and a return would normally be reported as an activation; without consent they leave
    // no trace.
    Device::PauseChanged(true);
    Device::PauseChanged(false);
    EXPECT_THAT(journal, testing::IsEmpty());

    // The component that is already there notices the consent by itself and reports both
    // initialize and activate, with no new pause or spawn.
    StoreConsent();
    Wait(0.1);
    EXPECT_THAT(journal, ElementsAre("social initialize", "social activate"));
}

TEST_F(AnalyticsTest, EveryEventReachesBothServicesInOrder) {
    AnalyticsController::OnDrawSkinWithCoins("Hair_skin001");
    AnalyticsController::OnDrawSkinWithAd("Hair_skin001");
    AnalyticsController::OnAmmunitionDepleted(7);
    // Level 27 is reported whole in the two custom events but as the pair 2 and 7 in the
    // progression event. The calls below pass 2 and 7 separately and get them joined as 2:7.
    AnalyticsController::OnLevelFinished(GameMode::Standard, 27);
    AnalyticsController::OnSkipLevelDenied(2, 7);
    AnalyticsController::OnSkipLevelGranted(2, 7);
    AnalyticsController::OnRevivePressed(2, 7);
    AnalyticsController::OnReviveGranted(2, 7);
    AnalyticsController::OnReviveDenied(2, 7);
    AnalyticsController::OnSkinsButtonPressedInMainMenu();
    AnalyticsController::OnSkinsButtonPressedInGameRoom();

    // Starts with a line break because the expected text has one right after its opening bracket.
    // Comparing one joined string checks the order and also fails on an extra entry.
    std::string sent = "\n";
    for (const std::string& entry : journal) sent += entry + "\n";
    EXPECT_EQ(sent, R"(
analytics custom SkinBought With Coins {"SkinBought With Coins":1}
analytics design SkinBought With Coins
analytics custom SkinBought With Ads {"SkinBought With Ads":1}
analytics design SkinBought With Ads
analytics custom Ammunition Depleted {"LevelId":"LevelId_7"}
analytics design Level_Fail 7
analytics custom Special Progress {"GameMode":"GameMode_Standard","LevelFinished":"LevelFinished_27"}
analytics custom Player Progress {"GameMode":"GameMode_Standard","LevelFinished":"LevelFinished_27"}
analytics progression Complete Standard 2 7
analytics custom Skip Level Denied {"Skip Level Denied":1}
analytics design Skip_Denied:2:7
analytics custom Skip Level Granted {"Skip Level Granted":1}
analytics design Skip_Granted:2:7
analytics custom Revive Pressed {"RevivePressed":1}
analytics design Revive_Pressed:2:7
analytics custom Revive Granted {"ReviveGranted":1}
analytics design Revive_Granted:2:7
analytics custom Revive Denied {"ReviveDenied":1}
analytics design Revive_Denied:2:7
analytics custom Skins Button Pressed in MainMenu {"Skins Button Pressed in MainMenu":1}
analytics design Skins Button Pressed in MainMenu
analytics custom Skins Button Pressed in GameRoom {"Skins Button Pressed in GameRoom":1}
analytics design Skins Button Pressed in GameRoom
)");
}

// The two custom events go out even for level 999, which Puzzle doesn't have; only the progression
// event is left out.
TEST_F(AnalyticsTest, ALevelThatTheModeLacksHasNoProgressionEvent) {
    AnalyticsController::OnLevelFinished(GameMode::Puzzle, 999);
    EXPECT_EQ(JournalCount("analytics custom"), 2);
    EXPECT_EQ(JournalCount("analytics progression"), 0);
}

TEST_F(AnalyticsTest, AListenerThatFailsKeepsTheEventFromThoseAfterIt) {
    AnalyticsListenersCompact listeners;
    listeners.AddListener(nullptr);
    // The order matters: this listener has to stand before the factory's, which is the one that
    // writes the journal entries counted below.
    listeners.AddListener(std::make_unique<SocialAnalyticsListener>());
    listeners.AddListener(AnalyticsListenerFactory::Create());

    // The exception ends the round before the factory's listener is reached, so the count stays 0.
    EXPECT_THROW(listeners.OnAmmunitionDepleted(7), FatalError);
    EXPECT_EQ(JournalCount("analytics"), 0);
    // The earlier failure leaves the list usable, and the null entry doesn't get in the way: the
    // last listener still writes its custom and its design entry.
    listeners.OnDrawSkinWithAd("Hair_skin001");
    EXPECT_EQ(JournalCount("analytics"), 2);
}

TEST_F(AnalyticsTest, TheSocialNetworkHearsOfTheStartAndOfEachReturn) {
    Spawn(R"({"components": {"SocialAnalyticsController": {}}})");
    // Initialize is reported as soon as the component is spawned; the first activate follows
    // within the next 0.1 seconds.
    EXPECT_THAT(journal, ElementsAre("social initialize"));
    Wait(0.1);
    Device::PauseChanged(true);
    Device::PauseChanged(false);
    EXPECT_THAT(journal, ElementsAre("social initialize", "social activate", "social activate"));
}

}  // namespace

}  // namespace gridlash
