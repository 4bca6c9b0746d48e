/*
 * Drives the skins screen through its own prefabs and checks what ends up on show, in the purse
 * and on the character. The main fixture registers a small catalogue as assets. Most of its tests
 * then open the panel with a given number of coins, tap by script, and read the result from named
 * scene objects or from SkinsManager. Scripted taps and waits are what move frames on, so a check
 * placed directly after a tap also says how soon the change must show. The last tests run without
 * that catalogue: one plays a whole shopping script and relaunches, the others walk through every
 * skin that SkinsManager then holds.
 */
#include <future>
#include <set>
#include <thread>

#include <fmt/ranges.h>

#include "collections/skins/SkinButton.h"
#include "collections/skins/SkinsButton.h"
#include "collections/skins/SkinsManager.h"
#include "collections/skins/SkinsMenu.h"
#include "collections/skins/UI_CabinetRewardPanelController.h"
#include "engine/render/Drawing.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/core/GameActions.h"
#include "frame/profile/PlayerCurrency.h"
#include "gameplay/player/BallSpriteAdjuster.h"
#include "gameplay/player/CharacterController.h"
#include "gameplay/player/CharacterSkin.h"
#include "services/adverts/AdsController.h"
#include "support/TestPool.h"
#include "support/UiTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;

/// The real screen on a small catalogue: five balls, listed out of price order, and two haircuts.
class WardrobeTest : public UiTest {
protected:
    // The lists go in before the base set-up runs, so whatever loads the catalogue from there on
    // finds these skins. Expected counts further down, such as the 7 in "1/7", come from these
    // lists and change with them.
    void SetUp() override {
        AddList("Ball",
                {Skin("Ball", "skin000", R"("isDefault": true)"), Skin("Ball", "skin003", R"("price": 900)"),
                 Skin("Ball", "skin002", R"("price": 300)"), Skin("Ball", "skin001", R"("price": 300)"),
                 Skin("Ball", "skin101", R"("isAchievementReward": true)")});
        AddList("Hair", {Skin("Hair", "skin000", R"("isDefault": true)"),
                         Skin("Hair", "skin001", R"("price": 300)")});
        AddAsset("SkinResources/SkinsList.json",
                 R"({"skinTypes": ["SkinResources/Ball", "SkinResources/Hair"]})");
        // The draw price moves along the list with the skins already owned and stays on the last
        // entry. With only the default ball owned a ball draw costs 100, then 150, then 150 again;
        // the leading 1 is not reached. The empty Facial list is there for the content error test.
        AddAsset("SkinResources/LotteryPrices.json", R"({"skinsLotteryPrices": [
            {"skinPartType": "Body", "prices": [1]}, {"skinPartType": "Hair", "prices": [100]},
            {"skinPartType": "Facial", "prices": []}, {"skinPartType": "Ball", "prices": [1, 100, 150]}]})");
        UiTest::SetUp();
        Template("Prefabs/Player/CharacterView").Create();
        Wait(0.1);
    }

    // The rest parameter is pasted in as raw JSON, so it must be whole "key": value pairs without
    // a comma at the end. Type and name form the id that Data() looks up: "Ball" and "skin001"
    // give "Ball_skin001". The preview comes from the Ball folder for haircuts too.
    static std::string Skin(std::string_view type, std::string_view name, std::string_view rest) {
        return fmt::format(R"({{"name": "{1}", "id": "{0}_{1}", "type": "{0}", {2},
                               "unlockedPreviewImage": "Pictures/Skins/Ball/{1}"}})",
                           type, name, rest);
    }

    // The type serves both as file name and as skinPartType, so SkinsList.json has to name the
    // same path without its extension.
    void AddList(const std::string& type, const std::vector<std::string>& skins) {
        AddAsset("SkinResources/" + type + ".json",
                 fmt::format(R"({{"skinPartType": "{}", "skins": [{}]}})", type, fmt::join(skins, ",")));
    }

    // The coins are set before the panel exists, so its first prices and button states already go
    // by them. The tab is given without its suffix: "Hair" taps HairTab.
    void Open(const std::string& tab, int coins) {
        PlayerCurrency::SetMoney(coins);
        Template("Prefabs/UI/SkinsPanel/SkinsPanel").Create();
        Play("wait 0.5\ntap " + tab + "Tab\nwait 0.5");
    }

    void TapTile(const std::string& skin) { Play("tap \"Skin Button " + skin + "\""); }
    // One full draw that declines to wear the prize, so the equipped skin stays as it was. It
    // returns only when the prize panel is gone, which leaves the screen free for the next draw.
    void Draw() { Play("tap Lottery\ntap Later\ngone UI_CabinetRewardPanelController"); }

    // Tiles that are switched off are left out; listing them takes the extra true argument used in
    // the first test.
    static std::vector<std::string> Tiles(std::string_view holder) {
        std::vector<std::string> names;
        for (const SkinButton* tile : Named(holder).GetAllInChildren<SkinButton>())
            names.push_back(tile->GetSkinData().name);
        return names;
    }

    // The tile's background sprite tells its state: TileBasic, TileSelected, TileOwned or
    // TileEquipped. A tile of that name must be in the scene.
    static std::string LookOf(const std::string& skin) {
        return Scene::FindNamed("Skin Button " + skin)->Require<Image>().sprite.Name();
    }
    static std::string ShownBall() { return On<SpriteRenderer>("ViewBall").sprite.Name(); }
    static std::string ShownHair() { return On<SkeletonAnimation>("ViewFigure").Attachment("head"); }
    static SkinData& Data(std::string_view id) { return *SkinsManager::instance()->GetSkinData(id); }
    // Counts over all part types and includes the default skins, so it starts at 2 with this
    // catalogue.
    static long OwnedCount() {
        return std::ranges::count_if(SkinsManager::instance()->skins, &SkinData::isUnlocked);
    }
};

