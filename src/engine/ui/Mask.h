#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Element.h"

namespace gridlash {

/// Keeps the picture and the presses of everything below it inside its rectangle.
class Mask : public Element {
public:
    static void Describe(Type<Mask>& type) { type.Extends<Element>(); }

    void Prepare(Painter& painter) override { painter.Clip(GetRect().LocalRect()); }
    bool Admits(Vec2 screenPoint) const override { return GetRect().Contains(screenPoint); }
};

}  // namespace gridlash
