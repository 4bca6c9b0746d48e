/*
 * Fits the collider and decorations to the size of the sprite at creation, then waits for a
 * contact strong enough to break the box. Contacts and outside calls both end in DestroyBox, which
 * reports the loss to the rest of the game.
 */
#include "gameplay/props/DestructibleBox.h"

#include "engine/physics/Contact.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/audio/AudioController.h"
#include "frame/audio/VibrationController.h"
#include "frame/core/GameActions.h"
#include "frame/core/GameData.h"
#include "gameplay/effects/OneShotEffect.h"

namespace gridlash {

void DestructibleBox::Describe(Type<DestructibleBox>& type) {
    type.Field("destroyVelocityThreshold", &DestructibleBox::destroyVelocityThreshold);
    type.Field("destructionParticles", &DestructibleBox::destructionParticles);
    type.Field("colliderEdge", &DestructibleBox::colliderEdge);
    type.Field("topTape", &DestructibleBox::topTape);
    type.Field("botTape", &DestructibleBox::botTape);
    type.Field("rightMark", &DestructibleBox::rightMark);
    type.Field("leftMark", &DestructibleBox::leftMark);
    type.Field("padding", &DestructibleBox::padding);
    type.Operation("DestroyBox", &DestructibleBox::DestroyBox);
}

void DestructibleBox::OnCreate() {
    const Vec2 size = Require<SpriteRenderer>().Size();
    Require<BoxCollider>().SetSize(size - colliderEdge);

    // Measured from the centre: a 2 by 1 box with padding 0.3 puts the marks at x = ±0.7 and the
    // tapes at y = ±0.2.
    const Vec2 reach = size / 2.0f - padding;
    if (topTape) topTape->SetLocalPosition({0, reach.y});
    if (botTape) botTape->SetLocalPosition({0, -reach.y});
    if (rightMark) rightMark->SetLocalPosition({reach.x, 0});
    if (leftMark) leftMark->SetLocalPosition({-reach.x, 0});
}

void DestructibleBox::OnContactBegin(const Contact& contact) {
    if (Owner().IsDoomed()) return;
    // The ball breaks the box at any speed; other objects must reach the threshold.
    if (contact.OtherLayer() == GameData::BULLET_LAYER() || contact.Speed() >= destroyVelocityThreshold) {
        AudioController::instance()->Play("snd_wood_chest_destroy");
        DestroyBox();
    }
}

void DestructibleBox::DestroyBox() {
    // A second call on a box already going away must not report it destroyed twice.
    if (Owner().IsDoomed()) return;
    Owner().Destroy();
    // The haptic depends on the particle template too, so a box without one breaks with neither,
    // though OnBoxDestroyed is still sent.
    if (destructionParticles) {
        VibrationController::Haptic(HapticPattern::HeavyImpact);
        PlayOneShotEffect(destructionParticles, Owner().Position());
    }
    GameActions::OnBoxDestroyed();
}

}  // namespace gridlash
