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

    /// Returns once every thread has ended what was queued before, for later too: the thread that takes what
    /// is for later comes to a mark queued behind it, then each thread takes one of these only when it is
    /// free, and none lets go until all have one.
    void WaitUntilIdle() const {
        const auto marked = std::make_shared<Gate>();
        const auto mark = Task<bool>::Start(
            [marked] {
                {
                    const std::scoped_lock lock(marked->mutex);
                    marked->open = true;
                }
                marked->changed.notify_all();
                return true;
            },
            Tasks::Turn::Later);
        {
            std::unique_lock lock(marked->mutex);
            marked->changed.wait(lock, [&] { return marked->open; });
        }
        const auto meeting = std::make_shared<Gate>();
        const std::vector<Task<bool>> tasks =
            Occupy(meeting, [meeting, this] { return meeting->held == threads; });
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
    std::vector<Task<bool>> Occupy(const std::shared_ptr<Gate>& gate, Leave leave) const {
        std::vector<Task<bool>> tasks;
        for (int thread = 0; thread < threads; ++thread) {
            tasks.push_back(Task<bool>::Start([gate, leave] {
                std::unique_lock lock(gate->mutex);
                ++gate->held;
                gate->changed.notify_all();
                gate->changed.wait(lock, leave);
                return true;
            }));
        }
        return tasks;
    }

    int threads;
    TaskPool pool;
};

}  // namespace gridlash
