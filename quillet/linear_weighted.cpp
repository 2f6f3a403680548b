#include "quillet/methods.h"
#include "quillet/vector_isa.h"
#include "quillet/vector_kernels.h"

namespace {

// output[i] = (period * source[i] + (period - 1) * source[i - 1] + ... + source[i - period + 1])
//             / divisor, summed newest first, for i in [start, end).
void linear_weighted_samples(int32_t period, double divisor, const double* source, double* output,
                             int32_t start, int32_t end) {
    for (int32_t i = start; i < end; ++i) {
        double sum = 0.0;
        for (int32_t m = 0; m < period; ++m)
            sum = sum + static_cast<double>(period - m) * source[i - m];
        output[i] = sum / divisor;
    }
}

#if defined(__x86_64__) || defined(__i386__)
// A long run: whole blocks of samples side by side, then the plain loop for the rest.
void linear_weighted_samples_vector(int32_t period, double divisor, const double* source,
                                    double* output, int32_t start, int32_t end) {
    const int32_t done = widest_vector_isa() == vector_isa::avx2
                             ? linear_weighted_avx2(period, divisor, source, output, start, end)
                             : linear_weighted_sse2(period, divisor, source, output, start, end);
    linear_weighted_samples(period, divisor, source, output, done, end);
}
#endif

} // namespace

// The seed sums its window oldest first, every later sample newest first. A first
// calculation sets weight_sum to period * (period + 1) / 2; a continuation divides by the
// weight_sum it is given.
void calculate_linear_weighted(int32_t period, double* output, bool stop, int32_t& weight_sum,
                               int32_t total, int32_t calculated, int32_t begin,
                               const double* source) {
    int32_t start = calculated - 1;
    if (calculated == 0) {
        const int32_t seed = begin + period - 1;
        for (int32_t i = 0; i < seed; ++i) output[i] = 0.0;
        weight_sum = 0;
        double sum = 0.0;
        for (int32_t k = begin; k <= seed; ++k) {
            const int32_t weight = k - begin + 1;
            weight_sum += weight;
            sum = sum + static_cast<double>(weight) * source[k];
        }
        output[seed] = sum / static_cast<double>(weight_sum);
        start = seed + 1;
    }
    if (stop || start >= total) return;
    const double divisor = static_cast<double>(weight_sum);
#if defined(__x86_64__) || defined(__i386__)
    if (total - start >= 4)
        return linear_weighted_samples_vector(period, divisor, source, output, start, total);
#endif
    linear_weighted_samples(period, divisor, source, output, start, total);
}
