#include "engine/render/Painter.h"

#include "engine/core/Polygon.h"
#include "engine/core/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/Rehearsal.h"
#include "engine/render/SpriteGrid.h"

namespace gridlash {
namespace {

// Looks at the right axis alone. A quarter turn gives (0, 1), whose smaller part is 0, so it does
// not count as slanted; a turn by 30 degrees gives about (0.87, 0.5) and does.
bool IsSlanted(const Affine& transform) {
    constexpr float tolerance = 1e-3f;
    const Vec2 heading = glm::abs(Normalized(transform.right));
    return std::min(heading.x, heading.y) > tolerance;
}

// With an amount of 0.25, a rectangle 200 wide hides 150: the left 50 remain, or the right 50 when
// reversed. Anything but Horizontal is cut along y, so DrawFilled handles a partial Radial fill
// before it gets here.
Rect FilledPart(Rect rect, const Fill& fill) {
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    const float hidden = rect.Size()[axis] * (1 - fill.amount);
    if (fill.reversed) {
        rect.min[axis] += hidden;
    } else {
        rect.max[axis] -= hidden;
    }
    return rect;
}

}  // namespace

Painter::Painter(GraphicsDevice& device, const Texture& target, Color background)
    : device(device),
      rehearsal(dynamic_cast<Rehearsal*>(&device)),
      targetSize(target ? target.Size() : glm::floor(Screen::Size())) {
    // The clip starts as the whole target and is only narrowed by Clip, while `masked` starts out
    // infinite. That is how ShareSeen can tell the edge of a mask from the edge of the target.
    state.clip = {Vec2(0), targetSize};
    device.Begin(target, Pixel::Of(background));
}

// The last batch has no later change of texture to send it off, so it goes out here. The device is
// held by reference and must still exist at this point.
Painter::~Painter() {
    Flush();
}

const Rehearsed& Painter::Rehearsing() const {
    static const Rehearsed nothing;
    return rehearsal ? rehearsal->Assumed() : nothing;
}

void Painter::Clip(const Rect& rect) {
    const Rect bounds = PixelBounds(rect);
    // Kept unrounded, and left with min beyond max when two masks do not overlap. ShareSeen and
    // WhenWanted both allow for that.
    state.masked = {glm::max(state.masked.min, bounds.min), glm::min(state.masked.max, bounds.max)};
    // The lower corner is settled first, and the upper one is then clamped against it, so the clip
    // can become empty but not inverted. With a clip of 0 to 100 and a box of 150 to 200, min
    // becomes 100 and max is clamped to 100 as well.
    state.clip.min = glm::clamp(glm::round(bounds.min), state.clip.min, state.clip.max);
    state.clip.max = glm::clamp(glm::round(bounds.max), state.clip.min, state.clip.max);
}

// Compares upright bounding boxes, so a slanted rectangle may pass although only its box reaches
// into the clip. Boxes that merely touch do not count, nor does a transform that squeezes
// everything onto a line.
bool Painter::IsVisible(const Rect& rect) const {
    const Rect bounds = PixelBounds(rect);
    const Vec2 overlap = glm::min(bounds.max, state.clip.max) - glm::max(bounds.min, state.clip.min);
    const bool flattened = Cross(state.transform.right, state.transform.up) == 0;
    // What is faded out or off the screen now may come in later.
    if (rehearsal) return !flattened;
    return state.tint.a > 0 && overlap.x > 0 && overlap.y > 0 && !flattened;
}

Rect Painter::ShareSeen(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const {
    // Turned, even by a quarter, its sides no longer lie along those of the masks.
    const bool upright =
        !IsSlanted(state.transform) && std::abs(state.transform.right.x) > std::abs(state.transform.right.y);
    if (!SpriteGrid::Stretches(sprite, style) || state.wholePictures || !upright) return Sprite::whole;
    const Rect bounds = PixelBounds(rect);
    const bool flipped[] = {state.transform.right.x < 0, state.transform.up.y < 0};
    Rect share = Sprite::whole;
    for (const int axis : {0, 1}) {
        const float from = state.masked.min[axis], to = state.masked.max[axis];
        // An axis is cut only when the mask begins and ends within the picture. If the picture
        // sticks out on one side alone, or the masks leave nothing, that axis stays whole.
        if (from < bounds.min[axis] || to > bounds.max[axis] || from >= to) continue;
        const float length = bounds.max[axis] - bounds.min[axis];
        const float low = (from - bounds.min[axis]) / length, high = (to - bounds.min[axis]) / length;
        // For a picture from 100 to 300 under a mask from 150 to 200, low is 0.25 and high 0.5.
        // Mirrored, the same pixels show the share from 0.5 to 0.75 of the picture.
        share.min[axis] = flipped[axis] ? 1 - high : low;
        share.max[axis] = flipped[axis] ? 1 - low : high;
    }
    return share;
}

// Measured against the masks and not the clip, so that something merely beyond the edge of the
// target still counts as wanted at once.
Wanted Painter::WhenWanted(const Rect& rect) const {
    const Rect bounds = PixelBounds(rect);
    const Vec2 overlap = glm::min(bounds.max, state.masked.max) - glm::max(bounds.min, state.masked.min);
    return overlap.x > 0 && overlap.y > 0 ? Wanted::AtOnce : Wanted::Later;
}

Sprite::Part Painter::TextureOf(const Sprite& sprite, const Rect& rect, Vec2 shownSize,
                                const Rect& seen) const {
    if (!rehearsal) return sprite.TextureFor(shownSize, state.passingThrough, seen);
    const Wanted wanted = WhenWanted(rect);
    TaskGroup prepared;
    prepared.Add(sprite.Prepare(shownSize, seen, wanted));
    rehearsal->Await(prepared, wanted);
    // Callers go on to build their geometry as usual, so they need some texture; one of a single
    // pixel serves every rehearsal.
    static const Texture standIn(1, 1);
    return {standIn};
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) {
    DrawFilled(sprite, rect, {}, style);
}

void Painter::DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, const SpriteStyle& style) {
    if (!sprite || !Shows(style.color) || fill.amount <= 0) return;
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || !IsVisible(rect)) return;

