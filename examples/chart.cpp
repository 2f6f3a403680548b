/*
 * Draws a range of bars as a standalone SVG picture and writes such a range as CSV rows. The SVG
 * writer first finds the lowest and highest value in the range, builds a frame that maps bar
 * indices and values to pixels, and then places grid, lines and markers through it. Elements are
 * written back to front, because SVG paints later ones over earlier ones. Both writers take
 * indices from 0, show bar numbers from 1, and leave out line entries below the line's first
 * index. The caller must keep the range within the arrays.
 */
#include "chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

namespace {

constexpr double width = 1600, height = 720;
constexpr double left = 90, right = 30, top = 60, bottom = 70;
const char* const price_color = "#80868b";
const char* const fast_color = "#1a73e8";
const char* const slow_color = "#e8710a";
const char* const up_color = "#188038";
const char* const down_color = "#d93025";

// Goes character by character, so the ampersands it adds are not escaped again. Titles and labels
// need this because a bare ampersand or angle bracket in a column or file name would break the
// XML.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string number(double x, int decimals = 1) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

// A round step for about `count` ticks over `range`: 1, 2 or 5 times a power of ten.
double tick_step(double range, int count) {
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

// A step of 0.05 has a negated logarithm of about 1.3, which rounds up to 2 decimals.
int decimals_for(double step) {
    return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
}

// With the constants above, from maps to x = 90 and to maps to x = 1570, low to y = 650 and high
// to y = 60, since SVG counts y downwards. high must differ from low, because y divides by their
// difference.
struct frame {
    int32_t from, to;
    double low, high;
    double x(int32_t index) const {
        const double span = std::max(1, to - from);
        return left + (index - from) * (width - left - right) / span;
    }
    double y(double value) const {
        return height - bottom - (value - low) * (height - top - bottom) / (high - low);
    }
};

void polyline(std::ofstream& out, const char* id, const char* color, double stroke,
              const std::vector<double>& values, int32_t first, const frame& f) {
    out << "<polyline id=\"" << id << "\" fill=\"none\" stroke=\"" << color << "\" stroke-width=\""
        << stroke << "\" stroke-linejoin=\"round\" points=\"";
    for (int32_t i = std::max(first, f.from); i <= f.to; ++i)
        out << number(f.x(i)) << ',' << number(f.y(values[i])) << ' ';
    out << "\"/>\n";
}

} // namespace

bool write_svg_chart(const std::string& path, const std::string& title,
                     const std::string& price_label, const std::vector<double>& prices,
                     const chart_line& fast, const chart_line& slow,
                     const std::vector<crossing>& crossings, int32_t from, int32_t to) {
    std::ofstream out(path);
    if (!out) return false;

    // The value range of everything drawn, with a little room above and below.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    // Starts where polyline starts. Without the first index, the cleared entries of a line would
    // count as values and stretch the axis to reach them.
    auto cover = [&](const std::vector<double>& values, int32_t first) {
        for (int32_t i = std::max(first, from); i <= to; ++i) {
            low = std::min(low, values[i]);
            high = std::max(high, values[i]);
        }
    };
    cover(prices, 0);
    cover(*fast.values, fast.first);
    cover(*slow.values, slow.first);
    // Five per cent of the range on each side: 1900 to 2100 becomes 1890 to 2110. The 1e-9 floor
    // gives a flat series a pad above zero.
    const double pad = std::max(high - low, 1e-9) * 0.05;
    const frame f{from, to, low - pad, high + pad};

    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height
        << "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"13\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << width / 2 << "\" y=\"32\" text-anchor=\"middle\" font-size=\"19\">"
        << escaped(title) << "</text>\n";

    // Grid, ticks and labels.
    const double y_step = tick_step(f.high - f.low, 8);
    out << "<g id=\"price-axis\" stroke=\"#e0e0e0\">\n";
    for (double v = std::ceil(f.low / y_step) * y_step; v <= f.high; v += y_step)
        out << "<line x1=\"" << left << "\" x2=\"" << width - right << "\" y1=\"" << number(f.y(v))
            << "\" y2=\"" << number(f.y(v)) << "\"/><text x=\"" << left - 8 << "\" y=\""
            << number(f.y(v) + 4) << "\" text-anchor=\"end\" stroke=\"none\" fill=\"#3c4043\">"
            << number(v, decimals_for(y_step)) << "</text>\n";
    out << "</g>\n";
    const double x_step = std::max(1.0, tick_step(to - from, 12));
    out << "<g id=\"bar-axis\" stroke=\"#e0e0e0\">\n";
    for (double b = std::ceil((from + 1) / x_step) * x_step; b <= to + 1; b += x_step) {
        // b is a bar number from 1 and the frame works on indices from 0, so the tick for bar 200
        // sits at index 199.
        const double x = f.x(static_cast<int32_t>(b) - 1);
        out << "<line x1=\"" << number(x) << "\" x2=\"" << number(x) << "\" y1=\"" << top
            << "\" y2=\"" << height - bottom << "\"/><text x=\"" << number(x) << "\" y=\""
            << height - bottom + 20 << "\" text-anchor=\"middle\" stroke=\"none\" fill=\"#3c4043\">"
            << static_cast<long>(b) << "</text>\n";
    }
    out << "</g>\n"
        << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << width - left - right
        << "\" height=\"" << height - top - bottom << "\" fill=\"none\" stroke=\"#5f6368\"/>\n"
        << "<text x=\"" << (left + width - right) / 2 << "\" y=\"" << height - 22
        << "\" text-anchor=\"middle\">bar</text>\n"
        << "<text x=\"22\" y=\"" << (top + height - bottom) / 2
        << "\" text-anchor=\"middle\" transform=\"rotate(-90 22 " << (top + height - bottom) / 2
        << ")\">" << escaped(price_label) << "</text>\n";

    polyline(out, "price", price_color, 1, prices, 0, f);
    polyline(out, "fast", fast_color, 1.6, *fast.values, fast.first, f);
    polyline(out, "slow", slow_color, 1.6, *slow.values, slow.first, f);

    // A triangle at each crossover, on the fast line: pointing up below it, down above it.
    out << "<g id=\"crossovers\">\n";
    for (const auto& c : crossings) {
        if (c.index < from || c.index > to) continue;
        const double x = f.x(c.index), y = f.y((*fast.values)[c.index]);
        // y grows downwards, so the upward marker has its tip 6 below the line and its base 11
        // lower still; the downward one mirrors this above the line.
        if (c.up)
            out << "<path class=\"marker up\" fill=\"" << up_color << "\" d=\"M" << number(x) << ','
                << number(y + 6) << " l-6,11 h12 z\"/>\n";
        else
            out << "<path class=\"marker down\" fill=\"" << down_color << "\" d=\"M" << number(x)
                << ',' << number(y - 6) << " l-6,-11 h12 z\"/>\n";
    }
    out << "</g>\n";

    // Legend, top left inside the plot.
    const double lx = left + 14, ly = top + 12;
    out << "<g id=\"legend\">\n<rect x=\"" << lx - 6 << "\" y=\"" << ly - 4
        << "\" width=\"330\" height=\"106\" fill=\"white\" fill-opacity=\"0.85\" "
           "stroke=\"#dadce0\"/>\n";
    const struct {
        const char* color;
        std::string text;
    } entries[] = {{price_color, price_label}, {fast_color, fast.label}, {slow_color, slow.label}};
    // Text rows lie 20 apart from y = 84, and the two triangle rows after the three lines end at
    // 164. The box has a fixed height of 106 and runs from 68 to 174, so a further row needs a
    // taller box.
    double row = ly + 12;
    for (const auto& e : entries) {
        out << "<line x1=\"" << lx << "\" x2=\"" << lx + 26 << "\" y1=\"" << row - 4 << "\" y2=\""
            << row - 4 << "\" stroke=\"" << e.color << "\" stroke-width=\"2.5\"/><text x=\""
            << lx + 34 << "\" y=\"" << row << "\">" << escaped(e.text) << "</text>\n";
        row += 20;
    }
    out << "<path fill=\"" << up_color << "\" d=\"M" << lx + 13 << ',' << row - 12
        << " l-6,11 h12 z\"/><text x=\"" << lx + 34 << "\" y=\"" << row
        << "\">fast crosses above slow</text>\n";
    row += 20;
    out << "<path fill=\"" << down_color << "\" d=\"M" << lx + 13 << ',' << row
        << " l-6,-11 h12 z\"/><text x=\"" << lx + 34 << "\" y=\"" << row
        << "\">fast crosses below slow</text>\n</g>\n</svg>\n";
    return static_cast<bool>(out);
}

bool write_csv(const std::string& path, const std::vector<double>& prices, const chart_line& fast,
               const chart_line& slow, const std::vector<crossing>& crossings, int32_t from,
               int32_t to) {
    std::ofstream out(path);
    if (!out) return false;
    out << "bar,price,fast,slow,signal\n";
    // The shortest text that reads back as the same double.
    auto text = [](double x) {
        // to_chars writes no terminating zero, so the string is built up to the returned end
        // pointer. The shortest form of a double fits in 32 characters, and the locale does not
        // affect it.
        char digits[32];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, x).ptr);
    };
    auto value = [&](const chart_line& line, int32_t i) {
        return i >= line.first ? text((*line.values)[i]) : std::string();
    };
    // A cursor that moves forward only, so crossings must be sorted by index. With crossings at
    // 120 and 300 and from at 200, the first pass skips 120 and the cursor waits at 300 until i
    // reaches it.
    size_t next = 0;
    for (int32_t i = from; i <= to; ++i) {
        while (next < crossings.size() && crossings[next].index < i) ++next;
        const char* signal = "";
        if (next < crossings.size() && crossings[next].index == i)
            signal = crossings[next].up ? "up" : "down";
        out << i + 1 << ',' << text(prices[i]) << ',' << value(fast, i) << ',' << value(slow, i)
            << ',' << signal << '\n';
    }
    return static_cast<bool>(out);
}
