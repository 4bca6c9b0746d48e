#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Keeps the camera on its object equally wide on every screen, also when the window is resized.
class FitCameraWidth : public Component {
public:
    static void Describe(Type<FitCameraWidth>& type);

    void SetWidth(float halfWidth);
    void CalculateCameraSize();

    /// Takes the width for a `LevelSize`, given as its number.
    void CalculateCameraSize(int size);

private:
    static constexpr float smallSizeWidth = 8.1f;
    static constexpr float mediumSizeWidth = 8.1f;
    static constexpr float largeSizeWidth = 8.1f;

    void OnCreate() override { CalculateCameraSize(); }
    void OnLateFrame() override { CalculateCameraSize(); }

    /// Half the width of the view, in world units.
    float CameraWidth = smallSizeWidth;
};

}  // namespace gridlash
