/*
 * Checks loot box definitions from three sides: the arithmetic of drawing, waiting and pricing on
 * hand-made LootBoxInfo values, the loader's validation of shipped and deliberately damaged files,
 * and the manager's handling of inventory slots. The arithmetic tests need no running game, while
 * the others run on a scene fixture. The damaged definitions are a table of small changes, each
 * merged over the shipped epic chest before the manager loads it.
 */
#include "collections/loot_boxes/LootBoxesLoader.h"
#include "collections/loot_boxes/LootBoxesManager.h"
#include "collections/skins/SkinsManager.h"
#include "engine/storage/SavedFiles.h"
#include "frame/profile/UserPreferences.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LootBoxesTest = SceneTest;

TEST(LootBoxInfo, ARollPicksThePrizeWhoseChanceReachesIt) {
    LootBoxInfo info;
    EXPECT_EQ(info.GetRandomItemInLootBox(0), nullptr);

    info.itemsInfo = {{ItemType::MONEY, 5000}, {ItemType::DIAMONDS, 3000}, {ItemType::XP, 2000}};
    // Chances add up in list order to 5000, 8000 and 10000, and the first sum not below the roll
    // wins. So 5000 still belongs to the money and 5001 is the first roll for diamonds.
    for (const auto& [roll, prize] :
         {std::pair{0, 0}, {5000, 0}, {5001, 1}, {8000, 1}, {8001, 2}, {10000, 2}}) {
        EXPECT_EQ(info.GetRandomItemInLootBox(roll), &info.itemsInfo[prize]) << roll;
    }

    // The chances now reach only 8000. A roll of 9999 finds nothing, but the top roll of 10000
    // still gives the last prize.
    info.itemsInfo.pop_back();
    EXPECT_EQ(info.GetRandomItemInLootBox(9999), nullptr);
    EXPECT_EQ(info.GetRandomItemInLootBox(10000), &info.itemsInfo.back());
}

