/*
 * Keeps started coroutines in one list and resumes each when the wait it last reached is over.
 * Awaiting a Routine hands down the run pointer and moves straight into the inner coroutine, while
 * awaiting a Wait records the innermost coroutine as the resume point and gives control back to
 * the scheduler. Stopped entries stay listed until ResumeForFrame has finished its pass, so
 * indices hold while routines run.
 */
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

namespace gridlash {
namespace {

/// Keeps a wait of a whole number of frames from running one frame over through rounding.
constexpr double clockTolerance = 1e-5;

std::vector<std::unique_ptr<RunningRoutine>> running;
std::uint64_t stepCount = 0;

}  // namespace

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

Routine::Coroutine Routine::await_suspend(Coroutine caller) {
    coroutine.promise().run = caller.promise().run;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Routine::await_resume() const {
    if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    RunningRoutine& run = *waiting.promise().run;
    run.resumePoint = waiting;
    run.wait = this;
    run.waitingSinceFrame = Time::FrameCount();
    run.waitingSinceStep = stepCount;
}

Seconds::Seconds(double seconds) : end(Time::Now() + seconds - clockTolerance) {}
bool Seconds::IsOver() const {
    return Time::Now() >= end;
}

RealSeconds::RealSeconds(double seconds) : end(Time::RealNow() + seconds - clockTolerance) {}
bool RealSeconds::IsOver() const {
    return Time::RealNow() >= end;
}

TasksDone::TasksDone(TaskGroup tasks, double longest)
    : tasks(std::move(tasks)), end(Time::RealNow() + longest) {}
bool TasksDone::IsOver() const {
    return tasks.IsDone() || Time::RealNow() >= end;
}

Routine ComeInOncePrepared(TaskGroup prepared, Callback<> atOnce, Callback<> oncePrepared) {
    atOnce();
    co_await TasksDone(std::move(prepared));
    oncePrepared();
}

RunningRoutine::RunningRoutine(Routine started)
    : routine(std::move(started)), resumePoint(routine.coroutine) {
    routine.coroutine.promise().run = this;
}

// The resume point may lie in an inner routine, but the end is asked of the outermost one. Stop
// comes before await_resume, so a routine that ended by an exception is already gone when that is
// thrown on.
void RunningRoutine::Resume() {
    wait = nullptr;
    resumePoint.resume();
    if (!routine.coroutine.done()) return;
    Stop();
    routine.await_resume();
}

// The caller must resume the new run before a later pass reaches it, since wait is null until the
// first wait. The unique_ptr keeps its address fixed for the promise that points to it.
RunningRoutine& RunningRoutine::Schedule(Routine routine) {
    return *running.emplace_back(std::make_unique<RunningRoutine>(std::move(routine)));
}

void RunningRoutine::ResumeForFrame() {
    // By index: a resumed routine may start others.
    for (std::size_t index = 0; index < running.size(); ++index) {
        RunningRoutine& run = *running[index];
        if (run.IsGone() || run.waitingSinceFrame == Time::FrameCount()) continue;
        if (!run.wait->EndsWithPhysicsStep() && run.wait->IsOver()) run.Resume();
    }
    std::erase_if(running, [](const auto& run) { return run->IsGone(); });
}

void RunningRoutine::BeginPhysicsStep() {
    ++stepCount;
}

void RunningRoutine::ResumeForPhysicsStep() {
    for (std::size_t index = 0; index < running.size(); ++index) {
        RunningRoutine& run = *running[index];
        // A wait begun after BeginPhysicsStep carries the current count and therefore lasts until
        // the next step.
        if (!run.IsGone() && run.waitingSinceStep != stepCount && run.wait->EndsWithPhysicsStep())
            run.Resume();
    }
}

void RunningRoutine::DropAll() {
    running.clear();
}

}  // namespace gridlash
