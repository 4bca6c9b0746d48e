#pragma once

#include "engine/ui/Element.h"

namespace gridlash {

/// Base of what fills a rectangle on a canvas.
class Graphic : public Element {
public:
    static void Describe(Type<Graphic>& type);

    void SetAlpha(float alpha) { color.a = Clamp01(alpha); }

    /// The size of its picture; zero when it has none.
    virtual Vec2 NativeSize() const { return Vec2(0); }
    void SetNativeSize();

    /// The painter is in the object's own coordinates.
    void Paint(Painter& painter) const;
    bool CatchesPointer() const override { return blocksPointer; }

    Color color;

    /// Off: presses go through to whatever lies behind.
    bool blocksPointer = true;

protected:
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;

    /// The largest rectangle of the picture's shape inside `rect`.
    Rect KeepingAspect(const Rect& rect) const;
};

}  // namespace gridlash