    const bool partial = fill.amount < 1;
    // Only a partial radial fill is swept, and it takes nothing but the colour from the style. A
    // full one covers the whole rectangle and goes through the grid like any other.
    if (partial && fill.method == FillMethod::Radial) {
        AddSweep(TextureOf(sprite, rect, rect.Size() * PixelScale()).texture, rect, fill, style.color);
        return;
    }
    SpriteGrid grid(sprite, rect, style, PixelScale());
    if (partial) grid.Crop(FilledPart(rect, fill));
    const Sprite::Part part = TextureOf(sprite, rect, grid.shownSize, ShareSeen(sprite, rect, style));
    // The grid follows the share that the texture really holds, which comes back with it, rather
    // than the share that was asked for.
    if (part.share != Sprite::whole) grid.KeepShare(part.share);
    AddGrid(part.texture, std::move(grid), style.color);
}

bool Painter::MakeReadyToDraw(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const {
    if (!sprite || rect.Size().x <= 0 || rect.Size().y <= 0) return true;
    // Size and share must be worked out as in DrawFilled, or a picture would be reported ready
    // that the drawing then does not ask for. Where there is nothing to draw the answer is true,
    // so nobody waits for it.
    return sprite.MakeReadyFor(SpriteGrid(sprite, rect, style, PixelScale()).shownSize,
                               ShareSeen(sprite, rect, style));
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect, Color color) {
    if (texture && IsVisible(rect)) AddGrid(texture, SpriteGrid(rect), color);
}

void Painter::FillRect(const Rect& rect, Color color) {
    // Tests the alpha itself instead of Shows: a plain fill has no picture to prepare, so a
    // rehearsal loses nothing by skipping a clear one.
    if (color.a > 0 && IsVisible(rect)) AddGrid({}, SpriteGrid(rect), color);
}

void Painter::FillPolygon(std::span<const Vec2> outline, Color color) {
    if (color.a <= 0 || !IsVisible(BoundsOf(outline))) return;
    Use({});
    for (const Triangle& triangle : Triangulate(outline)) {
        for (const Vec2 corner : triangle) batch.push_back(MakeVertex(corner, {}, color));
    }

    // A fading fringe smooths the slanted sides.
    constexpr float fringePixels = 1;
    // The sign of the area makes the fringe point outwards for either winding. Along the bottom of
    // a counter-clockwise square, (1, 0) turns into (0, -1), which is down and out.
    const float outwards = Sign(SignedArea(outline)) * fringePixels;
    const Color clear = color.WithAlpha(0);
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 to = outline[(index + 1) % outline.size()];
        const Vec2 along = Normalized(to - from);
        // Dividing by the scale keeps the fringe one pixel wide: at 2 pixels to the unit it is
        // half a unit.
        const Vec2 fringe = Vec2(along.y, -along.x) * outwards / PixelScale();
        AddFan({{MakeVertex(from, {}, color), MakeVertex(to, {}, color), MakeVertex(to + fringe, {}, clear),
                 MakeVertex(from + fringe, {}, clear)}});
    }
}

