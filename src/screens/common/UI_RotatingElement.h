#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gridlash {

/// Spins its element steadily.
class UI_RotatingElement : public Component {
public:
    static void Describe(Type<UI_RotatingElement>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    /// The axis as `[x, y, z]`. Only its share along z shows on a flat screen; positive is counter-clockwise.
    std::vector<float> rotationDirection{0, 0, 0};

    /// Degrees a second.
    float rotationSpeed = 0;
};

}  // namespace gridlash
