/*
 * Checks play-time arithmetic, the wallet, the play clock and how a profile is chosen between the
 * player's machine and the cloud. Apart from the arithmetic, the tests work on the one PlayerData
 * that the UserPreferences singleton holds: what a test assigns there is what saving writes and
 * what loading may replace. Effects are then read from listeners, the log, the journal and the
 * files. The cloud tests need the cloud setting in place and a finished sign-in before they save
 * or fetch.
 */
#include "engine/storage/DES.h"
#include "engine/storage/SavedFiles.h"
#include "frame/core/GameActions.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"
#include "support/GameTest.h"

namespace gridlash {

namespace {

using testing::ElementsAre;

PlayerData& Profile() {
    return UserPreferences::instance()->playerData;
}

TEST(PlayTime, CarriesAtSixtyAndComparesByLength) {
    EXPECT_EQ(SerializableTimeSpan(59, 55).AddSeconds(10).ToString(), "1:0:5");
    EXPECT_EQ(SerializableTimeSpan(45).AddSeconds(10).ToString(), "0:0:55");
    // Seconds carry into minutes and minutes into hours: 7300 s are 2 h 1 min 40 s and 130 min are
    // 2 h 10 min, which with the 30 h make 34:11:40.
    EXPECT_EQ(SerializableTimeSpan(30, 130, 7300).ToString(), "34:11:40");
    EXPECT_GT(SerializableTimeSpan(2, 0, 0), SerializableTimeSpan(1, 59, 59));
    EXPECT_EQ(SerializableTimeSpan(1, 0, 0), SerializableTimeSpan(3600));
}

using ProfileTest = SceneTest;

TEST_F(ProfileTest, TheWalletRefusesDebtTellsItsListenersAndNeverSaves) {
    std::vector<std::string> heard;
    PlayerCurrency::OnMoneyValueChanged.Register(
        {this, [&] { heard.push_back(fmt::format("coins {}", Profile().money)); }});
    PlayerCurrency::OnGemsValueChanged.Register(
        {this, [&] { heard.push_back(fmt::format("gems {}", Profile().gems)); }});
    GameActions::OnMoneySpent.Add(
        {this, [&](int coins) { heard.push_back(fmt::format("spent {}", coins)); }});
    GameActions::OnMoneyEarned.Add(
        {this, [&](int coins) { heard.push_back(fmt::format("earned {}", coins)); }});

    // The wallet starts with 500 coins and 30 gems, so 501 and 31 are one too many, while spending
    // the exact balance is allowed.
    EXPECT_FALSE(PlayerCurrency::ConsumeMoney(501));
    EXPECT_TRUE(PlayerCurrency::ConsumeMoney(500));
    PlayerCurrency::AddMoney(40);
    EXPECT_FALSE(PlayerCurrency::ConsumeGems(31));
    EXPECT_TRUE(PlayerCurrency::ConsumeGems(30));
    PlayerCurrency::AddGems(2);

    // The order matters: a listener hears of the new balance before it hears what was spent or
    // earned. The two refused calls leave no entry.
    EXPECT_THAT(heard, ElementsAre("coins 0", "spent 500", "coins 40", "earned 40", "gems 0", "gems 2"));
    EXPECT_THAT(KeptIn(options.dataFolder), testing::IsEmpty());
}

TEST_F(ProfileTest, TheClockCountsGameTimeInTens) {
    std::vector<int> ticks;
    GameActions::OnClockUpdateTick.Add({this, [&](int seconds) { ticks.push_back(seconds); }});
    UserPreferences::instance()->StartRoutine(UserPreferences::instance()->InitializePlayerData());
    Wait(25);
    Time::SetScale(0);
    Wait(25);

    // The first 25 s hold two full tens. The 5 s left over are in neither the ticks nor the total,
    // and at time scale 0 the second wait adds nothing.
    EXPECT_THAT(ticks, ElementsAre(10, 10));
    EXPECT_EQ(Profile().totalPlayTime.ToString(), "0:0:20");
}

TEST_F(ProfileTest, WithoutACloudNothingIsSentOrFetched) {
    Cloud().SignIn({});
    Wait(0.1);
    UserPreferences::instance()->TestSave();
    UserPreferences::instance()->LoadRemote();

    EXPECT_THAT(journal, ElementsAre("cloud sign-in"));
    EXPECT_TRUE(Logged("[LOAD GAME] User not authenticated, remote load failed"));
}

class CloudProfileTest : public SceneTest {
protected:
    void SetUp() override {
        // The setting goes in before the base SetUp runs, and the singleton is fetched only after
        // it.
        options.settings.emplace_back("cloud=local");
        SceneTest::SetUp();
        preferences = UserPreferences::instance();
        Cloud().SignIn({});
        Wait(0.1);
    }

    void FetchAndLoad() {
        Wait(0.1);
        preferences->LoadRemote();
        // The fetch needs time to arrive, since Load can only compare with what LoadRemote has
        // brought.
        Wait(0.1);
        preferences->StartRoutine(preferences->Load());
    }

    UserPreferences* preferences = nullptr;
};

TEST_F(CloudProfileTest, TheLongerPlayedProfileWinsAndATieGoesToTheCloud) {
    constexpr int cloudMoney = 1;
    constexpr int localMoney = 2;
    Profile() = {.money = cloudMoney, .totalPlayTime = SerializableTimeSpan(100)};
    preferences->TestSave();
    Wait(0.1);

    // The money shows which profile won: 99 s lose to the cloud's 100 s, 100 s tie and still yield
    // to the cloud, and 101 s keep the local profile.
    for (const auto& [localSeconds, money] :
         {std::pair{99, cloudMoney}, {100, cloudMoney}, {101, localMoney}}) {
        Profile() = {.money = localMoney, .totalPlayTime = SerializableTimeSpan(localSeconds)};
        preferences->Save();
        SavedFiles::Flush();
        FetchAndLoad();
        EXPECT_EQ(Profile().money, money) << localSeconds;
    }
    EXPECT_EQ(JournalCount("cloud commit Wizard_Dervo played=100s Saved game at 2026-06-01 12:00:00"), 1);
}

TEST_F(CloudProfileTest, SavesAtMostOnceAMinuteAndNotToTheFile) {
    // The saves come 0, 59 and 61 seconds in. The one at 59 falls within the minute and is
    // dropped, so the count stays at 1 until the one at 61 makes it 2.
    for (const auto& [pause, commits] : {std::pair{59, 1}, {2, 1}, {1, 2}}) {
        preferences->TestSave();
        Wait(pause);
        EXPECT_EQ(JournalCount("cloud commit"), commits);
    }
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "userPreferences.dat"));
}

TEST_F(CloudProfileTest, AnEmptyOrDamagedSnapshotIsIgnored) {
    Profile().money = 42;
    preferences->Save();
    SavedFiles::Flush();
    FetchAndLoad();
    EXPECT_TRUE(Logged("[LOAD GAME] Loaded empty string - returning"));

    // Key and encryption are right here, and only the value of gems is of the wrong kind. The
    // cloud's profile is then refused whole: its money of 1 is not taken over either.
    preferences->SaveRemote(
        DES::EncryptToBase64(R"({"money": 1, "gems": "many"})", UserPreferences::DESKey()));
    FetchAndLoad();
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("The cloud's profile is damaged")));
    EXPECT_EQ(Profile().money, 42);
}

}  // namespace

}  // namespace gridlash
