/*
 * Binds the widgets for lives, knock-outs and time to their names in the scene, on top of what
 * LevelScreen binds.
 */
#include "screens/level/KillingSpreeGameRoomUIController.h"

namespace gridlash {

void KillingSpreeGameRoomUIController::Describe(Type<KillingSpreeGameRoomUIController>& type) {
    type.Extends<LevelScreen>();
    type.Field("lifes", &KillingSpreeGameRoomUIController::lifes);
    type.Field("enemiesKilled", &KillingSpreeGameRoomUIController::enemiesKilled);
    type.Field("timer", &KillingSpreeGameRoomUIController::timer);
}

}  // namespace gridlash
