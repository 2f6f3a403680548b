// Linear-weighted samples side by side: lane j of a vector holds the running sum of sample
// i + j and takes, step by step, the same rounded product and rounded sum as the plain loop.
// Eight vectors in flight hide the latency of the additions.
#include "quillet/vector_kernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

// Works in blocks of 16 samples, then pairs, and returns the first index left undone. With start 5
// and end 40 it covers 5 to 36 in two blocks and 37 to 38 as a pair, then returns 39 for the
// caller's plain loop.
int32_t linear_weighted_sse2(int32_t period, double divisor, const double* source, double* output,
                             int32_t start, int32_t end) {
    const __m128d d = _mm_set1_pd(divisor);
    int32_t i = start;
    // Comparing the remaining distance, rather than i + 16 with end, keeps the test from
    // overflowing when end is near the int32_t limit.
    for (; end - i >= 16; i += 16) {
        __m128d s0 = _mm_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0,
                s7 = s0;
        for (int32_t m = 0; m < period; ++m) {
            const __m128d w = _mm_set1_pd(static_cast<double>(period - m));
            // The window slides back one double per step, so the loads must accept unaligned
            // addresses. The last step reads source[i - period + 1], which requires start to be at
            // least period - 1.
            const double* x = source + i - m;
            // Product and sum stay separate operations: a fused multiply-add would round once
            // instead of twice and could change the last bits.
            s0 = _mm_add_pd(s0, _mm_mul_pd(w, _mm_loadu_pd(x)));
            s1 = _mm_add_pd(s1, _mm_mul_pd(w, _mm_loadu_pd(x + 2)));
            s2 = _mm_add_pd(s2, _mm_mul_pd(w, _mm_loadu_pd(x + 4)));
            s3 = _mm_add_pd(s3, _mm_mul_pd(w, _mm_loadu_pd(x + 6)));
            s4 = _mm_add_pd(s4, _mm_mul_pd(w, _mm_loadu_pd(x + 8)));
            s5 = _mm_add_pd(s5, _mm_mul_pd(w, _mm_loadu_pd(x + 10)));
            s6 = _mm_add_pd(s6, _mm_mul_pd(w, _mm_loadu_pd(x + 12)));
            s7 = _mm_add_pd(s7, _mm_mul_pd(w, _mm_loadu_pd(x + 14)));
        }
        double* y = output + i;
        // Dividing by d, not multiplying by its reciprocal, keeps the quotient's rounding equal to
        // the scalar division.
        _mm_storeu_pd(y, _mm_div_pd(s0, d));
        _mm_storeu_pd(y + 2, _mm_div_pd(s1, d));
        _mm_storeu_pd(y + 4, _mm_div_pd(s2, d));
        _mm_storeu_pd(y + 6, _mm_div_pd(s3, d));
        _mm_storeu_pd(y + 8, _mm_div_pd(s4, d));
        _mm_storeu_pd(y + 10, _mm_div_pd(s5, d));
        _mm_storeu_pd(y + 12, _mm_div_pd(s6, d));
        _mm_storeu_pd(y + 14, _mm_div_pd(s7, d));
    }
    // At most 15 samples reach this loop, and it leaves at most one.
    for (; end - i >= 2; i += 2) {
        __m128d s = _mm_setzero_pd();
        for (int32_t m = 0; m < period; ++m)
            s = _mm_add_pd(s, _mm_mul_pd(_mm_set1_pd(static_cast<double>(period - m)),
                                         _mm_loadu_pd(source + i - m)));
        _mm_storeu_pd(output + i, _mm_div_pd(s, d));
    }
    return i;
}

// The target attribute enables AVX2 for this function alone, so it may be called only once the
// processor is known to support it. With start 3 and end 50, one block of 32 reaches 35, three
// vectors of four reach 47, and 47 is returned with three samples left over.
__attribute__((target("avx2"))) int32_t linear_weighted_avx2(int32_t period, double divisor,
                                                             const double* source, double* output,
                                                             int32_t start, int32_t end) {
    const __m256d d = _mm256_set1_pd(divisor);
    int32_t i = start;
    for (; end - i >= 32; i += 32) {
        __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0,
                s7 = s0;
        for (int32_t m = 0; m < period; ++m) {
            const __m256d w = _mm256_set1_pd(static_cast<double>(period - m));
            // For period 3, i = 10 and m = 2, the weight is 1 and x points at source[8]; s7 then
            // loads source[36] to source[39], the oldest terms of samples 38 to 41.
            const double* x = source + i - m;
            s0 = _mm256_add_pd(s0, _mm256_mul_pd(w, _mm256_loadu_pd(x)));
            s1 = _mm256_add_pd(s1, _mm256_mul_pd(w, _mm256_loadu_pd(x + 4)));
            s2 = _mm256_add_pd(s2, _mm256_mul_pd(w, _mm256_loadu_pd(x + 8)));
            s3 = _mm256_add_pd(s3, _mm256_mul_pd(w, _mm256_loadu_pd(x + 12)));
            s4 = _mm256_add_pd(s4, _mm256_mul_pd(w, _mm256_loadu_pd(x + 16)));
            s5 = _mm256_add_pd(s5, _mm256_mul_pd(w, _mm256_loadu_pd(x + 20)));
            s6 = _mm256_add_pd(s6, _mm256_mul_pd(w, _mm256_loadu_pd(x + 24)));
            s7 = _mm256_add_pd(s7, _mm256_mul_pd(w, _mm256_loadu_pd(x + 28)));
        }
        double* y = output + i;
        _mm256_storeu_pd(y, _mm256_div_pd(s0, d));
        _mm256_storeu_pd(y + 4, _mm256_div_pd(s1, d));
        _mm256_storeu_pd(y + 8, _mm256_div_pd(s2, d));
        _mm256_storeu_pd(y + 12, _mm256_div_pd(s3, d));
        _mm256_storeu_pd(y + 16, _mm256_div_pd(s4, d));
        _mm256_storeu_pd(y + 20, _mm256_div_pd(s5, d));
        _mm256_storeu_pd(y + 24, _mm256_div_pd(s6, d));
        _mm256_storeu_pd(y + 28, _mm256_div_pd(s7, d));
    }
    for (; end - i >= 4; i += 4) {
        __m256d s = _mm256_setzero_pd();
        for (int32_t m = 0; m < period; ++m)
            s = _mm256_add_pd(s, _mm256_mul_pd(_mm256_set1_pd(static_cast<double>(period - m)),
                                               _mm256_loadu_pd(source + i - m)));
        _mm256_storeu_pd(output + i, _mm256_div_pd(s, d));
    }
    return i;
}

#endif
