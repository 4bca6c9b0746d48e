/*
 * Checks the skin catalogue, what the profile makes of it, and the pricing of sets. A tiny
 * catalogue of two balls and two hair styles replaces the shipped one before the launch, so
 * ownership, purchases and broken lists can be followed by hand. The profile is filled after the
 * launch, then the manager is asked what is owned and worn. Purchases are confirmed in the saved
 * file and by a relaunch, and faulty catalogues by a launch that stops.
 */
#include "collections/skins/SetData.h"
#include "collections/skins/SkinsManager.h"
#include "engine/storage/SavedFiles.h"
#include "frame/core/GameActions.h"
#include "frame/profile/UserPreferences.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

// The id is the type and name joined, as in Ball_gold, so two types can share a name without
// sharing an id. Doubled braces are how fmt writes a literal one.
std::string Skin(std::string_view type, std::string_view name, bool isDefault = false) {
    return fmt::format(R"({{"name": "{1}", "id": "{0}_{1}", "type": "{0}", "price": 500, "isDefault": {2}}})",
                       type, name, isDefault);
}

class SkinsManagerTest : public SceneTest {
protected:
    // Only prepares the files; the tests launch for themselves, some after changing the lists
    // again.
    void SetUp() override {
        options.settings.emplace_back("firstScene=Empty");
        AddList("A", "Ball", Skin("Ball", "plain", true) + "," + Skin("Ball", "gold"));
        // Hair has no default skin, which is allowed, whereas a ball must have one.
        AddList("B", "Hair", Skin("Hair", "gold") + "," + Skin("Hair", "long"));
        AddAsset("SkinResources/SkinsList.json", R"({"skinTypes": ["SkinResources/A", "SkinResources/B"]})");
        // The cabinets must reward a skin of this small catalogue, because an unknown reward id
        // stops the launch.
        AddAsset("CabinetsData.json",
                 R"({"cabinets": [{"trophiesSlotCount": 1, "rewardSkinId": "Ball_gold"}]})");
    }

    void AddList(const std::string& file, std::string_view type, const std::string& skins) {
        AddAsset("SkinResources/" + file + ".json",
                 fmt::format(R"({{"skinPartType": "{}", "skins": [{}]}})", type, skins));
    }

    static PlayerData& Profile() { return UserPreferences::instance()->playerData; }
};

TEST_F(SkinsManagerTest, TheProfileDecidesWhatIsOwnedAndWorn) {
    Launch();
    // A bare name unlocks that name in both types, so Ball_gold and Hair_gold are owned. Ids must
    // match in case, so hair_long unlocks nothing, and the unknown Hair_gone is passed over.
    Profile().unlockedSkinsNames = {"gold"};
    Profile().unlockedSkinsIds = {"Hair_gone", "hair_long"};
    Profile().equippedSkins = {{SkinPartType::Hair, "long"}, {SkinPartType::Ball, "long"}};

    const SkinsManager& manager = *SkinsManager::instance();
    for (const SkinData* skin : manager.skins)
        EXPECT_EQ(skin->isUnlocked, skin->id != "Hair_long") << skin->id;
    // Hair_long is worn although it is not owned. No ball is called long, so the ball falls back
    // to its default.
    Play(R"(expect SkinsManager.currentSkinSet ["Hair_long", "Ball_plain"])");
    EXPECT_FALSE(manager.GetSkinData(SkinPartType::Ball, "long"));
    EXPECT_TRUE(manager.SkinExists("long"));
}

