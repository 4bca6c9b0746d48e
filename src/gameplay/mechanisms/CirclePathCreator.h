#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// Shapes a polygon collider into a circle or a slice of one. A SpriteShape beside it gets the same outline.
class CirclePathCreator : public Component {
public:
    static void Describe(Type<CirclePathCreator>& type);

    void CreatePath();

    float arcAngle = 360;
    /// The direction of the slice's middle.
    float startAngle = 0;
    float radius = 2.5f;

private:
    void OnStart() override;

    int resolution = 24;
    Handle<PolygonCollider> col;
    bool isDisabled = false;
};

}  // namespace gridlash
