#pragma once

#include <chrono>

namespace gridlash {

/// Decides when frames begin and how much time each of them covers.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The most that one frame covers. The rest of a stall is lost rather than played through.
    static constexpr double longestFrame = 0.1;

    explicit FramePacer(Clock::time_point start) : lastFrame(start), nextFrame(start) {}

    /// The seconds that the frame beginning at `now` covers.
    double BeginFrame(Clock::time_point now, int framesPerSecond);

    /// What to sleep until once the frame is done.
    Clock::time_point NextFrame() const { return nextFrame; }

private:
    Clock::time_point lastFrame;
    Clock::time_point nextFrame;
};

}  // namespace gridlash
