#pragma once

#include <memory>

#include "app/App.h"
#include "engine/core/Handle.h"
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
};

}  // namespace gridlash
