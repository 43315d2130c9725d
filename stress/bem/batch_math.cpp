#include "stress/bem/batch_math.h"

#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#define TESKRA_BATCH_MATH_AVX2 1
#include <immintrin.h>

// The C library's AVX2 variants (libmvec) of log and atan, four doubles at a time.
extern "C" __attribute__((target("avx2"))) __m256d _ZGVdN4v_log(__m256d);
extern "C" __attribute__((target("avx2"))) __m256d _ZGVdN4v_atan(__m256d);
#endif

namespace
{
#ifdef TESKRA_BATCH_MATH_AVX2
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
}

bool BatchMathIsVectorised() { return HasAvx2(); }

void BatchLog(const double* in, double* out, std::size_t count)
{
#ifdef TESKRA_BATCH_MATH_AVX2
    if (HasAvx2())
    {
        RunVectorised<&_ZGVdN4v_log>(in, out, count, 1.0);
        return;
    }
#endif
    for (std::size_t k = 0; k < count; ++k)
        out[k] = std::log(in[k]);
}

void BatchArctangent(const double* in, double* out, std::size_t count)
{
#ifdef TESKRA_BATCH_MATH_AVX2
    if (HasAvx2())
    {
        RunVectorised<&_ZGVdN4v_atan>(in, out, count, 0.0);
        return;
    }
#endif
    for (std::size_t k = 0; k < count; ++k)
        out[k] = std::atan(in[k]);
}
