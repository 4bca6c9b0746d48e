#pragma once

#include "engine/ui/RectTransform.h"

namespace gridlash {

class Painter;

/// Base of the components that work on their object's rectangle.
class Element : public Component {
public:
    static void Describe(Type<Element>& type) { type.Needs<RectTransform>(); }

    RectTransform& GetRect() const { return Require<RectTransform>(); }

    /// Sets the painter up for this object and everything below it.
    virtual void Prepare(Painter&) {}

    /// Whether a press at that point may reach this object and those below it.
    virtual bool Admits(Vec2 /*screenPoint*/) const { return true; }

    /// Whether a press inside the rectangle stops here.
    virtual bool CatchesPointer() const { return false; }
};

}  // namespace gridlash
