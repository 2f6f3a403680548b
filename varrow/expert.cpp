#include "varrow/varrow.h"

// Ordered comparisons: any NaN makes both conditions false.
extern "C" int32_t VARROW_CALL expert(int32_t rank_a, int32_t rank_b, double first_a,
                                      double first_b, double second_a, double second_b) {
    if (second_a > second_b && first_a <= first_b) return rank_b >= rank_a ? 1 : 0;
    if (second_a < second_b && first_a >= first_b) return rank_b < rank_a ? 1 : 0;
    return -1;
}
