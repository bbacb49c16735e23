// Cost of describing a status from the core status table.
#include <benchmark/benchmark.h>

#include "errors/internal.h"
#include "kvcore/kvcore.h"

namespace {

void describe(benchmark::State &state, ViStatus status) {
    char text[256];
    for (auto _ : state) {
        ViStatus result = KvCore_StatusDescription(status, sizeof text, text);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(text);
    }
}

void BM_StatusDescriptionFirstEntry(benchmark::State &state) { describe(state, VI_SUCCESS); }
BENCHMARK(BM_StatusDescriptionFirstEntry);

// The table's last entry: the longest search.
void BM_StatusDescriptionLastEntry(benchmark::State &state) { describe(state, KV_ERROR_ALLOC); }
BENCHMARK(BM_StatusDescriptionLastEntry);

void BM_FindCoreStatusTextLastEntry(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(KvCoreInt_FindCoreStatusText(KV_ERROR_ALLOC));
}
BENCHMARK(BM_FindCoreStatusTextLastEntry);

} // namespace