TEST(LootBoxInfo, TimeAndPriceFollowTheOpeningsAndTheWaitLeft) {
    LootBoxInfo info;
    info.unboxingRanges = {{0, 2, 60, 10}, {3, 5, 3600, 100}, {6, 10, 7200, 300}};
    EXPECT_EQ(info.GetTimeToOpenBox(2), 60);
    EXPECT_EQ(info.GetTimeToOpenBox(3), 3600);
    // A count past the last range uses that range. The number is too large for a signed 32-bit
    // integer, so the counter must not be narrowed to one.
    EXPECT_EQ(info.GetTimeToOpenBox(4'000'000'000), 7200);
    EXPECT_EQ(info.GetMoneyOpenPrice(5), 100);
    // The price shrinks with the time left: 100 * 1800 / 3600 = 50.
    EXPECT_EQ(info.GetMoneyOpenPriceReducedByTime(4, 1800), 50);
    // Halves go to the even number: 10 * 15 / 60 = 2.5 gives 2, and 10 * 45 / 60 = 7.5 gives 8.
    EXPECT_EQ(info.GetMoneyOpenPriceReducedByTime(0, 15), 2);
    EXPECT_EQ(info.GetMoneyOpenPriceReducedByTime(0, 45), 8);
    // Opening 11 lies past the last range, where the full price holds however little time is left.
    EXPECT_EQ(info.GetMoneyOpenPriceReducedByTime(11, 1), 300);
}

TEST_F(LootBoxesTest, TheShippedDefinitionsAreSound) {
    EXPECT_EQ(LootBoxesLoader().LoadInfoAboutBoxes().size(), 3u);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LootBoxesTest, ANamedSkinPrizeMustBeInTheCatalogue) {
    const SkinsManager* skins = SkinsManager::instance();
    const LootBoxesLoader loader(skins);
    EXPECT_TRUE(loader.IsValidSkinPrize(ItemType::CONST_SKIN, skins->EquippedBall().name));
    EXPECT_FALSE(loader.IsValidSkinPrize(ItemType::CONST_SKIN, "No such skin"));
    EXPECT_TRUE(loader.IsValidSkinPrize(ItemType::RANDOM_SKIN_SPECIAL, ""));
    // Money is not a skin prize at all, so it is refused whatever the name.
    EXPECT_FALSE(loader.IsValidSkinPrize(ItemType::MONEY, ""));
}

TEST_F(LootBoxesTest, ChestsTakeTheFirstFreeSlotAndAreSaved) {
    LootBoxesManager& manager = *LootBoxesManager::instance();
    const auto savedSlots = [] {
        // Pending writes must reach the disk first, or the file read next could be an older one.
        SavedFiles::Flush();
        const PlayerData saved = UserPreferences::instance()->LoadFromFile();
        std::vector<int> slots;
        for (const auto& chest : saved.lootBoxesInInventory.lootBoxes) slots.push_back(chest->slotId);
        return slots;
    };

    for (int chest = 0; chest < 3; ++chest) EXPECT_TRUE(manager.AddLootBoxToInventory(LootBoxType::COMMON));
    EXPECT_FALSE(manager.AddLootBoxToInventory(LootBoxType::EPIC));
    EXPECT_TRUE(manager.RemoveLootBoxFromInventory(2));
    EXPECT_FALSE(manager.RemoveLootBoxFromInventory(2));
    EXPECT_THAT(savedSlots(), ElementsAre(1, 3));
    EXPECT_TRUE(manager.AddLootBoxToInventory(LootBoxType::EPIC));
    // The freed slot 2 is used again, but the chest joins the end of the list, so list order is
    // not slot order.
    EXPECT_THAT(savedSlots(), ElementsAre(1, 3, 2));
}

struct Fault {
    std::string name;
    /// Laid over a sound definition.
    std::string change;
    std::string message;
    // True for faults that are reported while the definition stays in use.
    bool accepted = false;
};

// GoogleTest finds this by argument type and builds the test names from it, so names must be
// unique and hold only letters, digits and underscores.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class FaultyLootBoxTest : public SceneTest, public testing::WithParamInterface<Fault> {};

TEST_P(FaultyLootBoxTest, IsReported) {
    Json definition = Resources::ReadJson("LOOTBOX_EPIC");
    definition.Merge(Json::Parse(GetParam().change));
    // The damaged file has to be in place before the manager is asked for, since loading is what
    // reports the fault.
    AddAsset("LOOTBOX_EPIC.json", definition.Dump());

    const LootBoxesManager& manager = *LootBoxesManager::instance();
    EXPECT_TRUE(Logged(GetParam().message));
    EXPECT_EQ(manager.GetLootBoxInfoOfType(LootBoxType::EPIC) != nullptr, GetParam().accepted);
    // The failure message appears exactly when the definition is refused. The legendary chest must
    // load either way: one bad file does not take the others with it.
    EXPECT_NE(Logged("Can't load info about lootBox EPIC"), GetParam().accepted);
    EXPECT_NE(manager.GetLootBoxInfoOfType(LootBoxType::LEGENDARY), nullptr);
}

// Ranges are numbered from 1 in the messages, and a missing min counts as 0. In Gap the ranges
// cover 0 and 2 to 6, leaving opening 1 without a time or price. In ShortChances 9950 of 10000 is
// 99.5 percent.
const Fault faults[] = {
    {"NoPrice", R"({"moneyBuyPrice": -1})", "EPIC moneyBuyPrice == -1"},
    {"Unreadable", R"({"type": "MYTHIC"})", "LOOTBOX_EPIC.json"},
    {"NoRanges", R"({"unboxingRanges": []})", "RANGE_1 must have min == 0"},
    {"LateStart", R"({"unboxingRanges": [{"min": 1, "max": 2}]})", "RANGE_1 must have min == 0"},
    {"Backwards", R"({"unboxingRanges": [{"max": 2}, {"min": 3, "max": 1}]})", "RANGE_2 min > max"},
    {"Gap", R"({"unboxingRanges": [{"max": 0}, {"min": 2, "max": 6}]})", "RANGE_1 and RANGE_2 dont have"},
    {"NoPrizes", R"({"itemsInfo": []})", "EPIC itemsInfo.Count == -1", true},
    {"ShortChances", R"({"itemsInfo": [{"chanceToDrop": 9950}]})", "less than 100% (99.5%)", true},
};

INSTANTIATE_TEST_SUITE_P(Definitions, FaultyLootBoxTest, testing::ValuesIn(faults),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace gridlash
