/*
 * Plays the loot box shelf as a player would, from a waiting chest through unlocking and paying to
 * the prize, with a loopback server supplying the time. Tests put chests straight into the
 * profile, build the shelf from it, and tap through the preview and drop panels. Results are
 * mostly read back from the saved file, so a change that reaches only memory does not pass. Chests
 * have to be in the profile before the shelf is built.
 */
#include "collections/loot_boxes/LootBoxController.h"
#include "collections/loot_boxes/LootBoxDropPanel.h"
#include "collections/loot_boxes/LootBoxPreviewPanel.h"
#include "collections/loot_boxes/LootBoxesManager.h"
#include "collections/skins/SkinsManager.h"
#include "frame/profile/UserPreferences.h"
#include "support/LoopbackServer.h"
#include "support/UiTest.h"

namespace gridlash {
namespace {

using State = LootBoxInInventoryState;

constexpr auto serverPath = "/UserRequests.php";
// A tick is 100 nanoseconds, the unit of unboxingBeginTime.
constexpr std::int64_t ticksPerSecond = 10'000'000;

class LootBoxShelfTest : public UiTest {
protected:
    void SetUp() override {
        // The server answers before the base set-up runs, since its address has to be among the
        // settings by then.
        server.Serve(serverPath, {R"({"server_time": "1780000000"})"});
        options.settings.push_back("requestServerAddress=" + server.Address());
        // The draw is certain: a chance of 10000 is 100 percent, so a common chest pays 7 gems.
        // The first opening waits 130 seconds at 2 coins a second, which keeps the prices below
        // easy to follow; openings 1 to 9 wait 600 seconds.
        AddAsset("LOOTBOX_COMMON.json", R"({"type": "COMMON", "moneyBuyPrice": 1,
            "itemsInfo": [{"itemType": "DIAMONDS", "chanceToDrop": 10000, "value": 7}],
            "unboxingRanges": [{"max": 0, "timeToOpen": 130, "openPrice": 260},
                               {"min": 1, "max": 9, "timeToOpen": 600, "openPrice": 500}]})");
        UiTest::SetUp();
        UserPreferences::instance();
        Wait(0.1);
    }

    static PlayerData& Profile() { return UserPreferences::instance()->playerData; }

    // Goes past LootBoxesManager and its choice of a free slot, so a test can place chests on
    // missing or taken slots and in unknown states. The reference is to the chest in the profile
    // itself, so later changes through it are what the next shelf sees.
    static LootBoxInInventory& Give(int slotId, LootBoxType rarity, State state = State::TimeLocked) {
        Profile().lootBoxesInInventory.AddLootBoxToInventory({slotId, rarity});
        LootBoxInInventory& chest = *Profile().lootBoxesInInventory.lootBoxes.back();
        chest.state = state;
        return chest;
    }

    // Looks at the first saved chest only, and throws if none was saved.
    static State SavedState() {
        return UserPreferences::instance()->LoadFromFile().lootBoxesInInventory.lootBoxes.at(0)->state;
    }

    // Takes down an earlier shelf first, so that lookups by name do not find chests of two
    // shelves.
    void ShowShelf() {
        if (shelf) shelf->Destroy();
        shelf = &Show(R"({"use": "Prefabs/UI/LootBoxes/Shelf"})");
        Wait(0.1);
    }

    // The second after the unlock tap already counts towards the wait, so about 129 of 130 seconds
    // are left on return.
    void StartUnboxing() { Play("tap Chest\nwait 1\ntap UnlockButton\nwait 1"); }
    static const std::string& Text(std::string_view name) { return On<Label>(name).text; }

