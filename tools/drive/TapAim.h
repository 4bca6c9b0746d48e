#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace gridlash {

class PointerTarget;

/// Follows a button from frame to frame until a finger could press it.
class TapAim {
public:
    TapAim(std::string target, std::optional<int> index) : target(std::move(target)), index(index) {}

    /// Looks again; true once the button is pressable, uncovered and nearly at rest.
    bool Settle();

    Vec2 Point() const { return *point; }

    /// Why the last look failed.
    const std::string& Obstacle() const { return obstacle; }

private:
    const PointerTarget* FindPressable();

    std::string target;
    std::optional<int> index;
    std::optional<Vec2> point;
    std::string obstacle;
};

}  // namespace gridlash
