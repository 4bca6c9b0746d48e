/*
 * Carries out a script line by line on a simulated game: commands become reported input, scene
 * changes, or checks through Inspection. The app is advanced only in RunFrames, in steps of a
 * sixtieth of a second, so waits, taps and shots are all counted in frames. A command that fails
 * throws a ScriptError, which RunScript catches to add the line's number and text. Once the device
 * is quitting, RunFrames does nothing, and waits run out without playing frames.
 */
#include "drive/Driver.h"

#include <cmath>

#include "drive/Inspection.h"
#include "drive/TapAim.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SavedFiles.h"
#include "frame/levels/GameplayeHelper.h"
#include "platform/Device.h"
#include "screens/level/LevelInfoPanel.h"

namespace gridlash {
namespace {

constexpr double defaultLimit = 10;
constexpr double tapLimit = 5;
constexpr int framesOfAiming = 10;

GameMode ModeNamed(const std::string& name) {
    const std::optional<GameMode> mode = EnumNamed<GameMode>(name);
    if (!mode) throw ScriptError("there is no such mode");
    return *mode;
}

// Read throws when no active object has the component, so its presence is asked first; as a
// condition for WaitFor this has to answer false until the level is there.
bool TakesShots() {
    return Inspection::Exists("InputController") && Inspection::Read("InputController.inputEnabled").AsBool();
}

/// Scripts count pixels from the top left, as pictures do.
Vec2 FromScriptPixels(Vec2 pixel) {
    // The engine's y runs upwards: on a screen 960 high, a script's (100, 200) becomes (100, 760).
    return {pixel.x, Screen::Size().y - pixel.y};
}

void SaveScreenshot(const std::string& file) {
    const Bitmap picture = TakeScreenshot();
    try {
        picture.SavePng(file);
    } catch (const FatalError& error) {
        throw ScriptError(error.what());
    }
}

}  // namespace

int Driver::FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 0.6 and becomes 1, and 0.008 s is
    // 0.48 and becomes none.
    return static_cast<int>(std::lround(seconds * framesPerSecond));
}

Driver::Driver(const Options& options, std::ostream& out)
    : app(options, App::Surroundings::Simulated), out(out) {}

void Driver::RunScript(std::string_view script) {
    for (int number = 1; !script.empty() && !Device::IsQuitting(); ++number) {
        const std::string_view text = Trimmed(SplitFirst(script, '\n').first);
        script = SplitFirst(script, '\n').second;
        if (text.empty() || text.starts_with('#')) continue;
        try {
            ScriptLine line(text);
            RunLine(line);
            // Checked after the command has run, as only the command knows how many words it
            // takes: "wait 2 3" first waits 2 s and then fails.
            if (!line.AtEnd()) throw ScriptError("there is too much on the line");
        } catch (const ScriptError& error) {
            // A quit cuts waits short, so what they were waiting for may never come about; a
            // failure after it is dropped and the script just ends.
            if (!Device::IsQuitting())
                throw ScriptError(fmt::format("line {}: {}: {}", number, text, error.what()));
        }
    }
}

