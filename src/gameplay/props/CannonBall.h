#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace gridlash {

/// A bomb that goes off as soon as anything comes into its trigger.
class CannonBall : public Component {
public:
    static void Describe(Type<CannonBall>& type);

    void Explode();

    /// Sends it off along its own up direction.
    void SetVelocity(float vel);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float explosionRange = 0;
    float explosionForce = 0;
    Handle<ParticleSystem> explosionParticles;
    Handle<ParticleSystem> trailParticles;

    Handle<Rigidbody> rigidbody;
    Handle<Camera> camera;
    bool exploaded = false;
};

}  // namespace gridlash
