#pragma once

// The C library's AVX2 variants (libmvec) of log and atan, four doubles at a
// time, for code compiled for AVX2 and called only where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__)
#define TESKRA_HAS_AVX2_PATH 1
#include <immintrin.h>

extern "C" __attribute__((target("avx2"))) __m256d _ZGVdN4v_log(__m256d);
extern "C" __attribute__((target("avx2"))) __m256d _ZGVdN4v_atan(__m256d);
#endif
