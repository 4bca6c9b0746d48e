/*
 * Declares a block whose current state is kept apart from the state it starts in.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// A block that is either solid or a mere outline.
class AppearingPhysicalObject : public Component {
public:
    static void Describe(Type<AppearingPhysicalObject>& type);

    void ToggleAppear() { SetAppear(!appeared); }
    void SetAppear(bool appear);

private:
    // The starting state is applied here, so it replaces any state that was set before this call.
    void OnStart() override { SetAppear(startAppeared); }

    Sprite appearedSpriteMaterial;
    Sprite disappeardSpriteMaterial;
    bool startAppeared = true;
    Handle<SpriteRenderer> spriteController;
    Handle<Collider> collider;

    bool appeared = false;
};

}  // namespace gridlash
