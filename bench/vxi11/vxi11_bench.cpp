// One zarnemu with VXI-11 and three VISA sessions to it, TCPIP::...::SOCKET and twice
// TCPIP::127.0.0.1::inst0::INSTR, the second with read-ahead (ONDRI_VISA_ATTR_VXI11_READ_AHEAD):
//   Idn/vxi11:0,1,2            a *IDN? round trip (raw socket; VXI-11: one device_write, one
//                              device_read; VXI-11 with read-ahead: both in one send)
//   Block/vxi11:0,1,2          MMEM:DATA? of a 10 MB file, read whole into one buffer
//   IdnPaired, BlockPaired     one query on each session per iteration, in rotating order,
//                              so that all meet the same machine load; the counters
//                              vxi11_per_socket and read_ahead_per_socket are the medians of
//                              the per-iteration time ratios to the raw socket
#include "bench/visa_query.h"

#include <benchmark/benchmark.h>
#include <visa/ondri_visa_ext.h>
#include <visa/visa.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "zarnemu/server.h"

namespace {

constexpr std::size_t kBlockBytes = 10u << 20;

struct Bench {
    std::unique_ptr<zarnemu::Server> server;
    ViSession rm = VI_NULL, socket = VI_NULL, instr = VI_NULL, readAhead = VI_NULL;
    std::string blockQuery = "MMEM:DATA? 'bench.bin'\n";
    std::size_t blockReplySize = 0;

    Bench() {
        zarnemu::Options options;
        options.port = 0;
        options.vxi11 = true;
        options.vxi11PortmapperPort = 0;
        options.vxi11RpcbindPort = 0;
        options.maxBlockBytes = 2 * kBlockBytes;
        options.maxClients = 4;
        server = std::make_unique<zarnemu::Server>(options);
        server->start();
        ::setenv("ONDRI_VISA_PORTMAPPER_PORT",
                 std::to_string(server->vxi11PortmapperPort()).c_str(), 1);
        viOpenDefaultRM(&rm);
        viOpen(rm, server->resourceName().c_str(), VI_NULL, 0, &socket);
        viSetAttribute(socket, VI_ATTR_TERMCHAR_EN, VI_TRUE);
        viOpen(rm, server->vxi11ResourceName().c_str(), VI_NULL, 0, &instr);
        viOpen(rm, server->vxi11ResourceName().c_str(), VI_NULL, 0, &readAhead);
        viSetAttribute(readAhead, ONDRI_VISA_ATTR_VXI11_READ_AHEAD, VI_TRUE);
        for (ViSession vi : {socket, instr, readAhead})
            viSetAttribute(vi, VI_ATTR_TMO_VALUE, 10000);
        const std::string length = std::to_string(kBlockBytes);
        std::string store = "MMEM:DATA 'bench.bin',#" + std::to_string(length.size()) + length;
        store.append(kBlockBytes, 'b');
        store += "\n";
        benchsupport::write(instr, store);
        blockReplySize = 2 + length.size() + kBlockBytes + 1;
    }
    ~Bench() {
        viClose(socket);
        viClose(instr);
        viClose(readAhead);
        viClose(rm);
        server->stop();
    }
};

Bench &bench() {
    static Bench instance;
    return instance;
}

ViSession sessionOf(int which) {
    const ViSession sessions[] = {bench().socket, bench().instr, bench().readAhead};
    return sessions[which];
}

ViSession sessionOf(const benchmark::State &state) {
    return sessionOf(static_cast<int>(state.range(0)));
}

void Idn(benchmark::State &state) {
    std::vector<ViByte> buffer(256);
    for (auto _ : state) {
        if (benchsupport::query(sessionOf(state), "*IDN?\n", buffer, buffer.size()) == 0)
            state.SkipWithError("*IDN? failed");
    }
}
BENCHMARK(Idn)->ArgName("vxi11")->Arg(0)->Arg(1)->Arg(2)->UseRealTime();

void Block(benchmark::State &state) {
    Bench &b = bench();
    std::vector<ViByte> buffer(b.blockReplySize);
    for (auto _ : state) {
        if (benchsupport::query(sessionOf(state), b.blockQuery, buffer, b.blockReplySize) !=
            b.blockReplySize)
            state.SkipWithError("block read failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.blockReplySize));
}
BENCHMARK(Block)->ArgName("vxi11")->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(
    benchmark::kMillisecond);

double median(std::vector<double> &values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Times one query on each session, in rotating order; reports the median ratios to the raw
// socket.
template <class Query> void paired(benchmark::State &state, Query query) {
    constexpr int kSessions = 3;
    std::vector<double> ratios[kSessions];
    int first = 0;
    for (auto _ : state) {
        double seconds[kSessions] = {};
        for (int turn = 0; turn < kSessions; ++turn) {
            const int which = (first + turn) % kSessions;
            const auto start = std::chrono::steady_clock::now();
            if (!query(sessionOf(which))) {
                state.SkipWithError("query failed");
                return;
            }
            seconds[which] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        first = (first + 1) % kSessions;
        for (int which = 1; which < kSessions; ++which)
            ratios[which].push_back(seconds[which] / seconds[0]);
    }
    state.counters["vxi11_per_socket"] = median(ratios[1]);
    state.counters["read_ahead_per_socket"] = median(ratios[2]);
}

void IdnPaired(benchmark::State &state) {
    std::vector<ViByte> buffer(256);
    paired(state,
           [&](ViSession vi) { return benchsupport::query(vi, "*IDN?\n", buffer, 256) > 0; });
}
BENCHMARK(IdnPaired)->UseRealTime();

void BlockPaired(benchmark::State &state) {
    Bench &b = bench();
    std::vector<ViByte> buffer(b.blockReplySize);
    paired(state, [&](ViSession vi) {
        return benchsupport::query(vi, b.blockQuery, buffer, b.blockReplySize) == b.blockReplySize;
    });
}
BENCHMARK(BlockPaired)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
