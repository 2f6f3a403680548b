// A line built the way a host builds it (a first calculation, then one continuation per
// new bar or tick) holds exactly the bits of one first calculation over the final series.
#include "support.h"

namespace {

class Incremental : public testing::TestWithParam<int32_t> {};

TEST_P(Incremental, EqualsOneFirstCalculation) {
    const int32_t method = GetParam();
    std::mt19937_64 rng(2024 + method);
    for (bool awkward : {false, true})
        for (int32_t period : {1, 2, 3, 7, 30})
            for (int32_t begin : {0, 1, 6}) {
                SCOPED_TRACE(testing::Message() << "period " << period << ", begin " << begin
                                                << (awkward ? ", awkward values" : ""));
                const int32_t total = 400;
                auto source = random_series(rng, total, awkward);
                std::uniform_int_distribution<int32_t> first_length(begin + period + 1,
                                                                    begin + period + 40);
                std::uniform_int_distribution<int32_t> new_bars(0, 4);

                std::vector<double> output(total, -1.0);
                int32_t length = first_length(rng);
                int32_t weight_sum =
                    request{.method = method, .period = period, .total = length, .begin = begin}(
                        output.data(), source.data());
                while (length < total) {
                    const int32_t calculated = length;
                    length = std::min(total, length + new_bars(rng));
                    // A tick moves the newest price before the continuation sees it.
                    source[length - 1] = std::round(source[length - 1] * 1.0001 * 1e5) / 1e5;
                    weight_sum = request{.method = method,
                                         .period = period,
                                         .weight_sum = weight_sum,
                                         .total = length,
                                         .calculated = calculated}(output.data(), source.data());
                }
                ASSERT_TRUE(same_bits(whole_line(method, period, begin, source, -1.0), output));
            }
}

// Starting the continuation on the seed sample: the exponential seed is the formula's own
// value, so nothing changes; the linear-weighted seed is summed in the other order, so at
// most the seed sample changes.
TEST(IncrementalFromTheSeed, ExponentialKeepsLinearWeightedReplacesTheSeed) {
    std::mt19937_64 rng(99);
    for (int32_t method : {exponential, linear_weighted})
        for (int32_t period : {2, 3, 7, 30})
            for (int32_t begin : {0, 1, 6}) {
                SCOPED_TRACE(testing::Message() << method_name(method) << ", period " << period
                                                << ", begin " << begin);
                const int32_t total = 200, seed = begin + period - 1;
                const auto source = random_series(rng, total, true);
                std::vector<double> output(total, -1.0);
                const int32_t weight_sum =
                    request{.method = method, .period = period, .total = seed + 1, .begin = begin}(
                        output.data(), source.data());
                request{.method = method,
                        .period = period,
                        .weight_sum = weight_sum,
                        .total = total,
                        .calculated = seed + 1}(output.data(), source.data());
                auto whole = whole_line(method, period, begin, source, -1.0);
                if (method == linear_weighted) whole[seed] = output[seed];
                ASSERT_TRUE(same_bits(whole, output));
            }
}

INSTANTIATE_TEST_SUITE_P(Methods, Incremental,
                         testing::Values(exponential, linear_weighted, smoothed, simple),
                         [](const auto& info) { return method_name(info.param); });

} // namespace
