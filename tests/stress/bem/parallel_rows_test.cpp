#include "stress/bem/parallel_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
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
