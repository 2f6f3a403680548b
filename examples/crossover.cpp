// crossover: a host program standing in for the terminal. It loads Quillet and Varrow by
// file name, replays a price series bar by bar (one first calculation, then one
// continuation per new bar, as a terminal does on each tick), prints every crossover of a
// fast and a slow line, optionally draws them (SVG) or writes them out (CSV), and checks
// that the lines built bar by bar hold exactly the bits of one calculation over the whole
// series.
#include "chart.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace {

#if defined(_WIN32) && !defined(_WIN64)
// Must match the convention indicator was built with: under __stdcall on 32-bit Windows the callee
// clears the arguments off the stack, so a mismatch would corrupt it. On 64-bit Windows the
// keyword changes nothing, so the macro is empty there.
#define INDICATOR_CALL __stdcall
#else
#define INDICATOR_CALL
#endif

using indicator_function = int32_t(INDICATOR_CALL*)(int32_t method, int32_t period, double* output,
                                                    int32_t stop, int32_t weight_sum, int32_t total,
                                                    int32_t calculated, int32_t begin,
                                                    const double* source);
using expert_function = int32_t (*)(int32_t rank_a, int32_t rank_b, double first_a, double first_b,
                                    double second_a, double second_b);

#if defined(_WIN32)
const char* const quillet_file = "Quillet.dll";
const char* const varrow_file = "Varrow.dll";
const char separator = '\\';
#else
const char* const quillet_file = "libquillet.so";
const char* const varrow_file = "libvarrow.so";
const char separator = '/';
#endif

// Ends the process with status 2, so callers need no error path of their own; main returns 1 for
// lines that do not match.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "crossover: %s\n", message.c_str());
    std::exit(2);
}

// The folder this program was started from: the libraries are looked up beside it.
std::string program_folder() {
#if defined(_WIN32)
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
#else
    char path[4096];
    // readlink adds no terminating zero, so the string is built from the returned length. On
    // failure the text "." holds no slash, and the folder falls back to the current one.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string s = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(".");
#endif
    const size_t slash = s.find_last_of("/\\");
    return slash == std::string::npos ? "." : s.substr(0, slash);
}

// The library handle is not kept and not closed, so the returned address stays valid until the
// process ends. The caller gets a symbol that was found; a missing library or export ends in fail.
void* load_symbol(const std::string& folder, const char* file, const char* name) {
    const std::string path = folder + separator + file;
#if defined(_WIN32)
    HMODULE library = LoadLibraryA(path.c_str());
    if (!library) fail("cannot load " + path);
    void* symbol = reinterpret_cast<void*>(GetProcAddress(library, name));
#else
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) fail(std::string("cannot load ") + dlerror());
    void* symbol = dlsym(library, name);
#endif
    if (!symbol) fail(path + " has no export " + name);
    return symbol;
}

struct method_name {
    const char* name;
    const char* title;
    int32_t code;
};

// The codes are the ones indicator switches on and do not follow the order of the table. The first
// entry is the default method in options, so moving it changes the default.
const method_name methods[] = {
    {"sma", "simple", 3},
    {"ema", "exponential", 0},
    {"smma", "smoothed", 2},
    {"lwma", "linear-weighted", 1},
};

struct options {
    std::string file;
    std::string column = "DAX";
    int32_t fast = 20;
    int32_t slow = 50;
    const method_name* method = &methods[0];
    std::string library_folder;
    std::string chart, csv;
    int32_t from = 0, to = 0; // bar numbers from 1; 0: the whole series
};

// Accepts a whole number with nothing after it: "20" passes, while "20x", an empty text, 0 and a
// value past the limit end in fail.
int32_t parse_number(const char* text, const std::string& what, long highest) {
    // strtol reports overflow through errno but does not reset it on success, so a leftover value
    // would reject good input. Where long has 32 bits, this is how a number above 2147483647 is
    // caught.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 1 || value > highest)
        fail("invalid " + what + " '" + text + "': expected a whole number from 1 to " +
             std::to_string(highest));
    return static_cast<int32_t>(value);
}

void usage() {
    std::printf("usage: crossover [--file CSV] [--column NAME] [--fast N] [--slow N]\n"
                "                 [--method");
    for (const auto& m : methods) std::printf(" %s", m.name);
    std::printf("] [--lib-dir DIR]\n"
                "                 [--chart FILE.svg] [--csv FILE.csv] [--from BAR] [--to BAR]\n"
                "Replays a series of closes bar by bar and prints where the fast line\n"
                "crosses the slow line. Default: the DAX column of the shipped data.\n"
                "--chart draws price, lines and crossovers; --csv writes bar, price, both\n"
                "lines and the signal; --from/--to limit the output to a range of bars.\n");
}

