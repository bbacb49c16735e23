// zarnemu's hot paths: parsing and resolving program messages, framing a large block,
// and a query round trip over loopback.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "input_framer.h"
#include "program_parser.h"
#include "session.h"
#include "subsystems/registry.h"
#include "zarnemu/server.h"

namespace {

// Times three stages of an instrument server: splitting a message into units and looking them up
// in the command tree, cutting a byte stream into messages, and answering a client over TCP. The
// first two call the parser and framer directly in memory; the third starts a server and talks to
// it through a socket. The tree, the stream and the connection are set up before the timed loops.
void ParseAndResolveChainedMessage(benchmark::State &state) {
    const zarnemu::CommandTree tree = zarnemu::buildCommandTree();
    const std::string message =
        ":SYST:DISP:UPD OFF;UPD?;:FORM:BASE ASC,10;*ESE 1;*SRE 32;:SYST:ERR:NEXT?;*OPC?";
    for (auto _ : state) {
        zarnemu::ProgramParser parser(message);
        // Kept across the units of one message, because UPD? has no leading colon and is found
        // relative to the unit before it.
        std::vector<std::string> path;
        zarnemu::ProgramUnit unit;
        int resolved = 0;
        while (parser.next(unit) == zarnemu::ProgramParser::Result::Unit) {
            zarnemu::Lookup lookup;
            std::vector<zarnemu::Value> values;
            resolved += zarnemu::resolveUnit(tree, path, unit, lookup, values) == 0;
        }
        benchmark::DoNotOptimize(resolved);
    }
    state.SetItemsProcessed(state.iterations() * 7);
}
BENCHMARK(ParseAndResolveChainedMessage);

void FrameLargeBlock(benchmark::State &state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    std::string length = std::to_string(size);
    // The payload is all newlines, so the framer must go by the length: a newline inside the block
    // does not end the message.
    std::string stream =
        "MMEM:DATA 'f',#" + std::to_string(length.size()) + length + std::string(size, '\n') + "\n";
    for (auto _ : state) {
        zarnemu::InputFramer framer(1 << 20, 64u << 20);
        std::vector<zarnemu::ProgramMessage> out;
        // With a 10 MiB payload the stream has 10,485,785 bytes, so 160 full pieces are fed and
        // then one of 25.
        for (std::size_t i = 0; i < stream.size(); i += 65536)
            framer.feed(std::string_view(stream).substr(i, 65536), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(FrameLargeBlock)->Arg(10 << 20);

void QueryRoundTripOverLoopback(benchmark::State &state) {
    zarnemu::Options options;
    options.port = 0;
    zarnemu::Server server(options);
    uint16_t port = server.start();
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        state.SkipWithError("connect failed");
        return;
    }
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    char buffer[256];
    for (auto _ : state) {
        ::send(fd, "*IDN?\n", 6, 0);
        std::size_t got = 0;
        // TCP may deliver the reply in pieces, so it reads until the last byte is a newline; got
        // == 0 is tested first, which keeps the index from going below zero.
        while (got == 0 || buffer[got - 1] != '\n') {
            ssize_t n = ::recv(fd, buffer + got, sizeof buffer - got, 0);
            if (n <= 0) {
                state.SkipWithError("connection lost");
                break;
            }
            got += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    server.stop();
}
// Wall time counts here, because the client thread spends time waiting in recv.
BENCHMARK(QueryRoundTripOverLoopback)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
