// Samples per second of each method through the export, next to the plain loop of its
// formula on the same inputs in the same run; the per-tick continuation; and expert.
// The table at the end gives each ratio (plain time / library time: above 1 is faster).
#include "quillet/quillet.h"
#include "reference.h"
#include "varrow/varrow.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int32_t series_length = 1'000'000;

// Not inlined, and not specialised for constant arguments either (gcc clones functions
// for those; clang 14 does not).
#if defined(__clang__)
#define PLAIN_CALL [[gnu::noinline]]
#else
#define PLAIN_CALL [[gnu::noipa]]
#endif

// Builds the shared input once, on the first call, as a random walk from a fixed seed, so both
// sides of a pair read the same samples. main reaches it through same_lines before any benchmark
// runs, which keeps the building cost out of the timings.
const std::vector<double>& prices() {
    static const std::vector<double> series = [] {
        std::mt19937_64 rng(42);
        std::normal_distribution<double> step(0.0, 0.004);
        std::vector<double> s(series_length);
        double price = 1.12345;
        for (auto& x : s) {
            price *= 1.0 + step(rng);
            // Rounding to five decimals applies to the stored sample, so 1.123456 is stored as
            // 1.12346, while the walk itself goes on from the unrounded price.
            x = std::round(price * 1e5) / 1e5;
        }
        return s;
    }();
    return series;
}

struct method_info {
    int32_t code;
    const char* name;
};
const method_info methods[] = {
    {exponential, "ema"}, {linear_weighted, "lwma"}, {smoothed, "smma"}, {simple, "sma"}};
const int32_t periods[] = {5, 14, 50, 200};

// The plain loop "in an ordinary function call", for the per-tick comparison.
PLAIN_CALL int32_t plain_call(int32_t method, int32_t period, double* output, int32_t weight_sum,
                              int32_t total, int32_t calculated, const double* source) {
    return reference::line(method, period, output, 0, weight_sum, total, calculated, 0, source);
}

void first_calculation(benchmark::State& state, int32_t method, int32_t period, bool library) {
    const auto& source = prices();
    std::vector<double> output(source.size());
    for (auto _ : state) {
        const int32_t ws = library ? indicator(method, period, output.data(), 0, 0, series_length,
                                               0, 0, source.data())
                                   : reference::line(method, period, output.data(), 0, 0,
                                                     series_length, 0, 0, source.data());
        // Nothing else reads the output, so these two calls make the compiler treat the result and
        // the stored samples as used; without them it could drop work it can see through.
        benchmark::DoNotOptimize(ws);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * series_length);
}

