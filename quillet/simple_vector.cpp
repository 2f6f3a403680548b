// Simple-average samples with the steps done as vectors: each lane forms
// (source[i] - source[i - period]) / divisor with the plain loop's rounded subtraction and
// division, then the lanes are added one by one onto the previous sample. The steps do not
// wait for the chain of additions, so the processor runs them ahead of it.
#include "quillet/vector_kernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

namespace {

// Adds the steps q0, q1 (in q01) and q2, q3 (in q23) one by one onto the previous sample,
// stores the four samples at y and returns the last.
inline __m128d add_onto_chain(__m128d q01, __m128d q23, __m128d previous, double* y) {
    const __m128d y0 = _mm_add_sd(q01, previous);
    const __m128d y1 = _mm_add_sd(_mm_unpackhi_pd(q01, q01), y0);
    const __m128d y2 = _mm_add_sd(q23, y1);
    const __m128d y3 = _mm_add_sd(_mm_unpackhi_pd(q23, q23), y2);
    _mm_storeu_pd(y, _mm_unpacklo_pd(y0, y1));
    _mm_storeu_pd(y + 2, _mm_unpacklo_pd(y2, y3));
    return y3;
}

} // namespace

int32_t simple_sse2(int32_t period, double divisor, const double* source, double* output,
                    int32_t start, int32_t end) {
    const __m128d d = _mm_set1_pd(divisor);
    __m128d previous = _mm_load_sd(output + start - 1);
    int32_t i = start;
    for (; end - i >= 4; i += 4) {
        const __m128d q01 =
            _mm_div_pd(_mm_sub_pd(_mm_loadu_pd(source + i), _mm_loadu_pd(source + i - period)), d);
        const __m128d q23 = _mm_div_pd(
            _mm_sub_pd(_mm_loadu_pd(source + i + 2), _mm_loadu_pd(source + i + 2 - period)), d);
        previous = add_onto_chain(q01, q23, previous, output + i);
    }
    return i;
}

__attribute__((target("avx2"))) int32_t simple_avx2(int32_t period, double divisor,
                                                    const double* source, double* output,
                                                    int32_t start, int32_t end) {
    const __m256d d = _mm256_set1_pd(divisor);
    __m128d previous = _mm_load_sd(output + start - 1);
    int32_t i = start;
    for (; end - i >= 4; i += 4) {
        const __m256d q = _mm256_div_pd(
            _mm256_sub_pd(_mm256_loadu_pd(source + i), _mm256_loadu_pd(source + i - period)), d);
        previous = add_onto_chain(_mm256_castpd256_pd128(q), _mm256_extractf128_pd(q, 1), previous,
                                  output + i);
    }
    return i;
}

#endif
