#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Makes a canvas keep its height on screens wider than 9:16 and its width on the others, so that a layout
/// made for 9:16 always fits.
class CanvasScalerMatchToAspectRation : public Component {
public:
    static void Describe(Type<CanvasScalerMatchToAspectRation>& type);

    void CalculateAndSetAspectRatio();

private:
    void OnCreate() override { CalculateAndSetAspectRatio(); }
    void OnFrame() override;

    /// The other way round: the layout always covers the screen.
    bool inverseScale = false;

    float matchedAspect = 0;
};

}  // namespace gridlash
