#include <thread>

#include <CLI/CLI.hpp>

#include "app/App.h"
#include "app/Program.h"
#include "engine/audio/AudioOutput.h"
#include "platform/Device.h"
#include "platform/FramePacer.h"
#include "platform/Window.h"

namespace gridlash {
namespace {

int Play(const Options& options) {
    const auto audio = AudioOutput::OpenDevice();
    App app(options, App::Surroundings::Real);
    Window window("Gridlash", options.size, Sprite::Find("Pictures/Icon"));
    FramePacer pacer(FramePacer::Clock::now());
    while (!Device::IsQuitting() && window.PassOnEvents()) {
        const double seconds = pacer.BeginFrame(FramePacer::Clock::now(), Device::Display().targetFrameRate);
        if (audio) audio->SetPaused(window.IsHidden());
        if (!window.IsHidden()) {
            app.Update(seconds);
            window.Draw();
            app.FinishFrame();
        }
        std::this_thread::sleep_until(pacer.NextFrame());
    }
    return exitSuccess;
}

}  // namespace
}  // namespace gridlash

int main(int argc, char** argv) {
    using namespace gridlash;

    CLI::App commandLine("Gridlash: a football puzzle of ricochets and grenades.", "gridlash");
    Options options;
    options.AddTo(commandLine);
    return RunProgram(commandLine, argc, argv, [&] { return Play(options); });
}
