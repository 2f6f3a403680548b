// The averaging routines behind `indicator`. Each one trusts its arguments: the
// dispatch has already checked that the call stays inside both arrays.
#ifndef QUILLET_METHODS_H
#define QUILLET_METHODS_H

#include <stdint.h>

// Clears output[0, begin + period - 1) to +0.0 and stores the plain mean of
// source[begin, begin + period), summed oldest first, into output[begin + period - 1].
void seed_with_window_mean(int32_t period, double* output, int32_t begin, const double* source);

void calculate_exponential(int32_t period, double* output, bool stop, int32_t total,
                           int32_t calculated, int32_t begin, const double* source);

void calculate_linear_weighted(int32_t period, double* output, bool stop, int32_t& weight_sum,
                               int32_t total, int32_t calculated, int32_t begin,
                               const double* source);

void calculate_smoothed(int32_t period, double* output, bool stop, int32_t total,
                        int32_t calculated, int32_t begin, const double* source);

void calculate_simple(int32_t period, double* output, bool stop, int32_t total, int32_t calculated,
                      int32_t begin, const double* source);

#endif
