// The linear-weighted average: the seed summed oldest first, every later sample summed newest
// first over its whole window, divided by the weight sum the host carries between calls.
#include "support.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

const double tenth = 0.1;
const double above = std::nextafter(tenth, 1.0);
const double below = std::nextafter(tenth, 0.0);

// The seed (oldest first) and the main loop (newest first) round the same window apart.
TEST(LinearWeighted, TenthsShowTheSummationOrder) {
    const std::vector<double> source(6, tenth);
    for (int32_t passed : {0, -1, 6, 15, 999, lowest}) {
        SCOPED_TRACE(passed);
        guarded_array output(6, left);
        EXPECT_EQ(
            (request{.method = linear_weighted, .period = 3, .weight_sum = passed, .total = 6})(
                output.data(), source.data()),
            6);
        EXPECT_TRUE(same_bits({0, 0, above, below, below, below}, output.values()));
        EXPECT_TRUE(output.guards_intact());
    }
}

TEST(LinearWeighted, StopAndSeedingOnly) {
    const std::vector<double> source(6, tenth);
    for (auto [total, stop] : {std::pair{6, 1}, {3, 0}}) {
        guarded_array output(6, left);
        EXPECT_EQ((request{.method = linear_weighted, .period = 3, .stop = stop, .total = total})(
                      output.data(), source.data()),
                  6);
        EXPECT_TRUE(same_bits({0, 0, above, left, left, left}, output.values()));
    }
}

TEST(LinearWeighted, ContinuationOnTheSeedSampleReplacesIt) {
    const std::vector<double> source(6, tenth);
    guarded_array output(6, left);
    const int32_t weight_sum =
        request{.method = linear_weighted, .period = 3, .total = 3}(output.data(), source.data());
    request{.method = linear_weighted,
            .period = 3,
            .weight_sum = weight_sum,
            .total = 6,
            .calculated = 3}(output.data(), source.data());
    EXPECT_TRUE(same_bits({0, 0, below, below, below, below}, output.values()));
}

// A continuation divides by the weight sum it is handed, whatever it is, and returns it.
TEST(LinearWeighted, ContinuationDividesByThePassedWeightSum) {
    const std::vector<double> source = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int32_t passed : {6, 7, -4, 1}) {
        SCOPED_TRACE(passed);
        std::vector<double> output(8, left);
        EXPECT_EQ((request{.method = linear_weighted,
                           .period = 3,
                           .weight_sum = passed,
                           .total = 8,
                           .calculated = 7})(output.data(), source.data()),
                  passed);
        EXPECT_EQ(output[5], left);
        EXPECT_EQ(output[6], (3 * 7.0 + 2 * 6.0 + 1 * 5.0) / passed);
        EXPECT_EQ(output[7], (3 * 8.0 + 2 * 7.0 + 1 * 6.0) / passed);
    }
}

// Weight 1: each sample is its own source value, but +0.0 + -0.0 is +0.0, and an infinity
// or NaN stays in its own window.
TEST(LinearWeighted, PeriodOne) {
    const std::vector<double> source = {-0.0, 1, inf, nan, -0.0, 2};
    const auto output = whole_line(linear_weighted, 1, 0, source, left);
    EXPECT_TRUE(same_bits({0.0, 1, inf, nan, 0.0, 2}, output));
    EXPECT_EQ(bits(output[0]), bits(0.0));
    EXPECT_EQ(bits(output[4]), bits(0.0));

    // From calculated 1 every entry is rewritten, the cleared ones included.
    std::vector<double> rewritten(6, left);
    request{.method = linear_weighted, .period = 1, .weight_sum = 1, .total = 6, .calculated = 1}(
        rewritten.data(), source.data());
    EXPECT_TRUE(same_bits(output, rewritten));
}

// The seed reads source[begin, begin + period); main-loop samples read nothing below
// begin + 1, so a NaN at begin spoils only the seed.
TEST(LinearWeighted, WindowsStartAtBegin) {
    const std::vector<double> source = {nan, nan, nan, 1, 2, 3, 4, 5};
    const auto output = whole_line(linear_weighted, 3, 2, source, left);
    EXPECT_TRUE(same_bits({0, 0, 0, 0, nan, (3 * 3.0 + 2 * 2.0 + 1 * 1.0) / 6,
                           (3 * 4.0 + 2 * 3.0 + 1 * 2.0) / 6, (3 * 5.0 + 2 * 4.0 + 1 * 3.0) / 6},
                          output));
}

// 65535 is the longest period: its weight sum, 2147450880, still fits 32 bits.
TEST(LinearWeighted, LongestPeriod) {
    const int32_t period = 65535, total = period + 2;
    const std::vector<double> source(total, 2.0);
    std::vector<double> output(total, left);
    EXPECT_EQ((request{.method = linear_weighted, .period = period, .total = total})(output.data(),
                                                                                     source.data()),
              2147450880);
    EXPECT_EQ(output[period - 2], 0.0);
    EXPECT_EQ(output[period - 1], 2.0);
    EXPECT_EQ(output[total - 1], 2.0);
}

} // namespace
