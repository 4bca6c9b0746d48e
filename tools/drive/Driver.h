#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/App.h"
#include "drive/ScriptLine.h"
#include "engine/core/Signal.h"
#include "frame/levels/GameMode.h"

namespace gridlash {

/// Plays the real game on a virtual clock, by script or by direct calls.
class Driver {
public:
    static constexpr int framesPerSecond = 60;
    static int FramesIn(double seconds);

    /// What scripts print goes to `out`.
    Driver(const Options& options, std::ostream& out);

    /// Stops early when the game quits. A failing line is a ScriptError that names it.
    void RunScript(std::string_view script);

    void RunFrames(int count);
    void Wait(double seconds);

    /// Runs frames until `done` holds; false when `limit` seconds pass first.
    bool WaitFor(const std::function<bool()>& done, double limit);
    void WaitForLaunch();

    /// The pointer, in the engine's screen coordinates (y up). Each takes one frame.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();

    /// Waits for a button, given by name or as "Type.Operation", and presses it. `index` counts the matching
    /// ones from 0 in tree order; without it the first that can be pressed is taken.
    void Tap(const std::string& target, std::optional<int> index = {});

    /// Presses, holds for a moment and releases at a point of the world.
    void Shoot(Vec2 worldPoint);

    void OpenScene(const std::string& name);

    /// Returns once the level takes shots, which is always the same number of frames after it was created.
    void OpenLevel(GameMode mode, int number);

    Signal<> FrameEnded;

    /// Each frame ends once what it saved is on the disk, so that a script finds the same files every time.
    /// Off, the frames are timed as the game has them.
    bool waitForSaves = true;

private:
    void RunLine(ScriptLine& line);
    void WaitForTarget(ScriptLine& line, bool present);
    void Print(const std::string& path);
    void Expect(ScriptLine& line);

    App app;
    std::ostream& out;
};

}  // namespace gridlash