    LoopbackServer server;
    Handle<Object> shelf;
};

TEST_F(LootBoxShelfTest, AChestIsUnlockedWaitedForAndOpened) {
    Give(2, LootBoxType::COMMON);
    ShowShelf();
    EXPECT_EQ(server.Requests(serverPath).at(0).target, "/UserRequests.php?t=19");
    EXPECT_EQ(Named("Chest").Parent()->Name(), "Slot2");
    EXPECT_FALSE(Named("NoInternet").IsActive());
    EXPECT_TRUE(Named("UnboxMarker").IsActive());

    StartUnboxing();
    EXPECT_EQ(SavedState(), State::TimeUnboxing);
    EXPECT_FALSE(Named("UnboxMarker").IsActive());

    // The price drops by whole minutes, and by seconds in the last one.
    Play("tap Chest\nwait 0.5");
    // Some 128 seconds are left, which count as 2 whole minutes: 260 * 120 / 130 = 240.
    EXPECT_EQ(Text("WaitTime"), "2min");
    EXPECT_EQ(Text("Price"), "OPEN 240");
    // Leaves about 65 seconds, one whole minute for the price: 260 * 60 / 130 = 120. The bar
    // follows the exact time instead, 65 / 130 = 0.5.
    Wait(63);
    EXPECT_EQ(Text("Price"), "OPEN 120");
    EXPECT_NEAR(On<Image>("UnboxingTimer/Fill").fillAmount, 0.5, 0.01);
    // Under a minute the seconds count: 260 * 30 / 130 = 60.
    Wait(35);
    EXPECT_EQ(Text("WaitTime"), "30s");
    EXPECT_EQ(Text("TimeLeft"), "30s");
    EXPECT_EQ(Text("Price"), "OPEN 60");

    // The last 30 seconds run out by themselves, with one to spare. The new state must be saved
    // without any tap.
    Play("until OpenArrow 31");
    EXPECT_EQ(SavedState(), State::ReadyToOpen);
    const int gems = Profile().gems;
    Play("tap OpenButton\nuntil LootBoxDropPanel 1\ngone LootBoxPreviewPanel 1");
    EXPECT_EQ(Text("DropGems/Amount"), "+7");
    Play("tap LootBoxDropPanel.OnOkButtonPressed\ngone LootBoxDropPanel 1\ngone Chest 0.1");
    const PlayerData saved = UserPreferences::instance()->LoadFromFile();
    EXPECT_EQ(saved.lootBoxesOpenCounter.GetOpeningsCounter(LootBoxType::COMMON), 1u);
    EXPECT_EQ(saved.gems, gems + 7);
    EXPECT_THAT(saved.lootBoxesInInventory.lootBoxes, testing::IsEmpty());
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LootBoxShelfTest, EachKindOfPrizeIsCreditedAndSavedAsItIsShown) {
    AddAsset("LOOTBOX_EPIC.json", R"({"type": "EPIC", "moneyBuyPrice": 1, "unboxingRanges": [{}],
        "itemsInfo": [{"itemType": "RANDOM_SKIN_LEGENDARY", "chanceToDrop": 10000, "alternativePrize": 900}]})");
    AddAsset("LOOTBOX_LEGENDARY.json", R"({"type": "LEGENDARY", "moneyBuyPrice": 1, "unboxingRanges": [{}],
        "itemsInfo": [{"itemType": "MONEY", "chanceToDrop": 10000, "value": 1200}]})");
    for (const LootBoxType rarity : {LootBoxType::EPIC, LootBoxType::LEGENDARY}) {
        // The rarity also serves as the slot number, which keeps the two chests on different
        // slots.
        Give(static_cast<int>(rarity), rarity, State::ReadyToOpen);
    }
    ShowShelf();
    // Leaves the prize on show.
    const auto open = [this] {
        // The previous prize must have left the screen before the chest is tapped. With two chests
        // on the shelf, the first call has to reach the epic one, as the checks below expect the
        // skin before the coins. The profile is read while the prize is still showing, so it must
        // be saved by then and not when OK is pressed.
        Play("gone LootBoxDropPanel 1\ntap Chest\nwait 1\ntap OpenButton\nuntil LootBoxDropPanel 1");
        return UserPreferences::instance()->LoadFromFile();
    };

    const PlayerData before = Profile();
    const PlayerData afterTheSkin = open();
    ASSERT_EQ(afterTheSkin.unlockedSkinsIds.size(), before.unlockedSkinsIds.size() + 1);
    // New skins are appended, so the last id is the one just won.
    const SkinData& skin = *SkinsManager::instance()->GetSkinData(afterTheSkin.unlockedSkinsIds.back());
    // A legendary draw must not hand out a skin priced below 1400.
    EXPECT_GE(skin.price, 1400);
    EXPECT_EQ(On<Image>("DropSkin/Icon").sprite, skin.unlockedPreviewImage);
    EXPECT_EQ(afterTheSkin.money, before.money);
    Play("tap LootBoxDropPanel.OnOkButtonPressed");

    const PlayerData afterTheCoins = open();
    EXPECT_EQ(Text("DropMoney/Amount"), "+1200");
    EXPECT_EQ(afterTheCoins.money, before.money + 1200);
    EXPECT_THAT(afterTheCoins.lootBoxesInInventory.lootBoxes, testing::IsEmpty());
    EXPECT_EQ(Scene::Find<LootBoxController>(), nullptr);

    // With every skin owned, a skin prize pays its coins instead.
    Play("tap LootBoxDropPanel.OnOkButtonPressed");
    // Leaves the draw no skin to give, so the definition's alternativePrize of 900 is paid on top
    // of the 1200 from before.
    for (SkinData* each : SkinsManager::instance()->skins) SkinsManager::instance()->UnlockSkin(*each, false);
    Give(1, LootBoxType::EPIC, State::ReadyToOpen);
    ShowShelf();
    EXPECT_EQ(open().money, before.money + 1200 + 900);
    EXPECT_EQ(Text("DropMoney/Amount"), "+900");
}

