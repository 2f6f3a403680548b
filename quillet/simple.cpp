#include "quillet/methods.h"

// output[i] = (source[i] - source[i - period]) / period + output[i - 1]
void calculate_simple(int32_t period, double* output, bool stop, int32_t total, int32_t calculated,
                      int32_t begin, const double* source) {
    int32_t start = calculated - 1;
    if (calculated == 0) {
        seed_with_window_mean(period, output, begin, source);
        start = begin + period;
    }
    if (stop) return;
    const double divisor = static_cast<double>(period);
    for (int32_t i = start; i < total; ++i)
        output[i] = (source[i] - source[i - period]) / divisor + output[i - 1];
}
