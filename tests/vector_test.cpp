// Every vector path the processor can run, forced, against the plain definition: the same
// bits for every input, NaN, infinities, -0.0 and subnormals included, over every tail.
#include "quillet/vector_isa.h"
#include "quillet/vector_kernels.h"
#include "reference.h"
#include "support.h"

namespace {

#if defined(__x86_64__) || defined(__i386__)

using kernel = int32_t (*)(int32_t period, double divisor, const double* source, double* output,
                           int32_t start, int32_t end);

struct path {
    const char* name;
    kernel linear_weighted, simple;
    int32_t block; // samples in the kernel's smallest block
    bool runs_here;
};

std::vector<path> paths() {
    return {
        {"sse2", linear_weighted_sse2, simple_sse2, 2, true},
        {"avx2", linear_weighted_avx2, simple_avx2, 4, widest_vector_isa() == vector_isa::avx2}};
}

// Runs a kernel over [start, end) of an output that holds `expected` elsewhere, and checks
// the computed entries bit for bit and that it left at most a block's remainder.
void check_kernel(kernel k, int32_t block, int32_t period, double divisor,
                  const std::vector<double>& source, std::vector<double> expected, int32_t start,
                  int32_t end) {
    std::vector<double> output = expected;
    for (int32_t i = start; i < end; ++i) output[i] = -99.0;
    const int32_t done = k(period, divisor, source.data(), output.data(), start, end);
    ASSERT_GE(done, start);
    ASSERT_LE(done, end);
    ASSERT_LT(end - done, block);
    for (int32_t i = done; i < end; ++i) expected[i] = -99.0;
    ASSERT_TRUE(same_bits(expected, output)) << "start " << start << ", end " << end;
}

TEST(VectorPaths, LinearWeightedLanesMatchThePlainSum) {
    std::mt19937_64 rng(5);
    for (const auto& p : paths()) {
        if (!p.runs_here) continue;
        SCOPED_TRACE(p.name);
        for (bool awkward : {false, true})
            for (int32_t period : {1, 2, 3, 5, 14, 50, 200}) {
                SCOPED_TRACE(period);
                const auto source = random_series(rng, 700, awkward);
                for (double divisor : {period * (period + 1) / 2.0, 7.0, -3.0}) {
                    // The plain main loop: the whole window, newest first.
                    std::vector<double> expected(source.size());
                    for (size_t i = period - 1; i < source.size(); ++i) {
                        double sum = 0.0;
                        for (int32_t m = 0; m < period; ++m)
                            sum = sum + (period - m) * source[i - m];
                        expected[i] = sum / divisor;
                    }
                    for (int32_t start : {period - 1, period + 3})
                        for (int32_t length : {0, 1, 3, 4, 5, 31, 32, 33, 63, 64, 450})
                            check_kernel(p.linear_weighted, p.block, period, divisor, source,
                                         expected, start, start + length);
                }
            }
    }
}

// The chain starts from whatever the output holds before start.
TEST(VectorPaths, SimpleMatchesThePlainUpdate) {
    std::mt19937_64 rng(6);
    for (const auto& p : paths()) {
        if (!p.runs_here) continue;
        SCOPED_TRACE(p.name);
        for (int32_t period : {1, 2, 3, 14, 200}) {
            const auto source = random_series(rng, 700, true);
            auto line = random_series(rng, 700, true);
            for (int32_t start : {period, period + 1, period + 5})
                for (int32_t length : {0, 1, 3, 4, 5, 8, 9, 17, 450}) {
                    std::vector<double> expected = line;
                    reference::simple_line(period, expected.data(), false, start + length,
                                           start + 1, 0, source.data());
                    check_kernel(p.simple, 4, period, period, source, expected, start,
                                 start + length);
                }
        }
    }
}

#endif

// Through the export, on the fastest path of this processor: every method, lengths around
// the vector blocks and the simple average's 1024-sample blocks, first calculations and
// continuations.
TEST(VectorPaths, IndicatorMatchesThePlainDefinition) {
    std::mt19937_64 rng(8);
    for (int32_t method : {exponential, linear_weighted, smoothed, simple})
        for (int32_t period : {1, 3, 14, 50})
            for (int32_t total : {period, period + 1, period + 9, period + 40, 1100, 2500}) {
                SCOPED_TRACE(method_name(method) + " period " + std::to_string(period) + " total " +
                             std::to_string(total));
                const auto source = random_series(rng, total, true);
                std::vector<double> expected(total, 5.0), output(total, 5.0);
                const request first{.method = method, .period = period, .total = total};
                const int32_t ws = reference::line(method, period, expected.data(), 0, 0, total, 0,
                                                   0, source.data());
                EXPECT_EQ(first(output.data(), source.data()), ws);
                ASSERT_TRUE(same_bits(expected, output));

                const int32_t calculated = std::max(period + 1, total / 3);
                if (calculated > total) continue;
                for (int32_t i = calculated - 1; i < total; ++i) expected[i] = output[i] = -1.0;
                reference::line(method, period, expected.data(), 0, ws, total, calculated, 0,
                                source.data());
                request{.method = method,
                        .period = period,
                        .weight_sum = ws,
                        .total = total,
                        .calculated = calculated}(output.data(), source.data());
                ASSERT_TRUE(same_bits(expected, output));
            }
}

} // namespace