TEST_F(WardrobeTest, ATabListsItsSkinsByPriceWithTheRewardsApart) {
    Open("Ball", 0);
    // skin002 and skin001 both cost 300 and keep the order of the list, so the sort by price must
    // be stable.
    EXPECT_THAT(Tiles("Ordinary"), ElementsAre("skin000", "skin002", "skin001", "skin003"));
    EXPECT_THAT(Tiles("Rewards"), ElementsAre("skin101"));
    EXPECT_TRUE(Named("RewardsHeading").IsActive());
    EXPECT_FALSE(On<Button>("BallTab").interactable);

    Play("tap HairTab");
    EXPECT_THAT(Tiles("Ordinary"), ElementsAre("skin000", "skin001"));
    EXPECT_THAT(Tiles("Rewards"), ElementsAre());
    EXPECT_FALSE(Named("RewardsHeading").IsActive());
    EXPECT_TRUE(On<Button>("BallTab").interactable);
    // The hidden tiles are counted as well. The ball tab needed five, and the hair tab shows two
    // of those same five instead of adding two more.
    EXPECT_EQ(Named("Content").GetAllInChildren<SkinButton>(true).size(), 5u);
}

TEST_F(WardrobeTest, ATabsTilesPopInAtOnceEvenWhileThePictureWorkersAreBusy) {
    Open("Ball", 0);
    const auto scales = [] {
        std::vector<float> found;
        for (const SkinButton* tile : Named("Ordinary").GetAllInChildren<SkinButton>())
            found.push_back(tile->Owner().LocalScale().x);
        return found;
    };
    // With a single worker, holding one is enough to stop all background work.
    const TestPool pool(1);
    {
        // The frame takes over what the held worker cannot begin.
        const TestPool::Held busy(pool);
        Play("tap HairTab");
        // There are two haircuts, hence two scales. Both must be past a quarter of full size right
        // after the tap, while the worker is still held.
        EXPECT_THAT(scales(), ElementsAre(testing::Gt(0.25f), testing::Gt(0.25f))) << "no tab shows empty";
    }
    Play("wait 0.6");
    EXPECT_THAT(scales(), testing::Each(testing::FloatEq(1)));
}

