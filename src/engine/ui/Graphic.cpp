/*
 * Decides whether a graphic is drawn at all before its subclass's Draw runs, and derives sizes
 * from the picture's native one.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"

namespace gridlash {

void Graphic::Describe(Type<Graphic>& type) {
    type.Extends<Element>();
    type.Field("color", &Graphic::color);
    type.Field("blocksPointer", &Graphic::blocksPointer);
    type.Operation("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::SetNativeSize() {
    if (NativeSize() != Vec2(0)) GetRect().SetSize(NativeSize());
}

void Graphic::Paint(Painter& painter) const {
    const Rect rect = GetRect().LocalRect();
    const bool isInsideOut = rect.Size().x < 0 || rect.Size().y < 0;
    // A rehearsal draws at zero alpha too, but an inside-out or invisible rectangle is skipped
    // even then.
    if ((color.a > 0 || painter.Rehearses()) && !isInsideOut && painter.IsVisible(rect)) Draw(painter, rect);
}

Rect Graphic::KeepingAspect(const Rect& rect) const {
    const Vec2 native = NativeSize();
    if (native.x <= 0 || native.y <= 0) return rect;
    const Vec2 ratio = rect.Size() / native;
    // The smaller ratio fits both axes: 200x100 in a 100x100 rectangle has ratios 0.5 and 1, and
    // becomes 100x50 about the same centre.
    return Rect::Around(rect.Center(), native * std::min(ratio.x, ratio.y));
}

}  // namespace gridlash
