#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace gridlash {

class BallBehaviour;

/// Sweeps its barrel, swallows a ball that flies in and fires it again along the barrel.
class Cannon : public Component {
public:
    static void Describe(Type<Cannon>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Routine Fire(Handle<BallBehaviour> ball);
    void TurnBarrel(float angle);

    float startAngle = 90;
    /// How far the sweep goes to either side of `startAngle`.
    float rotationAngle = 45;
    bool rotateAround = false;
    float rotationSpeed = 45;
    float timeToFire = 0.6f;
    Handle<Object> barrelTransform;
    /// The ball leaves from here, along this object's up axis.
    Handle<Object> barrelEnd;
    /// Shown while a ball is held.
    Handle<Object> loadedView;
    Handle<ParticleSystem> muzzleParticles;

    float currentAngle = 0;
    int rotationDirection = 1;
    float fireWait = 0;
    RoutineHandle fireCoroutine;
};

}  // namespace gridlash
