#include "engine/render/Drawing.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "frame/levels/GameplayeHelper.h"
#include "screens/level/TutorialController.h"
#include "support/LevelFlowTest.h"
#include "support/TestPool.h"

namespace gridlash {
namespace {

struct Ending {
    int misses;
    bool wins;
    /// The scene that its panel shows.
    std::string_view shown;
};

/// The pictures of the panels that end a level, with the workers that prepare them running.
class EndPanelPictures : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        Launch();
    }

    /// Plays the level to that ending, up to the frame that opens its panel.
    void End(const Ending& ending) {
        driver->OpenLevel(GameMode::Standard, 1);
        Miss(ending.misses - (ending.wins ? 0 : 1));
        // What the level shows is made as it is first drawn.
        TakeScreenshot();
        Play(ending.wins ? "shoot 4.6 -5\nuntil UI_WinPanel" : "shoot -3 5\nuntil UI_LosePanel");
    }

    /// Draws the panel's entry and a while after it, and counts what had to be made in a frame.
    std::size_t MadeWhileShown() {
        const std::size_t before = Sprite::RastersMadeOnDemand();
        for (int shot = 0; shot < 25; ++shot) {
            TakeScreenshot();
            driver->Wait(0.1);
        }
        return Sprite::RastersMadeOnDemand() - before;
    }

    /// Whether no size of the picture is kept: the first one asked for is then made there and then.
    static bool IsNotKept(const std::string& picture) {
        const std::size_t before = Sprite::RastersMadeOnDemand();
        Sprite::Load(picture).TextureFor({200, 200});
        return Sprite::RastersMadeOnDemand() == before + 1;
    }

    const TestPool pool{2};
};

TEST_F(EndPanelPictures, OnlyTheEndingThatComesHasItsPanelPreparedAndNothingItShowsIsMadeInAFrame) {
    const std::array<std::string, 5> scenes{"Pictures/Panels/SceneQuiet", "Pictures/Panels/SceneSunny",
                                            "Pictures/Panels/SceneParty", "Pictures/Panels/SceneGloomy",
                                            "Pictures/Panels/SceneBooking"};
    for (const Ending& ending : {Ending{0, true, "SceneParty"}, Ending{1, true, "SceneSunny"},
                                 Ending{3, true, "SceneQuiet"}, Ending{4, false, "SceneGloomy"}}) {
        SCOPED_TRACE(ending.shown);
        End(ending);
        EXPECT_EQ(MadeWhileShown(), 0u);
        for (const std::string& scene : scenes) {
            if (!scene.ends_with(ending.shown)) {
                EXPECT_TRUE(IsNotKept(scene)) << scene;
            }
        }
    }
}

/// The same on a small screen, as it is drawn in every frame.
class LevelPictures : public EndPanelPictures {
protected:
    void SetUp() override {
        options.size = Vec2(270, 480);
        EndPanelPictures::SetUp();
    }
};

TEST_F(LevelPictures, NothingThatALevelShowsAfterItsFirstFrameIsMadeInAFrame) {
    // Its lesson as it plays, the banner, the aim line, the knock-out and the win panel, each frame drawn.
    Globals::instance()->OnRodoAccepted();
    ASSERT_TRUE(GameplayeHelper::InitializeGameData(GameMode::Standard, 1));
    driver->OpenScene("GameRoom");
    driver->RunFrames(1);
    TakeScreenshot();
    ASSERT_TRUE(Scene::Find<TutorialController>());
    const std::size_t made = Sprite::RastersMadeOnDemand();
    const std::size_t lettered = Font::LetteringsMadeOnDemand();

    driver->FrameEnded.Add({this, [] { TakeScreenshot(); }});
    // The lesson's kick lands at 2.6 s.
    Play("wait 2.7\ntap TutorialController.OnOkButtonPressed\nuntil Banner\nwait 0.5");
    Hit();
    Play("until UI_WinPanel 10\nwait 1.5");
    EXPECT_EQ(Sprite::RastersMadeOnDemand(), made);
    EXPECT_EQ(Font::LetteringsMadeOnDemand(), lettered);
}

}  // namespace
}  // namespace gridlash
