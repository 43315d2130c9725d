#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "document/parallel_tasks.h"
#include "document/worker_pool.h"
#include "tests/platform/child_process.h"

namespace {

bool NoCancel(long long) { return true; }

// The study runner once started and joined its threads for every run, which
// cost more than a short analysis. Its workers must now be the same threads
// run after run, every task on one of them, none on the calling thread.
TEST(WorkerPool, RunsKeepTheSameThreads)
{
    EXPECT_TRUE(RunTasksInParallel(16, 4, [](long long) {}, NoCancel));
    const int threads = CWorkerPool::Shared().GetThreadCount();
    ASSERT_GE(threads, 4);

    std::mutex mutex;
    std::set<std::thread::id> seen;
    std::atomic<int> off_pool{0};
    for (int run = 0; run < 30; ++run) {
        EXPECT_TRUE(RunTasksInParallel(
            16, 4,
            [&](long long) {
                off_pool += CWorkerPool::IsWorkerThread() ? 0 : 1;
                const std::lock_guard<std::mutex> lock(mutex);
                seen.insert(std::this_thread::get_id());
            },
            NoCancel));
    }
    EXPECT_EQ(CWorkerPool::Shared().GetThreadCount(), threads) << "no thread was started again";
    EXPECT_LE(static_cast<int>(seen.size()), threads);
    EXPECT_EQ(seen.count(std::this_thread::get_id()), 0u);
    EXPECT_EQ(off_pool, 0);
}

// A cancelled or failed run returns only when its last task has ended: a
// task still running afterwards would write into records its caller has
// already dropped. The next run then gets every task done.
TEST(WorkerPool, NothingOfARunGoesOnAfterItReturns)
{
    struct Row {
        const char* name;
        bool cancel;
        bool fail;
    } rows[] = {{"cancelled", true, false}, {"failed", false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::atomic<int> ran{0};
        const auto task = [&](long long k) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            ++ran;
            if (row.fail && k == 20)
                throw std::runtime_error("failed");
        };
        const auto progress = [&](long long finished) { return !(row.cancel && finished >= 10); };
        bool completed = true;
        try {
            completed = RunTasksInParallel(5000, 8, task, progress);
        } catch (const std::runtime_error&) {
            completed = false;
        }
        EXPECT_FALSE(completed);
        const int at_return = ran;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(ran, at_return) << "tasks ran after the run returned";
        EXPECT_LT(at_return, 5000);

        std::vector<std::atomic<int>> runs(200);
        EXPECT_TRUE(RunTasksInParallel(200, 8, [&](long long k) { ++runs[static_cast<size_t>(k)]; }, NoCancel));
        for (size_t k = 0; k < runs.size(); ++k)
            EXPECT_EQ(runs[k], 1) << k;
    }
}

// A task that starts a run of its own must not wait for workers that are all
// busy with the run the task belongs to: its run goes in order on its thread.
TEST(WorkerPool, RunStartedFromATaskStaysOnItsThread)
{
    const int workers = std::max(2, CWorkerPool::Shared().GetThreadCount());
    std::atomic<int> inner{0};
    std::atomic<int> elsewhere{0};
    EXPECT_TRUE(RunTasksInParallel(
        workers, workers,
        [&](long long) {
            const std::thread::id outer = std::this_thread::get_id();
            EXPECT_TRUE(RunTasksInParallel(
                10, 4,
                [&](long long) {
                    ++inner;
                    elsewhere += std::this_thread::get_id() == outer ? 0 : 1;
                },
                NoCancel));
        },
        NoCancel));
    EXPECT_EQ(inner, 10 * workers);
    EXPECT_EQ(elsewhere, 0);
}

// Two documents may run studies at once (two threads calling); both runs
// complete, each task once.
TEST(WorkerPool, RunsFromTwoThreadsAtOnceBothComplete)
{
    constexpr long long kCount = 300;
    std::vector<std::atomic<int>> first(kCount), second(kCount);
    bool first_done = false, second_done = false;
    const auto run = [&](std::vector<std::atomic<int>>& runs, bool& done) {
        done = RunTasksInParallel(
            kCount, 4,
            [&](long long k) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                ++runs[static_cast<size_t>(k)];
            },
            NoCancel);
    };
    std::thread a([&] { run(first, first_done); });
    std::thread b([&] { run(second, second_done); });
    a.join();
    b.join();
    EXPECT_TRUE(first_done);
    EXPECT_TRUE(second_done);
    for (long long k = 0; k < kCount; ++k) {
        EXPECT_EQ(first[static_cast<size_t>(k)], 1) << k;
        EXPECT_EQ(second[static_cast<size_t>(k)], 1) << k;
    }
}

// A pool ended right after work was handed out still makes every call and
// joins its threads; an idle pool simply ends.
TEST(WorkerPool, EndingThePoolFinishesHandedOutWork)
{
    std::atomic<int> calls{0};
    {
        CWorkerPool pool;
        EXPECT_EQ(pool.Start(4, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++calls;
        }),
                  4);
        EXPECT_EQ(pool.GetThreadCount(), 4);
    }
    EXPECT_EQ(calls, 4);
    {
        CWorkerPool idle;
        EXPECT_EQ(idle.Start(0, [&] { ++calls; }), 0);
        EXPECT_EQ(idle.GetThreadCount(), 0);
    }
    EXPECT_EQ(calls, 4);
}

// The program ends with its workers idle, after a cancel or after a failed
// task: each time it must exit normally (not abort on a thread left running,
// not hang joining one).
TEST(WorkerPool, ProgramEndsCleanlyWithItsWorkers)
{
    for (const char* mode : {"return", "exit", "after-cancel", "after-failure"}) {
        SCOPED_TRACE(mode);
        teskra::platform::ChildProcess child(TESKRA_WORKER_POOL_EXIT_CHILD, {mode});
        EXPECT_EQ(child.ReadLine(), "ran");
        EXPECT_EQ(child.Wait(), 0);
    }
}

} // namespace
