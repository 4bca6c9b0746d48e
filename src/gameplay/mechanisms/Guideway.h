#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// A track of straight pieces for a GuidewayWalker. It builds its own picture.
class Guideway : public Component {
public:
    static void Describe(Type<Guideway>& type);

    int PointsCount() const { return static_cast<int>(points.size()); }
    float MaxDistance() const { return distances.empty() ? 0 : distances.back(); }
    bool IsClosedLoop() const { return closedLoop; }

    /// These four are in the world. A track without points is a point at its origin.
    Vec2 StartPoint() const { return WorldPoint(0); }
    Vec2 EndPoint() const { return WorldPoint(PointsCount() - 1); }
    Vec2 GetPointAtDistance(float distance) const;
    Vec2 GetPointAtPercent(float percent) const { return GetPointAtDistance(MaxDistance() * percent); }

    void CalculateDistances();

private:
    void OnCreate() override;

    void BuildSegments();
    /// The index wraps round.
    Vec2 WorldPoint(int index) const;

    std::vector<Vec2> points{{0, 0}, {0, 1}};
    bool closedLoop = false;
    /// Placed on each point; its child "Line" is laid to the next one.
    Template segmentPrefab;
    /// Added to the drawn length of each line.
    float graphicsOffset = 0;
    Handle<Object> lineHolder;

    /// The length up to each point, and for a loop up to the first one again.
    std::vector<float> distances;
};

}  // namespace gridlash
