// Vector kernels of the main loops. Each lane of a vector computes one output sample with
// exactly the operations, in exactly the order, of the plain loop in the method's file, so
// the bits are the same. Each kernel covers [start, end) in whole vector blocks only and
// returns the first index it did not compute; the caller finishes the rest.
#ifndef QUILLET_VECTOR_KERNELS_H
#define QUILLET_VECTOR_KERNELS_H

#include <stdint.h>

#if defined(__x86_64__) || defined(__i386__)

// output[i] = sum over m = 0 .. period - 1 of (period - m) * source[i - m], newest first,
// divided by `divisor`.
int32_t linear_weighted_sse2(int32_t period, double divisor, const double* source, double* output,
                             int32_t start, int32_t end);
int32_t linear_weighted_avx2(int32_t period, double divisor, const double* source, double* output,
                             int32_t start, int32_t end);

// output[i] = (source[i] - source[i - period]) / divisor + output[i - 1], from the output
// entry before start.
int32_t simple_sse2(int32_t period, double divisor, const double* source, double* output,
                    int32_t start, int32_t end);
int32_t simple_avx2(int32_t period, double divisor, const double* source, double* output,
                    int32_t start, int32_t end);

#endif

#endif
