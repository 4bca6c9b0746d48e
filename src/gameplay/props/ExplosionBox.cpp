/*
 * Detonates once, either through a contact that qualifies or through a direct call to Explode. The
 * contact path is closed unless canExplodeByCollsion is set, while Explode ignores that setting.
 * The collider and sign are sized from the box picture at creation.
 */
#include "gameplay/props/ExplosionBox.h"

#include <algorithm>

#include "engine/physics/Contact.h"
#include "frame/audio/AudioController.h"
#include "frame/audio/VibrationController.h"
#include "frame/core/GameActions.h"
#include "frame/core/GameData.h"
#include "gameplay/shots/Explosion.h"

namespace gridlash {
namespace {

constexpr float effectSeconds = 2;

}  // namespace

void ExplosionBox::Describe(Type<ExplosionBox>& type) {
    type.Field("explosionRadius", &ExplosionBox::explosionRadius);
    type.Field("explosionPower", &ExplosionBox::explosionPower);
    type.Field("canExplodeByCollsion", &ExplosionBox::canExplodeByCollsion);
    type.Field("explodingVelocityThreshold", &ExplosionBox::explodingVelocityThreshold);
    type.Field("explosionPrefab", &ExplosionBox::explosionPrefab);
    type.Field("tntBox", &ExplosionBox::tntBox);
    type.Field("tntSign", &ExplosionBox::tntSign);
    type.Field("colliderEdge", &ExplosionBox::colliderEdge);
    type.Field("drawGizmos", &ExplosionBox::drawGizmos);
    type.State("exploding", &ExplosionBox::exploding);
    type.Operation("Explode", &ExplosionBox::Explode);
}

void ExplosionBox::OnCreate() {
    // Without a picture there is no size to go by, so the collider and the sign keep what they
    // were given.
    if (!tntBox) return;
    const Vec2 size = tntBox->Size();
    Require<BoxCollider>().SetSize(size - colliderEdge);
    // The shorter side scales both axes, so the sign keeps its proportions: a 3 by 2 box gives a
    // scale of 2.
    if (tntSign) tntSign->Owner().SetLocalScale(Vec2(std::min(size.x, size.y)));
}

void ExplosionBox::OnContactBegin(const Contact& contact) {
    if (!canExplodeByCollsion) return;
    const int layer = contact.OtherLayer();
    // A grenade's knock does not count, however fast it is. The ball sets the box off at any
    // speed.
    const bool knockedHard =
        contact.Speed() >= explodingVelocityThreshold && layer != GameData::GRENADE_LAYER();
    if (layer == GameData::BULLET_LAYER() || knockedHard) Explode();
}

void ExplosionBox::Explode() {
    // The flag is set before the blast, so a call that comes back while it detonates ends here.
    if (std::exchange(exploding, true)) return;
    AudioController::instance()->Play("snd_tnt_explode");
    VibrationController::Haptic(HapticPattern::Failure);

    const Explosion blast{.center = Owner().Position(),
                          .radius = explosionRadius,
                          .power = explosionPower,
                          .growsWithDistance = true,
                          .pushesBalls = false};
    blast.Detonate();
    if (explosionPrefab) explosionPrefab.Create({.position = blast.center}).DestroyAfter(effectSeconds);

    GameActions::OnExplosionBoxDestroyed();
    Owner().Destroy();
}

}  // namespace gridlash
