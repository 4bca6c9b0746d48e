/*
 * Checks when a task's work runs, on which thread, and what its holder sees before and after.
 * Without a pool, work waits for RunQueued or for Get; with a TestPool the pool's threads take it,
 * and a Held scope keeps them busy so that a test can line up tasks first. WaitUntilIdle then has
 * to come before the order or the outcome is judged.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Tasks.h"
#include "support/TestPool.h"

namespace gridlash {
namespace {

using testing::ElementsAre;

TEST(TasksTest, WithoutAPoolTasksRunAtTheFixedPointInTheOrderQueuedAndOnesNobodyHoldsAreDropped) {
    std::vector<std::string> ran;
    const auto first = Task<int>::Start([&ran] {
        ran.emplace_back("first");
        return 1;
    });
    // The returned task is thrown away at once, so its work has no holder by the time RunQueued
    // comes.
    Task<int>::Start([&ran] {
        ran.emplace_back("dropped");
        return 2;
    });
    const auto last = Task<int>::Start([&ran] {
        ran.emplace_back("last");
        return 3;
    });
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.Result(), nullptr);

    Tasks::RunQueued();
    EXPECT_THAT(ran, ElementsAre("first", "last"));
    ASSERT_TRUE(last.IsDone());
    EXPECT_EQ(*last.Result(), 3);

    // One needed before the fixed point is run there and then, and only once.
    const auto needed = Task<int>::Start([&ran] {
        ran.emplace_back("needed");
        return 4;
    });
    EXPECT_EQ(needed.Get(), 4);
    Tasks::RunQueued();
    EXPECT_THAT(ran, ElementsAre("first", "last", "needed"));
}

TEST(TasksTest, AnErrorIsRaisedByEveryCallForTheResultAndByNoOtherCall) {
    const auto broken =
        Task<int>::Start([]() -> int { throw std::runtime_error("Pictures/Broken.svg: no"); });
    TaskGroup group;
    group.Add(broken);
    Tasks::RunQueued();

    EXPECT_TRUE(broken.IsDone());
    EXPECT_TRUE(group.IsDone());
    // Result and IsDone stay quiet about the failure; Get raises it, and does so again on a second
    // call.
    EXPECT_EQ(broken.Result(), nullptr);
    for (int call = 0; call < 2; ++call) {
        EXPECT_THAT([&] { broken.Get(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Pictures/Broken.svg")))
            << call;
    }
}

/// Held by a task's work: notes, as the last copy of it goes, whether the task already counted as done.
struct Witness {
    std::shared_ptr<Task<int>> task = std::make_shared<Task<int>>();
    std::shared_ptr<std::atomic<int>> doneWhenGone = std::make_shared<std::atomic<int>>(-1);
    bool last = true;

    Witness() = default;
    Witness(const Witness&) = default;
    // The pointers are copied rather than moved, so the source stays usable, but it gives up its
    // claim to be last and its destructor notes nothing. A plain copy keeps the claim.
    Witness(Witness&& other) noexcept : task(other.task), doneWhenGone(other.doneWhenGone) {
        other.last = false;
    }
    ~Witness() {
        if (last && *task) doneWhenGone->store(task->IsDone() ? 1 : 0);
    }
};

TEST(TasksTest, WhatTheWorkHoldsIsLetGoBeforeTheTaskCountsAsDone) {
    const TestPool pool(1);
    Witness watching;
    const auto task = watching.task;
    const auto doneWhenGone = watching.doneWhenGone;
    {
        // The thread is held until the new task has been stored in *task; otherwise the work could
        // end first and its Witness would find no task to ask.
        const TestPool::Held busy(pool);
        *task = Task<int>::Start([witness = std::move(watching)] { return 7; });
    }
    pool.WaitUntilIdle();
    EXPECT_EQ(task->Get(), 7);
    EXPECT_EQ(doneWhenGone->load(), 0);
}

TEST(TasksTest, ATaskThatNoThreadHasBegunIsTakenOverByWhoeverNeedsIt) {
    const TestPool pool(2);
    const std::thread::id here = std::this_thread::get_id();
    Task<std::thread::id> task;
    {
        // With every thread held, only this one can run it; waiting for the queue would never end.
        const TestPool::Held busy(pool);
        task = Task<std::thread::id>::Start([] { return std::this_thread::get_id(); });
        EXPECT_EQ(task.Get(), here);
    }
    pool.WaitUntilIdle();

    const auto there = Task<std::thread::id>::Start([] { return std::this_thread::get_id(); });
    // Waiting before Get leaves the work to the pool; called earlier, Get could run it on this
    // thread.
    pool.WaitUntilIdle();
    ASSERT_TRUE(there.IsDone());
    EXPECT_NE(there.Get(), here);
}

TEST(TasksTest, TasksForLaterWaitForEveryTaskQueuedNowUnlessHastened) {
    const TestPool pool(1);
    std::vector<std::string> ran;  // by the one thread alone
    const auto noting = [&ran](std::string name) {
        // The name is captured by value, since the work runs after this call has returned and its
        // parameter is gone.
        return [&ran, name] {
            ran.push_back(name);
            return 0;
        };
    };
    std::vector<Task<int>> held;
    {
        const TestPool::Held busy(pool);
        held.push_back(Task<int>::Start(noting("later"), Tasks::Turn::Later));
        held.push_back(Task<int>::Start(noting("hastened"), Tasks::Turn::Later));
        held.push_back(Task<int>::Start(noting("now"), Tasks::Turn::Now));
        held.back().Hasten();  // queued now already: no second run
        held[1].Hasten();
    }
    pool.WaitUntilIdle();
    // The hastened task joins the turn of "now" behind the one already there, and "later" runs
    // after both although it was queued first.
    EXPECT_THAT(ran, ElementsAre("now", "hastened", "later"));
}

}  // namespace
}  // namespace gridlash
