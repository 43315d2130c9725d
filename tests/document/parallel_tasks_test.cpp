#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "document/parallel_tasks.h"
#include "stress/bem/parallel_rows.h"

namespace {

// A study's analyses take one core each: rows an analysis would share out
// over the cores (its wedges' stress passes) stay on the thread that runs
// the task, on one thread as on several, or a one-thread study would crowd
// every core and a study on all cores would start threads by the thousand.
TEST(ParallelTasks, TasksKeepTheirRowsOnTheirThread)
{
    for (int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        std::atomic<int> elsewhere{0};
        std::atomic<int> rows{0};
        RunTasksInParallel(
            6, threads,
            [&](long long) {
                const std::thread::id task_thread = std::this_thread::get_id();
                ForEachRowRange(16, 1000000, [&](int first, int end) {
                    elsewhere += std::this_thread::get_id() != task_thread;
                    rows += end - first;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                });
            },
            [](long long) { return true; });
        EXPECT_EQ(elsewhere.load(), 0);
        EXPECT_EQ(rows.load(), 6 * 16);
    }
}

// Every task runs exactly once whatever the number of threads, and the last
// progress call reports them all.
TEST(ParallelTasks, EveryTaskRunsOnceAndProgressEndsAtTheCount)
{
    for (int threads : {1, 2, 4, 0}) {
        SCOPED_TRACE(threads);
        constexpr long long kCount = 97;
        std::vector<std::atomic<int>> runs(kCount);
        long long last = -1;
        bool grew = true;
        const bool completed = RunTasksInParallel(
            kCount, threads, [&](long long k) { ++runs[static_cast<size_t>(k)]; },
            [&](long long finished) {
                grew = grew && finished >= last;
                last = finished;
                return true;
            });
        EXPECT_TRUE(completed);
        EXPECT_EQ(last, kCount);
        EXPECT_TRUE(grew) << "the finished count never goes back";
        for (long long k = 0; k < kCount; ++k)
            EXPECT_EQ(runs[static_cast<size_t>(k)], 1) << k;
    }
}

TEST(ParallelTasks, NoTaskMeansNoWorkAndNoProgress)
{
    int calls = 0;
    EXPECT_TRUE(RunTasksInParallel(0, 4, [&](long long) { ++calls; }, [&](long long) { return ++calls > 0; }));
    EXPECT_EQ(calls, 0);
}

TEST(ParallelTasks, WorkersNeverOutnumberTasks)
{
    EXPECT_EQ(CountParallelWorkers(3, 8), 3);
    EXPECT_EQ(CountParallelWorkers(100, 4), 4);
    EXPECT_EQ(CountParallelWorkers(100, 1), 1);
    EXPECT_GE(CountParallelWorkers(100, 0), 1);
}

// A cancel stops further tasks from starting: with one thread none after the
// cancelling call; with several each worker may still have fetched one more
// before it saw the cancel.
TEST(ParallelTasks, CancelStopsTheRunAndReportsFalse)
{
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        constexpr long long kCount = 400;
        std::atomic<bool> cancelled{false};
        std::atomic<int> late{0};
        const bool completed = RunTasksInParallel(
            kCount, threads,
            [&](long long) {
                late += cancelled ? 1 : 0;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            },
            [&](long long finished) {
                cancelled = finished >= 3;
                return !cancelled;
            });
        EXPECT_FALSE(completed);
        EXPECT_LE(late, threads == 1 ? 0 : 2 * threads) << "tasks went on after the cancel";
    }
}

// A failing task neither hangs the run nor kills a worker thread: its
// exception reaches the caller after the workers ended.
TEST(ParallelTasks, TaskFailureIsThrownOnTheCallingThread)
{
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        std::atomic<long long> started{0};
        EXPECT_THROW(RunTasksInParallel(
                         1000, threads,
                         [&](long long k) {
                             ++started;
                             std::this_thread::sleep_for(std::chrono::microseconds(100));
                             if (k == 5)
                                 throw std::runtime_error("out of memory");
                         },
                         [](long long) { return true; }),
                     std::runtime_error);
        EXPECT_LT(started, 1000) << "the run stops at the failure";
    }
}

} // namespace