void Painter::TilePolygon(std::span<const Vec2> outline, const Sprite& tile, Vec2 tileSize, Color color) {
    const Rect outlineBounds = BoundsOf(outline);
    if (!tile || tileSize.x <= 0 || tileSize.y <= 0 || !IsVisible(outlineBounds)) return;
    Use(TextureOf(tile, outlineBounds, tileSize * PixelScale()).texture);
    for (const Triangle& triangle : Triangulate(outline)) {
        const Rect bounds = BoundsOf(triangle);
        // Cells are counted from the origin and may be negative. With tiles 10 wide, a triangle
        // from -3 to 25 takes the columns -1 to 2, as `end` is not included.
        const glm::ivec2 first(glm::floor(bounds.min / tileSize));
        const glm::ivec2 end(glm::ceil(bounds.max / tileSize));
        for (int row = first.y; row < end.y; ++row) {
            for (int column = first.x; column < end.x; ++column) {
                const Vec2 place(column, row);
                const Rect cell{place * tileSize, (place + 1.0f) * tileSize};
                std::vector<Vertex> corners;
                // Each triangle is cut at the cell borders because MakeVertex clamps texture
                // coordinates to 0..1, so one piece cannot repeat the tile. Cropping a triangle to
                // a cell leaves a convex shape, which AddFan needs; with fewer than three corners
                // it adds nothing.
                for (const Vec2 point : Cropped({triangle.begin(), triangle.end()}, cell)) {
                    corners.push_back(MakeVertex(point, point / tileSize - place, color));
                }
                AddFan(corners);
            }
        }
    }
}

template <class Visit>
void Painter::ForEachRunShown(const TextLayout& layout, Vec2 corner, Color outlineColor, Visit visit) const {
    const float outline = outlineColor.a > 0 ? layout.Style().outline * layout.Shrink() : 0;
    // The larger of the two scales, so that text stretched along one axis is lettered finely
    // enough for that axis.
    const float pixelScale = std::max(PixelScale().x, PixelScale().y);
    for (const TextLayout::Run& run : layout.Runs()) {
        const Vec2 origin = corner + run.origin;
        // Letters and outline may reach beyond the run's origin and width, so the box grows on all
        // sides: by 22 for a size of 20 with an outline of 2.
        const Vec2 margin(run.size + outline);
        const Rect bounds{origin - margin, origin + Vec2(run.width, 0) + margin};
        if (!IsVisible(bounds)) continue;
        visit(run, origin, run.size * pixelScale, outline / run.size, bounds);
    }
}

void Painter::DrawText(const TextLayout& layout, Vec2 corner, Color color, Color outlineColor) {
    if (!Shows(color)) return;
    std::vector<Font::Lettering> letterings;
    ForEachRunShown(
        layout, corner, outlineColor,
        [&](const TextLayout::Run& run, Vec2 origin, float pixels, float outline, const Rect& bounds) {
            if (rehearsal) {
                const Wanted wanted = WhenWanted(bounds);
                return rehearsal->Await(
                    Font::Prepare(run.text, layout.Style().weight, pixels, outline, wanted), wanted);
            }
            auto lettering =
                Font::Letter(run.text, layout.Style().weight, pixels, outline, state.passingThrough);
            // The lettering comes in units of the run's size, and is scaled and moved here to the
            // coordinates of the layout.
            lettering.rect = {origin + lettering.rect.min * run.size, origin + lettering.rect.max * run.size};
            letterings.push_back(std::move(lettering));
        });
    outlineColor.a *= color.a;
    // All outlines are drawn before any letters, or the outline of one run could cover the letters
    // of its neighbour.
    for (const auto& lettering : letterings) DrawTexture(lettering.outline, lettering.rect, outlineColor);
    for (const auto& lettering : letterings) DrawTexture(lettering.letters, lettering.rect, color);
}

bool Painter::MakeReadyToDraw(const TextLayout& layout, Vec2 corner, Color outlineColor) const {
    // Asked even while the text is faded out, so that it is there when it fades in.
    bool ready = true;
    ForEachRunShown(layout, corner, outlineColor,
                    [&](const TextLayout::Run& run, Vec2, float pixels, float outline, const Rect&) {
                        // The call stands before `ready` on purpose: the other way round, one run
                        // that is not ready would keep the later ones from being begun.
                        ready = Font::MakeReadyToLetter(run.text, layout.Style().weight, pixels, outline) &&
                                ready;
                    });
    return ready;
}

