// The export: method dispatch, the stop flag, the weight sum passed through, and calls
// that would reach outside the caller's arrays.
#include "support.h"

namespace {

// Most tests below loop over this list, so one expectation has to hold for all four methods.
const int32_t method_codes[] = {exponential, linear_weighted, smoothed, simple};

TEST(Dispatch, UnknownCodesTouchNothing) {
    // A single read or write of either array would fault, so reaching the return value already
    // shows that neither was touched.
    inaccessible_memory output, source;
    // Code 4 is the first past the valid range 0 to 3. 256 has a lowest byte of 0, so a dispatch
    // that looked only at that byte would take it for a valid code.
    for (int32_t method : {4, 255, 256, -1, lowest, highest})
        for (int32_t weight_sum : {0, 6, -3, lowest})
            for (int32_t calculated : {0, 5}) {
                const request call{.method = method,
                                   .period = 3,
                                   .weight_sum = weight_sum,
                                   .total = 10,
                                   .calculated = calculated};
                EXPECT_EQ(call(output.data(), source.data()), weight_sum);
            }
}

// Linear-weighted is left out because its first calculation replaces the weight sum. For the other
// three the value is only carried, so even 0 and the 32-bit limits must come back as passed.
TEST(Dispatch, WeightSumPassesThroughUnchanged) {
    const std::vector<double> source = {1, 2, 3, 4, 5, 6};
    for (int32_t method : {exponential, smoothed, simple})
        for (int32_t weight_sum : {0, 6, -5, lowest, highest})
            for (int32_t calculated : {0, 5, 7}) {
                SCOPED_TRACE(method_name(method) + " " + std::to_string(weight_sum));
                std::vector<double> output(6);
                EXPECT_EQ((request{.method = method,
                                   .period = 2,
                                   .weight_sum = weight_sum,
                                   .total = 6,
                                   .calculated = calculated})(output.data(), source.data()),
                          weight_sum);
            }
}

// Code 1 works on the call's own copy of weight_sum: a first calculation sets it, a
// continuation hands back what it was given.
TEST(Dispatch, LinearWeightedReturnsItsWeightSum) {
    const std::vector<double> source = {1, 2, 3, 4, 5, 6};
    for (int32_t passed : {0, 6, -5, lowest, highest}) {
        SCOPED_TRACE(passed);
        std::vector<double> output(6);
        request first{.method = linear_weighted, .period = 3, .weight_sum = passed, .total = 6};
        // The weights 1 + 2 + 3 give 6, whatever value was passed in.
        EXPECT_EQ(first(output.data(), source.data()), 6);
        if (passed == 0) continue; // a continuation cannot divide by 0: see the guarded calls
        request continuation = first;
        // The continuation still carries `passed` and not the 6 just returned, so a sum recomputed
        // from the period would show in the result.
        continuation.calculated = 6;
        EXPECT_EQ(continuation(output.data(), source.data()), passed);
    }
}

// Only the lowest byte of `stop` counts. Set: a first calculation still seeds and writes
// nothing past the seed sample; a continuation writes nothing.
TEST(Dispatch, StopFlagLowestByte) {
    const std::vector<double> source = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
    const int32_t period = 3, begin = 2, total = 10;
    // Values whose lowest byte is zero count as not set, however large they are: 256 is 0x100 and
    // `lowest` is 0x80000000. 0x101 and -1 have nonzero lowest bytes and count as set.
    const struct {
        int32_t stop;
        bool set;
    } flags[] = {{0, false}, {256, false}, {0x7fffff00, false}, {lowest, false},
                 {1, true},  {255, true},  {0x101, true},       {-1, true}};
    for (int32_t method : method_codes)
        for (auto flag : flags) {
            SCOPED_TRACE(method_name(method) + " stop " + std::to_string(flag.stop));
            const auto whole = whole_line(method, period, begin, source, left);
            auto seeded_only = whole;
            // The seed sample sits at begin + period - 1 = 4, so with the flag set indices 5 to 9
            // must keep the fill value, while the entries up to the seed are the same as without
            // it.
            for (int32_t i = begin + period; i < total; ++i) seeded_only[i] = left;

            guarded_array output(total, left);
            const request first{.method = method,
                                .period = period,
                                .stop = flag.stop,
                                .total = total,
                                .begin = begin};
            first(output.data(), source.data());
            EXPECT_TRUE(same_bits(flag.set ? seeded_only : whole, output.values()));

            auto stale = whole;
            // A continuation with calculated equal to total recomputes only index 9. The planted
            // 1e9 must therefore be replaced when the flag is clear and survive when it is set.
            stale[total - 1] = 1e9;
            guarded_array continued(stale);
            request continuation = first;
            continuation.calculated = total;
            // Linear-weighted divides by this, so it must be the true sum for the period, 3 * 4 /
            // 2 = 6, to match the whole line. The other methods only pass it through.
            continuation.weight_sum = period * (period + 1) / 2;
            continuation(continued.data(), source.data());
            EXPECT_TRUE(same_bits(flag.set ? stale : whole, continued.values()));
            EXPECT_TRUE(output.guards_intact() && continued.guards_intact());
        }
}

// A call that would reach outside [0, total) of either array, or could not compute its
// line, computes nothing, touches neither array (they fault on any access) and returns
// weight_sum as passed.
TEST(Dispatch, CallsOutsideTheGuaranteesComputeNothing) {
    // The default weight sum is nonzero, so a linear-weighted continuation is not refused merely
    // for dividing by 0. It also differs from what a first calculation would return, such as 6 for
    // period 3, so a call that computed anyway would show.
    struct guarded_call {
        const char* name;
        int32_t period, total, calculated, begin;
        bool null_output = false, null_source = false;
        int32_t weight_sum = 4242;
    };
    // Outside the arrays whatever the method.
    const guarded_call any_method[] = {
        {"period 0", 0, 10, 0, 0},
        {"period -1", -1, 10, 0, 0},
        {"most negative period", lowest, 10, 0, 0},
        {"period 0, continuation", 0, 10, 5, 0},
        {"begin -1", 3, 10, 0, -1},
        {"most negative begin", 3, 10, 0, lowest},
        {"seed window past total", 3, 10, 0, 8},
        {"begin + period overflows 32 bits", 3, 10, 0, highest},
        {"period past total", 11, 10, 0, 0},
        {"largest period and begin", highest, highest, 0, highest},
        {"negative total", 3, -1, 0, 0},
        {"zero total", 1, 0, 0, 0},
        {"continuation at 1", 3, 10, 1, 0},
        {"negative continuation", 3, 10, -1, 0},
        {"most negative continuation", 3, 10, lowest, 0},
        {"null output", 3, 10, 0, 0, true, false},
        {"null source", 3, 10, 0, 0, false, true},
        {"null arrays, continuation", 3, 10, 5, 0, true, true},
    };
    // Below each method's lowest continuation, and the linear-weighted limits.
    const std::pair<int32_t, guarded_call> per_method[] = {
        {linear_weighted, {"continuation reading before index 0", 4, 10, 3, 0}},
        {linear_weighted,
         {"continuation reading before index 0, longest period", 65535, 70000, 65534, 0}},
        {linear_weighted, {"period past 65535", 65536, 70000, 0, 0}},
        {linear_weighted, {"period past 65535, continuation", 65536, 70000, 69000, 0}},
        {linear_weighted, {"weight sum 0 on a continuation", 3, 10, 5, 0, false, false, 0}},
        {simple, {"continuation reading before index 0", 3, 10, 3, 0}},
        {simple, {"continuation, period at the 32-bit limit", highest, highest, highest, 0}},
    };
    // The method-specific cases depend on how far back each method reads. Linear-weighted with
    // period 4 and calculated 3 would start at index 2 and read source[-1]; simple with period 3
    // and calculated 3 would also start at index 2 and read source[-1].
    std::vector<std::pair<int32_t, guarded_call>> cases(std::begin(per_method),
                                                        std::end(per_method));
    for (int32_t method : method_codes)
        for (const auto& c : any_method) cases.emplace_back(method, c);

    inaccessible_memory output, source;
    for (const auto& [method, c] : cases)
        for (int32_t stop : {0, 1}) {
            SCOPED_TRACE(method_name(method) + ": " + c.name + (stop ? ", stop set" : ""));
            const request call{.method = method,
                               .period = c.period,
                               .stop = stop,
                               .weight_sum = c.weight_sum,
                               .total = c.total,
                               .calculated = c.calculated,
                               .begin = c.begin};
            EXPECT_EQ(call(c.null_output ? nullptr : output.data(),
                           c.null_source ? nullptr : source.data()),
                      c.weight_sum);
        }
}

// Calls on the edge of the guarantees stay inside the arrays: the guard zones are
// untouched, and no guard value (a NaN) is read into the line.
TEST(Dispatch, CallsOnTheBoundsStayInside) {
    struct edge_call {
        const char* name;
        int32_t method, period, calculated, begin;
    };
    const int32_t total = 12;
    // A continuation starts at calculated - 1. Exponential and smoothed need output[0], so 2 is
    // their minimum. With period 4, linear-weighted starting at 3 and simple starting at 4 both
    // reach back exactly to source[0].
    std::vector<edge_call> cases = {
        {"lowest continuation", exponential, 4, 2, 0},
        {"lowest continuation", smoothed, 4, 2, 0},
        {"lowest continuation", linear_weighted, 4, 4, 0},
        {"lowest continuation", simple, 4, 5, 0},
    };
    for (int32_t method : method_codes) {
        // Begin 8 plus period 4 is exactly 12, so the seed lands on the last element and no sample
        // follows it.
        cases.push_back({"seed window ends at total", method, 4, 0, 8});
        cases.push_back({"seed window is the whole series", method, total, 0, 0});
        // Only index 11, the last element, is recomputed.
        cases.push_back({"continuation at total", method, 4, total, 0});
    }
    std::mt19937_64 rng(7);
    // Awkward values are off here, because the last check takes a NaN in the line as a sign that a
    // guard value was read.
    const auto values = random_series(rng, total, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(method_name(c.method) + ": " + c.name);
        // The output starts at 1.0 and not at NaN, because continuations read output[i - 1] and
        // entries they don't write are checked as well.
        guarded_array source(values), output(total, 1.0);
        request{.method = c.method,
                .period = c.period,
                .weight_sum = c.period * (c.period + 1) / 2,
                .total = total,
                .calculated = c.calculated,
                .begin = c.begin}(output.data(), source.data());
        EXPECT_TRUE(source.guards_intact() && output.guards_intact());
        for (double x : output.values()) EXPECT_FALSE(std::isnan(x));
    }
}

// A continuation past total computes nothing and is no error; it touches neither array.
TEST(Dispatch, ContinuationPastTotalTouchesNothing) {
    inaccessible_memory output, source;
    for (int32_t method : method_codes)
        for (auto [total, calculated] : {std::pair{10, 11}, {10, highest}, {-5, 1}, {0, 1}}) {
            const request call{.method = method,
                               .period = 3,
                               .weight_sum = 6,
                               .total = total,
                               .calculated = calculated};
            EXPECT_EQ(call(output.data(), source.data()), 6);
            // Null arrays are accepted here too, since nothing is read or written.
            EXPECT_EQ(call(nullptr, nullptr), 6);
        }
}

// A continuation does not read `begin`.
TEST(Dispatch, ContinuationIgnoresBegin) {
    std::mt19937_64 rng(11);
    const auto source = random_series(rng, 40, true);
    for (int32_t method : method_codes) {
        SCOPED_TRACE(method_name(method));
        // A complete line gives the continuation a real previous sample to build on, at index 18
        // for calculated 20.
        const auto line = whole_line(method, 5, 0, source);
        std::vector<std::vector<double>> results;
        // -7, `lowest` and `highest` would make a first calculation invalid, so they also show
        // that a continuation does not check `begin`.
        for (int32_t begin : {0, 3, -7, lowest, highest}) {
            // Each run gets a fresh copy, so no result builds on the previous one.
            auto output = line;
            request{.method = method,
                    .period = 5,
                    .weight_sum = 15,
                    .total = 40,
                    .calculated = 20,
                    .begin = begin}(output.data(), source.data());
            results.push_back(output);
        }
        // The runs are compared with each other and not with `line`, so this checks only that
        // `begin` has no effect.
        for (const auto& r : results) EXPECT_TRUE(same_bits(results[0], r));
    }
}

} // namespace
