#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"

namespace gridlash {

struct SkinData;

/// The ball: flies at one speed and ricochets until it has touched too much or left the view.
class BallBehaviour : public Component {
public:
    static inline int BULLETS_EXISTS = 0;

    /// While on, every ball survives only `AFTER_DESTROY_HITS` more contacts.
    static inline bool DESTROY_BULLETS = false;
    static constexpr int AFTER_DESTROY_HITS = 2;

    /// Units a second.
    static inline float bulletSpeed = 25;

    static void Describe(Type<BallBehaviour>& type);

    /// `direction` is a unit vector.
    void ShootBullet(Vec2 direction);
    void ReflectVelocity(Vec2 normal);

    /// From now on it is an ordinary body that falls and slows down.
    void LandedOnTarget();
    bool ScoredGoal() const { return scoredGoal; }

    void SpawnDesintegrationAnim();
    void DestroyBall();

    void SetCurrentBallSkin();
    void SetBallSkin(const SkinData& skin);

    /// A goal gate has taken this ball.
    bool catched = false;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override { Ricochet(contact); }
    void OnContactStay(const Contact& contact) override;
    void OnDestroy() override;

    void Ricochet(const Contact& contact);

    int bulletCollisionsLimit = 30;
    Template bulletHitParticles;
    Template DesintegrationBall;
    float goalLinearDrag = 0;
    float goalAngularDrag = 0;
    PhysicsMaterial goalPhysicMaterial;

    /// Degrees a second. Only for the eye: without friction a spin does not bend a bounce.
    float flightSpin = 0;

    Handle<Rigidbody> physicalBody;
    Handle<Camera> camera;
    int bulletCollisionsCount = 0;
    int afterDestroyColisions = 0;

    /// As it was before the latest physics step.
    Vec2 bulletVelocity{0};
    bool scoredGoal = false;
};

}  // namespace gridlash
