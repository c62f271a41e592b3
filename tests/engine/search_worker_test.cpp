// The persistent search worker: results collected by polling, stop requests, the queue's order,
// dropped handles and shutdown. Jobs block on gates the test opens, so nothing depends on timing;
// the waits' bounds only keep a broken worker from hanging the run.
#include "engine/search_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
constexpr auto kBound = 10s;

// A gate a job waits on until the test opens it.
struct Gate {
    // The order of these two members matters: opened is built from opener, and get_future may be
    // called once per promise. The shared future lets Pass be const and be called again after the
    // gate is open, when it returns at once.
    std::promise<void> opener;
    std::shared_future<void> opened = opener.get_future().share();
    // A second call would throw, because a promise takes its value once.
    void Open() { opener.set_value(); }
    void Pass() const { opened.wait(); }
};

// Spins (yielding) until the job has been taken off the queue.
template <class R>
void WaitUntilRunning(const engine::Job<R>& job) {
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    // Ready ends the loop as well as Running, since a short job can start and finish between two
    // looks. After the deadline the function just returns, and the expectations that follow in the
    // test have to show the failure.
    while (!job.Running() && !job.Ready() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
}

TEST(SearchWorkerTest, AnswerIsCollectedByPollingOnceTheJobFinishes) {
    engine::SearchWorker worker;
    // The job holds its own copy of this pointer. The locals die in reverse order, so the test's
    // copy goes before the worker does, and the gate must outlive it for a job still inside Pass.
    auto gate = std::make_shared<Gate>();
    auto job = worker.Submit<int>([gate](const std::atomic<bool>&) {
        gate->Pass();
        return 42;
    });
    EXPECT_TRUE(job.Active());
    EXPECT_FALSE(job.Ready());
    EXPECT_EQ(job.Take(), std::nullopt);  // not ready: nothing, and the handle stays
    EXPECT_TRUE(job.Active());
    gate->Open();
    ASSERT_TRUE(job.Wait(kBound));
    // Taking the answer empties the handle, unlike the early Take above, which found nothing and
    // left the handle active.
    EXPECT_EQ(job.Take(), 42);
    EXPECT_FALSE(job.Active());
}

TEST(SearchWorkerTest, StopAsksARunningJobForItsAnswerNow) {
    engine::SearchWorker worker;
    auto job = worker.Submit<int>([](const std::atomic<bool>& stop) {
        int rounds = 0;
        while (!stop.load()) {
            ++rounds;
            std::this_thread::yield();
        }
        // The number of rounds depends on timing, so it stays out of the answer: zero rounds gives
        // 7 as well.
        return rounds >= 0 ? 7 : -1;
    });
    // Without this wait the stop could arrive while the job is still queued, which is a different
    // case with its own test below.
    WaitUntilRunning(job);
    EXPECT_FALSE(job.Ready());
    job.Stop();
    ASSERT_TRUE(job.Wait(kBound));
    EXPECT_EQ(job.Take(), 7);
}

TEST(SearchWorkerTest, JobsRunOneAtATimeInTheOrderSubmitted) {
    engine::SearchWorker worker;
    auto gate = std::make_shared<Gate>();
    // The vector has no lock. That holds because the jobs must not overlap and the test reads it
    // only after the second job has finished.
    auto order = std::make_shared<std::vector<int>>();
    auto first = worker.Submit<int>([gate, order](const std::atomic<bool>&) {
        gate->Pass();
        order->push_back(1);
        return 1;
    });
    auto second = worker.Submit<int>([order](const std::atomic<bool>&) {
        order->push_back(2);
        return 2;
    });
    WaitUntilRunning(first);
    // The count covers the running job and the queued one: first is held at the gate and second
    // waits behind it, which makes 2.
    EXPECT_EQ(worker.Outstanding(), 2u);
    EXPECT_FALSE(second.Running());
    gate->Open();
    ASSERT_TRUE(second.Wait(kBound));
    // No wait for first is needed: if the order is kept, it has finished before second could
    // start.
    ASSERT_TRUE(first.Ready());
    EXPECT_EQ(*order, (std::vector<int>{1, 2}));
    EXPECT_EQ(first.Take(), 1);
    EXPECT_EQ(second.Take(), 2);
    EXPECT_EQ(worker.Outstanding(), 0u);
}

TEST(SearchWorkerTest, DroppingTheHandleOfAQueuedJobMeansItNeverRuns) {
    engine::SearchWorker worker;
    auto gate = std::make_shared<Gate>();
    auto ran = std::make_shared<std::atomic<bool>>(false);
    // This job keeps the worker busy, so the next one is certain to be still in the queue when its
    // handle goes out of scope.
    auto blocker = worker.Submit<int>([gate](const std::atomic<bool>&) {
        gate->Pass();
        return 0;
    });
    {
        auto dropped = worker.Submit<int>([ran](const std::atomic<bool>&) {
            ran->store(true);
            return 0;
        });
    }
    auto after = worker.Submit<int>([](const std::atomic<bool>&) { return 3; });
    gate->Open();
    // The job after the dropped one has finished, so the dropped one's turn has passed and a false
    // flag is final, not just early.
    ASSERT_TRUE(after.Wait(kBound));
    EXPECT_FALSE(ran->load());
    EXPECT_EQ(after.Take(), 3);
}

TEST(SearchWorkerTest, AJobStoppedBeforeItBeganStillAnswersWithItsFlagSet) {
    engine::SearchWorker worker;
    auto gate = std::make_shared<Gate>();
    auto blocker = worker.Submit<int>([gate](const std::atomic<bool>&) {
        gate->Pass();
        return 0;
    });
    auto stopped = worker.Submit<int>([](const std::atomic<bool>& stop) { return stop.load() ? 1 : 2; });
    // The blocker still holds the worker, so this stop reaches a queued job. Unlike dropping the
    // handle, it leaves the job in the queue: the job runs later, finds its flag set and answers
    // 1. An answer of 2 would mean the request was lost.
    stopped.Stop();
    gate->Open();
    ASSERT_TRUE(stopped.Wait(kBound));
    EXPECT_EQ(stopped.Take(), 1);
}

TEST(SearchWorkerTest, DroppingTheHandleOfARunningJobStopsIt) {
    engine::SearchWorker worker;
    auto sawStop = std::make_shared<std::atomic<bool>>(false);
    auto job = worker.Submit<int>([sawStop](const std::atomic<bool>& stop) {
        while (!stop.load()) std::this_thread::yield();
        sawStop->store(true);
        return 0;
    });
    WaitUntilRunning(job);
    // The job's loop ends only through its stop flag, so the next job can run only if dropping the
    // handle has set that flag.
    job.Reset();
    auto next = worker.Submit<int>([](const std::atomic<bool>&) { return 5; });
    ASSERT_TRUE(next.Wait(kBound));
    EXPECT_TRUE(sawStop->load());
    EXPECT_EQ(next.Take(), 5);
}

TEST(SearchWorkerTest, StopAllStopsTheRunningJobAndSkipsTheQueuedOnes) {
    engine::SearchWorker worker;
    auto running = worker.Submit<int>([](const std::atomic<bool>& stop) {
        while (!stop.load()) std::this_thread::yield();
        return 1;
    });
    auto queued = worker.Submit<int>([](const std::atomic<bool>&) { return 2; });
    // StopAll treats running and queued jobs differently. If this job had not begun yet, it would
    // be skipped too and would have no answer to give.
    WaitUntilRunning(running);
    worker.StopAll();
    ASSERT_TRUE(running.Wait(kBound));
    // A skipped job counts as finished, so this wait succeeds instead of running to its bound.
    // Take then yields nothing but still empties the handle, whereas on an unfinished job it
    // leaves the handle active.
    ASSERT_TRUE(queued.Wait(kBound));
    EXPECT_EQ(running.Take(), 1);            // a stopped job still answers with what it has
    EXPECT_EQ(queued.Take(), std::nullopt);  // a skipped one has nothing
    EXPECT_FALSE(queued.Active());
    // The worker goes on serving later jobs.
    auto later = worker.Submit<int>([](const std::atomic<bool>&) { return 9; });
    ASSERT_TRUE(later.Wait(kBound));
    EXPECT_EQ(later.Take(), 9);
}

TEST(SearchWorkerTest, WhatAJobThrowsIsRethrownWhereTheAnswerIsTaken) {
    engine::SearchWorker worker;
    // The return type is spelled out because a lambda that only throws would otherwise return
    // void, which does not fit a job of int.
    auto job = worker.Submit<int>([](const std::atomic<bool>&) -> int { throw std::runtime_error("bad"); });
    ASSERT_TRUE(job.Wait(kBound));
    EXPECT_THROW(job.Take(), std::runtime_error);
    // A second job shows that the worker's thread outlived the exception.
    auto next = worker.Submit<int>([](const std::atomic<bool>&) { return 1; });
    ASSERT_TRUE(next.Wait(kBound));
    EXPECT_EQ(next.Take(), 1);
}

TEST(SearchWorkerTest, DestroyingTheWorkerStopsTheRunningJobAndJoins) {
    auto sawStop = std::make_shared<std::atomic<bool>>(false);
    // The handle is declared outside the block so that it outlives the worker. Inside, it would be
    // destroyed first and would stop the job itself, and the worker's destructor would go
    // untested.
    engine::Job<int> job;
    {
        engine::SearchWorker worker;
        job = worker.Submit<int>([sawStop](const std::atomic<bool>& stop) {
            while (!stop.load()) std::this_thread::yield();
            sawStop->store(true);
            return 4;
        });
        WaitUntilRunning(job);
    }
    EXPECT_TRUE(sawStop->load());
    // There is no Wait here: the destructor has joined the thread, so the answer must already be
    // present.
    ASSERT_TRUE(job.Ready());
    EXPECT_EQ(job.Take(), 4);
}

TEST(SearchWorkerTest, ShutdownGivesUpOnAJobThatIgnoresItsStopFlagAfterTheBound) {
    auto gate = std::make_shared<Gate>();
    // The 1 ms is how long Shutdown waits for the running job. The gate is still closed at that
    // point, so the wait is bound to run out and Shutdown returns false.
    engine::SearchWorker worker(1ms);
    auto stubborn = worker.Submit<int>([gate](const std::atomic<bool>&) {
        gate->Pass();  // ignores the stop flag
        return 6;
    });
    WaitUntilRunning(stubborn);
    EXPECT_FALSE(worker.Shutdown());
    // Submissions after the shutdown are dropped unstarted.
    auto late = worker.Submit<int>([](const std::atomic<bool>&) { return 1; });
    // The dropped job is ready at once, with no answer, so a caller that polls or waits for it
    // does not get stuck.
    EXPECT_TRUE(late.Ready());
    EXPECT_EQ(late.Take(), std::nullopt);
    // The job finishes on its own thread once let through, and its answer is still collected.
    gate->Open();
    ASSERT_TRUE(stubborn.Wait(kBound));
    EXPECT_EQ(stubborn.Take(), 6);
}

}  // namespace
