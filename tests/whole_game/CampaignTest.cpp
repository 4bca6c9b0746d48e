/*
 * Plays the game through as a user would, from the consent panel to the last level of four modes,
 * and compares the stars won with those there are. `PlayMode` calls `PlayLevel` for each level,
 * which waits for it to begin, plays its stored solution and taps on to the next. Waits that a
 * panel could interrupt go through `GetTo`, which taps the known ones away.
 */
#include "drive/Inspection.h"
#include "frame/core/Globals.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/UserPreferences.h"
#include "support/GameTest.h"
#include "whole_game/Buttons.h"

namespace gridlash {
namespace {

/// A newcomer's way from the consent panel to the last level, by pointer alone and with the adverts on.
class CampaignTest : public GameTest {
protected:
    /// Waits for `reached`, closing whatever comes up in between. Adverts end by themselves.
    void GetTo(const std::function<bool()>& reached) {
        constexpr const char* dismissals[] = {"TutorialController.OnOkButtonPressed",
                                              "ModeUnlockedPanelController.OnBackAction",
                                              "RateAppPanelController.OnCancelButtonPressed"};
        const bool arrived = driver->WaitFor(
            [&] {
                for (const char* button : dismissals) {
                    // A panel may stay pressable for a while after its tap, so the same button is
                    // not tapped twice in a row. Comparing pointers is enough, because both come
                    // from `dismissals`.
                    if (CanPress(button) && lastDismissed != button) driver->Tap(lastDismissed = button);
                }
                return reached();
            },
            30);
        // The next wait may meet the same panel again and has to be free to close it.
        lastDismissed = "";
        if (!arrived)
            throw ScriptError("stuck in " + Globals::instance()->FindField("gameData").Write().Dump());
    }

    void PlayLevel(GameMode mode, int number) {
        // The level counts as begun once input has been seen off and then on. Without the first
        // wait, input that was still on could be taken for the start.
        GetTo([&] {
            if (!Inspection::Exists("GameController") ||
                Inspection::Read("GameController.CurrentLevelID") != number)
                return false;
            return !Inspection::Read("InputController.inputEnabled").AsBool();
        });
        GetTo([] { return Inspection::Read("InputController.inputEnabled").AsBool(); });

        std::istringstream script(
            ReadWholeFile(TestsFolder() / fmt::format("solutions/{}/{}.txt", NameOf(mode), number)));
        for (std::string line; std::getline(script, line);) {
            // A `level` line names the level to open; here it has already been reached by pointer.
            if (!line.starts_with("level ")) Play(line);
        }
        GetTo([] { return CanPress("UI_WinPanel.NextButtonPressed"); });
        driver->Tap("UI_WinPanel.NextButtonPressed");
    }

    void PlayMode(GameMode mode) {
        const int levels = GameModeDataManager::instance()->GetGameModeData(mode)->OverallLevels();
        for (int number = 1; number <= levels; ++number) PlayLevel(mode, number);
        // The last level leads back to the menu, with the picker open.
        Play("until UI_LevelPicker 20\ntap UI_LevelPicker.ExitLvlPicker\ngone UI_LevelPicker");
    }

    const char* lastDismissed = "";
};

TEST_F(CampaignTest, FromAFreshProfileEveryLevelIsWonAndEveryModeOpens) {
    Launch();
    Play("tap RODOInfoPanelController.OnAgreeButtonPressed\ntap MainMenuController.OnPlayButtonPressed");
    PlayMode(GameMode::Standard);
    for (const GameMode mode : {GameMode::Grenades, GameMode::Puzzle, GameMode::Hard}) {
        Play(fmt::format("tap {}Button\ntap UI_LevelTile.OnLevelPressed 0", NameOf(mode)));
        PlayMode(mode);
    }

    // Equal counts mean that no level was won with fewer stars than it offers.
    EXPECT_EQ(GameProgress::instance()->AcquiredStarsCount(),
              GameModeDataManager::instance()->TotalStarsCount());
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_FALSE(Logged("MISSING LANG"));
    for (const auto& achievement : UserPreferences::instance()->playerData.achievements) {
        // Achievements still open are only printed; they do not fail the test.
        if (achievement->completionValue >= achievement->valueNeededToUnlock) continue;
        fmt::print("\nnot completed: {} ({} of {})", achievement->GPGSName, achievement->completionValue,
                   achievement->valueNeededToUnlock);
    }
}

}  // namespace
}  // namespace gridlash
