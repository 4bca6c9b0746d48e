/*
 * Picks which side of a canvas keeps its reference size, and picks again in any frame where the
 * screen's aspect differs from the one last used.
 */
#include "screens/common/CanvasScalerMatchToAspectRation.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace gridlash {
namespace {

constexpr float referenceAspect = 9.0f / 16;

}  // namespace

void CanvasScalerMatchToAspectRation::Describe(Type<CanvasScalerMatchToAspectRation>& type) {
    type.Needs<Canvas>();
    type.Field("inverseScale", &CanvasScalerMatchToAspectRation::inverseScale);
    type.Operation("CalculateAndSetAspectRatio",
                   &CanvasScalerMatchToAspectRation::CalculateAndSetAspectRatio);
}

void CanvasScalerMatchToAspectRation::CalculateAndSetAspectRatio() {
    matchedAspect = Screen::Aspect();
    const bool isWider = matchedAspect > referenceAspect;
    // An aspect of 0.75 is above 0.5625 and gives 1, the height; 0.46 gives 0, the width.
    // inverseScale swaps the two.
    Require<Canvas>().SetMatch(isWider != inverseScale ? 1 : 0);
}

// A window, unlike a phone, can change its shape.
void CanvasScalerMatchToAspectRation::OnFrame() {
    if (Screen::Aspect() != matchedAspect) CalculateAndSetAspectRatio();
}

}  // namespace gridlash
