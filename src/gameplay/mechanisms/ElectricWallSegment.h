#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace gridlash {

class ElectricWall;

/// When a post carries current. A wall hands its own to the posts that it builds.
struct ElectricSchedule {
    template <class Holder>
    static void DescribeSchedule(Type<Holder>& type) {
        type.Field("startDisabled", &ElectricSchedule::startDisabled);
        type.Field("changeActiveState", &ElectricSchedule::changeActiveState);
        type.Field("startWait", &ElectricSchedule::startWait);
        type.Field("activeTime", &ElectricSchedule::activeTime);
        type.Field("inactiveTime", &ElectricSchedule::inactiveTime);
    }

    bool startDisabled = false;
    /// Goes on and off by the times below.
    bool changeActiveState = false;
    float startWait = 0;
    float activeTime = 2;
    float inactiveTime = 2;
};

/// A post of an electric wall, with the link that leads to the next post.
class ElectricWallSegment : public Component, public ElectricSchedule {
public:
    static void Describe(Type<ElectricWallSegment>& type);

    bool IsActive() const { return isActive && !isLastOnOpenPath; }
    void SetElectricityActive(bool active);
    void UpdateElectricity(Vec2 start, Vec2 end);
    void UpdateShaderValues();
    void SetAsLastOnOpenPath();

    int segmentIndex = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float PhaseTime() const { return isActive ? activeTime : inactiveTime; }

    Handle<SpriteRenderer> segmentRenderer;
    Sprite activeSprite;
    Sprite disabledSprite;
    Handle<SpriteRenderer> electricity;
    /// Added to the link's drawn length.
    float electricityGfxOffset = 0;
    Handle<ParticleSystem> sparkParticles;

    Handle<ElectricWall> wall;
    float timer = 0;
    bool isActive = false;
    bool isLastOnOpenPath = false;
    /// Set for good once the post has moved on its track.
    bool requestUpdateTransform = false;
};

}  // namespace gridlash
