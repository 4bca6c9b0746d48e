#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Time.h"

namespace gridlash {

/// What a renderer drew in the frame before. It stands in for a new picture, or a new set of them, until the
/// workers have made it: the change costs the frame nothing and shows a frame or two later. Only what was on
/// the screen in the frame before stands in; what comes back after a while shows as it is now. What changes
/// in every frame, such as a counter, shows each look that is made by the time it is asked for again.
template <class Look>
class LastShown {
public:
    /// The look to draw in this frame. `isReady(look, shown)` says whether `look` can be drawn in place of
    /// `shown` without making pictures there and then, and has the workers make them if not; it is only asked
    /// when the two differ.
    template <class IsReady>
    const Look& Choose(Look wanted, IsReady isReady) {
        const std::uint64_t frame = Time::FrameCount();
        const bool onScreen = shown && lastFrame + 1 >= frame;
        lastFrame = frame;
        if (!onScreen || wanted == *shown || isReady(wanted, *shown)) {
            shown = std::move(wanted);
            coming.reset();
            return *shown;
        }
        if (coming && *coming != wanted && isReady(*coming, *shown)) shown = std::move(coming);
        coming = std::move(wanted);
        return *shown;
    }

private:
    std::optional<Look> shown;
    /// The look wanted in the frame before, while it was not ready.
    std::optional<Look> coming;
    std::uint64_t lastFrame = 0;
};

}  // namespace gridlash
