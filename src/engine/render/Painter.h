#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace gridlash {

enum class Blend { Normal, Additive };
enum class DrawMode { Simple, Sliced, Tiled };
enum class FillMethod { Horizontal, Vertical, Radial };

/// How a picture covers a rectangle.
struct SpriteStyle {
    Color color;
    DrawMode mode = DrawMode::Simple;

    /// The size of one pixel of a border or a tile: 1 in the UI, 1 / pixelsPerUnit in the world.
    float unitsPerPixel = 1;

    /// Slides the tiles, in the units of the rectangle.
    Vec2 tileOffset{0};
};

/// The part of a picture that is shown: from the left, from the bottom, or clockwise from the top.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;

    /// From the right, from the top, or counter-clockwise instead.
    bool reversed = false;
};

/// A point on the middle line of a ribbon.
struct RibbonPoint {
    Vec2 position{0};
    float width = 1;
    Color color;
};

struct RibbonStyle {
    /// Laid along the ribbon from left to right; without one the ribbon is plain.
    Sprite sprite;

    /// The length after which the picture repeats; 0 stretches it over the whole ribbon.
    float tileLength = 0;
    float tileOffset = 0;
    bool closed = false;
};

class Rehearsal;
struct Rehearsed;
struct RibbonSection;
struct SpriteGrid;

/// Draws on the screen or into a texture, gathering what shares a texture into one batch, unless the device
/// takes drawings apart.
/// It starts out in pixels from the bottom left corner of its target.
class Painter {
    struct State {
        Affine transform;
        Color tint;
        Blend blend = Blend::Normal;
        Rect clip;
        /// What the masks show, in pixels of the target, also beyond its edges.
        Rect masked{Vec2(-std::numeric_limits<float>::infinity()),
                    Vec2(std::numeric_limits<float>::infinity())};
        bool passingThrough = false;
        bool wholePictures = false;
    };

public:
    /// Puts the transform, tint, blend and clip back when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter(painter), saved(painter.state) {}
        Scope(const Scope&) = delete;
        ~Scope() { painter.state = saved; }

    private:
        Painter& painter;
        State saved;
    };

    /// Clears `target`, or the screen when that is empty. Only one painter works at a time.
    Painter(GraphicsDevice& device, const Texture& target, Color background);
    Painter(const Painter&) = delete;
    ~Painter();

    Vec2 TargetSize() const { return targetSize; }

    /// On a Rehearsal, the painter draws what is faded out or off the screen too, and
    /// has its pictures prepared instead of made.
    bool Rehearses() const { return rehearsal != nullptr; }

    /// What the rehearsal takes to be so besides the scene (see Rehearsal); nothing when it does not
    /// rehearse.
    const Rehearsed& Rehearsing() const;

    /// From the present coordinates to pixels of the target.
    const Affine& GetTransform() const { return state.transform; }
    void SetTransform(const Affine& toPixels) { state.transform = toPixels; }
    void Transform(const Affine& inner) { state.transform = state.transform * inner; }

    void Tint(Color color) { state.tint = state.tint * color; }
    void SetBlend(Blend blend) { state.blend = blend; }

    /// What is drawn from here passes through its sizes, as something that grows in does: a size of a picture
    /// or text that is made stands in for the one shown, which is not made for it.
    void PassThroughSizes() { state.passingThrough = true; }

    /// Narrows drawing to the upright box around `rect`, as a mask does. A drawing that reaches beyond the
    /// box on both sides of an axis is made only as far as it is seen along that axis.
    void Clip(const Rect& rect);

    /// What is drawn from here moves under the masks above it, as the content of a list that scrolls does:
    /// its drawings are made whole, rather than made anew as it moves.
    void KeepPicturesWhole() { state.wholePictures = true; }

    /// False when nothing inside `rect` could be seen.
    bool IsVisible(const Rect& rect) const;

    /// An empty sprite draws nothing.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style = {});
    void DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, const SpriteStyle& style = {});
    void DrawTexture(const Texture& texture, const Rect& rect, Color color = {});

    /// Whether DrawSprite would draw the sprite there without rasterising it first; if not, begins making it
    /// (Sprite::MakeReadyFor).
    bool MakeReadyToDraw(const Sprite& sprite, const Rect& rect, const SpriteStyle& style = {}) const;

    void FillRect(const Rect& rect, Color color);

    /// The outline may be concave and wound either way.
    void FillPolygon(std::span<const Vec2> outline, Color color);

    /// Covers the polygon with copies of `tile`, each `tileSize` large, one of them starting at the origin.
    void TilePolygon(std::span<const Vec2> outline, const Sprite& tile, Vec2 tileSize, Color color = {});

    void DrawRibbon(std::span<const RibbonPoint> points, const RibbonStyle& style = {});

    /// `corner` is where the bottom left corner of the layout's box goes.
    /// The outline fades with the alpha of `color`.
    void DrawText(const TextLayout& layout, Vec2 corner, Color color, Color outlineColor = Color::Black());

    /// Whether DrawText would draw the text without lettering it first; if not, begins lettering it
    /// (Font::MakeReadyToLetter).
    bool MakeReadyToDraw(const TextLayout& layout, Vec2 corner, Color outlineColor) const;

private:
    /// Calls `visit(run, origin, pixels, outline, bounds)` for each run of the text that could be seen, with
    /// the size in pixels that it is lettered for, its outline as a share of that, and the room it takes.
    template <class Visit>
    void ForEachRunShown(const TextLayout& layout, Vec2 corner, Color outlineColor, Visit visit) const;

    /// Pixels of the target to one unit along each axis.
    Vec2 PixelScale() const;
    Rect PixelBounds(const Rect& rect) const;
    Pixel Shade(Color color) const;
    Vertex MakeVertex(Vec2 position, Vec2 uv, Color color) const;
    bool Shows(Color color) const { return color.a > 0 || Rehearses(); }

    /// The share of a picture drawn in that style over `rect` that the masks let be seen.
    Rect ShareSeen(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const;
    /// Rehearsing, what lies wholly beyond the masks, as what a list holds out of its view, is wanted only
    /// once it has come into view.
    Wanted WhenWanted(const Rect& rect) const;
    /// The texture of `sprite` drawn over `rect`, or the share `seen` of it.
    Sprite::Part TextureOf(const Sprite& sprite, const Rect& rect, Vec2 shownSize,
                           const Rect& seen = Sprite::whole) const;

    void Use(const Texture& texture);
    void AddFan(std::span<const Vertex> corners);
    void AddGrid(const Texture& texture, SpriteGrid grid, Color color);
    void AddSweep(const Texture& texture, const Rect& rect, const Fill& fill, Color color);
    void AddRibbonPiece(const RibbonSection& from, const RibbonSection& to, float uFrom, float uTo);
    void Flush();

    GraphicsDevice& device;
    /// The device, when it is a rehearsal.
    Rehearsal* rehearsal;
    Vec2 targetSize;
    State state;

    Texture batchTexture;
    Rect batchClip;
    std::vector<Vertex> batch;
};

}  // namespace gridlash
