/*
 * Gives an average its first sample: with begin 2 and period 3, entries 0 to 3 become zero and
 * entry 4 the mean.
 */
#include "quillet/methods.h"

void seed_with_window_mean(int32_t period, double* output, int32_t begin, const double* source) {
    const int32_t seed = begin + period - 1;
    for (int32_t i = 0; i < seed; ++i) output[i] = 0.0;
    double sum = 0.0;
    for (int32_t j = begin; j <= seed; ++j) sum = sum + source[j];
    output[seed] = sum / static_cast<double>(period);
}