options parse_options(int argc, char** argv) {
    options o;
    o.library_folder = program_folder();
    // Built from the program's folder before the options are read, so a later --lib-dir moves the
    // libraries but not the default data file.
    o.file = o.library_folder + separator + "eustockmarkets.csv";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage();
            std::exit(0);
        }
        if (i + 1 >= argc) fail("option " + arg + " needs a value (see --help)");
        const char* value = argv[++i];
        // Both periods end at 65535, the longest that indicator accepts for the linear-weighted
        // method, whichever method is chosen.
        if (arg == "--file")
            o.file = value;
        else if (arg == "--column")
            o.column = value;
        else if (arg == "--fast")
            o.fast = parse_number(value, "fast period", 65535);
        else if (arg == "--slow")
            o.slow = parse_number(value, "slow period", 65535);
        else if (arg == "--from")
            o.from = parse_number(value, "first bar", 2147483647);
        else if (arg == "--to")
            o.to = parse_number(value, "last bar", 2147483647);
        else if (arg == "--chart")
            o.chart = value;
        else if (arg == "--csv")
            o.csv = value;
        else if (arg == "--lib-dir")
            o.library_folder = value;
        else if (arg == "--method") {
            // Cleared first so that an unknown name is noticed; otherwise the earlier choice would
            // stay and the program would silently run with it.
            o.method = nullptr;
            for (const auto& m : methods)
                if (m.name == std::string(value)) o.method = &m;
            if (!o.method) fail(std::string("unknown method '") + value + "' (see --help)");
        } else
            fail("unknown option " + arg + " (see --help)");
    }
    return o;
}

// Quotes are stripped after the split, so a quoted field must not hold a comma. A trailing comma
// adds no empty field, which is one reason why read_column checks the field count before it
// indexes.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
        // The carriage return of a CRLF line goes first, because with it in place a closing quote
        // would not be the last character.
        if (!field.empty() && field.back() == '\r') field.pop_back();
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        fields.push_back(field);
    }
    return fields;
}

// One column of a CSV file with a header row.
std::vector<double> read_column(const std::string& file, const std::string& column) {
    std::ifstream in(file);
    if (!in) fail("cannot open " + file);
    std::string line;
    if (!std::getline(in, line)) fail(file + " is empty");
    const auto header = split(line);
    // The header size stands for "not found". If a name occurs twice, the last match wins.
    size_t index = header.size();
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == column) index = i;
    if (index == header.size()) fail("no column '" + column + "' in " + file);
    std::vector<double> values;
    for (size_t row = 2; std::getline(in, line); ++row) {
        if (line.empty() || line == "\r") continue;
        const auto fields = split(line);
        const char* text = index < fields.size() ? fields[index].c_str() : "";
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(text, &end);
        // Refuses missing fields, text after the number, overflow such as 1e999, and nan or inf,
        // which strtod itself accepts. One such sample would spread through the exponential line,
        // where a value builds on the one before.
        if (*text == '\0' || *end != '\0' || errno == ERANGE || !std::isfinite(value))
            fail(file + ":" + std::to_string(row) + ": '" + text + "' in column " + column +
                 " is not a number");
        values.push_back(value);
    }
    return values;
}

// One line as a host keeps it: the output array, how far it is computed, its weight sum.
struct line_state {
    int32_t period;
    std::vector<double> output;
    int32_t calculated = 0;
    int32_t weight_sum = 0;
};

// Passes back what the last call left. With a longest period of 50, the first call has calculated
// 0 and total 51; the next has calculated 51 and total 52, recomputes index 50 and adds index 51.
void extend(indicator_function indicator, int32_t method, line_state& line,
            const std::vector<double>& source, int32_t total) {
    line.weight_sum = indicator(method, line.period, line.output.data(), 0, line.weight_sum, total,
                                line.calculated, 0, source.data());
    line.calculated = total;
}

std::string file_name(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first index with a value: the exponential line starts at its first sample, the
// others at the seed sample, with cleared entries below it.
int32_t first_value(int32_t method, int32_t period) {
    return method == 0 ? 0 : period - 1;
}

} // namespace

