#include "quillet/methods.h"
#include "quillet/quillet.h"

namespace {

// The largest linear-weighted period whose weight sum fits a signed 32-bit integer.
constexpr int64_t longest_linear_weighted_period = 65535;

// Lowest `calculated` of a continuation: its first sample, at calculated - 1, then reads
// nothing below index 0 of either array.
int64_t lowest_calculated(uint32_t method, int64_t period) {
    switch (method) {
    case linear_weighted:
        return period;
    case simple:
        return period + 1;
    default:
        return 2; // exponential, smoothed: output[i - 1]
    }
}

// Whether the call keeps inside [0, total) of both arrays and can compute its line.
// Bounds are formed in 64 bits so that no 32-bit argument can overflow past them.
bool within_guarantees(uint32_t method, int64_t period, const double* output, int64_t weight_sum,
                       int64_t total, int64_t calculated, int64_t begin, const double* source) {
    if (period < 1) return false;
    if (method == linear_weighted && period > longest_linear_weighted_period) return false;
    if (calculated == 0) {
        if (begin < 0 || begin + period > total) return false;
    } else {
        if (calculated > total) return true; // computes nothing, touches nothing
        if (calculated < lowest_calculated(method, period)) return false;
        if (method == linear_weighted && weight_sum == 0) return false; // sum not passed back
    }
    return output != nullptr && source != nullptr;
}

} // namespace

extern "C" int32_t QUILLET_CALL indicator(int32_t method, int32_t period, double* output,
                                          int32_t stop, int32_t weight_sum, int32_t total,
                                          int32_t calculated, int32_t begin, const double* source) {
    const uint32_t code = static_cast<uint32_t>(method);
    if (code > simple) return weight_sum;
    if (!within_guarantees(code, period, output, weight_sum, total, calculated, begin, source))
        return weight_sum;
    const bool stopped = (stop & 0xFF) != 0;
    switch (code) {
    case exponential:
        calculate_exponential(period, output, stopped, total, calculated, begin, source);
        break;
    case linear_weighted:
        calculate_linear_weighted(period, output, stopped, weight_sum, total, calculated, begin,
                                  source);
        break;
    case smoothed:
        calculate_smoothed(period, output, stopped, total, calculated, begin, source);
        break;
    case simple:
        calculate_simple(period, output, stopped, total, calculated, begin, source);
        break;
    }
    return weight_sum;
}
