#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

namespace gridlash {

/// Gives an object a rectangle that is tied to the nearest rectangle above it. The object's origin is the
/// rectangle's pivot, and a template's "at" is its anchored position. Every change takes effect at once.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// How far the pivot lies from where the anchors and margins alone would put it.
    Vec2 AnchoredPosition() const { return anchoredPosition + (Owner().LocalPosition() - placedAt); }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return isPlaced ? actualSize : Measure(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// Along a stretched axis this moves the margins.
    void SetSize(Vec2 newSize);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    const Anchors& GetAnchors() const { return anchor; }
    void SetAnchors(const Anchors& anchors);

    /// They count along stretched axes only.
    const Margins& GetMargins() const { return margins; }
    void SetMargins(const Margins& newMargins);

    /// Fractions of the size from the bottom left corner.
    Vec2 Pivot() const;
    void SetPivot(Vec2 newPivot);

    /// In the object's own coordinates.
    Rect LocalRect() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }

    /// Below a canvas the world's coordinates are the screen's pixels.
    Vec2 ScreenCenter() const { return Owner().ToWorld(LocalRect().Center()); }
    bool Contains(Vec2 screenPoint) const;

    RectTransform* ParentRect() const;

    /// Layout groups leave it where it is.
    bool ignoreLayout = false;

private:
    void OnCreate() override;

    Rect AnchorRect() const;
    Vec2 Measure() const;
    void Place();
    static void PlaceBelow(const Object& object);

    Anchors anchor;
    Margins margins;
    /// Without one: the middle, or the edge that the anchors lie along.
    std::optional<Vec2> pivot;
    /// Without one: the size of the object's picture.
    std::optional<Vec2> size;

    bool isPlaced = false;
    Vec2 actualSize{0};
    Vec2 anchoredPosition{0};
    /// The local position that was last set from here; the object may have been moved directly since.
    Vec2 placedAt{0};
};

}  // namespace gridlash
