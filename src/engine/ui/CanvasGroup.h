#pragma once

#include "engine/ui/Element.h"

namespace gridlash {

/// Fades its object with everything below it, and switches their input.
class CanvasGroup : public Element {
public:
    static void Describe(Type<CanvasGroup>& type);

    void Prepare(Painter& painter) override;
    bool Admits(Vec2) const override { return blocksPointer; }

    /// Taken as 0 below 0 and as 1 above 1.
    float alpha = 1;

    /// Off: the controls below still catch presses, but do not react to them.
    bool interactable = true;

    /// Off: presses go through to whatever lies behind.
    bool blocksPointer = true;
};

}  // namespace gridlash