int main(int argc, char** argv) {
    const options o = parse_options(argc, argv);
    const auto prices = read_column(o.file, o.column);
    const auto indicator = reinterpret_cast<indicator_function>(
        load_symbol(o.library_folder, quillet_file, "indicator"));
    const auto expert =
        reinterpret_cast<expert_function>(load_symbol(o.library_folder, varrow_file, "expert"));

    const int32_t longest = std::max(o.fast, o.slow);
    // The first calculation takes longest + 1 bars and at least one continuation has to follow, so
    // period 50 needs 52 bars.
    if (prices.size() < static_cast<size_t>(longest) + 2)
        fail(std::to_string(prices.size()) + " bars in " + o.file + " are too few for period " +
             std::to_string(longest));
    const int32_t bars = static_cast<int32_t>(prices.size());
    // Options count bars from 1, with 0 for "not given"; from here on indices count from 0, so
    // --from 100 becomes 99.
    const int32_t from = o.from ? o.from - 1 : 0, to = o.to ? o.to - 1 : bars - 1;
    if (to >= bars || from >= to)
        fail("invalid bar range " + std::to_string(from + 1) + " to " + std::to_string(to + 1) +
             ": expected 1 <= from < to <= " + std::to_string(bars));

    std::printf("%s %s: %d bars, %s average, fast period %d, slow period %d\n", o.file.c_str(),
                o.column.c_str(), bars, o.method->title, o.fast, o.slow);
    std::printf("%6s %12s %14s %14s  %s\n", "bar", "price", "fast", "slow", "cross");

    // The series grows one bar at a time; the host's array has room for all of it.
    line_state fast{o.fast, std::vector<double>(prices.size())};
    line_state slow{o.slow, std::vector<double>(prices.size())};
    // Bars not yet reached hold 0 in source, so a calculation that read ahead would not see the
    // coming prices, and the comparison at the end could show it.
    std::vector<double> source(prices.begin(), prices.begin() + longest + 1);
    source.resize(prices.size());
    std::vector<crossing> crossings;
    // Starts at longest + 1 so that the earlier sample of the first comparison, at total - 2,
    // already has a value in the longer line: period 50 gives index 49. It also leaves calculated
    // at period + 1 or more, the least that indicator accepts for continuing a simple line.
    for (int32_t total = longest + 1; total <= bars; ++total) {
        source[total - 1] = prices[total - 1];
        extend(indicator, o.method->code, fast, source, total);
        extend(indicator, o.method->code, slow, source, total);
        const int32_t now = total - 1, before = total - 2;
        // expert gets the earlier pair first and then the current one. A negative result means no
        // cross, 1 is taken as up and 0 as down.
        const int32_t sense = expert(0, 1, fast.output[before], slow.output[before],
                                     fast.output[now], slow.output[now]);
        // The range limits what is reported, not what is computed: bars outside it still extend
        // both lines, since a continuation builds on what was computed before it.
        if (sense < 0 || now < from || now > to) continue;
        // Added in rising index order, which write_csv relies on.
        crossings.push_back({now, sense == 1});
        std::printf("%6d %12.2f %14.4f %14.4f  %s\n", now + 1, prices[now], fast.output[now],
                    slow.output[now], sense == 1 ? "up" : "down");
    }
    std::printf("%zu crossovers\n", crossings.size());

    const std::string method = o.method->title;
    const chart_line fast_line{"fast: " + method + " average, period " + std::to_string(o.fast),
                               &fast.output, first_value(o.method->code, o.fast)};
    const chart_line slow_line{"slow: " + method + " average, period " + std::to_string(o.slow),
                               &slow.output, first_value(o.method->code, o.slow)};
    if (!o.chart.empty()) {
        const std::string title = o.column + " daily closes from " + file_name(o.file) + ", bars " +
                                  std::to_string(from + 1) + " to " + std::to_string(to + 1);
        if (!write_svg_chart(o.chart, title, o.column + " close", prices, fast_line, slow_line,
                             crossings, from, to))
            fail("cannot write " + o.chart);
        std::printf("chart: %s\n", o.chart.c_str());
    }
    if (!o.csv.empty()) {
        if (!write_csv(o.csv, prices, fast_line, slow_line, crossings, from, to))
            fail("cannot write " + o.csv);
        std::printf("csv: %s\n", o.csv.c_str());
    }
    // The same lines in one first calculation over the whole series.
    bool same = true;
    // A fresh state with calculated 0 takes the whole series in one call. The comparison covers
    // the complete arrays, including cleared entries and bars outside --from and --to.
    for (const line_state* line : {&fast, &slow}) {
        line_state whole{line->period, std::vector<double>(prices.size())};
        extend(indicator, o.method->code, whole, prices, bars);
        same = same && std::memcmp(whole.output.data(), line->output.data(),
                                   sizeof(double) * prices.size()) == 0;
    }
    // Chart and CSV are already written by now; status 1 tells a calling script that the lines did
    // not match.
    if (!same) {
        std::printf("MISMATCH: the lines built bar by bar differ from one whole-series "
                    "calculation\n");
        return 1;
    }
    std::printf("bar by bar equals one whole-series calculation, bit for bit\n");
    return 0;
}
