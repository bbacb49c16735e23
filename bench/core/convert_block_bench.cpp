// A 1,000,000-float binary block to a ViReal64 array, side by side with reading the same
// bytes into a preallocated buffer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "kvcore/kvcore.h"

namespace {

constexpr int kValues = 1000000;
constexpr size_t kBytes = kValues * 4;

const std::vector<ViByte> &singlesBlock() {
    static const std::vector<ViByte> block = [] {
        std::vector<ViByte> b(kBytes);
        std::mt19937 random(1);
        std::uniform_real_distribution<float> level(-120.0f, 30.0f);
        for (int i = 0; i < kValues; ++i) {
            float v = level(random);
            std::memcpy(&b[4 * static_cast<size_t>(i)], &v, 4);
        }
        return b;
    }();
    return block;
}

void BM_ReadBytesIntoPreallocatedBuffer(benchmark::State &state) {
    const std::vector<ViByte> &block = singlesBlock();
    std::vector<ViByte> buffer(kBytes);
    for (auto _ : state) {
        std::memcpy(buffer.data(), block.data(), kBytes);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_ReadBytesIntoPreallocatedBuffer)->Unit(benchmark::kMicrosecond);

void BM_Core_BlockToViReal64Array(benchmark::State &state) {
    const std::vector<ViByte> &block = singlesBlock();
    const ViBoolean swapped = static_cast<ViBoolean>(state.range(0));
    for (auto _ : state) {
        ViReal64 *array = nullptr;
        ViInt32 count = 0;
        if (KvCore_ConvertBlockToViReal64Array(VI_NULL, block.data(), static_cast<ViInt32>(kBytes),
                                               &array, &count, swapped) != VI_SUCCESS) {
            state.SkipWithError("conversion failed");
            break;
        }
        benchmark::DoNotOptimize(array);
        std::free(array);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_Core_BlockToViReal64Array)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