// Changing tabs hides the Buy button but must leave its text, state and picture as they were, even
// while the new tab's prices are being prepared on it.
TEST_F(WardrobeTest, ATabHasItsBuyButtonPreparedAtEachPriceInBothLooksWithoutChangingIt) {
    const TestPool pool(1);
    Open("Hair", 500);
    TapTile("skin001");
    const auto buyButton = [] {
        const Sprite& look = On<Image>("Buy").overrideSprite;
        return fmt::format("{} {} {}", On<Label>("BuyPrice").text, On<Button>("Buy").interactable,
                           look ? look.Name() : "own");
    };
    EXPECT_EQ(buyButton(), "300 true own");
    // The ball tab has skins at 300, which the coins reach, and at 900, which they do not.
    Play("tap BallTab");
    EXPECT_EQ(buyButton(), "300 true own");

    pool.WaitUntilIdle();
    TakeScreenshot();
    // The count is taken after the pool is idle and one picture has been drawn, so that only
    // lettering caused by the taps below can raise it.
    const std::size_t lettered = Font::LetteringsMadeOnDemand();
    // With 500 coins, 900 gives the look of a button that cannot be pressed and 300 the one that
    // can, so both prepared looks get drawn. Ending on 300 brings back the state compared last.
    for (const char* skin : {"skin003", "skin002"}) {
        TapTile(skin);
        TakeScreenshot();
    }
    EXPECT_EQ(Font::LetteringsMadeOnDemand(), lettered) << "no price is lettered in the frame that shows it";
    EXPECT_EQ(buyButton(), "300 true own");
}

TEST_F(WardrobeTest, ATabsBuyButtonPricesAreLetGoOfOnceAnotherTabIsShown) {
    const TestPool pool(1);
    Open("Ball", 500);
    pool.WaitUntilIdle();
    // The hair tab has no skin at 900.
    Play("tap HairTab");
    pool.WaitUntilIdle();
    // The worker is held only after the hair tab's own work is done. From here on it can letter
    // nothing new, so a 900 that appeared at once could only have been kept from the ball tab.
    const TestPool::Held busy(pool);
    TapTile("skin001");
    const Bitmap at300 = TakeScreenshot();
    On<Label>("BuyPrice").SetText("900");
    EXPECT_TRUE(TakeScreenshot().pixels == at300.pixels)
        << "the ball tab's price was kept, and shows at once";
}

// No frame runs between creating the panel and the first two checks, so icon and price must be set
// during creation. Body has no skins in this catalogue, only a price.
TEST_F(WardrobeTest, TheDrawShowsTheFirstTabsIconAndPriceFromTheFirstFrame) {
    PlayerCurrency::SetMoney(500);
    Template("Prefabs/UI/SkinsPanel/SkinsPanel").Create();
    // The first tab is the body's, whose draw costs 1 coin here.
    EXPECT_EQ(On<Image>("PartType").sprite.Name(), "Shirt");
    EXPECT_EQ(On<Label>("Price").text, "1");
    Play("wait 0.5\ntap HairTab");
    EXPECT_EQ(On<Image>("PartType").sprite.Name(), "Cap");
    EXPECT_EQ(On<Label>("Price").text, "100");
}

TEST_F(WardrobeTest, ASkinThatWasOnlyTriedOnComesOffAgain) {
    std::vector<bool> input;
    // Registered before the panel opens, so that the false sent on opening is recorded. The final
    // check wants exactly one false and one true, whatever was tried on in between.
    GameActions::OnInputEnableChanged.Register({this, [&](bool on) { input.push_back(on); }});
    Open("Hair", 500);
    TapTile("skin001");
    EXPECT_EQ(ShownHair(), "skin001/head_001");
    EXPECT_EQ(LookOf("skin001"), "TileSelected");

    Play("tap BallTab");
    EXPECT_EQ(ShownHair(), "skin000/head_000");
    EXPECT_FALSE(Named("Buy").IsActive());

    TapTile("skin002");
    EXPECT_EQ(ShownBall(), "skin002");
    Play("back\ngone SkinsMenu 1");
    EXPECT_EQ(ShownBall(), "skin000");
    EXPECT_THAT(input, ElementsAre(false, true));
}

