#include "stress/bem/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace
{
// Below this many point-element pairs (some milliseconds) threads cost more
// than they save; an analysis of 50 elements stays on its own thread.
constexpr long long kParallelWork = 100000;
// Ranges per worker, so that a worker slowed by others still finishes in step.
constexpr int kRangesPerWorker = 8;
}

void ForEachRowRange(int rows, long long workPerRow, const std::function<void(int, int)>& work)
{
    if (rows <= 0)
        return;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int workers = std::min(std::max(cores, 1), rows);
    if (workers < 2 || static_cast<long long>(rows) * workPerRow < kParallelWork)
    {
        work(0, rows);
        return;
    }
    const int step = std::max(1, rows / (workers * kRangesPerWorker));
    std::atomic<int> next{0};
    const auto run = [&] {
        for (int first = next.fetch_add(step); first < rows; first = next.fetch_add(step))
            work(first, std::min(first + step, rows));
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < workers; ++t)
    {
        try
        {
            helpers.emplace_back(run);
        }
        catch (const std::system_error&)
        {
            break; // the threads there are share the rows
        }
    }
    run();
    for (std::thread& helper : helpers)
        helper.join();
}
