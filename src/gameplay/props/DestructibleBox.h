#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// A wooden box that the ball or a hard knock smashes.
class DestructibleBox : public Component {
public:
    static void Describe(Type<DestructibleBox>& type);

    /// Makes no sound of its own.
    void DestroyBox();

private:
    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;

    float destroyVelocityThreshold = 10;
    Template destructionParticles;

    /// How much smaller than the picture the collider is.
    Vec2 colliderEdge{0};

    /// Decorations, kept `padding` inside the middle of each side.
    Handle<Object> topTape;
    Handle<Object> botTape;
    Handle<Object> rightMark;
    Handle<Object> leftMark;
    float padding = 0.3f;
};

}  // namespace gridlash
