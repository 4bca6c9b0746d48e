/*
 * Holds shared constants for layers, lives, shots and money, and turns layer names into layer
 * numbers. The names are fixed at compile time, whereas the numbers are looked up by functions at
 * run time.
 */
#pragma once

#include <string_view>

#include "engine/scene/Layers.h"

/// Numbers and names that hold throughout the game.
namespace gridlash::GameData {

constexpr std::string_view BULLET_LAYER_NAME = "Bullet";
constexpr std::string_view ENEMY_LAYER_NAME = "Enemy";
constexpr std::string_view ROCKET_LAYER_NAME = "Rocket";
constexpr std::string_view PLAYER_LAYER_NAME = "Player";
constexpr std::string_view GRENADE_LAYER_NAME = "Grenade";
constexpr std::string_view TRAMPOLINE_LAYER_NAME = "Trampoline";

// Searches by name at every call, so the constant must match the name that Layers knows.
inline int BULLET_LAYER() {
    return Layers::Find(BULLET_LAYER_NAME);
}
inline int ENEMY_LAYER() {
    return Layers::Find(ENEMY_LAYER_NAME);
}
inline int ROCKET_LAYER() {
    return Layers::Find(ROCKET_LAYER_NAME);
}
inline int PLAYER_LAYER() {
    return Layers::Find(PLAYER_LAYER_NAME);
}
inline int GRENADE_LAYER() {
    return Layers::Find(GRENADE_LAYER_NAME);
}
inline int TRAMPOLINE_LAYER() {
    return Layers::Find(TRAMPOLINE_LAYER_NAME);
}

constexpr int PLAYER_LIFES = 2;

/// Shots that every level grants on top of its gold ones.
constexpr int NORMAL_BULLETS = 3;

// The four star amounts rise evenly by 100, so three stars are worth 200 more than one.
constexpr int ZERO_STARS_MONEY = 0;
constexpr int ONE_STAR_MONEY = 100;
constexpr int TWO_STARS_MONEY = 200;
constexpr int THREE_STARS_MONEY = 300;
constexpr int GEMS_FOR_WORLD_END = 10;
constexpr int REVIVE_PRICE = 600;
constexpr int SKIP_LEVEL_PRICE = 10;

}  // namespace gridlash::GameData
