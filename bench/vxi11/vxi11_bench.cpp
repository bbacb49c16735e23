// One zarnemu with VXI-11 and two VISA sessions to it, TCPIP::...::SOCKET and
// TCPIP::127.0.0.1::inst0::INSTR:
//   Idn/Socket, Idn/Vxi11      a *IDN? round trip (VXI-11: one device_write, one device_read)
//   Block/Socket, Block/Vxi11  MMEM:DATA? of a 10 MB file, read whole into one buffer
//   IdnPaired, BlockPaired     one of each per iteration, alternating, so that both meet
//                              the same machine load; the counter vxi11_per_socket is the
//                              median of the per-iteration time ratios
#include "bench/visa_query.h"

#include <benchmark/benchmark.h>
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
    ViSession rm = VI_NULL, socket = VI_NULL, instr = VI_NULL;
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
        for (ViSession vi : {socket, instr}) viSetAttribute(vi, VI_ATTR_TMO_VALUE, 10000);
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
        viClose(rm);
        server->stop();
    }
};

Bench &bench() {
    static Bench instance;
    return instance;
}

ViSession sessionOf(const benchmark::State &state) {
    return state.range(0) == 0 ? bench().socket : bench().instr;
}

void Idn(benchmark::State &state) {
    std::vector<ViByte> buffer(256);
    for (auto _ : state) {
        if (benchsupport::query(sessionOf(state), "*IDN?\n", buffer, buffer.size()) == 0)
            state.SkipWithError("*IDN? failed");
    }
}
BENCHMARK(Idn)->ArgName("vxi11")->Arg(0)->Arg(1)->UseRealTime();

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
BENCHMARK(Block)->ArgName("vxi11")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Times one query on each session, in alternating order; reports the median ratio.
template <class Query> void paired(benchmark::State &state, Query query) {
    std::vector<double> ratios;
    bool socketFirst = true;
    for (auto _ : state) {
        double seconds[2] = {};
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (turn == 0) == socketFirst ? 0 : 1;
            const auto start = std::chrono::steady_clock::now();
            if (!query(which == 0 ? bench().socket : bench().instr)) {
                state.SkipWithError("query failed");
                return;
            }
            seconds[which] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        socketFirst = !socketFirst;
        ratios.push_back(seconds[1] / seconds[0]);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["vxi11_per_socket"] = ratios[ratios.size() / 2];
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
