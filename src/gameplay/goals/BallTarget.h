#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "gameplay/effects/ParticleDetacher.h"
#include "gameplay/goals/EffectsSpawner.h"

namespace gridlash {

class BallBehaviour;

/// A goal. A ball that has come in through its trigger and then touches its net scores; the gate holds the
/// ball for a moment, swings, and fades away.
class BallTarget : public Component {
public:
    static void Describe(Type<BallTarget>& type);

    /// Fits the net's outline to the gate's picture.
    void UpdateNet();

    /// `velocity` is the unit direction that the ball came in with.
    Routine BallCatchSequence(Handle<BallBehaviour> ball, Vec2 position, Vec2 velocity);
    void DisableColliders();
    Routine FadeGraphics();
    void RotateGate(bool rotatesOut);
    void DestroyGate() { Owner().Destroy(); }

private:
    void OnCreate() override;
    void OnStart() override { UpdateNet(); }
    void OnTriggerEnter(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;

    Handle<SpriteShape> netShape;
    Handle<ParticleDetacher> goalParticles;

    /// These two move the net's top and bottom edge upwards.
    float topPadding = 0;
    float botPadding = 0;
    float horizontalShrink = 0;

    /// How much lower the net is at the back.
    float netCurve = 0;

    float catchWait = 0;
    float fadingTime = 0;
    float ballExitVelMultiplier = 3;
    Ease RotationEaseTypeIN = Ease::OutExpo;
    Ease RotationEaseTypeOUT = Ease::OutExpo;
    float GateMaxAngle = 20;
    float GateRotationTime = 1;

    Handle<EffectsSpawner> effects;
    Handle<SpriteRenderer> gateRenderer;
};

}  // namespace gridlash
