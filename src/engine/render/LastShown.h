#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Time.h"

namespace gridlash {

/// What a renderer drew in the frame before. It stands in for a new picture, or a new set of them, until the
/// workers have made it: the change costs the frame nothing and shows a frame or two later. Only what was on
/// the screen in the frame before stands in; what comes back after a while shows as it is now.
template <class Look>
class LastShown {
public:
    /// The look to draw in this frame. `isReady(wanted, shown)` says whether `wanted` can be drawn in place
    /// of `shown` without making pictures there and then; it is only asked when the two differ.
    template <class IsReady>
    const Look& Choose(Look wanted, IsReady isReady) {
        const std::uint64_t frame = Time::FrameCount();
        const bool onScreen = shown && lastFrame + 1 >= frame;
        if (!onScreen || wanted == *shown || isReady(wanted, *shown)) shown = std::move(wanted);
        lastFrame = frame;
        return *shown;
    }

private:
    std::optional<Look> shown;
    std::uint64_t lastFrame = 0;
};

}  // namespace gridlash
