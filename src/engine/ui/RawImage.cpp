#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"

namespace gridlash {

void RawImage::Describe(Type<RawImage>& type) {
    type.Extends<Graphic>();
    type.Field("texture", &RawImage::renderTexture);
    type.Field("keepAspect", &RawImage::keepAspect);
}

void RawImage::Draw(Painter& painter, const Rect& rect) const {
    if (Shown()) painter.DrawTexture(Shown(), keepAspect ? KeepingAspect(rect) : rect, color);
}

}  // namespace gridlash
