// The smoothed average: (output[i - 1] * (period - 1) + source[i]) / period after the
// simple average's seed.
#include "support.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(Smoothed, WorkedExamples) {
    const double n = left;
    const struct {
        const char* name;
        int32_t total, stop;
        std::vector<double> expected;
    } cases[] = {
        // The last two lie one ulp below the nearest doubles of the exact recursion.
        {"whole",
         8,
         0,
         {0, 0, 0, 0, 40, 46.666666666666664, 54.444444444444436, 62.962962962962955}},
        {"stop set", 8, 1, {0, 0, 0, 0, 40, n, n, n}},
        {"seeding only", 5, 0, {0, 0, 0, 0, 40, n, n, n}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        guarded_array output(8, left);
        EXPECT_EQ((request{.method = smoothed,
                           .period = 3,
                           .stop = c.stop,
                           .weight_sum = 77,
                           .total = c.total,
                           .begin = 2})(output.data(), tens.data()),
                  77);
        EXPECT_TRUE(same_bits(c.expected, output.values()));
        EXPECT_TRUE(output.guards_intact());
    }
}

// Continuing from the seed sample recomputes it from the zero below it.
TEST(Smoothed, ContinuationOnTheSeedSample) {
    guarded_array output(8, left);
    request{.method = smoothed, .period = 3, .total = 5, .begin = 2}(output.data(), tens.data());
    request{.method = smoothed, .period = 3, .total = 8, .calculated = 5}(output.data(),
                                                                          tens.data());
    EXPECT_TRUE(same_bits(
        {0, 0, 0, 0, 16.666666666666668, 31.111111111111114, 44.074074074074076, 56.04938271604939},
        output.values()));
}

TEST(Smoothed, PeriodOneStillAppliesTheFormula) {
    // (+0.0 + -0.0) / 1 is +0.0; (inf * 0 + 3) / 1 is NaN.
    const auto output = whole_line(smoothed, 1, 0, {-0.0, 1, -0.0, inf, 3, 4}, left);
    EXPECT_EQ(bits(output[0]), bits(0.0));
    EXPECT_EQ(output[1], 1);
    EXPECT_EQ(bits(output[2]), bits(0.0));
    EXPECT_EQ(output[3], inf);
    EXPECT_TRUE(std::isnan(output[4]) && std::isnan(output[5]));
}

} // namespace
