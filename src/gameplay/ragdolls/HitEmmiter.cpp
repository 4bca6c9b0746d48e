/*
 * Creates the configured effect at a given position and rotation, or does nothing when no template
 * is set.
 */
#include "gameplay/ragdolls/HitEmmiter.h"

namespace gridlash {

void HitEmmiter::Describe(Type<HitEmmiter>& type) {
    type.Field("emmitPrefab", &HitEmmiter::emmitPrefab);
}

void HitEmmiter::Emmit(Vec2 position, float rotation) const {
    if (emmitPrefab) emmitPrefab.Create({.position = position, .rotation = rotation});
}

}  // namespace gridlash