TEST_F(WardrobeTest, OnlyAnOrdinarySkinThatIsNotOwnedCanBeBought) {
    Open("Ball", 300);
    // Pressed by a direct call, so the check does not hang on whether the tile takes a tap.
    On<SkinButton>("Skin Button skin101").ButtonPressed();
    EXPECT_FALSE(Named("Buy").IsActive());

    TapTile("skin003");
    EXPECT_EQ(On<Label>("BuyPrice").text, "900");
    // Calls the handler without going through the button, so the handler itself must refuse: 900
    // is more than the 300 coins.
    Scene::Find<SkinsMenu>()->BuyButtonPressed();
    EXPECT_FALSE(Data("Ball_skin003").isUnlocked);

    TapTile("skin001");
    // Shown as owned once it is on the disk.
    Play("tap Buy\nwait 0.1");
    EXPECT_EQ(On<Label>("Coins").text, "0");
    EXPECT_FALSE(Named("Buy").IsActive());
    // A bought skin is put on straight away, and the one worn before drops back to merely owned.
    EXPECT_EQ(LookOf("skin001"), "TileEquipped");
    EXPECT_EQ(LookOf("skin000"), "TileOwned");
    EXPECT_EQ(LookOf("skin003"), "TileBasic");

    TapTile("skin000");
    EXPECT_EQ(SkinsManager::instance()->EquippedBall().name, "skin000");
    EXPECT_EQ(LookOf("skin001"), "TileOwned");
}

TEST_F(WardrobeTest, DrawsGetDearerAndEndWithTheLastOrdinarySkin) {
    Open("Ball", 1000);
    StoreConsent();
    // Starting from 1000, the draws cost 100, 150 and 150.
    for (const int coinsLeft : {900, 750, 600}) {
        Draw();
        EXPECT_EQ(PlayerCurrency::Money(), coinsLeft);
    }
    // Three drawn balls plus the default ball and the default haircut. The reward ball is not in
    // the draw, so the button goes away although that one is still locked.
    EXPECT_EQ(OwnedCount(), 5);
    EXPECT_FALSE(Data("Ball_skin101").isUnlocked);
    EXPECT_FALSE(Named("Lottery").IsActive());
    EXPECT_EQ(SkinsManager::instance()->EquippedBall().name, "skin000");
    EXPECT_EQ(JournalCount("analytics design SkinBought With Coins"), 3);
}

// Hair has a single skin that can be drawn, so buying it leaves nothing. There is no wait after
// the tap: the draw must be closed off at once, before the purchase shows as owned.
TEST_F(WardrobeTest, ASkinThatWasJustBoughtCannotBeDrawn) {
    Open("Hair", 1000);
    TapTile("skin001");
    Play("tap Buy");
    EXPECT_FALSE(Named("Lottery").IsActive());
}

TEST_F(WardrobeTest, WithoutTheCoinsADrawTakesAnAdvert) {
    // One coin short of the 100 that the draw costs. Until adverts are set up there is no other
    // way to pay, so the button is off.
    Open("Ball", 99);
    EXPECT_FALSE(On<Button>("Lottery").interactable);

    AdsController::instance()->InitializeAds();
    Play("wait 1\ntap HairTab");
    EXPECT_EQ(On<Label>("Price").text, "AD");
    Play("tap Lottery\nuntil CloseAdvert");
    // The skin is granted while the advert is still open, and the coins are not touched.
    EXPECT_TRUE(Data("Hair_skin001").isUnlocked);
    EXPECT_EQ(PlayerCurrency::Money(), 99);

    Play("tap CloseAdvert\ntap PutOn\ngone UI_CabinetRewardPanelController");
    EXPECT_EQ(ShownHair(), "skin001/head_001");
    EXPECT_EQ(LookOf("skin001"), "TileEquipped");
}

