#include "platform/FramePacer.h"

#include <algorithm>
#include <utility>

namespace gridlash {

double FramePacer::BeginFrame(Clock::time_point now, int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);

    // Waking a little late does not shift the beat; falling a whole frame behind starts a new one.
    nextFrame += period;
    if (nextFrame <= now) nextFrame = now + period;

    const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
    return std::min(elapsed.count(), longestFrame);
}

}  // namespace gridlash
