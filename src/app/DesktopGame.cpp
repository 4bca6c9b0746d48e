#include "app/DesktopGame.h"

#include <thread>

#include "engine/audio/AudioOutput.h"
#include "platform/Device.h"

namespace gridlash {

DesktopGame::DesktopGame(const Options& options)
    : audio(AudioOutput::OpenDevice()),
      app(options, App::Surroundings::Real),
      window("Gridlash", options.size, Sprite::Find("Pictures/Icon")) {}

DesktopGame::~DesktopGame() = default;

bool DesktopGame::RunFrame() {
    std::this_thread::sleep_until(pacer.NextFrame());
    if (Device::IsQuitting() || !window.PassOnEvents()) return false;

    const double seconds = pacer.BeginFrame(FramePacer::Clock::now(), Device::Display().targetFrameRate);
    if (audio) audio->SetPaused(window.IsHidden());
    if (!window.IsHidden()) {
        app.Update(seconds);
        window.Draw();
        app.FinishFrame();
    }
    return true;
}

}  // namespace gridlash