TEST_F(WardrobeTest, BackClosesThePrizeFirstAndTheListScrollsToIt) {
    // Leaves skin003 as the only ball to draw, which makes the prize certain. With three balls
    // owned the price is 150, just what the purse holds.
    for (const char* id : {"Ball_skin001", "Ball_skin002"}) Data(id).isUnlocked = true;
    Open("Ball", 150);
    // A single column makes the list long enough to need scrolling, with skin003 at the bottom as
    // the dearest.
    On<GridLayout>("Ordinary").columns = 1;
    Play("tap Lottery\nwait 0.5\nback\ngone UI_CabinetRewardPanelController 1\nwait 1");
    ASSERT_TRUE(Scene::Find<SkinsMenu>());
    // The content moves up until the tile sits 150 below its top edge. A tile at y -600, for
    // instance, needs the content at 450.
    EXPECT_NEAR(RectOf("Content").AnchoredPosition().y,
                -150 - RectOf("Skin Button skin003").AnchoredPosition().y, 1);
}

TEST_F(WardrobeTest, APartTypeWithoutLotteryPricesIsAContentError) {
    Open("Ball", 0);
    // An empty price list counts as no prices at all; it does not make the draw free.
    EXPECT_THROW(Scene::Find<SkinsMenu>()->ActivateButtonSetsForType(SkinPartType::Facial), ContentError);
}

TEST_F(WardrobeTest, ACabinetsRewardIsPutOnWithoutTheWardrobe) {
    // Both name fields are text keys that the panel looks up: SkinLottery_Draw appears in the
    // title as DRAW, and Skins_Buy as the prize name BUY.
    const CabinetData cabinet{
        .rewardSkinId = "Ball_skin101", .rewardNameSection = "Skins_Buy", .cabinetName = "SkinLottery_Draw"};
    Template("Prefabs/UI/RewardPanel").Create<UI_CabinetRewardPanelController>().InitializePanel(cabinet);
    EXPECT_EQ(On<Label>("Title/Text").text, "DRAW completed!");
    EXPECT_EQ(On<Label>("PrizeName").text, "BUY");
    Play("tap PutOn\ngone UI_CabinetRewardPanelController 1");
    EXPECT_EQ(ShownBall(), "skin101");
}

TEST_F(WardrobeTest, TheMenusOwnButtonOpensTheWardrobe) {
    Spawn(R"({"use": "Prefabs/UI/Kit/Screen", "children": [
        {"use": "Prefabs/UI/Kit/Button", "components": {"SkinsButtonMainMenu": {}},
         "onClick": ["SkinsButtonMainMenu.OnSkinsButtonPressed"]}]})");
    Play("tap SkinsButtonMainMenu.OnSkinsButtonPressed\nuntil SkinsMenu\ntap BallTab");
    // Two taps, two sounds: one for the menu's button and one for the tab.
    EXPECT_THAT(journal, testing::Contains("sound snd_button").Times(2));
}

TEST_F(WardrobeTest, TheLevelsButtonCountsSkinsAndLeavesAtTheFirstTouch) {
    Show(R"({"use": "Prefabs/UI/SkinsPanel/LevelButton", "active": true})");
    Wait(0.1);
    SkinsManager::instance()->UnlockSkin(Data("Hair_skin001"), false);
    // The total covers all five balls and both haircuts, while the owned figure leaves out the two
    // default skins.
    EXPECT_EQ(On<Label>("Count").text, "1/7");

    // The first touch gets 0.3 seconds to slide the button out. The second is checked after only
    // 0.05, so a slide that started over would be caught away from 400.
    for (const double seconds : {0.3, 0.05}) {
        GameActions::OnInput();
        Wait(seconds);
        EXPECT_EQ(RectOf("OpenSkins").AnchoredPosition().x, 400);
    }
}

