/*
 * Turns a list of points into a track that can be asked for the place at a given distance.
 * CalculateDistances stores the running length up to each point, and GetPointAtDistance searches
 * that table and interpolates within the piece it finds. The table does not refresh itself, so a
 * change to the points or to closedLoop needs another call.
 */
#include "gameplay/mechanisms/Guideway.h"

#include <algorithm>
#include <limits>

#include "gameplay/mechanisms/Stretch.h"

namespace gridlash {

void Guideway::Describe(Type<Guideway>& type) {
    type.Field("points", &Guideway::points);
    type.Field("closedLoop", &Guideway::closedLoop);
    type.Field("segmentPrefab", &Guideway::segmentPrefab);
    type.Field("graphicsOffset", &Guideway::graphicsOffset);
    type.Required("lineHolder", &Guideway::lineHolder);
    type.State("distances", &Guideway::distances);
    type.State("PointsCount", &Guideway::PointsCount);
    type.State("MaxDistance", &Guideway::MaxDistance);
    type.State("StartPoint", &Guideway::StartPoint);
    type.State("EndPoint", &Guideway::EndPoint);
    type.Operation("CalculateDistances", &Guideway::CalculateDistances);
}

Vec2 Guideway::GetPointAtDistance(float distance) const {
    if (distances.size() < 2) return StartPoint();
    // Leaving the first and last entries out of the search means that the result is a real entry
    // with another before it. With entries 0, 1 and 3, distance 2 finds the piece from 1 to 3 and
    // a share of 0.5.
    const auto end = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto start = std::prev(end);
    // Two points in the same place give length 0; the tiny minimum makes the share 0 instead of
    // NaN.
    const float length = std::max(*end - *start, std::numeric_limits<float>::denorm_min());
    const int index = static_cast<int>(start - distances.begin());
    return Lerp(WorldPoint(index), WorldPoint(index + 1), (distance - *start) / length);
}

void Guideway::CalculateDistances() {
    distances.clear();
    if (points.empty()) return;
    distances.push_back(0);
    const int segments = closedLoop ? PointsCount() : PointsCount() - 1;
    for (int index = 0; index < segments; ++index) {
        distances.push_back(distances.back() +
                            glm::distance(points[index], points[(index + 1) % PointsCount()]));
    }
}

void Guideway::OnCreate() {
    CalculateDistances();
    if (segmentPrefab) BuildSegments();
}

void Guideway::BuildSegments() {
    for (int index = 0; index < PointsCount(); ++index) {
        const Object& segment = segmentPrefab.Create({.parent = lineHolder, .position = WorldPoint(index)});
        Object* line = segment.FindChild("Line");
        if (!line) continue;
        // On an open track the last line is hidden, since the wrapped index would lay it back to
        // the first point.
        line->SetActive(closedLoop || index + 1 < PointsCount());
        SpanBetween(line->Require<SpriteRenderer>(), WorldPoint(index), WorldPoint(index + 1),
                    graphicsOffset);
    }
}

Vec2 Guideway::WorldPoint(int index) const {
    // The empty case is tested first, because a modulo by zero points is undefined.
    return Owner().ToWorld(points.empty() ? Vec2(0) : points[index % PointsCount()]);
}

}  // namespace gridlash
