#include "quillet/methods.h"

// output[i] = source[i] * factor + output[i - 1] * complement, with factor = 2 / (period + 1)
// and complement = 1 - factor from the rounded factor. The line starts at source[begin].
// The previous sample stays in a register: the chain of samples is the only cost.
void calculate_exponential(int32_t period, double* output, bool stop, int32_t total,
                           int32_t calculated, int32_t begin, const double* source) {
    const double factor = 2.0 / (static_cast<double>(period) + 1.0);
    const double complement = 1.0 - factor;
    int32_t start = calculated - 1;
    if (calculated == 0) {
        double previous = output[begin] = source[begin];
        start = begin + period;
        for (int32_t i = begin + 1; i < start; ++i)
            output[i] = previous = source[i] * factor + previous * complement;
    }
    if (stop || start >= total) return;
    double previous = output[start - 1];
    for (int32_t i = start; i < total; ++i)
        output[i] = previous = source[i] * factor + previous * complement;
}
