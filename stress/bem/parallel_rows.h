#pragma once

#include <functional>

// Runs work(first, end) over ranges of the rows 0 .. rows - 1 that together
// cover each row once. When rows x workPerRow is large enough to repay
// starting threads, the ranges are spread over the cores; each row's result
// must depend on that row alone, so the outcome does not depend on how the
// rows were shared out.
void ForEachRowRange(int rows, long long workPerRow, const std::function<void(int first, int end)>& work);
