#include "engine/core/Tasks.h"

#include <algorithm>
#include <deque>
#include <thread>

#include <SDL_thread.h>

namespace gridlash {
namespace {

/// The tasks not begun, shared by the pool's threads and the frame's fixed point. Never destroyed: a thread
/// of the pool may still look at it while the program ends.
struct Queued {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::weak_ptr<TaskState>> tasks;
    /// Those queued for later, taken only once `tasks` is empty.
    std::deque<std::weak_ptr<TaskState>> later;
    /// Read by every picture drawn, so without the lock.
    std::atomic<bool> poolRuns = false;
    bool stopping = false;
};

Queued& TheQueue() {
    static auto* const queued = new Queued;
    return *queued;
}

}  // namespace

void TaskState::TakeOver() {
    Stage expected = Stage::Queued;
    if (!stage.compare_exchange_strong(expected, Stage::Running, std::memory_order_acq_rel)) {
        if (expected == Stage::Done) return;
        std::unique_lock lock(mutex);
        ended.wait(lock, [this] { return IsDone(); });
        return;
    }
    try {
        Work();
    } catch (...) {
        error = std::current_exception();
    }
    {
        const std::scoped_lock lock(mutex);
        stage.store(Stage::Done, std::memory_order_release);
    }
    ended.notify_all();
}

void Tasks::Queue(const std::shared_ptr<TaskState>& task, Turn turn) {
    Queued& queued = TheQueue();
    {
        const std::scoped_lock lock(queued.mutex);
        (turn == Turn::Now ? queued.tasks : queued.later).push_back(task);
    }
    // Only one thread takes what is for later.
    if (turn == Turn::Now)
        queued.changed.notify_one();
    else
        queued.changed.notify_all();
}

void Tasks::RunQueued() {
    Queued& queued = TheQueue();
    std::deque<std::weak_ptr<TaskState>> due;
    {
        const std::scoped_lock lock(queued.mutex);
        if (queued.poolRuns) return;
        due.swap(queued.tasks);
        due.insert(due.end(), queued.later.begin(), queued.later.end());
        queued.later.clear();
    }
    for (const auto& waiting : due) {
        if (const auto task = waiting.lock()) task->TakeOver();
    }
}

bool Tasks::PoolRuns() {
    return TheQueue().poolRuns;
}

struct TaskPool::Threads {
    std::vector<std::thread> running;

    /// The first thread alone takes what is queued for later, so that the others are always free for what
    /// is needed now.
    static void Serve(bool takesLater) {
        Queued& queued = TheQueue();
        for (;;) {
            std::shared_ptr<TaskState> task;
            {
                std::unique_lock lock(queued.mutex);
                queued.changed.wait(lock, [&] {
                    return queued.stopping || !queued.tasks.empty() || (takesLater && !queued.later.empty());
                });
                if (queued.stopping) break;
                auto& next = queued.tasks.empty() ? queued.later : queued.tasks;
                task = next.front().lock();
                next.pop_front();
            }
            // One queued twice may have been run from its sooner place.
            if (task && !task->HasBegun()) task->TakeOver();
        }
        // SDL keeps the error text of each thread that it did not make until it is told to let it go.
        SDL_TLSCleanup();
    }
};

TaskPool::TaskPool(int threads) : threads(std::make_unique<Threads>()) {
    Queued& queued = TheQueue();
    {
        const std::scoped_lock lock(queued.mutex);
        queued.poolRuns = true;
        queued.stopping = false;
    }
    for (int thread = 0; thread < threads; ++thread)
        this->threads->running.emplace_back(&Threads::Serve, thread == 0);
}

TaskPool::~TaskPool() {
    Queued& queued = TheQueue();
    {
        const std::scoped_lock lock(queued.mutex);
        queued.stopping = true;
    }
    queued.changed.notify_all();
    for (std::thread& thread : threads->running) thread.join();
    const std::scoped_lock lock(queued.mutex);
    queued.poolRuns = false;
    queued.stopping = false;
}

void TaskGroup::Add(const TaskGroup& other) {
    tasks.insert(tasks.end(), other.tasks.begin(), other.tasks.end());
}

void TaskGroup::Add(const std::shared_ptr<TaskState>& task) {
    if (task) tasks.push_back(task);
}

bool TaskGroup::IsDone() const {
    return std::ranges::all_of(tasks, [](const auto& task) { return task->IsDone(); });
}

}  // namespace gridlash
