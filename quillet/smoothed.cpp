#include "quillet/methods.h"

// output[i] = (output[i - 1] * (period - 1) + source[i]) / period, seeded like the simple
// average. The previous sample stays in a register: the chain of samples is the only cost.
void calculate_smoothed(int32_t period, double* output, bool stop, int32_t total,
                        int32_t calculated, int32_t begin, const double* source) {
    int32_t start = calculated - 1;
    if (calculated == 0) {
        seed_with_window_mean(period, output, begin, source);
        start = begin + period;
    }
    if (stop || start >= total) return;
    const double older = static_cast<double>(period - 1);
    const double divisor = static_cast<double>(period);
    double previous = output[start - 1];
    for (int32_t i = start; i < total; ++i)
        output[i] = previous = (previous * older + source[i]) / divisor;
}
