// The plain definition of each method, written straight from its formula: one sample at a
// time, every term from the arrays. The library must give exactly these bits on every path.
// For calls within the caller's guarantees only.
#ifndef QUILLET_TESTS_REFERENCE_H
#define QUILLET_TESTS_REFERENCE_H

#include "quillet/quillet.h"

#include <cstdint>

namespace reference {

// Shared start of the smoothed and simple lines. The callers go on at begin + period, the sample
// after the seed.
inline void clear_and_mean_seed(int32_t period, double* output, int32_t begin,
                                const double* source) {
    for (int32_t i = 0; i < begin + period - 1; ++i) output[i] = 0.0;
    double s = 0.0;
    // Summing oldest first is part of the definition, since another order can round to different
    // bits.
    for (int32_t j = begin; j < begin + period; ++j) s = s + source[j];
    output[begin + period - 1] = s / period;
}

inline void exponential_line(int32_t period, double* output, bool stop, int32_t total,
                             int32_t calculated, int32_t begin, const double* source) {
    // For period 3 both factors are 0.5.
    const double f = 2.0 / (period + 1.0), c = 1.0 - f;
    int32_t start = calculated - 1;
    if (calculated == 0) {
        // Entries below begin are left as they were, unlike in the other three methods, which
        // clear them.
        output[begin] = source[begin];
        for (int32_t i = begin + 1; i < begin + period; ++i)
            output[i] = source[i] * f + output[i - 1] * c;
        start = begin + period;
    }
    // Reads output[i - 1], so a continuation needs calculated of at least 2.
    for (int32_t i = start; i < total && !stop; ++i) output[i] = source[i] * f + output[i - 1] * c;
}

// `weight_sum` is a reference: a first calculation replaces it, while a continuation divides by it
// as given, so it must not be 0 there.
inline void linear_weighted_line(int32_t period, double* output, bool stop, int32_t& weight_sum,
                                 int32_t total, int32_t calculated, int32_t begin,
                                 const double* source) {
    // Starting at calculated - 1 recomputes the newest sample already written, whose price may
    // have moved since.
    int32_t start = calculated - 1;
    if (calculated == 0) {
        for (int32_t i = 0; i < begin + period; ++i) output[i] = 0.0;
        weight_sum = 0;
        double s = 0.0;
        for (int32_t k = begin; k < begin + period; ++k) {
            // Weights rise from 1 at the oldest sample; period 3 ends at 6.
            weight_sum += k - begin + 1;
            s = s + (k - begin + 1) * source[k];
        }
        output[begin + period - 1] = s / weight_sum;
        start = begin + period;
    }
    for (int32_t i = start; i < total && !stop; ++i) {
        double s = 0.0;
        // Here the newest sample comes first, with weight `period`. This is the reverse of the
        // seed's order, so the same window may round differently.
        for (int32_t m = 0; m < period; ++m) s = s + (period - m) * source[i - m];
        output[i] = s / weight_sum;
    }
}

inline void smoothed_line(int32_t period, double* output, bool stop, int32_t total,
                          int32_t calculated, int32_t begin, const double* source) {
    int32_t start = calculated - 1;
    if (calculated == 0) {
        clear_and_mean_seed(period, output, begin, source);
        start = begin + period;
    }
    // With period 3, a previous value of 2 and a source of 5 give (2 * 2 + 5) / 3 = 3.
    for (int32_t i = start; i < total && !stop; ++i)
        output[i] = (output[i - 1] * (period - 1) + source[i]) / period;
}

inline void simple_line(int32_t period, double* output, bool stop, int32_t total,
                        int32_t calculated, int32_t begin, const double* source) {
    int32_t start = calculated - 1;
    if (calculated == 0) {
        clear_and_mean_seed(period, output, begin, source);
        start = begin + period;
    }
    // Reads source[i - period], so a continuation needs calculated of at least period + 1. With
    // period 2 and source 1, 2, 3, the seed 1.5 becomes (3 - 1) / 2 + 1.5 = 2.5.
    for (int32_t i = start; i < total && !stop; ++i)
        output[i] = (source[i] - source[i - period]) / period + output[i - 1];
}

// `indicator` for a call within the guarantees: the result is the weight sum after the call.
inline int32_t line(int32_t method, int32_t period, double* output, int32_t stop,
                    int32_t weight_sum, int32_t total, int32_t calculated, int32_t begin,
                    const double* source) {
    // Only the lowest byte counts, so 256 does not stop the line.
    const bool stopped = (stop & 0xff) != 0;
    switch (method) {
    case exponential:
        exponential_line(period, output, stopped, total, calculated, begin, source);
        break;
    case linear_weighted:
        // Updates this function's own copy of `weight_sum`, which is how a new sum reaches the
        // return value.
        linear_weighted_line(period, output, stopped, weight_sum, total, calculated, begin, source);
        break;
    case smoothed:
        smoothed_line(period, output, stopped, total, calculated, begin, source);
        break;
    case simple:
        simple_line(period, output, stopped, total, calculated, begin, source);
        break;
    default:
        break;
    }
    return weight_sum;
}

} // namespace reference

#endif