// Lengths of the axes, so turning or mirroring does not change them and they are not negative.
Vec2 Painter::PixelScale() const {
    return {glm::length(state.transform.right), glm::length(state.transform.up)};
}

Rect Painter::PixelBounds(const Rect& rect) const {
    return BoundsOf(rect, state.transform);
}

Pixel Painter::Shade(Color color) const {
    Pixel pixel = Pixel::Of(color * state.tint);
    // With alpha multiplied in, a colour that covers nothing is simply added.
    if (state.blend == Blend::Additive) pixel.a = 0;
    return pixel;
}

Vertex Painter::MakeVertex(Vec2 position, Vec2 uv, Color color) const {
    // Painter coordinates run upwards and those of the device downwards: on a target 600 high, y =
    // 100 becomes 500. The v coordinate is turned over in the same way.
    const Vec2 pixel = state.transform.Point(position);
    return {{pixel.x, targetSize.y - pixel.y}, {Clamp01(uv.x), Clamp01(1 - uv.y)}, Shade(color)};
}

// Must be called before vertices are added to the batch. Vertices added earlier would be sent with
// the previous texture and clip.
void Painter::Use(const Texture& texture) {
    if (texture == batchTexture && state.clip == batchClip && !device.TakesDrawingsApart()) return;
    Flush();
    batchTexture = texture;
    batchClip = state.clip;
}

// Joins every later pair of neighbours to the first corner, so four corners give the triangles
// 0-1-2 and 0-2-3. The corners must go round a shape that is seen whole from the first one.
void Painter::AddFan(std::span<const Vertex> corners) {
    for (std::size_t index = 2; index < corners.size(); ++index) {
        batch.insert(batch.end(), {corners[0], corners[index - 1], corners[index]});
    }
}

void Painter::AddGrid(const Texture& texture, SpriteGrid grid, Color color) {
    // Slanted sides would show steps, so they fade out. A picture that does not touch the edge of
    // its texture has no hard side there to smooth.
    if (IsSlanted(state.transform) && (!texture || texture.Data()->touchesEdge)) grid.Feather(PixelScale());
    Use(texture);
    const auto corner = [&](Vec2 position, Vec2 uv, float alpha) {
        return MakeVertex(position, uv, color.WithAlpha(color.a * alpha));
    };
    for (const GridSpan& y : grid.rows) {
        for (const GridSpan& x : grid.columns) {
            AddFan({{corner({x.from, y.from}, {x.pictureFrom, y.pictureFrom}, x.alphaFrom * y.alphaFrom),
                     corner({x.to, y.from}, {x.pictureTo, y.pictureFrom}, x.alphaTo * y.alphaFrom),
                     corner({x.to, y.to}, {x.pictureTo, y.pictureTo}, x.alphaTo * y.alphaTo),
                     corner({x.from, y.to}, {x.pictureFrom, y.pictureTo}, x.alphaFrom * y.alphaTo)}});
        }
    }
}

void Painter::AddSweep(const Texture& texture, const Rect& rect, const Fill& fill, Color color) {
    constexpr float fullTurn = 360, eighthTurn = 45, top = 90;
    const auto cornerAt = [&](Vec2 uv) { return MakeVertex(rect.min + uv * rect.Size(), uv, color); };
    const auto rimAt = [&](float swept) {
        const Vec2 heading = DirectionOf(fill.reversed ? top + swept : top - swept);
        // Dividing by the larger part pushes the heading out to the border of the square: 45
        // degrees gives (1, 1), the top right corner.
        return cornerAt(0.5f + 0.5f * heading / std::max(std::abs(heading.x), std::abs(heading.y)));
    };
    std::vector<Vertex> corners{cornerAt(Vec2(0.5f))};
    // Steps of an eighth turn from the top land on every corner of the square, so the fan does not
    // cut one off. An amount of 0.3 sweeps 108 degrees, with rim points at 0, 45 and 90, and the
    // last at 108.
    for (float swept = 0; swept < fill.amount * fullTurn; swept += eighthTurn)
        corners.push_back(rimAt(swept));
    corners.push_back(rimAt(fill.amount * fullTurn));
    Use(texture);
    AddFan(corners);
}

void Painter::Flush() {
    if (batch.empty()) return;
    // The clip counts from the bottom and the device from the top: in a target 600 high, a clip
    // from 100 to 400 becomes 200 to 500.
    const glm::ivec2 topLeft(batchClip.min.x, targetSize.y - batchClip.max.y);
    const glm::ivec2 bottomRight(batchClip.max.x, targetSize.y - batchClip.min.y);
    device.Send(batch, batchTexture, {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    batch.clear();
}

}  // namespace gridlash
