/*
 * Advances values in the order in which their tweens were started, passing each eased value to
 * step and calling done after the last one. An emptied owner handle marks an entry as over; it is
 * erased after the pass, so callbacks never run in an erased entry.
 */
#include "engine/scene/Tween.h"

#include <deque>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace gridlash::Tweens {
namespace {

constexpr float clockTolerance = 1e-5f;

struct RunningTween {
    /// Empty once the tween is over.
    Handle<Object> owner;
    Tween<> tween;
    Callback<float> step;
    Callback<> done;
    std::uint64_t startFrame;
    float elapsed = 0;

    void Advance();
};

// A deque, so that a callback may start a tween without moving the one that called it.
std::deque<RunningTween> running;

void RunningTween::Advance() {
    // No time is added in the starting frame. With a delay of 0.5 and a time of 1, an elapsed 0.75
    // gives a progress of 0.25.
    if (startFrame != Time::FrameCount()) elapsed += tween.unscaled ? Time::RealDelta() : Time::Delta();
    const float progress = elapsed - tween.delay;
    if (progress < -clockTolerance) return;

    if (progress < tween.time - clockTolerance) {
        step(LerpUnclamped(tween.from, tween.to, Eased(tween.ease, progress / tween.time)));
        return;
    }
    step(tween.to);
    // The step may have stopped the tween or destroyed its owner, and then done is not called.
    const bool stoppedMeanwhile = !owner;
    owner = nullptr;
    if (!stoppedMeanwhile) done();
}

}  // namespace

void Start(Object& owner, const Tween<>& tween, Callback<float> step, Callback<> done) {
    running.push_back({&owner, tween, std::move(step), std::move(done), Time::FrameCount()});
}

void Stop(const Object& owner) {
    for (RunningTween& entry : running) {
        if (entry.owner == &owner) entry.owner = nullptr;
    }
}

void Advance() {
    // Tweens that callbacks add are left for the next pass.
    const std::size_t count = running.size();
    for (std::size_t index = 0; index < count; ++index) {
        RunningTween& entry = running[index];
        if (entry.owner && entry.owner->IsActive()) entry.Advance();
    }
    std::erase_if(running, [](const RunningTween& entry) { return !entry.owner; });
}

void DropAll() {
    running.clear();
}

}  // namespace gridlash::Tweens
