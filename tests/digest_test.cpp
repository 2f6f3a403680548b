// The same bits on every build and platform: digests of many lines, recorded once and
// compared by every build (gcc, clang, -O3 -march=native, 32-bit and 64-bit Windows).
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// FNV-1a over the bits of every entry; NaN payloads and signs are not prescribed.
uint64_t digest(const std::vector<double>& line, uint64_t hash) {
    for (double x : line) {
        const uint64_t b = std::isnan(x) ? 0x7ff8000000000000u : bits(x);
        for (int k = 0; k < 8; ++k) hash = (hash ^ ((b >> (8 * k)) & 0xff)) * 0x100000001b3u;
    }
    return hash;
}

std::vector<double> shipped_closes() {
    std::ifstream in(QUILLET_DATA_FILE);
    std::string row;
    std::getline(in, row);
    std::vector<double> closes;
    while (std::getline(in, row)) {
        std::stringstream fields(row);
        std::string index, dax;
        std::getline(fields, index, ',');
        std::getline(fields, dax, ',');
        closes.push_back(std::strtod(dax.c_str(), nullptr));
    }
    return closes;
}

// Prices and awkward values from raw generator bits and exact integer conversions only, so
// that the series is the same on every platform.
std::vector<double> portable_series(size_t n) {
    std::mt19937_64 rng(1860);
    const double specials[] = {-0.0, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), 4.9e-324, 1e300};
    std::vector<double> series(n);
    for (auto& x : series) {
        const uint64_t r = rng();
        x = static_cast<double>(100000 + static_cast<int64_t>(r % 50000)) / 1e5;
        if ((r >> 32) % 97 == 0) x = specials[(r >> 40) % 5];
    }
    return series;
}

TEST(Digest, EveryBuildWritesTheRecordedBits) {
    const std::vector<double> closes = shipped_closes();
    ASSERT_EQ(closes.size(), 1860u);
    const std::vector<double> awkward = portable_series(3000);
    const struct {
        int32_t method;
        uint64_t expected;
    } recorded[] = {
        {exponential, 0x406f7e7f62c476ab},
        {linear_weighted, 0xe62998404e6f5c0f},
        {smoothed, 0x16605b6d4c8d8feb},
        {simple, 0x9f52b21d2daae091},
    };
    for (const auto& r : recorded) {
        uint64_t hash = 0xcbf29ce484222325u;
        for (const auto* series : {&closes, &awkward})
            for (int32_t period : {1, 2, 3, 5, 10, 14, 50, 200})
                for (int32_t begin : {0, 9})
                    hash = digest(whole_line(r.method, period, begin, *series), hash);
        EXPECT_EQ(hash, r.expected) << method_name(r.method) << std::hex << " digest " << hash;
    }
}

} // namespace
