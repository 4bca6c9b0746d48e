#pragma once

#include <functional>

namespace gridlash {

/// A few threads for work that may run beside the frame, such as rasterising a picture before it is
/// shown. Until they are started nothing runs beside the frame, which keeps a run without a display
/// on one thread and free to fork.
class Workers {
public:
    /// Later calls change nothing.
    static void Start(int threads);
    static bool AreRunning();

    /// Whether every job given so far has ended; always when they are not running.
    static bool AreIdle();

    /// Runs `job` on one of the threads, in the order given; nothing when they are not running.
    /// A job must not throw: whoever waits for its result carries its fault.
    static void Run(std::function<void()> job);
};

}  // namespace gridlash
