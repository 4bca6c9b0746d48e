/*
 * Runs a goal from the ball's entry to the gate's disappearance. The trigger marks the ball as
 * landed, and a later contact with the gate starts the catch, but only for a ball that reports a
 * scored goal. The catch is a routine that holds the ball, throws it back, breaks it up and then
 * fades the gate, with waits in between. Meanwhile the gate swings out and back on tweens of its
 * own, which the routine does not wait for.
 */
#include "gameplay/goals/BallTarget.h"

#include "engine/physics/Contact.h"
#include "frame/audio/AudioController.h"
#include "frame/audio/VibrationController.h"
#include "frame/core/GameActions.h"
#include "gameplay/shots/BallBehaviour.h"

namespace gridlash {
namespace {

/// From letting the ball go until the gate stops being solid, and from then until the ball breaks up.
constexpr float reboundSeconds = 0.15f;
constexpr float breakUpSeconds = 0.2f;

void SetAlpha(const Object& gate, float alpha) {
    for (Renderer* renderer : gate.GetAllInChildren<Renderer>()) renderer->material.color.a = alpha;
}

}  // namespace

void BallTarget::Describe(Type<BallTarget>& type) {
    type.Required("netShape", &BallTarget::netShape);
    type.Field("goalParticles", &BallTarget::goalParticles);
    type.Field("topPadding", &BallTarget::topPadding);
    type.Field("botPadding", &BallTarget::botPadding);
    type.Field("horizontalShrink", &BallTarget::horizontalShrink);
    type.Field("netCurve", &BallTarget::netCurve);
    type.Field("catchWait", &BallTarget::catchWait);
    type.Field("fadingTime", &BallTarget::fadingTime);
    type.Field("ballExitVelMultiplier", &BallTarget::ballExitVelMultiplier);
    type.Field("RotationEaseTypeIN", &BallTarget::RotationEaseTypeIN);
    type.Field("RotationEaseTypeOUT", &BallTarget::RotationEaseTypeOUT);
    type.Field("GateMaxAngle", &BallTarget::GateMaxAngle);
    type.Field("GateRotationTime", &BallTarget::GateRotationTime);
    type.Operation("UpdateNet", &BallTarget::UpdateNet);
    type.Operation("DisableColliders", &BallTarget::DisableColliders);
    type.Operation("FadeGraphics", &BallTarget::FadeGraphics);
    type.Operation("RotateGate", &BallTarget::RotateGate);
    type.Operation("DestroyGate", &BallTarget::DestroyGate);
}

void BallTarget::OnCreate() {
    effects = Get<EffectsSpawner>();
    gateRenderer = &Require<SpriteRenderer>();
}

// Builds the outline from bottom left over the top to bottom right, in the shape's own
// coordinates. With a picture 4 wide and 3 high, a shrink of 0.5 and no padding or curve, it runs
// from x -1.5 to 1.5 and from y 0 to 3.
void BallTarget::UpdateNet() {
    const Vec2 size = gateRenderer->Size();
    const float side = size.x / 2 - horizontalShrink;
    const float top = size.y + topPadding;
    netShape->points = {{-side, botPadding}, {-side, top}, {side, top - netCurve}, {side, botPadding}};
    // The pivot is a fraction of the picture's height, so this puts the shape's zero height on the
    // picture's bottom edge: a pivot of 0.5 and a height of 3 move it down by 1.5.
    netShape->Owner().SetLocalPosition({0, -gateRenderer->sprite.Pivot().y * size.y});
}

void BallTarget::OnTriggerEnter(Collider& other) {
    BallBehaviour* ball = other.Get<BallBehaviour>();
    if (!ball) return;
    ball->LandedOnTarget();
    AudioController::instance()->Play("snd_goal");
}

void BallTarget::OnContactBegin(const Contact& contact) {
    BallBehaviour* ball = contact.other.Get<BallBehaviour>();
    // A ball that touches the gate without having scored is ignored, and `catched` lets one ball
    // start the sequence only once, however many contacts follow.
    if (!ball || !ball->ScoredGoal() || ball->catched) return;
    ball->catched = true;
    GameActions::OnBallHitTarget(*this);
    VibrationController::Haptic(HapticPattern::Warning);
    StartRoutine(BallCatchSequence(ball, contact.point, Normalized(contact.relativeVelocity)));
    if (effects) effects->SpawnEffect();
}

// The level may take the ball away during any of the waits.
Routine BallTarget::BallCatchSequence(Handle<BallBehaviour> ball, Vec2 position, Vec2 velocity) {
    if (ball) ball->Require<Rigidbody>().SetSimulated(false);
    if (goalParticles) {
        goalParticles->Owner().SetPosition(gateRenderer->Bounds().Center());
        goalParticles->PlayAndDetach();
    }
    RotateGate(true);
    co_await Seconds(catchWait);

    if (ball) {
        Rigidbody& body = ball->Require<Rigidbody>();
        body.SetSimulated(true);
        // The ball goes back the way it came. Since `velocity` has length 1, the multiplier alone
        // sets the speed: a ball that came in along (1, 0) leaves at (-3, 0) with a multiplier of
        // 3.
        body.SetVelocity(-velocity * ballExitVelMultiplier);
        ball->Owner().SetPosition(position);
    }
    co_await Seconds(reboundSeconds);

    DisableColliders();
    co_await Seconds(breakUpSeconds);

    if (ball) {
        ball->SpawnDesintegrationAnim();
        ball->DestroyBall();
    }
    co_await FadeGraphics();
}

// Colliders on child objects stay enabled; only those on the gate's own object are switched off.
void BallTarget::DisableColliders() {
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        if (&collider->Owner() == &Owner()) collider->SetEnabled(false);
    }
}

Routine BallTarget::FadeGraphics() {
    // Opacity falls by the share of `fadingTime` that each frame takes: frames of 0.125 s and a
    // fading time of 0.5 s give 1, 0.75, 0.5 and 0.25. The line after the loop then sets exactly
    // 0, whatever the last step was.
    for (float fraction = 0; fraction < 1; fraction += Time::Delta() / fadingTime) {
        SetAlpha(Owner(), 1 - fraction);
        co_await NextFrame();
    }
    SetAlpha(Owner(), 0);
}

void BallTarget::RotateGate(bool rotatesOut) {
    // A gate mirrored by a negative x scale swings the other way: with a maximum of 20, the
    // outward turn is -20 normally and 20 when mirrored.
    const float angle = (rotatesOut ? -GateMaxAngle : GateMaxAngle) * Sign(Owner().LocalScale().x);

    // Turned by steps, so that two swings at once still bring the gate back to where it stood.
    const auto turn = [this, turned = 0.0f](float total) mutable {
        // The tween hands over the whole turn so far, and only the difference from the last call
        // is applied: totals of 5 and then 8 turn the gate by 5 and then 3.
        Owner().Rotate(total - std::exchange(turned, total));
    };
    const auto swingBack = [this, rotatesOut] {
        // Only the outward swing starts another one, so the chain ends after the return.
        if (rotatesOut) RotateGate(false);
    };
    const Ease ease = rotatesOut ? RotationEaseTypeIN : RotationEaseTypeOUT;
    StartTween({.to = angle, .time = GateRotationTime, .ease = ease}, {this, turn}, {this, swingBack});
}

}  // namespace gridlash
