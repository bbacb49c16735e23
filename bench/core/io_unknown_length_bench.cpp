// An unknown-length read of a long reply through the scripted instrument, with the counts
// that show its cost: VISA reads, buffer growths, and the bytes the growths copied per byte
// delivered. The growths are counted by wrapping realloc in this executable.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <string>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

extern "C" void *__libc_realloc(void *ptr, size_t size);

namespace {

struct GrowthCounts {
    bool active = false;
    long long reallocations = 0;
    long long bytesMoved = 0;
};
GrowthCounts counts;

} // namespace

// Counts reallocations while a measurement is active and the bytes a moving reallocation
// had to copy (the usable size of the old block, an upper bound).
extern "C" void *realloc(void *ptr, size_t size) {
    size_t before = ptr ? malloc_usable_size(ptr) : 0;
    void *moved = __libc_realloc(ptr, size);
    if (counts.active) {
        ++counts.reallocations;
        if (ptr && moved && moved != ptr) counts.bytesMoved += static_cast<long long>(before);
    }
    return moved;
}

namespace {

std::string reply(size_t length) {
    std::string text(length - 1, '0');
    for (size_t i = 0; i < text.size(); i += 2) text[i] = ',';
    text += '\n';
    return text;
}

void BM_UnknownLengthRead(benchmark::State &state) {
    const auto length = static_cast<size_t>(state.range(0));
    const ViInt32 segmentSize = static_cast<ViInt32>(state.range(1));
    const std::string data = reply(length);
    scripted::Script script;
    testsupport::Session session("", "TCPIP::127.0.0.1::INSTR");
    session.record()->ioSegmentSize = segmentSize;
    long long reads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        script.resetLog();
        script.read(data);
        counts = GrowthCounts{true, 0, 0};
        state.ResumeTiming();
        ViChar *text = nullptr;
        ViInt32 got = 0;
        (void)KvCore_ReadViStringUnknownLength(session.handle(), VI_TRUE, &text, &got);
        benchmark::DoNotOptimize(text);
        state.PauseTiming();
        counts.active = false;
        reads = static_cast<long long>(script.readSizes().size());
        if (got != static_cast<ViInt32>(length)) state.SkipWithError("short read");
        std::free(text);
        state.ResumeTiming();
    }
    state.counters["viReads"] = static_cast<double>(reads);
    state.counters["reallocs"] = static_cast<double>(counts.reallocations);
    state.counters["movedPerByte"] =
        static_cast<double>(counts.bytesMoved) / static_cast<double>(length);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(length));
}

BENCHMARK(BM_UnknownLengthRead)
    ->ArgNames({"bytes", "segment"})
    ->Args({1000, 100000})
    ->Args({100000, 100000})
    ->Args({1000000, 100000})
    ->Args({10000000, 100000})
    ->Args({100000000, 100000})
    ->Args({10000000, 1000000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
