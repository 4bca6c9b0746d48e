/*
 * Gives room controllers their shared steps: fitting the camera, getting sound and shots ready,
 * and closing play. Two flags decide whether play goes on: BeginEnding sets specialPanelVisible,
 * BeginLeaving sets isGameExiting, and ActionsAllowed needs both to be false. Both ways out also
 * announce that input is off.
 */
#include "frame/flow/RoomController.h"

#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/flow/BonusLevelsLibrary.h"
#include "frame/levels/FitCameraWidth.h"
#include "gameplay/props/RocketBehaviour.h"
#include "gameplay/shots/BallBehaviour.h"
#include "gameplay/shots/GrenadeBehaviour.h"
#include "screens/common/LoadingCanvasController.h"
#include "screens/menu/MainMenuController.h"

namespace gridlash {
namespace {

constexpr float musicVolume = 0.37f;
constexpr float musicCutoffHertz = 1610;

}  // namespace

void RoomController::Describe(Type<RoomController>& type) {
    type.Field("levelInfoPanelPrefab", &RoomController::levelInfoPanelPrefab);
    type.Field("bonusLevelsLibrary", &RoomController::bonusLevelsLibrary);
    type.Required("mainCamera", &RoomController::mainCamera);
    type.Field("cameraData", &RoomController::cameraData);
    type.State("isGameExiting", &RoomController::isGameExiting);
    type.State("specialPanelVisible", &RoomController::specialPanelVisible);
    type.State("ActionsAllowed", &RoomController::ActionsAllowed);
}

int RoomController::GetGameModeBulletsExisting() {
    return BallBehaviour::BULLETS_EXISTS + GrenadeBehaviour::GRENADES_EXISTS;
}

void RoomController::FitCamera(LevelSize size) {
    mainCamera->Require<FitCameraWidth>().SetWidth(cameraData->GetCameraSize(size));
}

void RoomController::PrepareForPlay() {
    AudioController& audio = *AudioController::instance();
    // With no background music playing, the volume and the filter are left untouched.
    if (audio.IsBackgroundPlaying()) {
        audio.SetBackgroundVolume(musicVolume, 0);
        audio.SetBackgroundLowPassFilter(musicCutoffHertz);
    }
    // These flags belong to the classes, not to a room, so a true left from earlier play would
    // carry over without this reset.
    BallBehaviour::DESTROY_BULLETS = false;
    RocketBehaviour::DESTROY_ROCKETS = false;
}

bool RoomController::BeginEnding() {
    // The first ending wins: if a loss has begun, a win that comes later gets false and raises no
    // second event.
    if (!ActionsAllowed()) return false;
    specialPanelVisible = true;
    GameActions::OnInputEnableChanged.Rise(false);
    return true;
}

void RoomController::BeginLeaving() {
    // There is no ActionsAllowed test here, so the player can still leave after a win or a loss.
    isGameExiting = true;
    GameActions::OnInputEnableChanged.Rise(false);
}

void RoomController::LeaveForMenu() {
    // Set on the class, so it lasts across the change of scene.
    MainMenuController::hasToOpenPicker = true;
    BeginLeaving();
    AudioController::instance()->Play("snd_button");
    LoadingCanvasController::LoadScene("MainMenu");
}

}  // namespace gridlash
