// The exponential average: source[i] * factor + output[i - 1] * complement, starting from
// the source sample at begin.
#include "support.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// With period 3 the factor is 2 / 4 = 0.5, so from 30 at begin the next samples are 40 * 0.5 + 30
// * 0.5 = 35 and 50 * 0.5 + 35 * 0.5 = 42.5. Entries expected as n must keep their fill. A set
// stop still computes the first window, indices 2 to 4, just as a total of 5 does.
TEST(Exponential, WorkedExamples) {
    const double n = left;
    const struct {
        const char* name;
        int32_t total, stop;
        std::vector<double> expected;
    } cases[] = {
        {"whole", 8, 0, {n, n, 30, 35, 42.5, 51.25, 60.625, 70.3125}},
        {"stop set", 8, 1, {n, n, 30, 35, 42.5, n, n, n}},
        {"seeding only", 5, 0, {n, n, 30, 35, 42.5, n, n, n}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        guarded_array output(8, left);
        // This method has no use for weight_sum, so -9 must come back as passed.
        EXPECT_EQ((request{.method = exponential,
                           .period = 3,
                           .stop = c.stop,
                           .weight_sum = -9,
                           .total = c.total,
                           .begin = 2})(output.data(), tens.data()),
                  -9);
        EXPECT_TRUE(same_bits(c.expected, output.values()));
        EXPECT_TRUE(output.guards_intact());
    }
}

// Recomputation starts at index 4 from the stored 200, not from a value rebuilt from the source:
// 50 * 0.5 + 200 * 0.5 = 125. The old 300 to 600 are overwritten.
TEST(Exponential, ContinuationReadsTheCallersOutput) {
    guarded_array output(std::vector<double>{0, 0, 100, 200, 300, 400, 500, 600});
    request{.method = exponential, .period = 3, .total = 8, .calculated = 5}(output.data(),
                                                                             tens.data());
    EXPECT_TRUE(same_bits({0, 0, 100, 200, 125, 92.5, 81.25, 80.625}, output.values()));
}

// The factor 2 / (period + 1) is rounded, and the complement is formed from it.
TEST(Exponential, FactorAndComplementAreRoundedAsFormed) {
    // A source of {1, 0} makes output[1] the complement itself, exposing its rounding.
    const struct {
        int32_t period;
        std::vector<double> source;
        double expected;
    } cases[] = {
        {5, {4, 1}, 3.0000000000000004},  // every rearranged form gives 3
        {2, {1, 0}, 0.33333333333333337}, // the complement, one ulp above 1/3
        {10, {1, 0}, 0.8181818181818181}, // 1 - 0.18181818181818182
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        auto source = c.source;
        // Pads with zeros to a full first window; output[1] depends on the first two values alone.
        source.resize(c.period);
        const auto output = whole_line(exponential, c.period, 0, source);
        EXPECT_EQ(bits(output[1]), bits(c.expected));
    }
}

TEST(Exponential, PeriodOneStillAppliesTheFormula) {
    // factor 1, complement 0: -0.0 kept at begin, then -0.0 * 1 + 1 * 0 = +0.0, and
    // 3 * 1 + inf * 0 is NaN.
    const auto output = whole_line(exponential, 1, 0, {-0.0, 1, -0.0, inf, 3, 4}, left);
    EXPECT_EQ(bits(output[0]), bits(-0.0));
    EXPECT_EQ(output[1], 1);
    // Compared by bits because == treats -0.0 and +0.0 as equal; merely copying the source would
    // leave -0.0 here.
    EXPECT_EQ(bits(output[2]), bits(0.0));
    EXPECT_EQ(output[3], inf);
    EXPECT_TRUE(std::isnan(output[4]) && std::isnan(output[5]));
}

} // namespace
