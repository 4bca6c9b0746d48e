#pragma once

#include <deque>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "gameplay/shots/GrenadeCountdown.h"

namespace gridlash {

/// A thrown grenade: bounces about until its fuse has burnt down.
class GrenadeBehaviour : public Component {
public:
    static inline int GRENADES_EXISTS = 0;

    static void Describe(Type<GrenadeBehaviour>& type);
    static bool IsObjectAffectedByExplosion(const Object& object);

    /// `throwForce` is an impulse.
    void Shoot(Vec2 throwForce);

    /// Drops the dots along its way, one every `timeStep` seconds, until it first touches something.
    void SetTrajectoryTrail(const std::vector<Handle<Object>>& points, float timeStep);

    void Explode();
    void OnAnotherGrenadeExplosion() { Explode(); }
    float TimeLeftToExplode() const { return timeLeftToExplode; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnDestroy() override;

    LayerMask explosionMask;
    float timeToExplode = 3;
    float explosionRadius = 2;
    float explosionPower = 20;

    /// Degrees a second.
    float throwRotationSpeed = 180;
    Template wallHitPrefab;
    Template explosionPrefab;
    Template grenadeCountdownPrefab;

    Handle<GrenadeCountdown> grenadeCountdown;
    Handle<Camera> camera;
    Handle<Rigidbody> physicalBody;
    float timeLeftToExplode = 0;
    bool exploding = false;

    std::deque<Handle<Object>> trajectoryPoints;
    float trajectoryTimeStep = 0;
    float trajectoryTimer = 0;
    bool drawTrajectory = false;
};

}  // namespace gridlash
