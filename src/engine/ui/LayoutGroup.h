#pragma once

#include <vector>

#include "engine/ui/LayoutRule.h"

namespace gridlash {

/// Base of the rules that line up their object's active children. A child keeps its size; it is anchored
/// to the group's top left corner, so its anchored position counts from there.
class LayoutGroup : public LayoutRule {
public:
    static void Describe(Type<LayoutGroup>& type);

    Margins padding;

protected:
    explicit LayoutGroup(Anchor alignment) : alignment(alignment) {}

    const std::vector<RectTransform*>& Items();

    /// With `fitContent`, makes the group just long enough for that.
    void FitContent(int axis, float length);

    /// Where a block of that size begins: its top left corner, measured from the group's.
    Vec2 AlignedCorner(Vec2 blockSize) const;

    /// Along an axis that the item stretches on, it stays as it is.
    static void PutCorner(RectTransform& item, Vec2 corner);

private:
    Anchor alignment;
    bool fitContent = false;

    /// Kept to spare an allocation in every frame.
    std::vector<RectTransform*> items;
};

/// Children one after another. One that stretches across the line ("Row" in a vertical layout) still does.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    void Apply() override;

    float spacing = 0;

protected:
    LineLayout(int axis, Anchor alignment) : LayoutGroup(alignment), axis(axis) {}

private:
    int axis;
};

/// From left to right, centred by default.
class HorizontalLayout : public LineLayout {
public:
    static void Describe(Type<HorizontalLayout>& type) { type.Extends<LineLayout>(); }

    HorizontalLayout() : LineLayout(0, Anchor::Center) {}
};

/// From the top down.
class VerticalLayout : public LineLayout {
public:
    static void Describe(Type<VerticalLayout>& type) { type.Extends<LineLayout>(); }

    VerticalLayout() : LineLayout(1, Anchor::Top) {}
};

/// Rows of equal cells from the top down; the children get the size of a cell.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    GridLayout() : LayoutGroup(Anchor::Top) {}

    void Apply() override;

    Vec2 cellSize{100};
    Vec2 spacing{0};

    /// 0 for as many as fit.
    int columns = 0;
};

}  // namespace gridlash
