#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// An outline that turns into a solid block when told to.
class SpawningBlockBehaviour : public Component {
public:
    static void Describe(Type<SpawningBlockBehaviour>& type);

    void spawnBlock();

private:
    void OnStart() override;

    Sprite SpawnedBlock;

    Handle<SpriteRenderer> sprCtrl;
    Handle<Rigidbody> rigThis;
    Handle<Rigidbody> rigClone;
    /// A copy of the block as it began, which stays hidden.
    Handle<Object> outlineObject;
};

}  // namespace gridlash
