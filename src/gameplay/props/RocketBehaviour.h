#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// A rocket that glances off walls and blows up on a figure, a ball or another rocket.
class RocketBehaviour : public Component {
public:
    static inline float rocketSpeed = 12;

    /// The force, for one step, on a body one unit away; it grows with the distance.
    static inline float explosionPower = 900;
    static inline float explosionRadius = 2.5f;

    /// It blows up at this contact, whatever it touches.
    static inline int rocketCollisionsLimit = 4;

    /// While on, any contact takes a rocket away without a blast.
    static inline bool DESTROY_ROCKETS = false;

    static void Describe(Type<RocketBehaviour>& type);

    void ShootRocket(Vec2 direction);
    void Explode();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void TakeAway();

    Template bulletHitParticles;
    Template explosionParticles;

    Handle<Rigidbody> rocketRig;
    Handle<ParticleSystem> TrailParticle;
    Handle<SpriteRenderer> RocketSprite;
    int rocketCollisionsCount = 0;
    double creationTime = 0;
    bool exploding = false;
    float rocketRot = 0;
};

/// Points its object's up direction back along the flight of a body, as an exhaust does.
class RocketProjectileLookAtController : public Component {
public:
    static void Describe(Type<RocketProjectileLookAtController>& type);

private:
    void OnFrame() override;

    Handle<Rigidbody> rigidBody;
};

}  // namespace gridlash
