#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Routine.h"

namespace gridlash {

/// Starts work on a thread of its own; the flag is raised once it is over.
std::shared_ptr<const std::atomic<bool>> StartOffThread(std::function<void()> work);

/// Blocks until all work started off the thread is over; for tools that keep the frames in step with it.
void FinishOffThreadWork();

/// Work too slow for a frame, such as decoding a downloaded file, done while the frames go on:
/// `co_await` it, then read `Result`. The work owns what it uses and must not touch the scene. Should the
/// waiting routine end first, the work runs out by itself and its result is dropped.
template <class T>
class OffThread final : public Wait {
public:
    explicit OffThread(std::function<T()> work)
        : result(std::make_shared<std::optional<T>>()),
          done(StartOffThread([result = result, work = std::move(work)] { *result = work(); })) {}

    bool await_ready() const { return IsOver(); }
    bool IsOver() const override { return done->load(std::memory_order_acquire); }

    /// Once over; nothing when the work threw.
    const std::optional<T>& Result() const { return *result; }

private:
    std::shared_ptr<std::optional<T>> result;
    std::shared_ptr<const std::atomic<bool>> done;
};

}  // namespace gridlash
