#include "collections/achievements/CloudAchievementIds.h"
#include "collections/cabinets/ListOfCabinets.h"
#include "collections/skins/SkinsManager.h"
#include "engine/ui/Label.h"
#include "frame/language/LanguageController.h"
#include "support/AchievementsTest.h"

namespace gridlash {

namespace {

using AchievementsManagerTest = AchievementsTest;
using testing::HasSubstr;

TEST_F(AchievementsManagerTest, ACompletionIsAnnouncedOnceAndThenNothingChanges) {
    options.settings = {"cloud=local"};
    LaunchIntoEmptyScene();
    int announced = 0;
    Manager().OnAchivementUnlock.Add({this, [&](const auto&, const auto&) { ++announced; }});
    const std::string id = Id("a_good_start");

    // The goal is 5, so 2 is reported as 40 percent. Adding 4 gives 6, which overshoots: the
    // stored value stays 6, while the reported percentage stops at 100.
    Manager().ProgressAchievement(id, 2);
    Manager().ProgressAchievement(id, 4);
    // The whole record is kept as text, so the later comparison also catches a changed date or
    // flag, not just a changed value.
    const std::string completed = ToJson(RecordOf("a_good_start")).Dump();
    Wait(2);
    // After completion, adding, setting to 0 and unlocking again must all be ignored: no second
    // announcement, no third report, no lost progress.
    Manager().ProgressAchievement(id, 1);
    Manager().SetAchievementProgress(id, 0);
    Manager().UnlockAchievement(id);

    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Value("a_good_start"), 6);
    EXPECT_EQ(ToJson(RecordOf("a_good_start")).Dump(), completed);
    EXPECT_EQ(JournalCount("cloud report " + id), 2);
    EXPECT_THAT(journal,
                testing::IsSupersetOf({"cloud report " + id + " 40", "cloud report " + id + " 100"}));
}

TEST_F(AchievementsManagerTest, TheMergeFillsGapsFromTheCloudAndReportsOnlyNewerProgress) {
    // Strongman was saved after the cloud's report, pinocchio before it, air_ace has a date that
    // cannot exist (month 13), and retired has no cloud counterpart.
    StoreProfile(R"({"achievements": [
        {"GPGSId": "gl.strongman", "completionValue": 5, "valueNeededToUnlock": 20, "lastSaved": "2002-01-01T00:00:00Z"},
        {"GPGSId": "gl.pinocchio", "completionValue": 1, "valueNeededToUnlock": 5, "lastSaved": "2001-01-01T00:00:00Z"},
        {"GPGSId": "gl.air_ace", "completionValue": 1, "valueNeededToUnlock": 5, "lastSaved": "2099-13-45"},
        {"GPGSId": "gl.retired", "completionValue": 1, "valueNeededToUnlock": 2}]})");
    const std::string earlier = R"({"percent": 80, "reportedAt": 1000000000})";  // September 2001
    WriteTestFile(options.dataFolder / "cloud.json", fmt::format(R"({{"achievements": {{
        "gl.strongman": {0}, "gl.pinocchio": {0}, "gl.air_ace": {0}, "gl.unheard_of": {0},
        "gl.hattrick": {{"percent": 33.333332}}, "gl.ricochet": {{"percent": 100}}}}}})",
                                                                 earlier));
    options.settings.emplace_back("cloud=local");
    LaunchIntoEmptyScene();

    EXPECT_TRUE(Manager().achievementsLoaded);
    // Hattrick and ricochet are missing from the profile, so the cloud supplies them: 33.333332
    // percent must come back as one whole step, not be cut down to 0.
    EXPECT_EQ(Value("hattrick"), 1);
    EXPECT_TRUE(RecordOf("ricochet").IsUnlocked());
    // The cloud's 80 percent does not overwrite a local record, even an older one: pinocchio keeps
    // 1 rather than becoming 4 of 5.
    EXPECT_EQ(Value("pinocchio"), 1);
    // 5 of 20 is 25 percent, sent although the cloud holds 80, because the date decides and not
    // the size. An unreadable date never counts as newer, so air_ace stays unreported.
    EXPECT_EQ(JournalCount("cloud report gl.strongman 25"), 1);
    EXPECT_EQ(JournalCount("cloud report gl.pinocchio") + JournalCount("cloud report gl.air_ace"), 0);
    EXPECT_TRUE(Logged("gl.unheard_of"));
    EXPECT_TRUE(Logged("gl.retired"));
    EXPECT_EQ(Manager().GetTotalAchievementsCount(), 76);
    Unlock("retired");
    EXPECT_FALSE(Logged("Achievement Completed"));
}