TEST_F(LootBoxShelfTest, AnUnboxingChestOpensAtOnceForThePriceItShowsIfThePlayerCanPay) {
    Give(1, LootBoxType::COMMON);
    ShowShelf();
    StartUnboxing();
    // Looks the button up anew at each call, because the panel is closed and opened again in
    // between.
    const auto payButton = [] { return &Scene::Find<LootBoxPreviewPanelActionButton>()->Require<Button>(); };

    // One coin short of the price: fewer than 10 of the 130 seconds have passed, so 2 whole
    // minutes still cost 240.
    Profile().money = 239;
    Play("tap Chest\nwait 0.5");
    EXPECT_EQ(Text("Price"), "OPEN 240");
    EXPECT_FALSE(payButton()->IsPressable());
    Play("tap CloseButton\ngone LootBoxPreviewPanel 1");

    Profile().money = 250;
    const int gems = Profile().gems;
    Play("tap Chest\nwait 0.5");
    EXPECT_TRUE(payButton()->IsPressable());
    Play("tap WaitButton\nuntil LootBoxDropPanel 1");
    const PlayerData saved = UserPreferences::instance()->LoadFromFile();
    // 250 - 240 = 10: the price shown is the price taken.
    EXPECT_EQ(saved.money, 10);
    EXPECT_EQ(saved.gems, gems + 7);
    EXPECT_THAT(saved.lootBoxesInInventory.lootBoxes, testing::IsEmpty());
}

TEST_F(LootBoxShelfTest, TheWaitGrowsWithOpeningsAndRunsWhileAway) {
    // One earlier opening moves the chest to the range of 1 to 9, with 600 seconds. A second after
    // the start 599 are left, shown as 9 whole minutes.
    Profile().lootBoxesOpenCounter.AddOpeningToCounter(LootBoxType::COMMON);
    LootBoxInInventory& chest = Give(1, LootBoxType::COMMON);
    ShowShelf();
    StartUnboxing();
    EXPECT_EQ(Text("TimeLeft"), "9min");
    // Ticks count from the start of year 1, and 730,119 days of 86,400 seconds lie between it and
    // the year 2000. A start time above that is a calendar date, not a time since launch.
    constexpr std::int64_t year2000 = 63'082'281'600 * ticksPerSecond;
    EXPECT_GT(chest.unboxingBeginTime, year2000);

    shelf->Destroy();
    Wait(0.1);
    // Moves the start back by the full 600 seconds, as if the wait had passed with no shelf on
    // screen. Building the next shelf must notice this and save the chest as ready.
    chest.unboxingBeginTime -= 600 * ticksPerSecond;
    ShowShelf();
    EXPECT_TRUE(Named("OpenArrow").IsActive());
    EXPECT_EQ(SavedState(), State::ReadyToOpen);
}

TEST_F(LootBoxShelfTest, ADoubleTapOpensOnce) {
    Give(1, LootBoxType::COMMON, State::ReadyToOpen);
    ShowShelf();
    Play("tap Chest\nwait 1");
    // The two taps follow each other with no wait between them, so the second comes before the
    // drop panel is up.
    for (int tap = 0; tap < 2; ++tap) {
        driver->Press(RectOf("OpenButton").ScreenCenter());
        driver->Release();
    }
    Wait(1);
    EXPECT_EQ(Scene::FindAll<LootBoxDropPanel>().size(), 1u);
}

