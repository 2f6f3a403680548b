// Many indicators at once in one terminal: 16 threads, each building its own lines of every
// method (a first calculation, then continuations bar by bar) from one shared read-only
// source, many times over; every line equal to the one computed on a single thread.
#include "support.h"

#include <atomic>
#include <thread>

namespace {

constexpr int32_t methods[] = {exponential, linear_weighted, smoothed, simple};
constexpr int32_t periods[] = {3, 14, 50};

// A line as a host builds it: the first 200 bars, then continuations of up to 7 new bars.
std::vector<double> bar_by_bar(int32_t method, int32_t period, const std::vector<double>& source) {
    const int32_t bars = static_cast<int32_t>(source.size());
    std::vector<double> output(source.size());
    int32_t weight_sum =
        request{.method = method, .period = period, .total = 200}(output.data(), source.data());
    for (int32_t total = 200; total < bars;) {
        const int32_t next = std::min(bars, total + 7);
        weight_sum = request{.method = method,
                             .period = period,
                             .weight_sum = weight_sum,
                             .total = next,
                             .calculated = total}(output.data(), source.data());
        total = next;
    }
    return output;
}

TEST(Concurrency, SixteenThreadsShareOneSource) {
    std::mt19937_64 rng(16);
    const std::vector<double> source = random_series(rng, 3000, true);
    std::vector<std::vector<double>> expected;
    for (int32_t method : methods)
        for (int32_t period : periods) expected.push_back(bar_by_bar(method, period, source));

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 10; ++round)
                for (size_t k = 0; k < expected.size(); ++k) {
                    // Each thread starts at another line, so that different methods overlap.
                    const size_t line = (k + t) % expected.size();
                    const int32_t method = methods[line / std::size(periods)];
                    const int32_t period = periods[line % std::size(periods)];
                    if (!same_bits(expected[line], bar_by_bar(method, period, source)))
                        ++mismatches;
                }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