TEST_F(AchievementsManagerTest, TheShippedAchievementsAreCompleteAndExactlyFillTheCabinets) {
    LaunchIntoEmptyScene();
    const AchievementsLibrary& library = *Manager().achievementsLibrary;
    AchievementsLibrary synced = library;
    // Syncing a copy must change nothing, which proves the shipped list already matches the cloud
    // ids.
    synced.SyncWithCloudIds();
    EXPECT_EQ(ToJson(synced).Dump(), ToJson(library).Dump());

    std::vector<std::string> texts;
    for (const AchievementDefinition& definition : library.achievementsList) {
        texts.insert(texts.end(), {definition.titleSectionName(), definition.descriptionSectionName(),
                                   definition.category});
        // A goal of 1 need not be spelled out in the description. For larger goals the number must
        // stand between spaces, so a goal of 5 is not satisfied by a text that says 50.
        if (definition.valueToUnlock == 1) continue;
        EXPECT_THAT(LanguageController::instance()->GetString(definition.descriptionSectionName()),
                    HasSubstr(fmt::format(" {} ", definition.valueToUnlock)));
    }
    int slots = 0;
    for (const CabinetData& cabinet : Asset<ListOfCabinets>::Load("CabinetsData")->cabinets) {
        slots += cabinet.trophiesSlotCount;
        EXPECT_TRUE(SkinsManager::instance()->GetSkinData(cabinet.rewardSkinId)->isAchievementReward);
        texts.insert(texts.end(), {cabinet.cabinetName, cabinet.rewardNameSection});
    }
    // One trophy slot per cloud id: adding an achievement without a slot, or a slot without an
    // achievement, fails here.
    EXPECT_EQ(slots, std::ssize(CloudAchievementIds::All()));
    for (const std::string& key : texts) EXPECT_NE(LanguageController::instance()->GetString(key), "") << key;
}

TEST_F(AchievementsManagerTest, ContradictoryContentStopsTheLaunchWithItsReason) {
    const struct {
        std::string file, content, reason;
    } cases[] = {
        {"CabinetsData", R"({"cabinets": [{"trophiesSlotCount": 1, "rewardSkinId": "Hat"}]})",
         "\"Hat\", is not a skin"},
        {"CabinetsData", R"({"cabinets": [{"rewardSkinId": "Ball_skin000"}]})", "has no slots"},
        {"AchievementsData", R"({"achievementsList": [{"GPGSId": "gl.sniper"}, {"GPGSId": "gl.sniper"}]})",
         "two achievements have the id"},
        {"AchievementsData", R"({"achievementsList": [{"GPGSId": "gl.sniper", "valueToUnlock": 0}]})",
         "above 0"},
    };
    for (const auto& [file, content, reason] : cases) {
        AddAsset(file + ".json", content);
        const DriveResult result = Drive("wait 3");
        EXPECT_EQ(result.status, 2);
        // Status 2 alone would not tell which check stopped the launch, so the reason is looked
        // for as well.
        EXPECT_THAT(result.log, HasSubstr(reason));
    }
}

TEST_F(AchievementsManagerTest, TheDeveloperPanelReachesTheCloudService) {
    options.settings = {"cloud=local"};
    Launch();
    Play(R"(scene CloudTester
            tap CloudServiceTester.SaveGame
            tap CloudServiceTester.LoadGame
            tap CloudServiceTester.ShowSavedGames
            tap CloudServiceTester.ShowAchivements
            tap CloudServiceTester.SyncWithCloudService
            tap LoginButton)");
    EXPECT_TRUE(Logged("[LOAD GAME] Loaded game"));
    EXPECT_TRUE(Logged("[ACHIVEMENTS] UI callback with status: Success"));
    EXPECT_THAT(journal, testing::Contains(HasSubstr("Vovuv")));

    // The reference is kept across the next tap, so the same label must change its text. The
    // script's last tap left it at Login, and one more turns it to Logout.
    const Label& caption = *Scene::FindNamed("LoginButton")->GetInChildren<Label>();
    EXPECT_EQ(caption.text, "Login");
    Play("tap LoginButton\nwait 0.1");
    EXPECT_EQ(caption.text, "Logout");
}

}  // namespace

}  // namespace gridlash
