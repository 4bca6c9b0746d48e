/*
 * Takes a mode's price from its world 1; without mode data or that world, the price is 0 stars.
 */
#include "screens/modes/ModeThreshold.h"

#include "frame/levels/GameModeDataManager.h"

namespace gridlash {

int StarsToUnlockMode(GameMode mode) {
    const GameModeData* data = GameModeDataManager::instance()->GetGameModeData(mode);
    const WorldData* firstWorld = data ? data->GetWorld(1) : nullptr;
    return firstWorld ? firstWorld->starsToUnlock : 0;
}

}  // namespace gridlash
