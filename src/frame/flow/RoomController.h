#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "frame/levels/CameraData.h"

namespace gridlash {

struct BonusLevelsLibrary;

/// What the controllers of a level and of the bonus room have in common.
class RoomController : public Component {
public:
    static void Describe(Type<RoomController>& type);

    /// Play is still going on: it is neither ending nor being left.
    bool ActionsAllowed() const { return !isGameExiting && !specialPanelVisible; }

    /// Balls and grenades that are still about.
    static int GetGameModeBulletsExisting();

protected:
    void FitCamera(LevelSize size);

    /// Muffles the music and lets shots live their full lives again.
    static void PrepareForPlay();

    /// Takes the player's input away for a win or a loss. False when it is too late for either.
    bool BeginEnding();
    void BeginLeaving();
    void LeaveForMenu();

    Template levelInfoPanelPrefab;
    Asset<BonusLevelsLibrary> bonusLevelsLibrary;
    Handle<Camera> mainCamera;
    Asset<CameraData> cameraData;
    bool isGameExiting = false;
    bool specialPanelVisible = false;
};

}  // namespace gridlash
