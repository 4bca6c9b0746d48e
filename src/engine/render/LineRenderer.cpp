/*
 * Turns a line's points, or the recent path of a moving object, into a ribbon whose width and
 * colour change from end to end. A line is measured afresh at each draw and blends by share of
 * length. A trail gathers marks late in the frame, and drawing only reads them, blending by age.
 */
#include "engine/render/LineRenderer.h"

namespace gridlash {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("points", &LineRenderer::points);
    type.Field("worldSpace", &LineRenderer::worldSpace);
    type.Field("loop", &LineRenderer::loop);
    type.Field("width", &LineRenderer::width);
    type.Field("endWidth", &LineRenderer::endWidth);
    type.Field("startColor", &LineRenderer::startColor);
    type.Field("endColor", &LineRenderer::endColor);
    type.Field("sprite", &LineRenderer::sprite);
    type.Field("tiled", &LineRenderer::tiled);
    type.Field("scrollSpeed", &LineRenderer::scrollSpeed);
}

void LineRenderer::Draw(Painter& painter) const {
    // The running length up to each point: (0,0), (3,0) and (3,1) give 0, 3 and 4, so the middle
    // point has a share of 0.75 although it is one of three.
    std::vector<float> distances{0};
    for (std::size_t index = 1; index < points.size(); ++index) {
        distances.push_back(distances.back() + glm::distance(points[index - 1], points[index]));
    }
    // No points, a single one, or several at one place give a length of 0, which would be divided
    // by below.
    if (distances.back() == 0) return;

    std::vector<RibbonPoint> ribbon;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const float share = distances[index] / distances.back();
        ribbon.push_back(
            {points[index], Lerp(width, endWidth.value_or(width), share), Lerp(startColor, endColor, share)});
    }
    if (worldSpace) UseWorldSpace(painter);
    painter.DrawRibbon(ribbon, {.sprite = sprite,
                                .tileLength = tiled ? width * sprite.Aspect() : 0,
                                .tileOffset = static_cast<float>(scrollSpeed * Time::Now()),
                                .closed = loop});
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("time", &TrailRenderer::time);
    type.Field("emitting", &TrailRenderer::emitting);
    type.Field("width", &TrailRenderer::width);
    type.Field("endWidth", &TrailRenderer::endWidth);
    type.Field("startColor", &TrailRenderer::startColor);
    type.Field("endColor", &TrailRenderer::endColor);
    type.Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnLateFrame() {
    while (!marks.empty() && Time::Now() - marks.front().time > time) marks.pop_front();

    // An object at rest adds no marks, so its trail runs out as the old ones expire from the
    // front.
    constexpr float shortestStep = 0.02f;
    const Vec2 position = Owner().DrawnMatrix().origin;
    const bool moved = marks.empty() || glm::distance(marks.back().position, position) > shortestStep;
    if (emitting && moved) marks.push_back({position, Time::Now()});
}

void TrailRenderer::Draw(Painter& painter) const {
    if (time <= 0) return;
    std::vector<RibbonPoint> ribbon;
    for (const Mark& mark : marks) {
        // Runs from 0 for a fresh mark towards 1 for one about to expire.
        const float age = static_cast<float>(Time::Now() - mark.time) / time;
        ribbon.push_back({mark.position, Lerp(width, endWidth, age), Lerp(startColor, endColor, age)});
    }
    UseWorldSpace(painter);
    painter.DrawRibbon(ribbon);
}

}  // namespace gridlash