TEST_F(LootBoxShelfTest, WithoutAProperAnswerTheChestsAreLocked) {
    server.Serve(serverPath, {.body = "{}", .status = 500});
    ShowShelf();
    EXPECT_TRUE(Named("NoInternet").IsActive());
    EXPECT_THAT(RectOf("NoInternet").AnchoredPosition(), IsAbout(0, 120));

    // The notice sits elsewhere once there is a chest on the shelf. Without a server time an
    // overdue chest must not become ready, nor open its preview.
    const LootBoxInInventory& overdue = Give(1, LootBoxType::COMMON, State::TimeUnboxing);
    // This reply arrives normally but carries a web page, as a network's sign-in page would, so a
    // received reply must not pass for a valid time.
    server.Serve(serverPath, {"<html>Sign in to this network</html>"});
    ShowShelf();
    EXPECT_THAT(RectOf("NoInternet").AnchoredPosition(), IsAbout(-193, 246));
    driver->Press(RectOf("Chest").ScreenCenter());
    driver->Release();
    EXPECT_EQ(Scene::Find<LootBoxPreviewPanel>(), nullptr);
    EXPECT_EQ(overdue.state, State::TimeUnboxing);
}

TEST_F(LootBoxShelfTest, StrayChestsAndAnEmptyDrawAreSkipped) {
    AddAsset("LOOTBOX_EPIC.json", R"({"type": "EPIC", "moneyBuyPrice": 1, "unboxingRanges": [{}]})");
    Give(0, LootBoxType::COMMON);
    Give(4, LootBoxType::COMMON);
    Give(1, LootBoxType{9});
    Give(2, LootBoxType::COMMON, State{7});
    // The earliest start a 64-bit count can hold: plainly subtracting it from the present would
    // overflow. The chest must still count as ready, as it is the one opened below.
    Give(3, LootBoxType::EPIC, State::TimeUnboxing).unboxingBeginTime = INT64_MIN;
    Give(3, LootBoxType::COMMON, State::ReadyToOpen);
    ShowShelf();
    EXPECT_EQ(Scene::FindAll<LootBoxController>().size(), 1u);
    EXPECT_TRUE(Logged("no slot 4"));
    EXPECT_TRUE(Logged("rarity 9 has no definition"));
    EXPECT_TRUE(Logged("state 7 is unknown"));
    EXPECT_TRUE(Logged("Dropping a chest: slot 3 holds an earlier one"));

    Play("tap Chest\nwait 1\ntap OpenButton\nwait 1");
    EXPECT_TRUE(Logged("drew no prize"));
    EXPECT_EQ(Scene::Find<LootBoxDropPanel>(), nullptr);
    // Set aside is not thrown away, but for the second chest of a slot.
    EXPECT_EQ(UserPreferences::instance()->LoadFromFile().lootBoxesInInventory.lootBoxes.size(), 5u);
}

TEST_F(LootBoxShelfTest, ASecondChestOnASlotNeverTakesItOnceTheFirstIsOpened) {
    Give(2, LootBoxType::COMMON, State::ReadyToOpen);
    // The count of 7 tells the second chest from the first, which is otherwise identical.
    Give(2, LootBoxType::COMMON, State::ReadyToOpen).openingsCountWhenClickedToUnbox = 7;
    ShowShelf();
    Play("tap Chest\nwait 1\ntap OpenButton\nuntil LootBoxDropPanel 1");
    Play("tap LootBoxDropPanel.OnOkButtonPressed\ngone LootBoxDropPanel 1\ngone Chest 0.1");
    ShowShelf();
    EXPECT_EQ(Scene::Find<LootBoxController>(), nullptr);
    EXPECT_THAT(UserPreferences::instance()->LoadFromFile().lootBoxesInInventory.lootBoxes,
                testing::IsEmpty());
    // The starting gems plus a single prize of 7: the second chest neither paid out nor came back
    // with the new shelf.
    EXPECT_EQ(Profile().gems, 7 + PlayerData().gems);
}

TEST_F(LootBoxShelfTest, StandsInTheMainMenuOnlyWithAServer) {
    EXPECT_EQ(Drive("scene MainMenu\nuntil MainMenuController\ngone LootBoxSlotsManager 0.1").status, 0);

    Profile().RODOAccepted = true;
    LootBoxesManager::instance()->AddLootBoxToInventory(LootBoxType::EPIC);
    const std::string online = "--set requestServerAddress=" + server.Address("");
    EXPECT_EQ(Drive("tap Chest\ntap UnlockButton\nuntil UnboxingTimer", online).status, 0);
    // Taps nothing, so the timer can appear only if the previous run saved the unboxing.
    EXPECT_EQ(Drive("until UnboxingTimer", online).status, 0);
}

}  // namespace
}  // namespace gridlash
