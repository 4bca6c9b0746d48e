/*
 * Keeps track of the enabled cameras and maps the world to the pixels of their targets. OnEnable
 * and OnDisable maintain a shared list of handles; All sorts a copy by depth, from which Main
 * takes the first camera without a target texture.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Rehearsal.h"

namespace gridlash {
namespace {

std::vector<Handle<Camera>> enabledCameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("targetTexture", &Camera::targetTexture);
    type.Field("depth", &Camera::depth);
}

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (!camera->targetTexture) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras(enabledCameras.begin(), enabledCameras.end());
    // Handles whose camera is gone come out as null. The stable sort then leaves cameras of equal
    // depth in the order they were enabled.
    std::erase(cameras, nullptr);
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

TaskGroup Camera::PrepareToShow(const Object& object) {
    Rehearsal rehearsal;
    rehearsal.RehearseInWorld(object, Hidden::Included);
    rehearsal.RehearseCameraViews();
    return rehearsal.Prepared();
}

float Camera::Aspect() const {
    return TargetSize().x / TargetSize().y;
}

Affine Camera::WorldToPixels() const {
    const Vec2 middle = TargetSize() / 2.0f;
    const Affine pose = Affine::Of(Owner().Position(), Owner().Rotation());
    // With a target 1080 pixels high and a size of 10, a unit spans 540 / 10 = 54 pixels. The
    // object's own scale does not zoom the view.
    return Affine::Of(middle, 0, Vec2(middle.y / orthographicSize)) * pose.Inverse();
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(enabledCameras, [this](const Camera* camera) { return !camera || camera == this; });
}

Vec2 Camera::TargetSize() const {
    return targetTexture ? targetTexture.Size() : Screen::Size();
}

}  // namespace gridlash
