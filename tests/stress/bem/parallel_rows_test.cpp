#include "stress/bem/parallel_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

// Every row is handed out exactly once, in ranges that do not overlap,
// whether the work is too small to share (one range on the calling thread)
// or large enough to spread over the cores.
TEST(ParallelRows, EveryRowOnce)
{
    struct Row
    {
        const char* name;
        int rows;
        long long workPerRow;
    };
    const Row rows[] = {{"no rows", 0, 1000}, {"small work", 50, 50}, {"one large row", 1, 1000000},
                        {"large work", 1001, 1000}, {"many short rows", 20000, 10}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(row.rows));
        std::mutex mutex;
        std::vector<std::thread::id> threads;
        int ranges = 0;
        ForEachRowRange(row.rows, row.workPerRow, [&](int first, int end) {
            ASSERT_LE(0, first);
            ASSERT_LT(first, end);
            ASSERT_LE(end, row.rows);
            for (int i = first; i < end; ++i)
                ++visits[static_cast<std::size_t>(i)];
            const std::lock_guard<std::mutex> lock(mutex);
            ++ranges;
            threads.push_back(std::this_thread::get_id());
        });
        for (int i = 0; i < row.rows; ++i)
            ASSERT_EQ(visits[static_cast<std::size_t>(i)].load(), 1) << "row " << i;
        if (static_cast<long long>(row.rows) * row.workPerRow < 100000)
        {
            EXPECT_LE(ranges, 1);
            for (std::thread::id id : threads)
                EXPECT_EQ(id, std::this_thread::get_id());
        }
    }
}

// A thread that already shares out a larger work (a studies' worker) keeps
// its rows, however large their work; so does each thread of a shared run
// for the rows of work nested in it (a wedge's field points within the
// wedges' shared stress passes), so threads never multiply.
TEST(ParallelRows, RowsStayOnThreadsThatShareAlready)
{
    std::thread worker([] {
        const CKeepRowsOnThisThread serial;
        const std::thread::id self = std::this_thread::get_id();
        std::atomic<int> ranges{0};
        std::atomic<int> elsewhere{0};
        ForEachRowRange(20000, 1000, [&](int first, int end) {
            ++ranges;
            elsewhere += std::this_thread::get_id() != self || first != 0 || end != 20000;
        });
        EXPECT_EQ(ranges.load(), 1);
        EXPECT_EQ(elsewhere.load(), 0);
    });
    worker.join();

    std::mutex mutex;
    std::set<std::thread::id> outerThreads;
    std::atomic<int> innerElsewhere{0};
    std::atomic<int> innerRows{0};
    ForEachRowRange(64, 1000000, [&](int first, int end) {
        const std::thread::id outer = std::this_thread::get_id();
        {
            const std::lock_guard<std::mutex> lock(mutex);
            outerThreads.insert(outer);
        }
        for (int row = first; row < end; ++row)
        {
            ForEachRowRange(1000, 1000, [&](int innerFirst, int innerEnd) {
                innerElsewhere += std::this_thread::get_id() != outer;
                innerRows += innerEnd - innerFirst;
            });
            // Long enough rows that the helpers take some before the caller is through.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    EXPECT_EQ(innerElsewhere.load(), 0);
    EXPECT_EQ(innerRows.load(), 64 * 1000);
    if (std::thread::hardware_concurrency() > 1)
    {
        EXPECT_GT(outerThreads.size(), 1u) << "work this large is shared out";
    }
}

// A failing row (memory running out in a wedge's pass) must not end the
// program from a helper thread: the caller gets the exception, whether the
// rows were shared out or not.
TEST(ParallelRows, AFailingRowReachesTheCaller)
{
    for (long long workPerRow : {1LL, 1000000LL})
    {
        SCOPED_TRACE(workPerRow);
        std::atomic<int> done{0};
        EXPECT_THROW(ForEachRowRange(200, workPerRow,
                                     [&](int first, int end) {
                                         for (int row = first; row < end; ++row)
                                         {
                                             if (row == 37)
                                                 throw std::runtime_error("row 37");
                                             ++done;
                                         }
                                     }),
                     std::runtime_error);
        EXPECT_LT(done.load(), 200);
    }
}
