/*
 * Turns a half width into the camera's orthographic size, and does so again every late frame so
 * that a changed aspect ratio is followed.
 */
#include "frame/levels/FitCameraWidth.h"

#include "engine/render/Camera.h"

namespace gridlash {

void FitCameraWidth::Describe(Type<FitCameraWidth>& type) {
    type.Needs<Camera>();
    type.Field("CameraWidth", &FitCameraWidth::CameraWidth);
}

void FitCameraWidth::SetWidth(float halfWidth) {
    CameraWidth = halfWidth;
    CalculateCameraSize();
}

void FitCameraWidth::CalculateCameraSize() {
    auto& camera = Require<Camera>();
    // The orthographic size is half the view's height: a half width of 8.1 at an aspect of 1.8
    // gives 4.5.
    camera.orthographicSize = CameraWidth / camera.Aspect();
}

void FitCameraWidth::CalculateCameraSize(int size) {
    constexpr std::array widths{smallSizeWidth, mediumSizeWidth, largeSizeWidth};
    // A number outside 0 to 2 keeps the current width.
    SetWidth(size >= 0 && size < std::ssize(widths) ? widths[size] : CameraWidth);
}

}  // namespace gridlash
