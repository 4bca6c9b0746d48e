/*
 * Places active children in a line or a grid, with y pointing up and corners measured from the
 * group's top left. Each Apply collects the items, works out the size of the whole block, lets
 * FitContent resize the group, and only then asks AlignedCorner where the block begins. PutCorner
 * turns each item's corner into an anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace gridlash {
namespace {

constexpr Vec2 topLeft{0, 1};

/// The way that layouts advance along each axis.
constexpr Vec2 onwards{1, -1};

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Extends<Element>();
    type.Field("padding", &LayoutGroup::padding);
    type.Field("alignment", &LayoutGroup::alignment);
    type.Field("fitContent", &LayoutGroup::fitContent);
}

// Refills and returns the one shared list, so a result holds only until the next call.
const std::vector<RectTransform*>& LayoutGroup::Items() {
    items.clear();
    for (const Object* child : Owner().Children()) {
        RectTransform* rect =
            child->IsActiveSelf() && !child->IsDoomed() ? child->Get<RectTransform>() : nullptr;
        if (rect && !rect->ignoreLayout) items.push_back(rect);
    }
    return items;
}

void LayoutGroup::FitContent(int axis, float length) {
    if (!fitContent) return;
    Vec2 size = GetRect().Size();
    size[axis] = length + padding.Total()[axis];
    GetRect().SetSize(size);
}

Vec2 LayoutGroup::AlignedCorner(Vec2 blockSize) const {
    const Vec2 spare = GetRect().Size() - padding.Total() - blockSize;
    // The alignment's distance from the top left is the share of the spare room: centred, with 100
    // spare each way, (0.5, -0.5) moves the block 50 right and 50 down.
    return Vec2(padding.leftBottom.x, -padding.rightTop.y) + spare * (Anchors::Of(alignment).min - topLeft);
}

void LayoutGroup::PutCorner(RectTransform& item, Vec2 corner) {
    Anchors anchors = item.GetAnchors();
    // The anchored position is that of the pivot: for a 100x40 item with a central pivot it lies
    // (50, -20) from the corner.
    Vec2 position = corner + (item.Pivot() - topLeft) * item.Size();
    for (const int axis : {0, 1}) {
        if (anchors.Stretches(axis)) {
            position[axis] = item.AnchoredPosition()[axis];
        } else {
            anchors.min[axis] = anchors.max[axis] = topLeft[axis];
        }
    }
    item.SetAnchors(anchors);
    item.SetAnchoredPosition(position);
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Extends<LayoutGroup>();
    type.Field("spacing", &LineLayout::spacing);
}

void LineLayout::Apply() {
    const std::vector<RectTransform*>& line = Items();
    // Starting at minus one spacing cancels the gap counted after the last item: three items of
    // 100 with spacing 10 give -10 + 330 = 320.
    float length = line.empty() ? 0 : -spacing;
    for (const RectTransform* item : line) length += item->Size()[axis] + spacing;
    FitContent(axis, length);

    float travelled = 0;
    for (RectTransform* item : line) {
        Vec2 block = item->Size();
        // Along the line the whole length is aligned as one block; across it, each item is aligned
        // by its own size.
        block[axis] = length;
        Vec2 corner = AlignedCorner(block);
        corner[axis] += travelled * onwards[axis];
        PutCorner(*item, corner);
        travelled += item->Size()[axis] + spacing;
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Extends<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
}

void GridLayout::Apply() {
    const std::vector<RectTransform*>& cells = Items();
    // At least 1, so that the division below cannot be by zero.
    const Vec2 step = glm::max(cellSize + spacing, 1.0f);
    // One spacing is added because the last cell needs none after it: a width of 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3.
    const int fitting = static_cast<int>((GetRect().Width() - padding.Total().x + spacing.x) / step.x);
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    const int count = static_cast<int>(cells.size());
    // Rounds up: 7 cells at 3 per row take 3 rows, and no cells take none.
    const int rows = (count + perRow - 1) / perRow;

    const Vec2 block = glm::max(Vec2(perRow, rows) * step - spacing, 0.0f);
    FitContent(1, block.y);
    const Vec2 corner = AlignedCorner(block);
    for (int index = 0; index < count; ++index) {
        // Comes before PutCorner, which would leave a stretched axis where it is.
        cells[index]->SetAnchors(Anchors::Of(Anchor::TopLeft));
        cells[index]->SetSize(cellSize);
        PutCorner(*cells[index], corner + Vec2(index % perRow, index / perRow) * step * onwards);
    }
}

}  // namespace gridlash
