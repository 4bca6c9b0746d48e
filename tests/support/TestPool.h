#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Tasks.h"

namespace gridlash {

/// A pool of threads that a test can wait for, or hold busy, without looking at the clock.
class TestPool {
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        int held = 0;
        bool open = false;
    };

public:
    explicit TestPool(int threads) : threads(threads), pool(threads) {}

    /// Returns once every thread has ended what was queued before, for later too: each takes one of these
    /// only when it is free, and none lets go until all have one.
    void WaitUntilIdle() const {
        const auto meeting = std::make_shared<Gate>();
        const std::vector<Task<bool>> tasks = Occupy(
            meeting, [meeting, this] { return meeting->held == threads; }, Tasks::Turn::Later);
        std::unique_lock lock(meeting->mutex);
        meeting->changed.wait(lock, [&] { return meeting->held == threads; });
    }

    /// Keeps every thread busy while it lasts, so that what is queued behind is not begun.
    class Held {
    public:
        explicit Held(const TestPool& pool) : gate(std::make_shared<Gate>()) {
            tasks = pool.Occupy(gate, [gate = gate] { return gate->open; });
            std::unique_lock lock(gate->mutex);
            gate->changed.wait(lock, [&] { return gate->held == pool.threads; });
        }
        Held(const Held&) = delete;
        ~Held() {
            {
                const std::scoped_lock lock(gate->mutex);
                gate->open = true;
            }
            gate->changed.notify_all();
        }

    private:
        std::shared_ptr<Gate> gate;
        std::vector<Task<bool>> tasks;
    };

private:
    /// One task a thread, each of which waits, once begun, until `leave` holds.
    template <class Leave>
    std::vector<Task<bool>> Occupy(const std::shared_ptr<Gate>& gate, Leave leave,
                                   Tasks::Turn turn = Tasks::Turn::Now) const {
        std::vector<Task<bool>> tasks;
        for (int thread = 0; thread < threads; ++thread) {
            tasks.push_back(Task<bool>::Start(
                [gate, leave] {
                    std::unique_lock lock(gate->mutex);
                    ++gate->held;
                    gate->changed.notify_all();
                    gate->changed.wait(lock, leave);
                    return true;
                },
                turn));
        }
        return tasks;
    }

    int threads;
    TaskPool pool;
};

}  // namespace gridlash
