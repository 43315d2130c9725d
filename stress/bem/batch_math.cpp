/*
 * Sends each batch either through the AVX2 library functions or through a scalar loop, chosen at
 * every call from the processor check and a switch that callers can turn off. Both ways read a
 * value before they overwrite its place, which is what lets input and output be the same array.
 */
#include "stress/bem/batch_math.h"

#include <cmath>

#include "stress/bem/vector_math_avx2.h"

#include <atomic>

namespace
{
#ifdef TESKRA_HAS_AVX2_PATH
// Four at a time; the last values go through the same function, padded with
// `neutral`, so that a value's result does not depend on where it stands.
template <__m256d (*Function)(__m256d)>
__attribute__((target("avx2"))) void RunVectorised(const double* in, double* out, std::size_t count, double neutral)
{
    std::size_t k = 0;
    for (; k + 4 <= count; k += 4)
        _mm256_storeu_pd(out + k, Function(_mm256_loadu_pd(in + k)));
    if (k == count)
        return;
    // With 6 values the loop above stops at k = 4; values 4 and 5 are computed here beside two
    // neutral lanes, whose results are dropped.
    alignas(32) double rest[4] = {neutral, neutral, neutral, neutral};
    for (std::size_t j = k; j < count; ++j)
        rest[j - k] = in[j];
    _mm256_store_pd(rest, Function(_mm256_load_pd(rest)));
    for (std::size_t j = k; j < count; ++j)
        out[j] = rest[j - k];
}

bool HasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#else
bool HasAvx2() { return false; }
#endif

std::atomic<bool> g_vectorsAllowed{true};
}

bool BatchMathIsVectorised() { return HasAvx2() && g_vectorsAllowed.load(std::memory_order_relaxed); }

void AllowVectorBatchMath(bool allowed) { g_vectorsAllowed = allowed; }

void BatchLog(const double* in, double* out, std::size_t count)
{
#ifdef TESKRA_HAS_AVX2_PATH
    if (BatchMathIsVectorised())
    {
        // Padding with 1.0 gives the spare lanes a logarithm of 0, where a zero would give minus
        // infinity.
        RunVectorised<&_ZGVdN4v_log>(in, out, count, 1.0);
        return;
    }
#endif
    for (std::size_t k = 0; k < count; ++k)
        out[k] = std::log(in[k]);
}

void BatchArctangent(const double* in, double* out, std::size_t count)
{
#ifdef TESKRA_HAS_AVX2_PATH
    if (BatchMathIsVectorised())
    {
        RunVectorised<&_ZGVdN4v_atan>(in, out, count, 0.0);
        return;
    }
#endif
    for (std::size_t k = 0; k < count; ++k)
        out[k] = std::atan(in[k]);
}
