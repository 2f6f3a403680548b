// Helpers shared by the tests: bit comparison, arrays with guard zones, memory that
// faults on any access, and random series with the awkward values a host can pass.
#ifndef QUILLET_TESTS_SUPPORT_H
#define QUILLET_TESTS_SUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t highest = std::numeric_limits<int32_t>::max();
constexpr double left = -7.0; // what the caller left in its output array

inline uint64_t bits(double x) {
    return std::bit_cast<uint64_t>(x);
}

// Bit identity; NaN payloads and signs are not prescribed, so any NaN matches any NaN.
inline bool same_bits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || bits(a) == bits(b);
}

inline testing::AssertionResult same_bits(const std::vector<double>& expected,
                                          const std::vector<double>& actual) {
    if (expected.size() != actual.size())
        return testing::AssertionFailure()
               << "sizes " << expected.size() << " and " << actual.size();
    for (size_t i = 0; i < expected.size(); ++i)
        if (!same_bits(expected[i], actual[i]))
            return testing::AssertionFailure()
                   << "first difference at index " << i << ": expected " << expected[i] << " ("
                   << std::hex << bits(expected[i]) << "), got " << std::dec << actual[i] << " ("
                   << std::hex << bits(actual[i]) << ")";
    return testing::AssertionSuccess();
}

// An array of n doubles between two guard zones that must stay untouched.
class guarded_array {
  public:
    static constexpr size_t guard = 64;
    static constexpr uint64_t sentinel = 0x7ff4dead5eed0bad; // a NaN no routine produces

    explicit guarded_array(const std::vector<double>& values)
        : storage_(values.size() + 2 * guard, std::bit_cast<double>(sentinel)), n_(values.size()) {
        std::copy(values.begin(), values.end(), storage_.begin() + guard);
    }
    explicit guarded_array(size_t n, double fill = 0.0)
        : guarded_array(std::vector<double>(n, fill)) {}
    double* data() { return storage_.data() + guard; }
    double& operator[](size_t i) { return data()[i]; }
    std::vector<double> values() const {
        return {storage_.begin() + guard, storage_.begin() + guard + n_};
    }
    bool guards_intact() const {
        for (size_t i = 0; i < storage_.size(); ++i)
            if ((i < guard || i >= guard + n_) && bits(storage_[i]) != sentinel) return false;
        return true;
    }

  private:
    std::vector<double> storage_;
    size_t n_;
};

// Memory that faults on every read and write, 4096 doubles either side of data(): a
// call handed it must not touch it.
class inaccessible_memory {
  public:
    inaccessible_memory();
    ~inaccessible_memory();
    inaccessible_memory(const inaccessible_memory&) = delete;
    inaccessible_memory& operator=(const inaccessible_memory&) = delete;
    double* data() { return static_cast<double*>(base_) + 4096; }

  private:
    void* base_;
};

// Random series: five-decimal prices, and with `awkward` also -0.0, +-infinity, NaN,
// subnormals and huge magnitudes at random places.
inline std::vector<double> random_series(std::mt19937_64& rng, size_t n, bool awkward) {
    std::uniform_real_distribution<double> step(-0.01, 0.01);
    std::uniform_int_distribution<int> pick(0, 39);
    const double specials[] = {-0.0,
                               0.0,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::denorm_min(),
                               -3 * std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min() / 2,
                               1e300,
                               -1e308};
    std::vector<double> series(n);
    double price = 1.1 + step(rng) * 10;
    for (auto& x : series) {
        price *= 1 + step(rng);
        x = std::round(price * 1e5) / 1e5;
        if (awkward && pick(rng) == 0) x = specials[pick(rng) % std::size(specials)];
    }
    return series;
}

#include "quillet/quillet.h"

inline std::string method_name(int32_t method) {
    switch (method) {
    case exponential:
        return "exponential";
    case linear_weighted:
        return "linear_weighted";
    case smoothed:
        return "smoothed";
    case simple:
        return "simple";
    default:
        return std::to_string(method);
    }
}

// 10, 20, ..., 80, the series of the exponential and smoothed worked examples (begin 2); the
// entries below begin are NaN, so reading one would show.
const std::vector<double> tens = {std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  30,
                                  40,
                                  50,
                                  60,
                                  70,
                                  80};

// One argument block of `indicator`, with the defaults of a plain first calculation.
struct request {
    int32_t method = simple;
    int32_t period = 3;
    int32_t stop = 0;
    int32_t weight_sum = 0;
    int32_t total = 0;
    int32_t calculated = 0;
    int32_t begin = 0;

    int32_t operator()(double* output, const double* source) const {
        return indicator(method, period, output, stop, weight_sum, total, calculated, begin,
                         source);
    }
};

// One first calculation over the whole series, into an output that starts at `fill`.
inline std::vector<double> whole_line(int32_t method, int32_t period, int32_t begin,
                                      const std::vector<double>& source, double fill = 0.0) {
    std::vector<double> output(source.size(), fill);
    request{.method = method,
            .period = period,
            .total = static_cast<int32_t>(source.size()),
            .begin = begin}(output.data(), source.data());
    return output;
}
#endif
