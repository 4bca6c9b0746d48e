#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/core/Tasks.h"

namespace gridlash {

class Component;
class RunningRoutine;

/// A sequence spread over frames. Hand it to `Component::StartRoutine`, or `co_await` it from another.
/// Routines take their arguments by value and are never capturing lambdas.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller);
    void await_resume() const;

private:
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;

    friend class RunningRoutine;
};

/// Something a routine can `co_await`.
class Wait {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}

    /// Asked once a frame, from the next frame on.
    virtual bool IsOver() const { return true; }
    virtual bool EndsWithPhysicsStep() const { return false; }

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {};

class NextPhysicsStep final : public Wait {
    bool EndsWithPhysicsStep() const override { return true; }
};

/// Game time: stands still while the time scale is 0.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() const override;

private:
    double end;
};

class RealSeconds final : public Wait {
public:
    explicit RealSeconds(double seconds);
    bool IsOver() const override;

private:
    double end;
};

/// Waits until the tasks of a group have ended, for `longest` seconds of real time at most; not at all when
/// they have. What comes on the screen then finds its pictures made.
class TasksDone final : public Wait {
public:
    /// Long enough for the pictures of a panel on the largest screen, short enough not to feel slow.
    static constexpr double longestForAPanel = 0.25;

    explicit TasksDone(TaskGroup tasks, double longest = longestForAPanel);
    bool await_ready() const { return IsOver(); }
    bool IsOver() const override;

private:
    TaskGroup tasks;
    double end;
};

/// How a screen comes in once what it shows is made: `atOnce` in the frame in which it begins, with what
/// shows no picture of the screen's own (a dim, a frame), so that the tap that opened it is answered at once;
/// then `oncePrepared` as soon as TasksDone of `prepared` is over, in that same frame when the tasks have
/// ended.
Routine ComeInOncePrepared(TaskGroup prepared, Callback<> atOnce, Callback<> oncePrepared);

/// Waits for a condition; not at all when it already holds.
template <class Condition>
class Until final : public Wait {
    // GCC 12 destroys a closure inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

public:
    explicit Until(Condition condition) : condition(condition) {}
    bool await_ready() const { return condition(); }
    bool IsOver() const override { return condition(); }

private:
    Condition condition;
};

/// Waits until an object or a component no longer exists.
class Gone final : public Wait {
public:
    explicit Gone(const Tracked* target) : life(target ? target->Life() : nullptr) {}
    explicit Gone(const Tracked& target) : Gone(&target) {}
    bool await_ready() const { return IsOver(); }
    bool IsOver() const override { return !life || !*life; }

private:
    LifeSign life;
};

/// A started routine. Handles to it read as empty once it has ended or was stopped.
class RunningRoutine : public Tracked {
public:
    explicit RunningRoutine(Routine started);

    /// A routine that stops itself runs on to its next wait.
    void Stop() { MarkGone(); }

    /// The scheduler; called by the engine.
    static void ResumeForFrame();
    static void BeginPhysicsStep();
    static void ResumeForPhysicsStep();
    static void DropAll();

private:
    static RunningRoutine& Schedule(Routine routine);
    void Resume();

    Routine routine;
    std::coroutine_handle<> resumePoint;
    const Wait* wait = nullptr;
    std::uint64_t waitingSinceFrame = 0;
    std::uint64_t waitingSinceStep = 0;

    friend class Component;
    friend class Wait;
};

using RoutineHandle = Handle<RunningRoutine>;

}  // namespace gridlash
