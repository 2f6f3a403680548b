// The crossover decision: ordered comparisons, lead line by signed rank.
#include "varrow/varrow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t highest = std::numeric_limits<int32_t>::max();

struct decision {
    int32_t rank_a, rank_b;
    double first_a, first_b, second_a, second_b;
    int32_t result;
};

TEST(Expert, DecisionTable) {
    const decision cases[] = {
        // equal ranks: line A leads
        {0, 0, 1, 2, 2, 1, 1},
        {0, 0, 2, 1, 1, 2, 0},
        // line B leads
        {5, 3, 1, 1, 2, 1, 0},
        {5, 3, 2, 1, 0, 1, 1},
        // ranks compare signed
        {-1, 0, 1, 2, 2, 1, 1},
        {0, -1, 1, 2, 2, 1, 0},
        {lowest, highest, 1, 2, 2, 1, 1},
        {highest, lowest, 1, 2, 2, 1, 0},
        {lowest, highest, 2, 1, 1, 2, 0},
        {highest, lowest, 2, 1, 1, 2, 1},
        // equal at the first sample counts as either order
        {0, 0, 1, 1, 2, 1, 1},
        {0, 0, 1, 1, 0, 1, 0},
        // equal at the second sample never crosses
        {0, 0, 1, 2, 1, 1, -1},
        {0, 0, 2, 1, 1, 1, -1},
        {0, 0, 1, 1, 1, 1, -1},
        {0, 0, 1, 2, 0.0, -0.0, -1},
        {0, 0, 2, 1, -0.0, 0.0, -1},
        {3, 1, 1, 2, 0.0, -0.0, -1},
        // +0 and -0 are equal at the first sample too
        {0, 0, -0.0, 0.0, 1, 0, 1},
        {0, 0, 0.0, -0.0, -1, 0, 0},
        // order unchanged
        {0, 0, 1, 2, 1, 2, -1},
        {0, 0, 2, 1, 2, 1, -1},
        // infinities are ordinary values
        {0, 0, -inf, 0, inf, 0, 1},
        {0, 0, inf, -inf, -inf, inf, 0},
        {0, 0, inf, inf, inf, inf, -1},
        // a NaN in any position
        {0, 0, nan, 1, 2, 1, -1},
        {0, 0, 1, nan, 2, 1, -1},
        {0, 0, 1, 2, nan, 1, -1},
        {0, 0, 1, 2, 2, nan, -1},
        {0, 0, -nan, 1, 2, 1, -1},
        {7, 2, 2, 1, 1, nan, -1},
        {0, 0, nan, nan, nan, nan, -1},
        // a number of at most 1 in place of that NaN crosses
        {0, 0, 1, 1, 2, 1, 1},
        {0, 0, -inf, 1, 2, 1, 1},
        {0, 0, 1.0000000000000002, 1, 2, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank_a << ", " << c.rank_b << ", " << c.first_a << ", "
                                        << c.first_b << ", " << c.second_a << ", " << c.second_b);
        EXPECT_EQ(expert(c.rank_a, c.rank_b, c.first_a, c.first_b, c.second_a, c.second_b),
                  c.result);
    }
}

// Exchanging the lines with their ranks keeps the result when the ranks differ and swaps
// 1 and 0 when they are equal, over every combination of awkward values.
TEST(Expert, ExchangingTheLines) {
    const std::vector<double> values = {-inf, -1, -0.0, 0.0, 5e-324, 1, inf, nan};
    const std::pair<int32_t, int32_t> ranks[] = {{0, 0}, {0, 1}, {lowest, highest}, {4, -4}};
    for (auto [ra, rb] : ranks)
        for (double fa : values)
            for (double fb : values)
                for (double sa : values)
                    for (double sb : values) {
                        const int32_t direct = expert(ra, rb, fa, fb, sa, sb);
                        const int32_t exchanged = expert(rb, ra, fb, fa, sb, sa);
                        ASSERT_TRUE(direct >= -1 && direct <= 1);
                        const bool any_nan = fa != fa || fb != fb || sa != sa || sb != sb;
                        if (any_nan || sa == sb) {
                            ASSERT_EQ(direct, -1);
                        }
                        if (ra != rb || direct == -1)
                            ASSERT_EQ(exchanged, direct);
                        else
                            ASSERT_EQ(exchanged, 1 - direct);
                    }
}

} // namespace
