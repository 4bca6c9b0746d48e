#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace gridlash {

/// Draws a line through points, plain or with a picture along it.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vec2> points;

    /// Whether the points are in the world or in the object's own coordinates.
    bool worldSpace = true;
    bool loop = false;

    float width = 0.1f;
    std::optional<float> endWidth;
    Color startColor;
    Color endColor;

    Sprite sprite;

    /// Repeats the picture in its own proportions instead of stretching it.
    bool tiled = true;

    /// Units a second that the tiles travel towards the end.
    float scrollSpeed = 0;

private:
    void Draw(Painter& painter) const override;
};

/// Draws the way its object has just come, thinning out and fading.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { marks.clear(); }

    /// Seconds that a stretch of the trail lasts.
    float time = 0.25f;
    bool emitting = true;
    float width = 0.3f;
    float endWidth = 0;
    Color startColor;
    Color endColor = Color::White().WithAlpha(0);

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void OnLateFrame() override;
    void OnDisable() override { Clear(); }
    void Draw(Painter& painter) const override;

    std::deque<Mark> marks;
};

}  // namespace gridlash
