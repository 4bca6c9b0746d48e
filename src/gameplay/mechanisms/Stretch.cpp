/*
 * Resizes boxes and pictures along one axis and leaves their other size as it was.
 */
#include "gameplay/mechanisms/Stretch.h"

namespace gridlash {

void SetDrawnHeight(SpriteRenderer& picture, float height) {
    picture.SetSize({picture.Size().x, height});
}

void StretchBox(BoxCollider& box, float reach) {
    // A size has no sign, so the direction lives in the offset: a reach of -4 gives height 4,
    // centred at -2.
    box.SetSize({box.Size().x, std::abs(reach)});
    box.SetOffset({box.Offset().x, reach / 2});
}

void SpanBetween(SpriteRenderer& picture, Vec2 start, Vec2 end, float extraLength) {
    const Vec2 gap = end - start;
    picture.Owner().SetPosition(start + gap / 2.0f);
    picture.Owner().SetRotation(AngleOf(gap));
    picture.SetSize({glm::length(gap) + extraLength, picture.Size().y});
}

}  // namespace gridlash
