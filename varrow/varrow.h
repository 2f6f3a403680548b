/* Varrow: did the order of two lines change between two samples, and which way. */
#ifndef VARROW_H
#define VARROW_H

#include <stdint.h>

/* The platform's default convention: on 32-bit Windows, cdecl (the caller removes the
   40 bytes of arguments). */
#if defined(_WIN32) && !defined(_WIN64)
#define VARROW_CALL __cdecl
#else
#define VARROW_CALL
#endif

/* On Windows a module-definition file names the export. */
#if defined(VARROW_BUILDING) && !defined(_WIN32)
#define VARROW_API __attribute__((visibility("default")))
#else
#define VARROW_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Seen from the lead line (line A when rank_a <= rank_b, else line B):
    1  it is strictly above the other line at the second sample and was at or below it at
       the first;
    0  it is strictly below at the second sample and was at or above it at the first;
   -1  anything else, a NaN among the values included. */
VARROW_API int32_t VARROW_CALL expert(int32_t rank_a, int32_t rank_b, double first_a,
                                      double first_b, double second_a, double second_b);

#ifdef __cplusplus
}
#endif

#endif
