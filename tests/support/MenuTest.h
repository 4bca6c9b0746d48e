#pragma once

#include "collections/achievements/AchievementsManager.h"
#include "engine/ui/Label.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/UserPreferences.h"
#include "support/UiTest.h"

namespace gridlash {

/// Begins in an empty scene with a profile that has given its consent; `OpenMenu` goes on from there.
class MenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The profile is loaded in its holder's first frame.
        UserPreferences::instance();
        Wait(0.1);
        AchievementsManager::instance()->Initialize();
        Profile().RODOAccepted = true;
    }

    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    void OpenMenu() {
        Scene::Load("MainMenu");
        Wait(0.6);
    }

    static PlayerData& Profile() { return UserPreferences::instance()->playerData; }
    static PlayerData SavedProfile() { return UserPreferences::instance()->LoadFromFile(); }
    static GameModeProgress& ProgressOf(GameMode mode) { return GameProgress::instance()->GetProgress(mode); }
    static std::string TextOf(std::string_view name) { return On<Label>(name).text; }

    /// Wins the first levels of the Standard mode with three stars each, and the last with what remains.
    static void WinStars(int stars) {
        for (int level = 1; stars > 0; ++level, stars -= 3) {
            GameProgress::instance()->SetProgress(GameMode::Standard, level, std::min(stars, 3));
        }
    }
};

}  // namespace gridlash
