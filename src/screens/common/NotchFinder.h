#pragma once

#include "engine/core/Screen.h"

namespace gridlash {

/// Tells the screens whether to make room for a notch.
struct NotchFinder {
    /// Pretends that there is one, for trying layouts out.
    static constexpr bool useNotchInEditor = false;

    /// How far the things at the top of a screen move down for it, in canvas units.
    static constexpr float notchOffset = 90;

    static bool IsNotch() { return useNotchInEditor || Screen::SafeArea().Size().y < Screen::Size().y; }
};

}  // namespace gridlash