using ShippedSkinsTest = UiTest;
using WardrobeScriptTest = GameTest;

TEST_F(WardrobeScriptTest, SkinsBoughtAndDrawnAreWornInALevelAfterARelaunch) {
    const DriveResult shopping = Drive(ReadWholeFile(TestsFolder() / "scripts/wardrobe.txt"));
    ASSERT_EQ(shopping.status, 0) << shopping.log;

    // Nothing is carried over by the test itself, so the skins seen below must come from what the
    // shopping run saved.
    Launch();
    Play("level Standard 8");
    EXPECT_FALSE(Scene::Find<SkinsButton>());
    Play("level Standard 9");
    const auto& player = *Scene::Find<CharacterController>()->Owner().GetInChildren<SkeletonAnimation>();
    EXPECT_EQ(player.Attachment("head"), "skin001/head_001");
    EXPECT_NE(player.Attachment("accesory_back"), "");
    EXPECT_NE(Scene::Find<EquippedBallSprite>()->Require<SpriteRenderer>().sprite.Name(), "skin000");
    Play("tap SkinsButton.OnButtonPressed\nuntil SkinsMenu");
}

TEST_F(ShippedSkinsTest, TilesNeverLandOnEachOther) {
    Template("Prefabs/Player/CharacterView").Create();
    auto& menu = Template("Prefabs/UI/SkinsPanel/SkinsPanelNotchAdjusted").Create<SkinsMenu>();
    Wait(0.5);
    for (const auto& [type, skins] : SkinsManager::instance()->GetSkinsSplitedByType()) {
        menu.ActivateButtonSetsForType(type);
        Wait(0.1);
        std::set<std::pair<long, long>> places;
        for (const SkinButton* tile : Scene::FindAll<SkinButton>()) {
            // Rounding to whole units makes tiles that differ by a fraction count as one place.
            // The set drops repeats, so overlapping or missing tiles leave it smaller than the
            // list of skins.
            places.emplace(std::lround(tile->Owner().Position().x), std::lround(tile->Owner().Position().y));
        }
        EXPECT_EQ(places.size(), skins.size()) << NameOf(type);
    }
}

TEST_F(ShippedSkinsTest, EverySkinHasPicturesOfItsOwn) {
    for (const SkinData* skin : SkinsManager::instance()->skins) {
        if (skin->isDefault) continue;
        SCOPED_TRACE(skin->id);
        const std::string folder = fmt::format("Pictures/Skins/{}/{}", NameOf(skin->type), skin->name);
        EXPECT_THAT(skin->unlockedPreviewImage.Path(), testing::StartsWith(folder));
        EXPECT_TRUE(skin->price > 0 || skin->isAchievementReward);
        if (skin->type == SkinPartType::Ball) {
            EXPECT_NEAR(skin->unlockedPreviewImage.WorldSize().x, 0.64, 0.001);
            continue;
        }

        // Each skin gets a fresh character, so nothing worn for an earlier one can satisfy the
        // check.
        Object& view = Template("Prefabs/Player/CharacterView").Create();
        view.GetInChildren<CharacterSkin>()->EquipSkin(*skin);
        std::string worn;
        for (const char* slot : {"head", "mustache", "beard", "accesory_eyes", "accesory_back"}) {
            worn += view.GetInChildren<SkeletonAnimation>()->Attachment(slot);
        }
        // A body shows in none of the five slots, so its torso picture is looked up instead. For
        // the others one slot must hold an attachment from the skin's own folder, as
        // "skin001/head_001" does for skin001.
        EXPECT_TRUE(skin->type == SkinPartType::Body ? bool(Sprite::Find(folder + "/torso"))
                                                     : worn.find(skin->name + "/") != worn.npos);
    }
}

}  // namespace
}  // namespace gridlash
