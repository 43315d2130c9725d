#include "stress/bem/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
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

thread_local bool t_rowsStayHere = false;

// Asked once: the C library reads it from the system at every call.
int CoreCount()
{
    static const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return cores;
}
}

CKeepRowsOnThisThread::CKeepRowsOnThisThread() : m_before(t_rowsStayHere) { t_rowsStayHere = true; }

CKeepRowsOnThisThread::~CKeepRowsOnThisThread() { t_rowsStayHere = m_before; }

void ForEachRowRange(int rows, long long workPerRow, const std::function<void(int, int)>& work)
{
    if (rows <= 0)
        return;
    const int workers = std::min(CoreCount(), rows);
    if (t_rowsStayHere || workers < 2 || static_cast<long long>(rows) * workPerRow < kParallelWork)
    {
        work(0, rows);
        return;
    }
    const int step = std::max(1, rows / (workers * kRangesPerWorker));
    std::atomic<int> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto run = [&] {
        const CKeepRowsOnThisThread nested;
        try
        {
            for (int first = next.fetch_add(step); first < rows; first = next.fetch_add(step))
                work(first, std::min(first + step, rows));
        }
        catch (...)
        {
            // No further rows start; the first failure reaches the caller.
            next = rows;
            const std::lock_guard<std::mutex> lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
        }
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
    if (failure)
        std::rethrow_exception(failure);
}
