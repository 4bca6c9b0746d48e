#pragma once

#include "frame/levels/GameMode.h"
#include "screens/level/LevelScreen.h"
#include "screens/level/UI_LevelStatusList.h"

namespace gridlash {

class SkinsButton;

/// The screen of the level scene. It must be created before the level controller, which fills it.
class GameRoomUIController : public LevelScreen {
public:
    static void Describe(Type<GameRoomUIController>& type);

    /// Only the Standard mode keeps the bar. `levelNumber` counts from 0 within the sequence.
    void InitializeStatusBar(GameMode gameMode, int levelsInSequence, int levelNumber);

    UI_LevelStatusList* LevelStatus() const { return levelStatus; }

    Handle<SkinsButton> skinsButton;

    /// The first level, by absolute id, that shows the skins button.
    int showSkinsAfterLevel = 9;

private:
    void OnCreate() override;

    Template BulletsAndStatusList;
    Handle<UI_LevelStatusList> levelStatus;
    Handle<Object> bulletsAndStatusInstance;
};

}  // namespace gridlash
