/*
 * Keeps the lists of running layout rules and screen covers, and holds the rules that size or
 * scale a single rectangle. Rules enter their list in OnEnable, sorted by depth, and ApplyAll
 * walks it so that inner sizes are settled before outer rules read them. RebuildLayout gets the
 * same order by walking the tree. SafeArea reads the covers through ScreenCover::Uncovered.
 */
#include "engine/ui/LayoutRule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace gridlash {
namespace {

struct RunningRule {
    Handle<LayoutRule> rule;
    int depth;
};

/// The deepest first.
std::vector<RunningRule> runningRules;

std::vector<Handle<ScreenCover>> runningCovers;

int SortingOrderOf(const Object& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

void LayoutRule::OnEnable() {
    const int depth = DepthOf(Owner());
    // Goes behind the entries of its own depth, so rules on one object run in the order in which
    // they were enabled: into depths 5, 3, 1 a new 3 goes just before the 1.
    runningRules.insert(std::ranges::upper_bound(runningRules, depth, std::greater(), &RunningRule::depth),
                        {this, depth});
}

void LayoutRule::OnDisable() {
    std::erase_if(runningRules, [this](const RunningRule& entry) { return entry.rule == this; });
}

void LayoutRule::ApplyAll() {
    // Enabling or disabling a rule changes this list, so an Apply must do neither while it is
    // walked.
    for (const RunningRule& entry : runningRules) {
        if (entry.rule) entry.rule->Apply();
    }
}

void RebuildLayout(const Object& object) {
    // Not from the list of running rules: a screen's OnCreate may come before its children's OnEnable.
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) RebuildLayout(*child);
    }
    // Children are done by now, so these rules see their final sizes; on one object the order of
    // the components counts.
    for (const auto& component : object.Components()) {
        auto* rule = dynamic_cast<LayoutRule*>(component.get());
        if (rule && rule->IsEnabled()) rule->Apply();
    }
}

void TextFitter::Describe(Type<TextFitter>& type) {
    type.Extends<Element>();
    type.Needs<Label>();
    type.Field("maxLength", &TextFitter::maxLength);
}

void TextFitter::Apply() {
    const Label& label = Require<Label>();
    const int axis = label.wrap ? 1 : 0;
    // Rounded up, so that the rectangle is not a fraction smaller than the text measured for it.
    const float length = std::ceil(label.PreferredSize()[axis]);
    Vec2 size = GetRect().Size();
    size[axis] = std::min(length, maxLength.value_or(length));
    GetRect().SetSize(size);
}

void ShrinkToFit::Apply() {
    const RectTransform* parent = GetRect().ParentRect();
    if (!parent) return;
    const Vec2 room = parent->Size();
    const Vec2 size = GetRect().Size();
    // Starts from 1 on each run, so the object grows back when its parent does. A 400x100
    // rectangle in a 200x100 parent gets 0.5 on both axes.
    float scale = 1;
    for (const int axis : {0, 1}) {
        // A parent not sized yet must not scale it away.
        if (size[axis] > room[axis] && room[axis] > 0) scale = std::min(scale, room[axis] / size[axis]);
    }
    Owner().SetLocalScale(Vec2(scale));
}

void SafeArea::Apply() {
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // Screen and covers are in pixels; dividing by the canvas's scale below turns the margins into
    // units.
    const Rect safe = ScreenCover::Uncovered(Screen::SafeArea(), SortingOrderOf(Owner()));
    RectTransform& rect = GetRect();
    rect.SetAnchors(Anchors::Of(Anchor::Fill));
    rect.SetMargins({safe.min / scale, (Screen::Size() - safe.max) / scale});
}

void ScreenCover::OnEnable() {
    runningCovers.emplace_back(this);
}

void ScreenCover::OnDisable() {
    // Clears out handles whose cover is gone along with its own.
    std::erase_if(runningCovers,
                  [this](const Handle<ScreenCover>& cover) { return !cover || cover == this; });
}

Rect ScreenCover::Uncovered(Rect area, int sortingOrder) {
    for (const ScreenCover* cover : runningCovers) {
        // A cover on the same sorting order does not count, so a canvas is not narrowed by covers
        // of its own.
        if (!cover || SortingOrderOf(cover->Owner()) <= sortingOrder) continue;
        const RectTransform& rect = cover->GetRect();
        const Rect taken{rect.Owner().ToWorld(rect.LocalRect().min),
                         rect.Owner().ToWorld(rect.LocalRect().max)};
        // It takes from the edge that it is nearer to.
        if (taken.Center().y < Screen::Size().y / 2) {
            // Clamped, so a cover can only narrow the area and never turn it inside out: one
            // reaching up to 150 raises a lower edge of 0 to 150, but leaves one of 200 alone.
            area.min.y = std::clamp(taken.max.y, area.min.y, area.max.y);
        } else {
            area.max.y = std::clamp(taken.min.y, area.min.y, area.max.y);
        }
    }
    return area;
}

}  // namespace gridlash
