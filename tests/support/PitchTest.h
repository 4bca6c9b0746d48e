#pragma once

#include "engine/render/Camera.h"
#include "support/GameTest.h"

namespace gridlash {

/// An empty pitch: a camera, and ground whose top lies at y = -7.
class PitchTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        driver->OpenScene("Pitch");
    }

    void PressAt(Vec2 worldPoint) { driver->Press(Camera::Main()->WorldToScreen(worldPoint)); }
    void DragTo(Vec2 worldPoint) { driver->Move(Camera::Main()->WorldToScreen(worldPoint)); }

    void Tap(Vec2 worldPoint) {
        PressAt(worldPoint);
        driver->Release();
    }

    void AddWall(Vec2 center, Vec2 size) {
        Spawn(fmt::format(R"({{"at": [{}, {}], "components": {{"BoxCollider": {{"size": [{}, {}]}}}}}})",
                          center.x, center.y, size.x, size.y));
    }
};

/// Matches a point or a vector.
MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {})", expected.x, expected.y)) {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace gridlash
