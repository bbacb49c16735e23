// A definite block of 10 MB or 100 MB queried into a host file through the scripted
// instrument. The counters give the process's peak resident memory before the transfer
// (the scripted reply itself is held in memory) and after it: the transfer adds about one
// segment. For contrast, the same block read whole into memory adds its own size. Run one
// case per process for clean peaks, e.g.
//   /usr/bin/time -v core_io_block_to_file_bench --benchmark_filter='ToFile/100000000/'
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace {

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string blockReply(size_t length) {
    const std::string digits = std::to_string(length);
    std::string reply = "#" + std::to_string(digits.size()) + digits;
    reply.reserve(reply.size() + length + 1);
    for (size_t i = 0; i < length; ++i) reply.push_back(static_cast<char>(i * 31 % 251));
    reply.push_back('\n');
    return reply;
}

void BM_QueryBlockToFile(benchmark::State &state) {
    const auto length = static_cast<size_t>(state.range(0));
    const std::string path = "/tmp/kvcore_block_bench_" + std::to_string(getpid()) + ".bin";
    scripted::Script script;
    testsupport::Session session("", "TCPIP::127.0.0.1::INSTR");
    double before = 0;
    for (auto _ : state) {
        state.PauseTiming();
        script.resetLog();
        script.write("MMEM:DATA? 'trace.bin'").read(blockReply(length));
        if (before == 0) before = peakRssMb();
        state.ResumeTiming();
        ViStatus status = Kv_QueryBinaryDataBlockToFile(session.handle(), "MMEM:DATA? 'trace.bin'",
                                                        path.c_str(), KV_FILE_OVERWRITE);
        if (status != VI_SUCCESS) state.SkipWithError("transfer failed");
    }
    state.counters["peakRssBeforeMB"] = before;
    state.counters["peakRssAfterMB"] = peakRssMb();
    state.counters["viReads"] = static_cast<double>(script.readSizes().size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(length));
    std::remove(path.c_str());
}

void BM_ReadBlockIntoMemory(benchmark::State &state) {
    const auto length = static_cast<size_t>(state.range(0));
    scripted::Script script;
    testsupport::Session session("", "TCPIP::127.0.0.1::INSTR");
    double before = 0;
    for (auto _ : state) {
        state.PauseTiming();
        script.resetLog();
        script.read(blockReply(length));
        if (before == 0) before = peakRssMb();
        state.ResumeTiming();
        ViChar *block = nullptr;
        ViInt32 got = 0;
        ViInt32 kind = 0;
        if (ReadBinaryDataBlock(session.handle(), VI_TRUE, &kind, &block, &got) != VI_SUCCESS)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(block);
        std::free(block);
    }
    state.counters["peakRssBeforeMB"] = before;
    state.counters["peakRssAfterMB"] = peakRssMb();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(length));
}

BENCHMARK(BM_ReadBlockIntoMemory)
    ->Arg(10000000)
    ->Arg(100000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK(BM_QueryBlockToFile)
    ->Arg(10000000)
    ->Arg(100000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
