// What the terminal would draw: the price, both lines and the crossovers, as a standalone
// SVG file; and the same numbers as CSV.
#ifndef CROSSOVER_CHART_H
#define CROSSOVER_CHART_H

#include <cstdint>
#include <string>
#include <vector>

struct chart_line {
    std::string label;
    const std::vector<double>* values;
    int32_t first; // the first index with a value: entries below it were cleared, not computed
};

struct crossing {
    int32_t index; // where the fast line is past the slow one
    bool up;       // the fast line crossed to above the slow one
};

// Bars `from` to `to` (indices, both included). False if the file cannot be written.
bool write_svg_chart(const std::string& path, const std::string& title,
                     const std::string& price_label, const std::vector<double>& prices,
                     const chart_line& fast, const chart_line& slow,
                     const std::vector<crossing>& crossings, int32_t from, int32_t to);

bool write_csv(const std::string& path, const std::vector<double>& prices, const chart_line& fast,
               const chart_line& slow, const std::vector<crossing>& crossings, int32_t from,
               int32_t to);

#endif
