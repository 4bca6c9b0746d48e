#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// A solid block that turns into an outline when told to.
class DespawningBlockBehaviour : public Component {
public:
    static void Describe(Type<DespawningBlockBehaviour>& type);

    void DespawnObject();

private:
    void OnCreate() override;

    Sprite outlineSprite;
    Handle<SpriteRenderer> sprCtrl;
    Handle<Rigidbody> rig;
};

}  // namespace gridlash
