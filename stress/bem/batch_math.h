#pragma once

#include <cstddef>

// The natural logarithm and the arctangent of many values at once: on a
// processor with AVX2 four at a time through the C library's vector
// functions (within 4 units in the last place, each value alone, whatever its
// neighbours), otherwise one by one through std::log and std::atan. `in` and
// `out` may be the same array.
void BatchLog(const double* in, double* out, std::size_t count);
void BatchArctangent(const double* in, double* out, std::size_t count);

// Whether the batches above (and the field points' sums) run on the vector functions.
bool BatchMathIsVectorised();
// Tests compare the two ways: false sends every batch through std::log and
// std::atan even where the processor has AVX2.
void AllowVectorBatchMath(bool allowed);
