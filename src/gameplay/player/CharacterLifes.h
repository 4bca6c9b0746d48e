#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace gridlash {

/// Spares the character for a moment after each life that he loses.
class CharacterLifes : public Component {
public:
    static constexpr double SAFE_TIME = 1;

    /// Whether the loss counts.
    bool OnLifeLost() {
        if (lastLoss && Time::Now() - *lastLoss < SAFE_TIME) return false;
        lastLoss = Time::Now();
        return true;
    }

private:
    std::optional<double> lastLoss;
};

}  // namespace gridlash
