// The simple average: seed mean, then (source[i] - source[i - period]) / period + output[i - 1].
#include "support.h"

namespace {

// Entry i is 2^i, so windows at different positions have different sums and an index off by one
// shows.
const std::vector<double> powers = {1, 2, 4, 8, 16, 32, 64, 128};

struct worked_case {
    const char* name;
    int32_t total;
    int32_t stop;
    // All eight output entries, including those from total on, which must keep the caller's value.
    std::vector<double> expected;
};

// Begin 2 and period 3 put the seed at index 2 + 3 - 1 = 4: (4 + 8 + 16) / 3 = 28 / 3, with zeros
// below. Index 5 then gives (32 - 4) / 3 + 28 / 3 = 56 / 3, unless stop is set.
TEST(Simple, WorkedExamples) {
    const double n = left;
    const worked_case cases[] = {
        {"whole", 8, 0, {0, 0, 0, 0, 28.0 / 3, 56.0 / 3, 112.0 / 3, 224.0 / 3}},
        {"stop set", 8, 1, {0, 0, 0, 0, 28.0 / 3, n, n, n}},
        {"seeding only", 5, 0, {0, 0, 0, 0, 28.0 / 3, n, n, n}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        guarded_array output(8, left);
        const int32_t result = request{.method = simple,
                                       .period = 3,
                                       .stop = c.stop,
                                       .weight_sum = 41,
                                       .total = c.total,
                                       .begin = 2}(output.data(), powers.data());
        // The simple method hands weight_sum back unchanged.
        EXPECT_EQ(result, 41);
        EXPECT_TRUE(same_bits(c.expected, output.values()));
        EXPECT_TRUE(output.guards_intact());
    }
}

TEST(Simple, PeriodOneKeepsTheUpdateFormula) {
    // +0.0 + -0.0 is +0.0; then (0.3 - 1.1) / 1 + 1.1 is not 0.3.
    const std::vector<double> source = {-0.0, 1.1, 0.3};
    const auto output = whole_line(simple, 1, 0, source, left);
    EXPECT_EQ(bits(output[0]), bits(0.0));
    EXPECT_EQ(output[1], 1.1);
    EXPECT_EQ(output[2], 0.30000000000000004);
}

TEST(Simple, FirstCalculationReadsNothingBelowBegin) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The seed at index 4 is (1 + 3) / 2 = 2; the first update, (8 - 1) / 2 + 2 = 5.5, subtracts
    // source[3], the lowest sample in use. A NaN taken in from below would carry into the later
    // entries.
    const std::vector<double> source = {nan, nan, nan, 1, 3, 8, 16, 4};
    const auto output = whole_line(simple, 2, 3, source, left);
    EXPECT_TRUE(same_bits({0, 0, 0, 0, 2, 5.5, 12, 10}, output));
}

TEST(Simple, ContinuationOnTheSeedSampleUsesTheMainLoopFormula) {
    guarded_array output(8, left);
    // Must run first: it writes the zero at index 3 that the continuation, restarting at
    // calculated - 1 = 4, builds on.
    request first{.method = simple, .period = 3, .total = 5, .begin = 2};
    first(output.data(), powers.data());
    request{.method = simple, .period = 3, .total = 8, .calculated = 5}(output.data(),
                                                                        powers.data());
    // (16 - 2) / 3 + the zero below the seed, then the update from there.
    EXPECT_TRUE(
        same_bits({0, 0, 0, 0, 14.0 / 3, 14.0 / 3 + 28.0 / 3, (14.0 / 3 + 28.0 / 3) + 56.0 / 3,
                   ((14.0 / 3 + 28.0 / 3) + 56.0 / 3) + 112.0 / 3},
                  output.values()));
}

TEST(Simple, ContinuationAtTotalRewritesOnlyTheLastSample) {
    // The restart at 8 - 1 = 7 takes 11 from the output as its previous average and replaces only
    // the 12.
    guarded_array output(std::vector<double>{5, 6, 7, 8, 9, 10, 11, 12});
    request{.method = simple, .period = 3, .total = 8, .calculated = 8}(output.data(),
                                                                        powers.data());
    EXPECT_TRUE(same_bits({5, 6, 7, 8, 9, 10, 11, (128.0 - 16) / 3 + 11}, output.values()));
    EXPECT_TRUE(output.guards_intact());
}

} // namespace
