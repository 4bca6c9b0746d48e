#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// A bollard that turns one ball back and then sinks.
class RemovableBlockade : public Component {
public:
    static void Describe(Type<RemovableBlockade>& type);

    void HideBlockade();
    void AppearBlockade();

private:
    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;

    Routine AppearLater();

    Handle<Object> visualBlockadeTransform;
    bool canAppearAgain = false;
    float timeToAppearAgain = 3;

    Handle<Collider> collider;
    Vec2 startPosition{0};
};

}  // namespace gridlash
