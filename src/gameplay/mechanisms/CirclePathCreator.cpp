/*
 * Computes points along an arc around the object's origin and gives them to the polygon collider
 * and, if there is one, to the sprite shape beside it.
 */
#include "gameplay/mechanisms/CirclePathCreator.h"

#include <algorithm>

#include "engine/render/SpriteShape.h"

namespace gridlash {
namespace {

constexpr int lowestResolution = 3;
/// Points on the outline of the arc.
constexpr int highestResolution = 360;
constexpr float fullCircle = 360;

}  // namespace

void CirclePathCreator::Describe(Type<CirclePathCreator>& type) {
    type.Field("arcAngle", &CirclePathCreator::arcAngle);
    type.Field("startAngle", &CirclePathCreator::startAngle);
    type.Field("radius", &CirclePathCreator::radius);
    type.Field("resolution", &CirclePathCreator::resolution, Range{0, highestResolution});
    type.Required("col", &CirclePathCreator::col);
    type.Field("isDisabled", &CirclePathCreator::isDisabled);
    type.Operation("CreatePath", &CirclePathCreator::CreatePath);
}

void CirclePathCreator::CreatePath() {
    resolution = std::max(resolution, lowestResolution);
    std::vector<Vec2> outline;
    for (int step = 0; step <= resolution; ++step) {
        // Both ends are included, so there is one point more than `resolution`: an arc of 90
        // around 0 with a resolution of 3 gives -45, -15, 15 and 45 degrees.
        outline.push_back(DirectionOf(startAngle - arcAngle / 2 + step * arcAngle / resolution) * radius);
    }
    // A slice needs the centre to close into a wedge; a full circle would get a notch from it.
    if (arcAngle != fullCircle) outline.emplace_back(0);

    // The view takes its copy before the outline is moved away.
    if (SpriteShape* view = col->Get<SpriteShape>()) view->points = outline;
    col->SetPoints(std::move(outline));
}

void CirclePathCreator::OnStart() {
    if (!isDisabled) CreatePath();
}

}  // namespace gridlash
