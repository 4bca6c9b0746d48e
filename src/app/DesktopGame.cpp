#include "app/DesktopGame.h"

#include <thread>

#include <malloc.h>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Scene.h"
#include "platform/Device.h"

namespace gridlash {

DesktopGame::DesktopGame(const Options& options)
    : audio(AudioOutput::OpenDevice()),
      app(options, App::Surroundings::Real),
      window("Gridlash", options.size, Sprite::Find("Pictures/Icon")),
      tasks(taskThreads) {
    // Pictures come and go in large blocks. Left to itself, the allocator would soon stop giving them back.
    // The limit lies above the 64 KiB that a software graphics driver takes and frees in every frame.
    constexpr int largeBlockBytes = 72 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    // Each frame takes and frees some MiB in small blocks, the software graphics driver over ten on a busy
    // screen. The heap keeps that much at its top, rather than giving it back and having its pages faulted in
    // again in the next frame; a new scene gives it back.
    constexpr int keptAtTopBytes = 64 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, keptAtTopBytes);
    Scene::ActiveSceneChanged.Add({this, [](const std::string&) { malloc_trim(0); }});
    // Pictures are prepared beside the frame. The software graphics driver keeps threads of its own busy.
}

DesktopGame::~DesktopGame() = default;

bool DesktopGame::RunFrame() {
    SleepUntilDue();
    return RunDueFrame();
}

void DesktopGame::SleepUntilDue() const {
    std::this_thread::sleep_until(pacer.NextFrame());
}

bool DesktopGame::RunDueFrame() {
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
