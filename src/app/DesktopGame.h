#pragma once

#include <memory>

#include "app/App.h"
#include "engine/core/Handle.h"
#include "engine/core/Tasks.h"
#include "platform/FramePacer.h"
#include "platform/Window.h"

namespace gridlash {

class AudioOutput;

/// The game in a window, with sound, on the real clock.
class DesktopGame : public Tracked {
public:
    explicit DesktopGame(const Options& options);
    ~DesktopGame();

    /// Sleeps until a frame is due and runs it. False once the game has ended.
    bool RunFrame();

    /// The two halves of `RunFrame`, for whoever times a frame's work apart from its sleep.
    void SleepUntilDue() const;
    bool RunDueFrame();

    const Window& GetWindow() const { return window; }

private:
    std::unique_ptr<AudioOutput> audio;
    App app;
    Window window;
    FramePacer pacer{FramePacer::Clock::now()};

    /// Pictures and texts are prepared beside the frames. The software graphics driver keeps threads of its
    /// own busy.
    static constexpr int taskThreads = 2;
    /// Last, so that it ends first: what its tasks use outlasts them.
    TaskPool tasks;
};

}  // namespace gridlash
