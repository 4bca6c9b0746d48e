/*
 * Swaps an outline's sprite for that of a solid block and starts simulating its body, if it has
 * one. At the start it also sets aside an inactive copy of the object in its first state, under
 * the same parent.
 */
#include "gameplay/mechanisms/SpawningBlockBehaviour.h"

#include "engine/scene/Template.h"

namespace gridlash {

void SpawningBlockBehaviour::Describe(Type<SpawningBlockBehaviour>& type) {
    type.Field("SpawnedBlock", &SpawningBlockBehaviour::SpawnedBlock);
    type.State("outlineObject", &SpawningBlockBehaviour::outlineObject);
    type.Operation("spawnBlock", &SpawningBlockBehaviour::spawnBlock);
}

void SpawningBlockBehaviour::spawnBlock() {
    sprCtrl->sprite = SpawnedBlock;
    if (rigThis) rigThis->SetSimulated(true);
}

void SpawningBlockBehaviour::OnStart() {
    sprCtrl = &Require<SpriteRenderer>();
    rigThis = Get<Rigidbody>();

    outlineObject = &Template::Of(Owner()).Create({.parent = Owner().Parent()});
    // The copy carries this component too; left enabled, its own OnStart would make another copy,
    // and so on.
    outlineObject->Require<SpawningBlockBehaviour>().SetEnabled(false);
    rigClone = outlineObject->Get<Rigidbody>();
    if (rigClone) {
        rigClone->SetBodyType(BodyType::Static);
        rigClone->SetSimulated(false);
    }
    outlineObject->SetActive(false);
}

}  // namespace gridlash
