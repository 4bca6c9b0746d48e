#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Layers.h"

namespace gridlash {

/// An aim preview along its object's downward axis that bounces off prisms.
class InputAimer : public Component {
public:
    static void Describe(Type<InputAimer>& type);

    void EnableAimTarget() { lineRenderer->SetEnabled(true); }
    void DisableAimTarget() { lineRenderer->SetEnabled(false); }

    /// Traces the line anew. It follows the object's rotation, whatever the position given.
    void SetAimTargetPosition(Vec2 position);

private:
    /// What the rays may hit. Prisms are triggers.
    struct ContactFilter {
        LayerMask mask;
        Physics::Triggers triggers = Physics::Triggers::Include;
    };

    void OnCreate() override;

    Handle<LineRenderer> lineRenderer;
    LayerMask prismMask;
    ContactFilter contactFilter;
};

}  // namespace gridlash