TEST_F(SkinsManagerTest, ABoughtSkinIsPaidOnceListedOnceAndWornAfterARelaunch) {
    Launch();
    int unlocks = 0;
    GameActions::OnSkinUnlocked.Add({this, [&](const SkinData&) { ++unlocks; }});
    SkinsManager& manager = *SkinsManager::instance();
    SkinData& gold = *manager.GetSkinData("Hair_gold");
    SkinData& other = *manager.GetSkinData("Hair_long");
    // Exactly the price of one skin, so the second purchase must fail with 0 left.
    Profile().money = 500;

    manager.EquipSkin(other);
    EXPECT_TRUE(manager.BuyAndEquipSkin(gold));
    EXPECT_FALSE(manager.BuyAndEquipSkin(other));
    // Unlocking an owned skin again must neither raise the event nor list the id twice.
    manager.UnlockSkin(gold, false);
    EXPECT_FALSE(other.isUnlocked);
    EXPECT_EQ(unlocks, 1);

    SavedFiles::Flush();
    const PlayerData saved = UserPreferences::instance()->LoadFromFile();
    EXPECT_EQ(saved.money, 0);
    EXPECT_THAT(saved.unlockedSkinsIds, testing::ElementsAre("Hair_gold"));
    // Gold takes the place of the long hair put on before: one entry per type, not one per skin
    // worn.
    EXPECT_EQ(saved.equippedSkins.size(), 1U);
    const DriveResult relaunch =
        Drive("scene Empty\nexpect SkinsManager.currentSkinSet [\"Hair_gold\", \"Ball_plain\"]");
    EXPECT_EQ(relaunch.status, 0) << relaunch.log;
}

TEST_F(SkinsManagerTest, TheGlassesCountOnlyWhenAllThreeAreListedById) {
    Launch();
    Profile().unlockedSkinsIds = {"Accessories_skin021", "Accessories_skin023"};
    // A bare name is enough to own a skin, but not for this check, which reads the ids alone.
    Profile().unlockedSkinsNames = {"skin010"};
    EXPECT_FALSE(SkinsManager::instance()->IsGlassesAchievementCompleted());
    Profile().unlockedSkinsIds.emplace_back("Accessories_skin010");
    EXPECT_TRUE(SkinsManager::instance()->IsGlassesAchievementCompleted());
}

TEST_F(SkinsManagerTest, ABrokenCatalogueStopsTheLaunch) {
    const std::string plain = Skin("Ball", "plain", true);
    const struct {
        std::string type, skins, message;
    } cases[] = {
        {"Ball", plain + "," + Skin("Ball", "plain"), "Duplicated skin ID: Ball_plain!!!"},
        {"Ball", plain + "," + Skin("Ball", "gold", true), "Ball has more than one default skin"},
        {"Ball", Skin("Ball", "plain"), "there is no default Ball skin"},
        {"Ball", Skin("Body", "plain", true), "Body_plain is listed under Ball"},
        {"Hair", "", "Hair is listed twice"},
    };
    // List B stays as it was, so calling list A Hair as well makes the type appear twice. The log
    // must also name SkinsList.json, to show where to look.
    for (const auto& [type, skins, message] : cases) {
        AddList("A", type, skins);
        const DriveResult result = Drive("wait 3");
        EXPECT_EQ(result.status, 2) << message;
        EXPECT_THAT(result.log,
                    testing::AllOf(testing::HasSubstr(message), testing::HasSubstr("SkinsList.json")));
    }
}

TEST(SetDataTest, ASetGetsCheaperWithEachOfItsSkinsThatIsOwned) {
    SkinData hat;
    SkinData shirt;
    // Prices are indexed by the number of skins already owned: 500 with none, 300 with one. A set
    // that is empty or fully owned costs 0.
    SetData set{.prices = {500, 300}};
    EXPECT_EQ(set.GetActualPrice(), 0);
    set.AddSkin(hat);
    set.AddSkin(shirt);
    EXPECT_EQ(set.GetActualPrice(), 500);

    // The set refers to the skins rather than copying them, as unlocking one afterwards changes
    // the price. They must therefore outlive the set.
    hat.isUnlocked = true;
    EXPECT_EQ(set.GetActualPrice(), 300);
    EXPECT_FALSE(set.IsUnlocked());
    shirt.isUnlocked = true;
    EXPECT_EQ(set.GetActualPrice(), 0);
    EXPECT_TRUE(set.IsUnlocked());
}

}  // namespace
}  // namespace gridlash
