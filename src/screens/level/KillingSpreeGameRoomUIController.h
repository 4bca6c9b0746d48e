/*
 * Gives callers the three widgets of a timed level as references, beside the shots row and the
 * buttons that come from LevelScreen.
 */
#pragma once

#include "screens/level/LevelScreen.h"
#include "screens/level/UI_CharacterLifes.h"
#include "screens/level/UI_EnemiesKilledCount.h"
#include "screens/level/UI_Timer.h"

namespace gridlash {

/// The screen of a level played against the clock.
class KillingSpreeGameRoomUIController : public LevelScreen {
public:
    static void Describe(Type<KillingSpreeGameRoomUIController>& type);

    // These accessors dereference their handles unchecked, so the fields must be set before the
    // first call.
    UI_CharacterLifes& Lifes() const { return *lifes; }
    UI_EnemiesKilledCount& EnemiesKilled() const { return *enemiesKilled; }
    UI_Timer& Timer() const { return *timer; }

private:
    Handle<UI_CharacterLifes> lifes;
    Handle<UI_EnemiesKilledCount> enemiesKilled;
    Handle<UI_Timer> timer;
};

}  // namespace gridlash