// A long line gains one bar: the continuation recomputes the last sample and adds the new.
void tick(benchmark::State& state, int32_t method, int32_t period, bool library) {
    const auto& source = prices();
    std::vector<double> output(source.size());
    // Both sides start from the library's own first calculation of 999,999 samples. Its weight sum
    // has to be passed on: indicator refuses a linear-weighted continuation whose sum is 0 and
    // would then compute nothing.
    const int32_t ws =
        indicator(method, period, output.data(), 0, 0, series_length - 1, 0, 0, source.data());
    // The calculated argument does not advance, so each iteration rewrites the same two samples,
    // at indices 999,998 and 999,999, and the samples before them stay as they were.
    for (auto _ : state) {
        const int32_t r = library ? indicator(method, period, output.data(), 0, ws, series_length,
                                              series_length - 1, 0, source.data())
                                  : plain_call(method, period, output.data(), ws, series_length,
                                               series_length - 1, source.data());
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// The first pair is the earlier one: an upward cross needs fa <= fb and then sa > sb. With ranks 0
// and 1 an upward cross gives 1 and a downward one 0, while equal second values or no change of
// side give -1.
PLAIN_CALL int32_t plain_expert(int32_t ra, int32_t rb, double fa, double fb, double sa,
                                double sb) {
    if (sa > sb && fa <= fb) return rb >= ra ? 1 : 0;
    if (sa < sb && fa >= fb) return rb < ra ? 1 : 0;
    return -1;
}

void crossover(benchmark::State& state, bool library) {
    const auto& p = prices();
    int32_t sum = 0;
    size_t i = 1;
    for (auto _ : state) {
        // Swapping two neighbouring prices between the pairs makes a cross out of a price move: a
        // rise from 1.10 to 1.11 passes (1.10, 1.11, 1.11, 1.10) and is an upward cross, a fall is
        // a downward one, and equal prices give none.
        sum += library ? expert(0, 1, p[i - 1], p[i], p[i], p[i - 1])
                       : plain_expert(0, 1, p[i - 1], p[i], p[i], p[i - 1]);
        // Wraps to 1, not 0, because p[i - 1] is read.
        if (++i == p.size()) i = 1;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

// Console output as usual, then one table pairing each library figure with its plain loop.
class ratio_reporter : public benchmark::ConsoleReporter {
  public:
    // With repetitions the median stands for a case, otherwise its one run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions, the single runs have a repetition count above 1 and are passed
            // over, which leaves the entry to the median. The lookup below needs items_per_second,
            // which the three benchmark functions provide through SetItemsProcessed.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                rate_[run.run_name.function_name] = run.counters.at("items_per_second");
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n| case | library, samples/s | plain loop, samples/s | ratio |\n"
                    "|---|---:|---:|---:|\n");
        for (const auto& [name, rate] : rate_) {
            // The name "first/ema/14/library" is cut to "first/ema/14" and paired with
            // "first/ema/14/plain". Plain entries are skipped here, and so is a library entry
            // whose partner did not run, for example under a filter.
            const size_t at = name.rfind("/library");
            if (at == std::string::npos) continue;
            const auto plain = rate_.find(name.substr(0, at) + "/plain");
            if (plain == rate_.end()) continue;
            std::printf("| %s | %.3g | %.3g | %.2f |\n", name.substr(0, at).c_str(), rate,
                        plain->second, rate / plain->second);
        }
    }

  private:
    std::map<std::string, double> rate_;
};

// The figures mean nothing unless both sides compute the same bits.
bool same_lines() {
    const auto& source = prices();
    for (const auto& m : methods)
        for (int32_t period : periods) {
            std::vector<double> a(source.size()), b(source.size());
            indicator(m.code, period, a.data(), 0, 0, series_length, 0, 0, source.data());
            reference::line(m.code, period, b.data(), 0, 0, series_length, 0, 0, source.data());
            // Compares bytes, not values: 0.0 against -0.0 counts as a difference, and NaNs with
            // equal bits count as equal. Both buffers start zeroed, so samples that neither side
            // writes match.
            if (std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) != 0) {
                std::fprintf(stderr, "%s period %d: the library and the plain loop differ\n",
                             m.name, period);
                return false;
            }
        }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // A mismatch ends the program with status 1 before anything is timed.
    if (!same_lines()) return 1;
    for (const auto& m : methods)
        for (int32_t period : periods)
            for (bool library : {true, false}) {
                const std::string name = std::string("first/") + m.name + "/" +
                                         std::to_string(period) + (library ? "/library" : "/plain");
                benchmark::RegisterBenchmark(name.c_str(), first_calculation, m.code, period,
                                             library)
                    ->Unit(benchmark::kMillisecond);
            }
    for (const auto& m : methods)
        for (bool library : {true, false}) {
            const std::string name =
                std::string("tick/") + m.name + "/14" + (library ? "/library" : "/plain");
            benchmark::RegisterBenchmark(name.c_str(), tick, m.code, 14, library);
        }
    benchmark::RegisterBenchmark("expert/library", crossover, true);
    benchmark::RegisterBenchmark("expert/plain", crossover, false);

    benchmark::Initialize(&argc, argv);
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
