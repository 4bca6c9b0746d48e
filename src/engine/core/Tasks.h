#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace gridlash {

/// Work that takes longer than a frame can spare, such as rasterising a picture, lettering a text or checking
/// a downloaded file, done beside the frames. It runs once, by whoever comes first: a thread of the pool, or
/// the frame that needs it before any thread has begun it. The work owns what it uses and never touches the
/// scene. Without a pool (a run without a window), tasks wait for the fixed point of the frame at which
/// Tasks::RunQueued runs them, so that such a run does the same thing each time.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    virtual ~TaskState() = default;

    /// Whether it has ended, with its result or its error.
    bool IsDone() const { return stage.load(std::memory_order_acquire) == Stage::Done; }

    /// Runs it here unless it has begun; else waits for the thread that began it to end it.
    void TakeOver();

    /// Whether a thread or a frame has begun it.
    bool HasBegun() const { return stage.load(std::memory_order_acquire) != Stage::Queued; }

protected:
    /// Once done: the error that the work raised, if any.
    std::exception_ptr Error() const { return error; }

private:
    enum class Stage { Queued, Running, Done };

    /// Does the work and keeps its result; what the work holds is let go before the task counts as done.
    virtual void Work() = 0;

    std::atomic<Stage> stage = Stage::Queued;
    std::exception_ptr error;
    std::mutex mutex;
    std::condition_variable ended;
};

namespace Tasks {

/// How soon the pool comes to a task.
enum class Turn {
    /// In the order queued.
    Now,
    /// By one thread of the pool alone, once no task queued `Now` waits: work for what may come next, which
    /// leaves the other threads to what is needed.
    Later,
};

/// Queues `task` on the pool, or for the frame's fixed point without one. Only the task's holders keep it:
/// one that nobody holds when its turn comes is dropped undone. A task queued again keeps the sooner turn.
void Queue(const std::shared_ptr<TaskState>& task, Turn turn = Turn::Now);

/// Without a pool: runs every task queued so far, in the order queued. The frame calls it at a fixed point.
void RunQueued();

/// Whether a pool of threads runs the tasks beside the frames.
bool PoolRuns();

}  // namespace Tasks

/// The threads that run tasks beside the frames; at most one at a time, which the window starts. When it
/// goes, the tasks that are running end first and those not begun wait for the frame's fixed point.
class TaskPool {
public:
    explicit TaskPool(int threads);
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;
    ~TaskPool();

private:
    struct Threads;
    std::unique_ptr<Threads> threads;
};

/// A task with a result of type T. Copies share the task. Empty by default.
template <class T>
class Task {
public:
    Task() = default;

    /// Begins `work` beside the frames.
    static Task Start(std::function<T()> work, Tasks::Turn turn = Tasks::Turn::Now) {
        Task task;
        task.state = std::make_shared<State>(std::move(work));
        Tasks::Queue(task.state, turn);
        return task;
    }

    /// Gives a task not yet begun the turn of those queued now.
    void Hasten() const {
        if (state && !state->HasBegun()) Tasks::Queue(state, Tasks::Turn::Now);
    }

    /// One that has ended with `result`.
    static Task Done(T result) {
        Task task;
        task.state = std::make_shared<State>([&result] { return std::move(result); });
        task.state->TakeOver();
        return task;
    }

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const Task&) const = default;

    bool IsDone() const { return state->IsDone(); }

    /// Once done and only if the work succeeded: its result. Raises nothing.
    const T* Result() const { return IsDone() ? state->Result() : nullptr; }

    /// The result, once the task has ended, taking it over if nobody has begun it. An error of the work is
    /// raised here, at each call: the one who needs the result carries the fault.
    const T& Get() const {
        state->TakeOver();
        if (const T* result = state->Result()) return *result;
        std::rethrow_exception(state->Failure());
    }

private:
    friend class TaskGroup;

    class State final : public TaskState {
    public:
        explicit State(std::function<T()> work) : work(std::move(work)) {}
        const T* Result() const { return result ? &*result : nullptr; }
        std::exception_ptr Failure() const { return Error(); }

    private:
        void Work() override {
            // What the work holds goes with it, here on the thread that ran it.
            const std::function<T()> running = std::exchange(work, nullptr);
            result.emplace(running());
        }

        std::function<T()> work;
        std::optional<T> result;
    };

    std::shared_ptr<State> state;
};

/// Tasks that one screen or one object waits for together.
class TaskGroup {
public:
    template <class T>
    void Add(const Task<T>& task) {
        if (task) Add(std::static_pointer_cast<TaskState>(task.state));
    }
    void Add(const TaskGroup& other);
    void Add(const std::shared_ptr<TaskState>& task);

    /// Whether every task of the group has ended; always for an empty group.
    bool IsDone() const;

private:
    std::vector<std::shared_ptr<TaskState>> tasks;
};

}  // namespace gridlash
