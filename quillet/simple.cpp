/*
 * Computes a moving mean by sliding it: each sample adds the period's share of the entering value
 * less the leaving one to the sample before. A first calculation seeds the line and goes on just
 * after the seed, while a continuation starts again at its last calculated sample. Runs of eight
 * or more go through a vector kernel, and the plain loop resumes at the index the kernel returns.
 */
#include "quillet/methods.h"
#include "quillet/vector_isa.h"
#include "quillet/vector_kernels.h"

namespace {

// output[i] = (source[i] - source[i - period]) / period + output[i - 1], for i in [start, end).
void simple_samples(int32_t period, double divisor, const double* source, double* output,
                    int32_t start, int32_t end) {
    // Needs start >= 1 and a finished sample before it; after a kernel, that is the last one the
    // kernel stored.
    double previous = output[start - 1];
    for (int32_t i = start; i < end; ++i)
        output[i] = previous = (source[i] - source[i - period]) / divisor + previous;
}

#if defined(__x86_64__) || defined(__i386__)
// A long run: whole blocks with vector steps, then the plain loop for the rest.
void simple_samples_vector(int32_t period, double divisor, const double* source, double* output,
                           int32_t start, int32_t end) {
    const int32_t done = widest_vector_isa() == vector_isa::avx2
                             ? simple_avx2(period, divisor, source, output, start, end)
                             : simple_sse2(period, divisor, source, output, start, end);
    simple_samples(period, divisor, source, output, done, end);
}
#endif

} // namespace

void calculate_simple(int32_t period, double* output, bool stop, int32_t total, int32_t calculated,
                      int32_t begin, const double* source) {
    int32_t start = calculated - 1;
    if (calculated == 0) {
        seed_with_window_mean(period, output, begin, source);
        start = begin + period;
    }
    // Tested after seeding, so a set stop still leaves the zeros and the seed written.
    if (stop || start >= total) return;
    const double divisor = static_cast<double>(period);
#if defined(__x86_64__) || defined(__i386__)
    if (total - start >= 8)
        return simple_samples_vector(period, divisor, source, output, start, total);
#endif
    simple_samples(period, divisor, source, output, start, total);
}
