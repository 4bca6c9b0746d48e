#pragma once

#include "frame/levels/KillingSpreeGameModeData.h"
#include "frame/levels/LevelData.h"

/// Older ways of rating a level. The level flow simply counts the shots left.
namespace gridlash::StarsCalculator {

int CalculateStars(const LevelData& levelData, int bulletsLeft, int lifes);
int GetLifeStars(int lifes);
int GetBulletStars(const LevelData& levelData, int bulletsLeft);

int CalculateKillingSpreeStars(const LevelDataKillingSpreeMode& levelData, int enemiesKilled);
int GetMinKillsForKillingSpreeWin(const LevelDataKillingSpreeMode& levelData);

}  // namespace gridlash::StarsCalculator
