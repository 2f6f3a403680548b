// libFuzzer target: any argument block for `indicator`, with arrays of exactly `total`
// elements allocated on their own, so that AddressSanitizer sees any access outside them.
// For every call: a call that breaks a guarantee leaves both arrays as they were and returns
// weight_sum as passed; a valid call writes exactly what the plain definition writes and
// returns its weight sum.
//
// Input: a method byte, then for each of period, stop, weight_sum, total, calculated and
// begin a selector byte and four raw bytes (the selector picks the raw value or one of the
// boundary values below), a flags byte (null output, null source), then the doubles of
// source and of output.
#include "reference.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t highest = std::numeric_limits<int32_t>::max();
constexpr int32_t longest_series = 300; // the arrays are allocated for real

struct reader {
    const uint8_t* data;
    size_t size;
    uint8_t byte() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    uint32_t word() {
        uint32_t w = 0;
        for (int k = 0; k < 4; ++k) w |= static_cast<uint32_t>(byte()) << (8 * k);
        return w;
    }
    double number() {
        uint64_t b = 0;
        for (int k = 0; k < 8; ++k) b |= static_cast<uint64_t>(byte()) << (8 * k);
        return std::bit_cast<double>(b);
    }
};

// A value for one argument: the raw word, or a boundary relative to what came before.
int32_t pick(reader& in, int64_t period, int64_t total) {
    const uint8_t selector = in.byte();
    const int32_t raw = static_cast<int32_t>(in.word());
    const int64_t choices[] = {0,
                               1,
                               -1,
                               2,
                               3,
                               65535,
                               65536,
                               lowest,
                               highest,
                               total,
                               total + 1,
                               total - 1,
                               period,
                               period + 1,
                               period - 1,
                               total - period,
                               total - period + 1,
                               highest - 1};
    constexpr size_t count = sizeof choices / sizeof choices[0];
    if (selector < 64) return raw;
    const int64_t value = choices[selector % count];
    return static_cast<int32_t>(std::min<int64_t>(highest, std::max<int64_t>(lowest, value)));
}

bool same(const double* a, const double* b, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (!(std::isnan(a[i]) && std::isnan(b[i])) &&
            std::bit_cast<uint64_t>(a[i]) != std::bit_cast<uint64_t>(b[i]))
            return false;
    return true;
}

// Whether the call keeps to the caller's guarantees, as the library promises to check them.
bool within_guarantees(int32_t method, int64_t period, int64_t weight_sum, int64_t total,
                       int64_t calculated, int64_t begin, bool arrays) {
    if (period < 1 || (method == linear_weighted && period > 65535)) return false;
    if (calculated == 0) return begin >= 0 && begin + period <= total && arrays;
    if (calculated > total) return true;
    const int64_t lowest_calculated = method == simple            ? period + 1
                                      : method == linear_weighted ? period
                                                                  : 2;
    if (calculated < lowest_calculated) return false;
    if (method == linear_weighted && weight_sum == 0) return false;
    return arrays;
}

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reader in{data, size};
    const uint8_t method_selector = in.byte();
    const int32_t methods[] = {exponential, linear_weighted, smoothed, simple, 4, -1, 255, lowest};
    const int32_t method =
        method_selector < 8 ? methods[method_selector] : static_cast<int32_t>(method_selector % 5);
    const int32_t period = pick(in, 0, 0);
    const int32_t stop = pick(in, period, 0);
    const int32_t weight_sum = pick(in, period, 0);
    // total is the real length of both arrays: small, or negative (then no elements).
    int32_t total = pick(in, period, 0);
    if (total > longest_series)
        total = static_cast<int32_t>(static_cast<uint32_t>(total) % (longest_series + 1));
    const int32_t calculated = pick(in, period, total);
    const int32_t begin = pick(in, period, total);
    const uint8_t flags = in.byte();

    const int32_t length = std::max(total, 0);
    std::unique_ptr<double[]> source(new double[length]), output(new double[length]);
    for (int32_t i = 0; i < length; ++i) source[i] = in.number();
    for (int32_t i = 0; i < length; ++i) output[i] = in.number();
    const std::vector<double> source_before(source.get(), source.get() + length);
    const std::vector<double> output_before(output.get(), output.get() + length);
    const bool null_output = flags & 1, null_source = flags & 2;

    const int32_t result =
        indicator(method, period, null_output ? nullptr : output.get(), stop, weight_sum, total,
                  calculated, begin, null_source ? nullptr : source.get());

    if (!same(source.get(), source_before.data(), length)) finding("the source was written");
    const uint32_t code = static_cast<uint32_t>(method);
    if (code > 3 || !within_guarantees(method, period, weight_sum, total, calculated, begin,
                                       !null_output && !null_source)) {
        if (result != weight_sum) finding("a call outside the guarantees changed the result");
        if (!same(output.get(), output_before.data(), length))
            finding("a call outside the guarantees wrote the output");
        return 0;
    }
    std::vector<double> expected = output_before;
    const int32_t expected_result =
        calculated > total && calculated != 0
            ? weight_sum
            : reference::line(method, period, expected.data(), stop, weight_sum, total, calculated,
                              begin, source_before.data());
    if (result != expected_result) finding("the result is not the weight sum of the definition");
    if (!same(output.get(), expected.data(), length))
        finding("the line differs from the plain definition");
    return 0;
}
