/*
 * Rates a level from 0 to 3 stars by the share of shots left or enemies killed, with one set of
 * thresholds for both.
 */
#include "frame/levels/StarsCalculator.h"

#include <algorithm>
#include <cmath>

#include "frame/core/GameData.h"

namespace gridlash::StarsCalculator {
namespace {

constexpr int oneStarPercent = 30;
constexpr int twoStarsPercent = 60;
constexpr int threeStarsPercent = 95;

int StarsForShare(int part, int whole) {
    const auto reaches = [=](int percent) { return 100.0 * part >= 1.0 * percent * whole; };
    // Each threshold reached adds one: 6 of 10 reaches 30 and 60 but not 95, so it gives 2.
    return reaches(oneStarPercent) + reaches(twoStarsPercent) + reaches(threeStarsPercent);
}

}  // namespace

int CalculateStars(const LevelData& levelData, int bulletsLeft, int lifes) {
    // The lower rating counts, so a lost life caps the result at 2.
    return std::min(GetLifeStars(lifes), GetBulletStars(levelData, bulletsLeft));
}

int GetLifeStars(int lifes) {
    return lifes == GameData::PLAYER_LIFES ? 3 : 2;
}

// With all the normal shots left, the share is a full one.
int GetBulletStars(const LevelData& levelData, int bulletsLeft) {
    return StarsForShare(bulletsLeft, levelData.AllBullets() - levelData.goldBulletCount);
}

int CalculateKillingSpreeStars(const LevelDataKillingSpreeMode& levelData, int enemiesKilled) {
    return StarsForShare(enemiesKilled, levelData.enemiesToKill);
}

int GetMinKillsForKillingSpreeWin(const LevelDataKillingSpreeMode& levelData) {
    // Rounded up: for 7 enemies 30 percent is 2.1, so 3 kills are needed.
    return static_cast<int>(std::ceil(1.0 * levelData.enemiesToKill * oneStarPercent / 100));
}

}  // namespace gridlash::StarsCalculator
