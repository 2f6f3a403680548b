#include "quillet/methods.h"

// output[i] = (period * source[i] + (period - 1) * source[i - 1] + ... + 1 * source[i - period +
// 1])
//             / weight_sum, summed newest first; the seed sums its window oldest first.
// A first calculation sets weight_sum to period * (period + 1) / 2; a continuation divides by
// the weight_sum it is given.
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
    if (stop) return;
    const double divisor = static_cast<double>(weight_sum);
    for (int32_t i = start; i < total; ++i) {
        double sum = 0.0;
        for (int32_t m = 0; m < period; ++m)
            sum = sum + static_cast<double>(period - m) * source[i - m];
        output[i] = sum / divisor;
    }
}
