#pragma once

#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// Dots out a grenade's flight while the player aims, and throws it on release.
class CharacterShootingArc : public Component {
public:
    static void Describe(Type<CharacterShootingArc>& type);

    void OnAimBegin(Vec2 point);
    void OnAimUpdate(Vec2 point);
    void OnAimEnd(Vec2 point);

    /// The impulse of a throw with the finger at that point.
    Vec2 GetThrowForce(Vec2 point) const;
    void CalculateTrajectory(Vec2 origin, Vec2 throwForce);
    void OnAnimationEvent(const std::string& entry, const ClipEvent& event);

private:
    void OnCreate() override;
    void OnStart() override;

    void CreateDots();
    void StopAiming();

    /// The grenade in the character's hand.
    Handle<SpriteRenderer> ballRenderer;
    Handle<SkeletonAnimation> skeletonAnimation;
    Template grenadePrefab;
    Handle<Object> shootingPoint;

    /// The aim distance that gives the full impulse, `throwForceMultiplier`.
    float maxAimVectorLength = 8;
    float throwForceMultiplier = 18;

    /// The aim lies this far above the finger, which would hide it otherwise.
    float throwPointOffset = 2;

    Template trajectoryPointPrefab;
    Handle<Object> trajectoryPointsHolder;
    Handle<Object> trajectoryClonedPointsHolder;

    /// The dots of the preview, and those that mark the way of the last throw.
    std::vector<Handle<Object>> points;
    std::vector<Handle<Object>> clonedPoints;
    float grenadeMass = 1;
};

}  // namespace gridlash