void Driver::RunLine(ScriptLine& line) {
    const std::string command = line.Word();
    if (command == "wait") {
        Wait(line.Number());
    } else if (command == "until" || command == "gone") {
        WaitForTarget(line, command == "until");
    } else if (command == "tap") {
        const std::string target = line.Word();
        Tap(target, line.AtEnd() ? std::nullopt : std::optional(static_cast<int>(line.Number())));
    } else if (command == "press") {
        Press(FromScriptPixels(line.Point()));
    } else if (command == "move") {
        Move(FromScriptPixels(line.Point()));
    } else if (command == "release") {
        Release();
    } else if (command == "back") {
        Input::ReportKey(Input::Key::Back);
        RunFrames(1);
    } else if (command == "shoot") {
        Shoot(line.Point());
    } else if (command == "level") {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed and the mode comes first on the line.
        const GameMode mode = ModeNamed(line.Word());
        OpenLevel(mode, static_cast<int>(line.Number()));
    } else if (command == "scene") {
        OpenScene(line.Word());
    } else if (command == "screenshot") {
        SaveScreenshot(line.Word());
    } else if (command == "print") {
        Print(line.Word());
    } else if (command == "expect") {
        Expect(line);
    } else if (command == "dump") {
        Inspection::Dump(out);
    } else {
        throw ScriptError("there is no such command");
    }
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count && !Device::IsQuitting(); ++frame) {
        WebRequest::FinishAll();
        app.Update(1.0 / framesPerSecond);
        app.FinishFrame();
        if (waitForSaves) SavedFiles::WaitForWriting();
        FrameEnded();
    }
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::WaitFor(const std::function<bool()>& done, double limit) {
    // The condition is tested before the first frame and again after the last: with a limit of 10
    // s, up to 600 frames run and it is asked up to 601 times. If it holds already, no frame runs.
    for (int framesLeft = FramesIn(limit); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void Driver::WaitForLaunch() {
    if (!WaitFor([this] { return app.IsLaunchOver(); }, defaultLimit))
        throw ScriptError("the launch never ended");
}

void Driver::WaitForTarget(ScriptLine& line, bool present) {
    const std::string target = line.Word();
    const double limit = line.NumberOr(defaultLimit);
    if (WaitFor([&] { return Inspection::Exists(target) == present; }, limit)) return;
    throw ScriptError(fmt::format("{} after {} s", present ? "not there" : "still there", limit));
}

void Driver::Tap(const std::string& target, std::optional<int> index) {
    TapAim aim(target, index);
    if (!WaitFor([&] { return aim.Settle(); }, tapLimit)) throw ScriptError(aim.Obstacle());
    Press(aim.Point());
    Release();
}

void Driver::Press(Vec2 position) {
    Input::ReportMove(position);
    Input::ReportButton(true);
    RunFrames(1);
}

void Driver::Move(Vec2 position) {
    Input::ReportMove(position);
    RunFrames(1);
}

void Driver::Release() {
    Input::ReportButton(false);
    RunFrames(1);
}

void Driver::Shoot(Vec2 worldPoint) {
    if (!Camera::Main()) throw ScriptError("no camera shows the world");
    // Converted once, so the pointer stays at this point of the screen while it is held, even if
    // the camera moves. The whole shot takes 1 + 10 + 1 = 12 frames.
    Press(Camera::Main()->WorldToScreen(worldPoint));
    RunFrames(framesOfAiming);
    Release();
}

void Driver::OpenScene(const std::string& name) {
    WaitForLaunch();
    Scene::Load(name);
    // The scene that is being left gets its first frame, if it has had none: the menu starts the music.
    RunFrames(1);
}

void Driver::OpenLevel(GameMode mode, int number) {
    WaitForLaunch();
    if (!GameplayeHelper::InitializeGameData(mode, number)) throw ScriptError("there is no such level");
    LevelInfoPanel::lastLevelID = -1;
    OpenScene("GameRoom");
    RunFrames(1);
    if (Inspection::Exists("TutorialController")) Tap("TutorialController.OnOkButtonPressed");
    if (!WaitFor(TakesShots, defaultLimit)) throw ScriptError("the level does not take shots");
}

void Driver::Print(const std::string& path) {
    const Json value = Inspection::Read(path);
    out << path << " = " << value.Dump() << '\n';
}

void Driver::Expect(ScriptLine& line) {
    const Json actual = Inspection::Read(line.Word());
    Json expected;
    try {
        // Takes all that is left of the line, so the JSON may contain spaces, and leaves nothing
        // for RunScript's check for surplus words to find.
        expected = Json::Parse(line.Rest());
    } catch (const ContentError& error) {
        throw ScriptError(error.what());
    }
    if (actual != expected) throw ScriptError("it is " + actual.Dump());
}

}  // namespace gridlash
