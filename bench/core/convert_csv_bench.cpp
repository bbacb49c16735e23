// Parsing a 1,000,000-value comma-separated reply into ViReal64: the core's conversion
// side by side with a plain fast_float loop and a plain strtod loop over the same text.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"

#if __has_include(<fast_float/fast_float.h>)
#include <fast_float/fast_float.h>
// The fast_float benchmark is compiled only when its header is found.
#define ONDRI_BENCH_FAST_FLOAT 1
#endif

namespace {

// Times the parsers on one generated text of a million numbers, which is built on first use and
// then shared. Each benchmark fetches the text before its timed loop and ends in the same counter
// setup, so the figures compare directly. The core benchmark receives and frees an array in each
// iteration, while the plain loops refill one vector.
constexpr int kValues = 1000000;

// A result trace as the tester sends it: levels with nine significant digits.
const std::string &traceText() {
    static const std::string text = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> level(-120.0, 30.0);
        std::string t;
        t.reserve(kValues * 14);
        char piece[32];
        for (int i = 0; i < kValues; ++i) {
            // The comma goes before each value but the first, so the text has no trailing
            // separator.
            std::snprintf(piece, sizeof piece, i ? ",%.9g" : "%.9g", level(random));
            t += piece;
        }
        return t;
    }();
    return text;
}

void setCounters(benchmark::State &state) {
    state.SetItemsProcessed(state.iterations() * kValues);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(traceText().size()));
    // The rate divides by the seconds and the inversion turns it round: 10 iterations in 0.5 s
    // give 0.01 / 0.5 = 0.02, inverted 50 ns per value.
    state.counters["ns_per_value"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kValues / 1e9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Core_CsvToViReal64Array(benchmark::State &state) {
    const std::string &text = traceText();
    for (auto _ : state) {
        ViReal64 *array = nullptr;
        ViInt32 count = 0;
        if (Kv_ConvertCsvStringToViReal64Array(VI_NULL, text.c_str(), &array, &count) !=
                VI_SUCCESS ||
            count != kValues) {
            state.SkipWithError("conversion failed");
            break;
        }
        benchmark::DoNotOptimize(array);
        std::free(array);
    }
    setCounters(state);
}
BENCHMARK(BM_Core_CsvToViReal64Array)->Unit(benchmark::kMillisecond);

#if defined(ONDRI_BENCH_FAST_FLOAT)
void BM_FastFloat_Loop(benchmark::State &state) {
    const std::string &text = traceText();
    std::vector<double> values(kValues);
    for (auto _ : state) {
        const char *p = text.data();
        const char *end = p + text.size();
        for (int i = 0; i < kValues; ++i) {
            auto result = fast_float::from_chars(p, end, values[i]);
            // Steps over the comma. After the last value p lies past end, and only the count stops
            // the loop.
            p = result.ptr + 1;
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    setCounters(state);
}
BENCHMARK(BM_FastFloat_Loop)->Unit(benchmark::kMillisecond);
#endif

void BM_Strtod_Loop(benchmark::State &state) {
    const std::string &text = traceText();
    std::vector<double> values(kValues);
    // The C locale fixes the decimal point as a dot whatever the process locale is; it is created
    // once, outside the timed loop.
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    for (auto _ : state) {
        const char *p = text.c_str();
        for (int i = 0; i < kValues; ++i) {
            char *next = nullptr;
            values[i] = strtod_l(p, &next, c);
            p = next + 1;
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    freelocale(c);
    setCounters(state);
}
BENCHMARK(BM_Strtod_Loop)->Unit(benchmark::kMillisecond);

} // namespace
