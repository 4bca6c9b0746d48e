#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Makes the tiled picture of an electric link crackle, by the two numbers in its material.
class ElectricArc : public Component {
public:
    /// Seconds; keeps the links of a wall out of step.
    static constexpr auto timeOffsetProperty = "_timeOffset";
    static constexpr auto lengthProperty = "_scale";

private:
    void OnFrame() override;
};

}  // namespace gridlash
