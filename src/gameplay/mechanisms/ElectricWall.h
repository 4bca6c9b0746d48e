#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "gameplay/mechanisms/ElectricWallSegment.h"

namespace gridlash {

/// A chain of posts whose links destroy the ball and set off LaserEffectors.
class ElectricWall : public Component, public ElectricSchedule {
public:
    static void Describe(Type<ElectricWall>& type);

    /// Turns a post that has moved and redraws the links on both sides of it.
    void UpdateSegmentAt(int index);
    /// Switches every post.
    void SetElectricityActive(bool active);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void BuildPosts();
    void DrawLink(int index) const;
    void Strike(Object& victim) const;

    int PostCount() const { return static_cast<int>(segments.size()); }
    /// The index wraps round at either end.
    ElectricWallSegment& Post(int index) const { return *segments[(index + PostCount()) % PostCount()]; }
    Vec2 PostPosition(int index) const { return Post(index).Owner().Position(); }

    /// A post is built on each, after those that the wall has as children.
    std::vector<Vec2> points;
    Template segmentPrefab;
    bool closed = false;
    LayerMask killMask;
    float killAreaSize = 0.12f;
    std::vector<Template> bulletHitParticles;

    std::vector<Handle<ElectricWallSegment>> segments;
};

}  // namespace gridlash
