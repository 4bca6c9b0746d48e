#pragma once

#include "engine/render/Camera.h"

namespace gridlash {

/// Turns press, drag and release into aiming, at points of the world.
class InputController : public Component {
public:
    static void Describe(Type<InputController>& type);

    void OnInputEnableChanged(bool state);
    Vec2 GetInputPosition() const;

    Signal<Vec2> AimBegin;
    Signal<Vec2> AimUpdate;
    Signal<Vec2> AimEnd;

    /// Input was switched off in the middle of an aim: no shot follows.
    Signal<> AimCancel;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Handle<Camera> mainCamera;
    bool isPressed = false;
    bool inputEnabled = true;
};

}  // namespace gridlash
