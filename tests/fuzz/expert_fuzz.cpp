// libFuzzer target: `expert` on any two ranks and four values, against the decision stated
// from the lead line's side: it crossed to above the other line, to below it, or neither.
#include "varrow/varrow.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t block[40] = {};
    std::memcpy(block, data, size < sizeof block ? size : sizeof block);
    int32_t rank_a, rank_b;
    double v[4];
    std::memcpy(&rank_a, block, 4);
    std::memcpy(&rank_b, block + 4, 4);
    std::memcpy(v, block + 8, 32);
    const double first_a = v[0], first_b = v[1], second_a = v[2], second_b = v[3];

    const int32_t result = expert(rank_a, rank_b, first_a, first_b, second_a, second_b);

    // The lead line is A on a tie or when A ranks lower.
    const bool a_leads = rank_a <= rank_b;
    const double lead_first = a_leads ? first_a : first_b,
                 other_first = a_leads ? first_b : first_a;
    const double lead_second = a_leads ? second_a : second_b,
                 other_second = a_leads ? second_b : second_a;
    int32_t expected = -1;
    if (lead_second > other_second && lead_first <= other_first) expected = 1;
    if (lead_second < other_second && lead_first >= other_first) expected = 0;
    const bool any_nan =
        first_a != first_a || first_b != first_b || second_a != second_a || second_b != second_b;
    if (result != expected || (any_nan && result != -1)) {
        std::fprintf(stderr, "finding: expert(%d, %d, %a, %a, %a, %a) = %d, expected %d\n", rank_a,
                     rank_b, first_a, first_b, second_a, second_b, result, expected);
        std::abort();
    }
    return 0;
}
