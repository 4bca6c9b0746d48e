/*
 * Creates single parts of the level screen from prefabs or small inline objects and drives them
 * without playing a level. A call changes the part, a short wait lets frames run, and then its
 * children, pictures, texts or journal entries are read back. Several tests go one step past the
 * end, with a shot, a heart or a second too many, to pin that the counts stop at zero.
 */
#include "screens/level/GameRoomUIController.h"
#include "screens/level/KillingSpreeGameRoomUIController.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

class LevelScreenParts : public SceneTest {
protected:
    static GameRoomUIController& CreateScreen() {
        return Template("Prefabs/UI/GameRoomUI").Create<GameRoomUIController>();
    }

    /// A letter a step: completed, active or plain.
    static std::string Steps(const GameRoomUIController& screen) {
        // Letters follow the order in which GetAllInChildren returns the steps. Done is tested
        // first, so a step that showed both parts would read as 'c'.
        std::string steps;
        for (const UI_LevelStatus* step : screen.Owner().GetAllInChildren<UI_LevelStatus>()) {
            const auto shows = [step](std::string_view part) {
                return step->Owner().FindChild(part)->IsActive();
            };
            steps += shows("Done") ? 'c' : shows("Current") ? 'a' : '-';
        }
        return steps;
    }
};

TEST_F(LevelScreenParts, GoldShotsGoFirstAndALongRowClosesUp) {
    UI_BulletsList& row = CreateScreen().Bullets();
    const BulletSprites sprites{.normalBulletSprite = Sprite::Load("Pictures/UI/Ball"),
                                .goldBulletSprite = Sprite::Load("Pictures/UI/Coin")};
    // Waiting inside the lambda means that each reading sees the row after frames have run, not
    // straight after the call that changed it.
    const auto icons = [&] {
        Wait(0.1);
        std::string letters;
        for (const Object* icon : row.Owner().Children()) {
            letters += icon->Require<Image>().sprite == sprites.goldBulletSprite ? 'g' : 'n';
        }
        return letters;
    };
    // This is a reference and follows the layout as it changes, while roomy and tight are copies
    // that keep the value of their moment.
    const float& spacing = row.Require<HorizontalLayout>().spacing;
    const float roomy = spacing;

    row.InitializeBulletSprites(8, 5, sprites);
    // Eight shots with five gold ones give three normal icons and then the gold. Shots are taken
    // from the end, so the next one leaves four gold.
    EXPECT_EQ(icons(), "nnnggggg");
    const float tight = spacing;
    EXPECT_LT(tight, roomy);
    row.UseBullet();
    EXPECT_EQ(icons(), "nnngggg");
    EXPECT_EQ(row.GoldBulletsLeft(), 4);
    // Seven icons stand halfway between the tight spacing of eight and the roomy one of the
    // prefab.
    EXPECT_EQ(spacing, (tight + roomy) / 2);

    // Seven are left, four gold and three normal. Five shots use up the gold and one normal, which
    // leaves two.
    for (int shot = 0; shot < 5; ++shot) row.UseBullet();
    EXPECT_EQ(icons(), "nn");
    EXPECT_EQ(spacing, roomy);
    EXPECT_TRUE(row.Require<Image>().IsEnabled());
    // The third of these shots finds the row empty, and the count must stay at 0 instead of going
    // to -1.
    for (int shot = 0; shot < 3; ++shot) row.UseBullet();
    EXPECT_EQ(icons(), "");
    EXPECT_EQ(row.BulletsLeft(), 0);
    EXPECT_FALSE(row.Require<Image>().IsEnabled());
}

TEST_F(LevelScreenParts, TheBarShowsThePlaceInAStandardSequence) {
    // Each case holds mode, length, place and expected letters. Length 4 at place 2 has steps 0
    // and 1 completed, step 2 active and step 3 plain. Place 3 of 3 lies past the last step and
    // marks none, length 1 still shows two steps but logs the error checked below, and Puzzle
    // shows no steps.
    const std::tuple<GameMode, int, int, std::string> cases[] = {{GameMode::Standard, 4, 2, "cca-"},
                                                                 {GameMode::Standard, 5, 4, "cccca"},
                                                                 {GameMode::Standard, 3, 3, "---"},
                                                                 {GameMode::Standard, 1, 0, "a-"},
                                                                 {GameMode::Puzzle, 4, 2, ""}};
    for (const auto& [mode, length, place, expected] : cases) {
        // Screens of earlier cases stay in the scene, so Steps searches only beneath the one just
        // created.
        GameRoomUIController& screen = CreateScreen();
        screen.InitializeStatusBar(mode, length, place);
        Wait(0.1);
        EXPECT_EQ(Steps(screen), expected);
    }
    EXPECT_THAT(errors,
                testing::ElementsAre("Cannot Initialize LevelStatusList with provided levelsCount: 1"));
}

TEST_F(LevelScreenParts, EveryTutorialPlaysThroughAndLeaves) {
    for (const char* name : {"Aiming", "Grenades", "Referee", "Goal"}) {
        Template(fmt::format("Prefabs/UI/Tutorials/{}", name)).Create();
        Play("wait 5\ntap TutorialController.OnOkButtonPressed\ngone TutorialController 0.4");
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LevelScreenParts, TheTimerTicksThroughItsLastSeconds) {
    Object& object =
        Spawn(R"({"components": {"Image": {}, "Label": {}, "UI_Timer": {"circle": ".", "timeText": ".",
        "circleFull": "#00ff00", "circleHalf": "#ffff00", "circleEmpty": "#ff0000"}}})");
    object.Require<UI_Timer>().SetTimer(10);
    object.Require<UI_Timer>().StartTimer();
    // The waits add up to 3.5, 5.5 and 14.5 s on a timer of 10 s. Two ticks have sounded with 4.5
    // s left, and the total stays at six although the last wait runs well past the end.
    for (const auto& [seconds, color, ticks] :
         {std::tuple{3.5, "#00ff00", 0}, {2, "#ffff00", 2}, {9, "#ff0000", 6}}) {
        Wait(seconds);
        EXPECT_EQ(object.Require<Image>().color, Color::Parse(color));
        EXPECT_EQ(JournalCount("sound snd_time_end"), ticks);
    }
    EXPECT_EQ(object.Require<Label>().text, "0<size=40>s</size>");
}

TEST_F(LevelScreenParts, HeartsAreUsedFromTheLast) {
    AddAsset("Heart.json", R"({"components": {"UI_Heart": {}}})");
    Object& row =
        Spawn(R"({"components": {"UI_CharacterLifes": {"lifePrefab": "Heart", "lifesListTransform": "."}}})");
    auto& lifes = row.Require<UI_CharacterLifes>();
    lifes.SetHeartsCount(5);
    // The second call has to replace the five hearts, not add to them, so two children remain and
    // not seven.
    lifes.SetHeartsCount(2);
    lifes.UseHeart();
    Wait(0.1);
    ASSERT_EQ(row.Children().size(), 2u);
    EXPECT_TRUE(row.Children().front()->Require<Image>().IsEnabled());
    EXPECT_FALSE(row.Children().back()->Require<Image>().IsEnabled());
    // With one heart left, the second of these calls has nothing to take and the count stays at 0.
    lifes.UseHeart();
    lifes.UseHeart();
    EXPECT_EQ(lifes.LifesLeft(), 0);
}

}  // namespace

}  // namespace gridlash
