/*
 * Runs jobs on a fixed set of threads that take them from one queue under a mutex. Until Start has
 * made the pool, Run drops its job and AreIdle says true. A job counts as unfinished from before
 * it is queued until after it has returned.
 */
#include "engine/core/Workers.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace gridlash {
namespace {

class Pool {
public:
    explicit Pool(int count) {
        for (int i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
    }

    // Jobs that have not begun are dropped; the running ones end first, before what they use goes.
    ~Pool() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
            jobs.clear();
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Add(std::function<void()> job) {
        // Counted before it is queued: a thread could otherwise finish the job first and bring the
        // count to -1, and IsIdle could say true while a job waits.
        ++unfinished;
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    bool IsIdle() const { return unfinished == 0; }

private:
    void Serve() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                // The condition is tested under the lock before sleeping, so a notification sent
                // while this thread was busy is not lost.
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Run without the lock, so that other threads can take jobs and Add does not wait for
            // a long one.
            job();
            --unfinished;
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    /// Jobs given and not ended, the running ones included.
    std::atomic<int> unfinished = 0;
    std::vector<std::thread> threads;
};

std::unique_ptr<Pool>& ThePool() {
    static std::unique_ptr<Pool> pool;
    return pool;
}

}  // namespace

void Workers::Start(int threads) {
    if (!ThePool() && threads > 0) ThePool() = std::make_unique<Pool>(threads);
}

bool Workers::AreRunning() {
    return ThePool() != nullptr;
}

bool Workers::AreIdle() {
    return !ThePool() || ThePool()->IsIdle();
}

void Workers::Run(std::function<void()> job) {
    if (ThePool()) ThePool()->Add(std::move(job));
}

}  // namespace gridlash
