#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// The puff that goes with every kick.
class GunFireParticles : public Component {
public:
    static void Describe(Type<GunFireParticles>& type);

    void OnShoot();

private:
    std::vector<Handle<ParticleSystem>> fireParticles;
};

/// Shows where the ball will go while the player aims, and kicks it on release.
class CharacterShootingLine : public Component {
public:
    static void Describe(Type<CharacterShootingLine>& type);

    void OnAimBegin(Vec2 point);
    void OnAimUpdate(Vec2 point);
    void OnAimEnd(Vec2 point);
    void UpdateAimLine(Vec2 point);

    /// A unit vector; straight up for a point on the ball itself.
    Vec2 GetShootDirection(Vec2 point) const;
    void ShootBullet(Vec2 direction);

private:
    void OnCreate() override;
    void OnStart() override;

    void HideAimLine();
    void ScaleNextBall(float scale);

    Handle<LineRenderer> aimLine;
    Handle<Object> shootPoint;
    Template bulletPrefab;

    /// The ball that lies at the character's feet.
    Handle<SpriteRenderer> ballRenderer;
    Handle<GunFireParticles> gunParticles;
    int ballsCount = 0;
};

}  // namespace gridlash
