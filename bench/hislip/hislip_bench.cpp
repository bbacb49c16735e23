// One zarnemu with HiSLIP and two VISA sessions to it, TCPIP::...::SOCKET and
// TCPIP::127.0.0.1::hislip0,<port>::INSTR, each exchange timed on both in alternating order
// in one loop so that both meet the same machine load:
//   IdnPaired     a *IDN? round trip; hislip_per_socket is the median of the time ratios
//   BlockPaired   MMEM:DATA? of a 100 MB file read whole into one buffer; the counter
//                 hislip_throughput_per_socket is the median ratio of the throughputs
//   StatusByte    viReadSTB over HiSLIP (one AsyncStatusQuery) beside a *IDN? round trip on
//                 the same session; stb_per_query is the median ratio
#include "bench/paired.h"
#include "bench/visa_query.h"

#include <benchmark/benchmark.h>
#include <visa/visa.h>

#include "zarnemu/server.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBlockBytes = 100u << 20;

struct Bench {
    std::unique_ptr<zarnemu::Server> server;
    ViSession rm = VI_NULL, socket = VI_NULL, hislip = VI_NULL;
    std::string blockQuery = "MMEM:DATA? 'bench.bin'\n";
    std::size_t blockReplySize = 0;

    Bench() {
        zarnemu::Options options;
        options.port = 0;
        options.hislip = true;
        options.hislipPort = 0;
        options.maxBlockBytes = kBlockBytes + 1024;
        options.maxMessageBytes = kBlockBytes + 4096;
        options.maxClients = 4;
        server = std::make_unique<zarnemu::Server>(options);
        server->start();
        viOpenDefaultRM(&rm);
        viOpen(rm, server->resourceName().c_str(), VI_NULL, 0, &socket);
        viSetAttribute(socket, VI_ATTR_TERMCHAR_EN, VI_TRUE);
        viOpen(rm, server->hislipResourceName().c_str(), VI_NULL, 0, &hislip);
        for (ViSession vi : {socket, hislip}) viSetAttribute(vi, VI_ATTR_TMO_VALUE, 30000);
        const std::string length = std::to_string(kBlockBytes);
        std::string store = "MMEM:DATA 'bench.bin',#" + std::to_string(length.size()) + length;
        store.append(kBlockBytes, 'b');
        store += "\n";
        benchsupport::write(hislip, store);
        // The store is done once its session answers: no timed exchange waits for it.
        std::vector<ViByte> done(16);
        benchsupport::query(hislip, "*OPC?\n", done, done.size());
        blockReplySize = 2 + length.size() + kBlockBytes + 1;
    }
    ~Bench() {
        viClose(socket);
        viClose(hislip);
        viClose(rm);
        server->stop();
    }
};

Bench &bench() {
    static Bench instance;
    return instance;
}

// Times `first` and `second` once per iteration, alternating which goes first; reports the
// median of second/first under `counter`.
template <class First, class Second>
void paired(benchmark::State &state, const char *counter, First first, Second second) {
    std::vector<double> ratios;
    bool firstFirst = true;
    for (auto _ : state) {
        double us[2] = {};
        const bool ok =
            firstFirst ? benchsupport::timed(first, us[0]) && benchsupport::timed(second, us[1])
                       : benchsupport::timed(second, us[1]) && benchsupport::timed(first, us[0]);
        if (!ok) {
            state.SkipWithError("exchange failed");
            return;
        }
        firstFirst = !firstFirst;
        ratios.push_back(us[1] / us[0]);
    }
    state.counters[counter] = benchsupport::median(ratios);
}

void IdnPaired(benchmark::State &state) {
    std::vector<ViByte> buffer(256);
    auto on = [&](ViSession vi) {
        return [&, vi] { return benchsupport::query(vi, "*IDN?\n", buffer, 256) > 0; };
    };
    paired(state, "hislip_per_socket", on(bench().socket), on(bench().hislip));
}
BENCHMARK(IdnPaired)->UseRealTime();

void BlockPaired(benchmark::State &state) {
    Bench &b = bench();
    std::vector<ViByte> buffer(b.blockReplySize);
    auto on = [&](ViSession vi) {
        return [&, vi] {
            return benchsupport::query(vi, b.blockQuery, buffer, b.blockReplySize) ==
                   b.blockReplySize;
        };
    };
    // Time ratio hislip/socket; its inverse is the throughput ratio.
    paired(state, "hislip_time_per_socket", on(b.socket), on(b.hislip));
    state.counters["hislip_throughput_per_socket"] =
        1.0 / state.counters["hislip_time_per_socket"].value;
}
BENCHMARK(BlockPaired)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(6);

void StatusByte(benchmark::State &state) {
    std::vector<ViByte> buffer(256);
    const ViSession vi = bench().hislip;
    paired(
        state, "stb_per_query", [&] { return benchsupport::query(vi, "*IDN?\n", buffer, 256) > 0; },
        [&] {
            ViUInt16 stb = 0;
            return viReadSTB(vi, &stb) == VI_SUCCESS;
        });
}
BENCHMARK(StatusByte)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
