#include "engine/scene/OffThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <SDL_thread.h>

namespace gridlash {
namespace {

struct Running {
    std::mutex lock;
    std::condition_variable over;
    int count = 0;
};

/// Never destroyed: work may still be running while the program ends.
Running& AllRunning() {
    static auto* running = new Running;
    return *running;
}

}  // namespace

std::shared_ptr<const std::atomic<bool>> StartOffThread(std::function<void()> work) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    Running& running = AllRunning();
    {
        const std::scoped_lock held(running.lock);
        ++running.count;
    }
    std::thread([done, work = std::move(work), &running] {
        try {
            work();
        } catch (...) {
            // The result stays empty, which is what the waiting side reads as a failure.
        }
        // SDL keeps the error text of each thread that it did not make until it is told to let it go.
        SDL_TLSCleanup();
        done->store(true, std::memory_order_release);
        {
            const std::scoped_lock held(running.lock);
            --running.count;
        }
        running.over.notify_all();
    }).detach();
    return done;
}

void FinishOffThreadWork() {
    Running& running = AllRunning();
    std::unique_lock held(running.lock);
    running.over.wait(held, [&running] { return running.count == 0; });
}

}  // namespace gridlash
