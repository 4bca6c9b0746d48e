/*
 * Swaps the block's picture for the outline and takes its body out of the physics simulation; the
 * object itself stays in the scene, with no step that restores it.
 */
#include "gameplay/mechanisms/DespawningBlockBehaviour.h"

namespace gridlash {

void DespawningBlockBehaviour::Describe(Type<DespawningBlockBehaviour>& type) {
    type.Field("outlineSprite", &DespawningBlockBehaviour::outlineSprite);
    type.Operation("DespawnObject", &DespawningBlockBehaviour::DespawnObject);
}

void DespawningBlockBehaviour::DespawnObject() {
    sprCtrl->sprite = outlineSprite;
    rig->SetSimulated(false);
}

void DespawningBlockBehaviour::OnCreate() {
    sprCtrl = &Require<SpriteRenderer>();
    rig = &Require<Rigidbody>();
}

}  // namespace gridlash
