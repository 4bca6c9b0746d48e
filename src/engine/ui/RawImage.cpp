#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace gridlash {

void RawImage::Describe(Type<RawImage>& type) {
    type.Extends<Graphic>();
    type.Field("texture", &RawImage::renderTexture);
    type.Field("keepAspect", &RawImage::keepAspect);
}

void RawImage::Draw(Painter& painter, const Rect& rect) const {
    if (!Shown()) return;
    const Rect shown = keepAspect ? KeepingAspect(rect) : rect;
    // At the size that it has at rest, so that a portrait that pops in is not drawn anew as it grows.
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    if (!texture && canvas) renderTexture.AskFor(shown.Size() * canvas->ScaleFactor());
    painter.DrawTexture(Shown(), shown, color);
}

}  // namespace gridlash
