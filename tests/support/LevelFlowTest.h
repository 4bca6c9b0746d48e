#pragma once

#include "frame/core/Globals.h"
#include "frame/profile/UserPreferences.h"
#include "screens/level/UI_BulletsList.h"
#include "support/GameTest.h"

namespace gridlash {

/// The real level scene on a tiny campaign. Standard has four levels of four shots: one opponent (1, with the
/// tutorial), an opponent behind the referee (2), a goal behind an opponent that ends the world (3), and one
/// opponent again (4). Grenades has one level of three.
class LevelFlowTest : public GameTest {
protected:
    void SetUp() override {
        AddAsset("LevelsData.ini", Row(1, 1, 1) + Row(2, 1, 2) + Row(3, 1, 3, "Goal") + Row(4, 2, 1));
        AddAsset("GrenadesLevelsData.ini", Row(1, 1, 1, "Kill", 0));
        const std::string opponent = Standing("Enemies/FieldPlayer", 2);
        AddLevel("Levels/Level1", opponent);
        AddLevel("Levels/Level2", Standing("Enemies/Referee", 0) + Standing("Enemies/FieldPlayer", -5.4f));
        AddLevel("Levels/Level3", opponent + Standing("Props/Goal", 4.6f));
        AddLevel("Levels/Level4", opponent);
        AddLevel("LevelsGrenades/LevelGrenades1", Standing("Enemies/FieldPlayer", 0), "Thrower");
    }

    void LaunchWithAdverts() {
        Launch();
        Globals::instance()->OnRodoAccepted();
        Wait(1);
    }

    /// Kicks balls into the sky, and waits for them to leave.
    void Miss(int times) {
        for (int shot = 0; shot < times; ++shot) Play("shoot -3 5\nwait 2");
    }

    /// Kicks along the ground, through whoever stands there.
    void Hit() { Play("shoot 4.6 -5"); }

    void Win(int level, int misses = 0) {
        driver->OpenLevel(GameMode::Standard, level);
        Miss(misses);
        Hit();
        Play("until UI_WinPanel\nwait 1.5");
    }

    void Lose(int level) {
        driver->OpenLevel(GameMode::Standard, level);
        Miss(ShotsLeft());
        Play("until UI_LosePanel");
    }

    static PlayerData& Profile() { return UserPreferences::instance()->playerData; }
    static int ShotsLeft() { return Scene::Find<UI_BulletsList>()->BulletsLeft(); }
    static bool Shows(std::string_view name) { return Scene::FindNamed(name) != nullptr; }

private:
    static std::string Row(int id, int world, int number, std::string_view winCondition = "Kill",
                           int gold = 1) {
        return fmt::format("[Level_{}]\nworldId={}\nlevelId={}\ngoldBullets={}\nwinCondition={}\n", id, world,
                           number, gold, winCondition);
    }

    static std::string Standing(std::string_view prefab, float x) {
        return fmt::format(R"(, {{"use": "Prefabs/{}", "at": [{}, -6]}})", prefab, x);
    }

    void AddLevel(const std::string& path, const std::string& cast, const std::string& player = "Kicker") {
        const std::string pitch = R"({"components": {"LevelPrefabData": {"levelSize": "Small"}},
                                      "children": [{"use": "Prefabs/Props/Floor", "at": [0, -6]})";
        AddAsset(path + ".json", pitch + Standing("Player/" + player, -3.8f) + cast + "]}");
    }
};

}  // namespace gridlash
