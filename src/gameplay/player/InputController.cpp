/*
 * Polls the pointer each frame and sends one aim as AimBegin, then AimUpdate, then AimEnd or
 * AimCancel. The flag isPressed marks an aim in progress and ties the frame loop to the input
 * switch.
 */
#include "gameplay/player/InputController.h"

#include "engine/core/Input.h"
#include "frame/core/GameActions.h"

namespace gridlash {

void InputController::Describe(Type<InputController>& type) {
    type.State("isPressed", &InputController::isPressed);
    type.State("inputEnabled", &InputController::inputEnabled);
    type.Operation("OnInputEnableChanged", &InputController::OnInputEnableChanged);
}

void InputController::OnCreate() {
    mainCamera = Camera::Main();
    GameActions::OnInputEnableChanged.Register({this, &InputController::OnInputEnableChanged});
}

void InputController::OnDestroy() {
    GameActions::OnInputEnableChanged.Unregister({this, &InputController::OnInputEnableChanged});
}

void InputController::OnInputEnableChanged(bool state) {
    inputEnabled = state;
    // The flag is cleared before the signal goes out, so one press is cancelled at most once.
    if (!state && std::exchange(isPressed, false)) AimCancel();
}

Vec2 InputController::GetInputPosition() const {
    return mainCamera->ScreenToWorld(Input::PointerPosition());
}

void InputController::OnFrame() {
    // A scene may create its camera after the character.
    if (!mainCamera) mainCamera = Camera::Main();
    if (!inputEnabled || !mainCamera) return;
    // Runs before the press is tested, so the first AimUpdate comes a frame after AimBegin, and
    // the release frame sends AimUpdate before AimEnd.
    if (isPressed) AimUpdate(GetInputPosition());

    if (Input::LevelPressBegan()) {
        isPressed = true;
        AimBegin(GetInputPosition());
        GameActions::OnInput();
    } else if (isPressed && Input::LevelPressEnded()) {
        isPressed = false;
        AimEnd(GetInputPosition());
    }
}

}  // namespace gridlash
