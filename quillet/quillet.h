/* Quillet: one moving-average line over a caller-owned series, computed
   incrementally. The caller keeps every piece of state between calls. */
#ifndef QUILLET_H
#define QUILLET_H

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define QUILLET_CALL __stdcall /* callee removes its 36 bytes of arguments */
#else
#define QUILLET_CALL
#endif

/* On Windows a module-definition file names the export. */
#if defined(QUILLET_BUILDING) && !defined(_WIN32)
#define QUILLET_API __attribute__((visibility("default")))
#else
#define QUILLET_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Averaging method codes. Any other value computes nothing. */
enum average_method { exponential = 0, linear_weighted = 1, smoothed = 2, simple = 3 };

/* Computes the line of `method` into output[0, total).
   calculated == 0: first calculation, seeded from the window source[begin, begin + period).
   calculated != 0: continuation; recomputes output[calculated - 1] and every later sample.
   stop: only its lowest byte counts; when set, no sample after the seed is computed.
   weight_sum: the linear-weighted method's weight sum; a first calculation of that method
   sets it, every continuation of it needs it back. Returns the weight sum after the call.
   A call whose arguments would reach outside either array computes nothing and returns
   weight_sum as passed. */
QUILLET_API int32_t QUILLET_CALL indicator(int32_t method, int32_t period, double* output,
                                           int32_t stop, int32_t weight_sum, int32_t total,
                                           int32_t calculated, int32_t begin, const double* source);

#ifdef __cplusplus
}
#endif

#endif
