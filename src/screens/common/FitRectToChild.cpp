/*
 * Sets a panel's height in every late frame to that of its child, capped by the canvas height less
 * the heights of the panel's siblings. The siblings are added up once at the start, while the
 * canvas and the child are read afresh each time.
 */
#include "screens/common/FitRectToChild.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRule.h"

namespace gridlash {

void FitRectToChild::Describe(Type<FitRectToChild>& type) {
    type.Needs<RectTransform>();
    type.Field("childRect", &FitRectToChild::childRect);
    type.Field("rect", &FitRectToChild::rect);
    type.Field("parentRect", &FitRectToChild::parentRect);
    type.Field("onChildReachedMaxSize", &FitRectToChild::onChildReachedMaxSize);
    type.Field("childSize", &FitRectToChild::childSize);
    type.State("siblingsHeight", &FitRectToChild::siblingsHeight);
}

void FitRectToChild::OnCreate() {
    // Rectangles set from outside are kept; only the empty ones are looked up.
    if (!rect) rect = &Require<RectTransform>();
    if (!parentRect) parentRect = rect->ParentRect();
    if (!childRect && !Owner().Children().empty())
        childRect = Owner().Children().front()->Get<RectTransform>();
    if (!childRect || !Owner().GetInParents<Canvas>()) {
        throw ContentError("{} needs a canvas above it and a rectangle as its first child", Owner().Path());
    }
}

void FitRectToChild::OnStart() {
    for (const Object* sibling : parentRect->Owner().Children()) {
        const RectTransform* siblingRect = sibling->Get<RectTransform>();
        // The panel itself is left out, or its own height would lower its limit.
        if (siblingRect && siblingRect != rect) siblingsHeight += siblingRect->Height();
    }
}

float FitRectToChild::MaxHeight() const {
    return Owner().GetInParents<Canvas>()->Size().y - siblingsHeight;
}

void FitRectToChild::OnLateFrame() {
    const float maxHeight = MaxHeight();
    // Read before the height changes below. With a limit of 800 and a child of 900, a panel that
    // stood at 1000 reports nothing in this frame; cut to 800, it reports in the next.
    const bool wasWithinLimit = rect->Height() <= maxHeight;
    rect->SetHeight(std::min(childRect->Height(), maxHeight));
    RebuildLayout(Owner());
    if (wasWithinLimit && childRect->Height() > maxHeight) onChildReachedMaxSize.Invoke();
}

}  // namespace gridlash
