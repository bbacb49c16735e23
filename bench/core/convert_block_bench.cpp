// A 1,000,000-float binary block to a ViReal64 array, side by side with reading the same
// bytes into a preallocated buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"

namespace {

// Measures what it costs to turn a block of 4-byte floats into a ViReal64 array, first on memory
// alone and then through a scripted instrument session. One generated block feeds both: the memory
// benchmarks use it directly, the scripted ones get it wrapped as a response. Each scripted
// exchange needs its command and reply queued first. Throughput is counted in source bytes, not in
// the larger result, so the rates of a plain read and a conversion compare directly.
constexpr int kValues = 1000000;
constexpr size_t kBytes = kValues * 4;

// Built by the lambda on the first call and shared afterwards. The fixed seed gives the same bytes
// on every run.
const std::vector<ViByte> &singlesBlock() {
    static const std::vector<ViByte> block = [] {
        std::vector<ViByte> b(kBytes);
        std::mt19937 random(1);
        std::uniform_real_distribution<float> level(-120.0f, 30.0f);
        for (int i = 0; i < kValues; ++i) {
            float v = level(random);
            // Copies the float's bytes in host order without needing an aligned address: value 2
            // fills bytes 8 to 11.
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
        // Nothing reads the buffer afterwards, so these two calls keep the compiler from dropping
        // the copy.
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

// The same through the scripted instrument: a block response read into a preallocated
// buffer by the block reader, against the float array query that reads it and hands out
// a ViReal64 array.
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace {

const std::string &blockResponse() {
    static const std::string response = [] {
        const std::vector<ViByte> &block = singlesBlock();
        // A definite-length block: # and the digit 7 announce seven length digits, then come
        // 4000000, the data and a newline, 4,000,010 bytes in all. The 7 is fixed, so kBytes must
        // keep seven digits; 100,000 values would give 400000, which has only six.
        return "#7" + std::to_string(kBytes) + std::string(block.begin(), block.end()) + "\n";
    }();
    return response;
}

// script is declared first, so it is constructed before the session and destroyed after it. Call
// expectQuery once before each exchange, since it queues a single command and reply.
struct ScriptedTester {
    scripted::Script script;
    testsupport::Session session{"", "TCPIP::127.0.0.1::INSTR"};

    // Programs the next exchange outside the timed region.
    void expectQuery(benchmark::State &state) {
        state.PauseTiming();
        script.resetLog();
        script.write("TRAC?").read(blockResponse());
        state.ResumeTiming();
    }
};

void BM_Scripted_ReadBlockIntoPreallocatedBuffer(benchmark::State &state) {
    ScriptedTester tester;
    std::vector<ViChar> buffer(kBytes);
    ViSession io = tester.session.handle();
    for (auto _ : state) {
        tester.expectQuery(state);
        ViInt32 kind = 0, headCount = 0;
        ViInt64 length = 0;
        ViChar head[64];
        // The order matters: the length is checked before the data read, because buffer holds
        // exactly kBytes. Comparing with < VI_SUCCESS fails on negative error codes only, so
        // positive VISA warnings pass.
        if (KvCore_Write(io, "TRAC?") < VI_SUCCESS ||
            KvCoreInt_ReadBlockHeader(io, 1, VI_FALSE, &kind, &length, head, sizeof head,
                                      &headCount) < VI_SUCCESS ||
            length != static_cast<ViInt64>(kBytes) ||
            KvCoreInt_ReadDataKnownLength(io, length, buffer.data()) < VI_SUCCESS) {
            state.SkipWithError("block read failed");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_Scripted_ReadBlockIntoPreallocatedBuffer)->Unit(benchmark::kMicrosecond);

void BM_Scripted_QueryFloatArraySingles(benchmark::State &state) {
    ScriptedTester tester;
    // The response carries 4-byte floats, so the session is set to singles: 4,000,000 bytes then
    // give the 1,000,000 values that the count check expects.
    tester.session.record()->binFloatFormat = KV_BIN_FLOAT_SINGLE;
    ViSession io = tester.session.handle();
    for (auto _ : state) {
        tester.expectQuery(state);
        ViReal64 *array = nullptr;
        ViInt32 count = 0;
        if (QueryFloatArray(io, "TRAC?", 0, ',', nullptr, nullptr, &array, &count) < VI_SUCCESS ||
            count != kValues) {
            state.SkipWithError("array query failed");
            break;
        }
        benchmark::DoNotOptimize(array);
        std::free(array);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_Scripted_QueryFloatArraySingles)->Unit(benchmark::kMicrosecond);

// Sorts its own copy, so the caller's samples keep their order. For an even count it takes the
// upper middle: 1, 2, 3, 4 gives index 2, the value 3. An empty list gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The block read and the float array query alternating in one loop on the same data, with
// their medians and the ratio query_per_baseline. The scripted reads are memory copies, so
// the ratio shows what the widening itself costs: it writes twice the bytes it reads.
void BM_Scripted_Paired(benchmark::State &state) {
    ScriptedTester tester;
    tester.session.record()->binFloatFormat = KV_BIN_FLOAT_SINGLE;
    ViSession io = tester.session.handle();
    std::vector<ViChar> buffer(kBytes);
    using Clock = std::chrono::steady_clock;
    std::vector<double> baselineUs, queryUs;
    for (auto _ : state) {
        tester.expectQuery(state);
        const auto t0 = Clock::now();
        ViReal64 *array = nullptr;
        ViInt32 count = 0;
        const bool queried =
            QueryFloatArray(io, "TRAC?", 0, ',', nullptr, nullptr, &array, &count) >= VI_SUCCESS &&
            count == kValues;
        benchmark::DoNotOptimize(array);
        // Freed before t1, so the query's time includes releasing the array, while the baseline
        // reuses one buffer.
        std::free(array);
        const auto t1 = Clock::now();
        // Queued again because the first call covered one exchange only; t2 is taken after it, so
        // the setup is in neither sample.
        tester.expectQuery(state);
        const auto t2 = Clock::now();
        ViInt32 kind = 0, headCount = 0;
        ViInt64 length = 0;
        ViChar head[64];
        const bool read = KvCore_Write(io, "TRAC?") >= VI_SUCCESS &&
                          KvCoreInt_ReadBlockHeader(io, 1, VI_FALSE, &kind, &length, head,
                                                    sizeof head, &headCount) >= VI_SUCCESS &&
                          length == static_cast<ViInt64>(kBytes) &&
                          KvCoreInt_ReadDataKnownLength(io, length, buffer.data()) >= VI_SUCCESS;
        benchmark::DoNotOptimize(buffer.data());
        const auto t3 = Clock::now();
        if (!read || !queried) {
            state.SkipWithError("exchange failed");
            break;
        }
        // Reached only when both exchanges succeeded, so the two lists stay the same length.
        queryUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        baselineUs.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
    }
    state.counters["baseline_us"] = median(baselineUs);
    state.counters["query_us"] = median(queryUs);
    state.counters["query_per_baseline"] = median(queryUs) / median(baselineUs);
}
BENCHMARK(BM_Scripted_Paired)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
