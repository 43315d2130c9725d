#pragma once

#include <functional>

// Runs work(first, end) over ranges of the rows 0 .. rows - 1 that together
// cover each row once. When rows x workPerRow is large enough to repay
// starting threads, the ranges are spread over the cores; each row's result
// must depend on that row alone, so the outcome does not depend on how the
// rows were shared out. When work throws, no further range starts and the
// first exception is thrown again once every range under way has ended.
// Work that itself shares rows out (a wedge's field points inside the
// wedges' shared stress passes) keeps them on its thread.
void ForEachRowRange(int rows, long long workPerRow, const std::function<void(int first, int end)>& work);

// While it lives, every ForEachRowRange of the thread that made it stays on
// that thread: for work that is already shared out over the cores, or meant
// to take one core (the studies' analyses), where more threads would only
// crowd the cores.
class CKeepRowsOnThisThread
{
public:
    CKeepRowsOnThisThread();
    ~CKeepRowsOnThisThread();
    CKeepRowsOnThisThread(const CKeepRowsOnThisThread&) = delete;
    CKeepRowsOnThisThread& operator=(const CKeepRowsOnThisThread&) = delete;

private:
    const bool m_before;
};
