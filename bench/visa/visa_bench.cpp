// Costs of VISA I/O next to the same exchange on plain sockets, all against one loopback
// server in this process:
//   Idn          "*IDN?" round trip: viWrite + viRead versus send + recv
//   Exchange     the driver's typical write and two queries ("CONF...", "*OPC?", "*STB?"),
//                with TCP_NODELAY (the default) and without it (Nagle's algorithm)
//   Bulk         a 100 MB reply read in one call
//   *_Paired     plain and VISA client alternating in one loop, with their ratio; Idn_Paired
//                runs with the traffic trace off (the default), Idn_Paired_Traced with the
//                session traced to /dev/null, so one run shows what the trace costs
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <visa/ondri_visa_ext.h>
#include <visa/visa.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The measuring clients and the peer that answers them live in one process, so the times include
// the work of the server threads on the same machine. A benchmark builds its clients before its
// timed loop; the first one starts the shared server through instrument(), and each connection
// then gets its own thread. Commands travel as text ended by a line feed, which is how the server
// finds their end, and a client must read one reply before sending the next query, because replies
// carry nothing that ties them to a query. 100u << 20 is 104,857,600 bytes, which fits the 32-bit
// counts that VISA takes.
constexpr std::size_t kBulkBytes = 100u << 20;
const std::string kIdentity = "Vexholm,ZARN42,100001,1.23\n";

// Used by both ends of the connection: the server for its replies and the plain client for its
// commands. send may take only part of a large buffer, so the loop moves on by what was accepted
// until nothing is left.
bool sendAll(int fd, const char *data, std::size_t size) {
    while (size > 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the whole benchmark process.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Answers line by line: queries get a reply, settings none, "BULK?" 100 MB of data.
void serveConnection(int fd) {
    std::string pending;
    // Filled once per connection before the first receive, so building the data is not part of a
    // bulk reply. The bytes are all 'x' with no line feed among them, so a reader has to stop by
    // count and not by terminator.
    std::vector<char> bulk(kBulkBytes, 'x');
    char buf[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t end;
        // One receive can hold several lines or part of one. If "CONF...\n*OPC?\n" arrives
        // together, the first pass removes the setting without a reply and the second sends "1\n";
        // an unfinished line stays in pending until its line feed comes.
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            bool ok = true;
            if (line == "*IDN?")
                ok = sendAll(fd, kIdentity.data(), kIdentity.size());
            else if (line == "*OPC?")
                ok = sendAll(fd, "1\n", 2);
            else if (line == "*STB?")
                ok = sendAll(fd, "0\n", 2);
            else if (line == "BULK?")
                ok = sendAll(fd, bulk.data(), bulk.size());
            if (!ok) break;
        }
    }
    ::close(fd);
}

// The listening side of the benchmark. Its constructor leaves the socket listening before any
// client asks for the port, so a connect can complete from the backlog even if the acceptor thread
// has not yet run.
class LoopbackInstrument {
public:
    LoopbackInstrument() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(listener_, 16);
        // The address was bound with port 0, which lets the kernel pick a free port; getsockname
        // reads back the one chosen, and port() and resource() hand it to the two kinds of client.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] {
            for (;;) {
                const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0) return;
                // Each connection is served on its own thread, so the plain and the VISA client of
                // a paired run can both stay open while they take turns.
                std::thread(serveConnection, fd).detach();
            }
        });
        // After detaching, acceptor_ is no longer joinable, so destroying the member does not call
        // std::terminate.
        acceptor_.detach();
    }
    int port() const { return port_; }
    std::string resource() const {
        return "TCPIP::127.0.0.1::" + std::to_string(port_) + "::SOCKET";
    }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
};

// The static local starts the server on first use, and all clients in the process then share that
// one port.
LoopbackInstrument &instrument() {
    static LoopbackInstrument server;
    return server;
}

// The minimal client: a blocking socket with TCP_NODELAY, reading until the line feed.
class PlainClient {
public:
    PlainClient() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(instrument().port()));
        ::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address);
    }
    ~PlainClient() { ::close(fd_); }
    int fd() const { return fd_; }

    // Returns the number of bytes received, which is short when the connection ends or the buffer
    // fills first; the reply is not null-terminated. Testing only the last byte received is enough
    // because one reply is outstanding at a time: "*OPC?\n" gives "1\n", so got is 2 and reply[1]
    // ends the loop.
    std::size_t query(const char *command, char *reply, std::size_t size) {
        sendAll(fd_, command, std::strlen(command));
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::recv(fd_, reply + got, size - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
            if (reply[got - 1] == '\n') break;
        }
        return got;
    }

private:
    int fd_ = -1;
};

class VisaClient {
public:
    explicit VisaClient(bool noDelay = true) {
        viOpenDefaultRM(&rm_);
        viOpen(rm_, instrument().resource().c_str(), VI_NULL, 0, &vi_);
        // With the termination character on, whose VISA default is the line feed, viRead returns
        // at the end of a short reply instead of waiting for the full buffer size until the
        // timeout.
        viSetAttribute(vi_, VI_ATTR_TERMCHAR_EN, VI_TRUE);
        viSetAttribute(vi_, VI_ATTR_TCPIP_NODELAY, noDelay ? VI_TRUE : VI_FALSE);
        viSetAttribute(vi_, VI_ATTR_TMO_VALUE, 10000);
    }
    // Closing the resource manager session also closes the sessions opened through it, so vi_
    // needs no viClose of its own.
    ~VisaClient() { viClose(rm_); }
    ViSession session() const { return vi_; }

    // The length comes from strlen, so the command must be null-terminated and must carry its own
    // line feed; without that the server would keep it as an unfinished line.
    ViStatus write(const char *command) {
        ViUInt32 count = 0;
        return viWrite(vi_, reinterpret_cast<ViConstBuf>(command),
                       static_cast<ViUInt32>(std::strlen(command)), &count);
    }
    ViUInt32 query(const char *command, ViByte *reply, ViUInt32 size) {
        write(command);
        ViUInt32 count = 0;
        viRead(vi_, reply, size, &count);
        return count;
    }

private:
    ViSession rm_ = VI_NULL;
    ViSession vi_ = VI_NULL;
};

void BM_Idn_PlainSocket(benchmark::State &state) {
    PlainClient client;
    char reply[256];
    for (auto _ : state) benchmark::DoNotOptimize(client.query("*IDN?\n", reply, sizeof reply));
}

void BM_Idn_Visa(benchmark::State &state) {
    VisaClient client;
    ViByte reply[256];
    for (auto _ : state) benchmark::DoNotOptimize(client.query("*IDN?\n", reply, sizeof reply));
}

void exchange(benchmark::State &state, bool noDelay) {
    VisaClient client(noDelay);
    ViByte reply[64];
    for (auto _ : state) {
        // This setting gets no reply, so the "*OPC?" after it is a second small write while the
        // first may still be unacknowledged. Nagle's algorithm holds such a write back until the
        // acknowledgement arrives, which is the wait that the noDelay argument switches on or off.
        client.write("CONF:BLU:MEAS1:RFS:FREQ 2402000000\n");
        benchmark::DoNotOptimize(client.query("*OPC?\n", reply, sizeof reply));
        benchmark::DoNotOptimize(client.query("*STB?\n", reply, sizeof reply));
    }
}

void BM_Exchange_Visa_NoDelay(benchmark::State &state) { exchange(state, true); }
void BM_Exchange_Visa_Nagle(benchmark::State &state) { exchange(state, false); }

void BM_Bulk100MB_PlainSocket(benchmark::State &state) {
    PlainClient client;
    std::vector<char> buf(kBulkBytes);
    for (auto _ : state) {
        sendAll(client.fd(), "BULK?\n", 6);
        std::size_t got = 0;
        // The loop counts bytes because the reply has no terminator; leaving some unread would put
        // them in front of the next iteration's reply.
        while (got < kBulkBytes) {
            const ssize_t n = ::recv(client.fd(), buf.data() + got, kBulkBytes - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        benchmark::DoNotOptimize(got);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBulkBytes));
}

void BM_Bulk100MB_Visa(benchmark::State &state) {
    VisaClient client;
    // The constructor turned the termination character on; for this raw data it goes off, so that
    // the byte count alone ends the read.
    viSetAttribute(client.session(), VI_ATTR_TERMCHAR_EN, VI_FALSE);
    std::vector<ViByte> buf(kBulkBytes);
    for (auto _ : state) {
        client.write("BULK?\n");
        ViUInt32 got = 0;
        viRead(client.session(), buf.data(), static_cast<ViUInt32>(kBulkBytes), &got);
        benchmark::DoNotOptimize(got);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBulkBytes));
}

// Takes its own copy, so sorting leaves the caller's samples in order. For an even count it gives
// the upper of the two middle values: with 40 samples, the one at index 20.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Alternates the plain client and the VISA client in every iteration, so that both meet the
// same load of the machine, and reports the medians of each and their ratio.
template <class Plain, class Visa> void paired(benchmark::State &state, Plain plain, Visa visa) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> plainNs, visaNs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        plain();
        // t1 ends the plain exchange and starts the VISA one, so nothing lies between the two
        // spans; storing the samples comes after t2 and is in neither.
        const auto t1 = Clock::now();
        visa();
        const auto t2 = Clock::now();
        plainNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        visaNs.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
    }
    state.counters["plain_us"] = median(plainNs) / 1000.0;
    state.counters["visa_us"] = median(visaNs) / 1000.0;
    // This is the ratio of the two medians, not the median of the ratios per iteration. Both are
    // in nanoseconds, so it needs no conversion.
    state.counters["visa_per_plain"] = median(visaNs) / median(plainNs);
}

void idnPaired(benchmark::State &state, const char *traceDestination) {
    PlainClient plainClient;
    VisaClient visaClient;
    // A null destination leaves the trace attribute untouched. Otherwise the string's address is
    // passed as the integer attribute value; the callers pass a literal, which stays valid
    // throughout the run.
    if (traceDestination)
        viSetAttribute(
            visaClient.session(), ONDRI_VISA_ATTR_TRACE,
            static_cast<ViAttrState>(reinterpret_cast<std::uintptr_t>(traceDestination)));
    char plainReply[256];
    ViByte visaReply[256];
    paired(
        state,
        [&] {
            benchmark::DoNotOptimize(plainClient.query("*IDN?\n", plainReply, sizeof plainReply));
        },
        [&] {
            benchmark::DoNotOptimize(visaClient.query("*IDN?\n", visaReply, sizeof visaReply));
        });
}

void BM_Idn_Paired(benchmark::State &state) { idnPaired(state, nullptr); }
void BM_Idn_Paired_Traced(benchmark::State &state) { idnPaired(state, "/dev/null"); }

void BM_Bulk100MB_Paired(benchmark::State &state) {
    PlainClient plainClient;
    VisaClient visaClient;
    viSetAttribute(visaClient.session(), VI_ATTR_TERMCHAR_EN, VI_FALSE);
    std::vector<char> plainBuf(kBulkBytes);
    std::vector<ViByte> visaBuf(kBulkBytes);
    paired(
        state,
        [&] {
            sendAll(plainClient.fd(), "BULK?\n", 6);
            std::size_t got = 0;
            while (got < kBulkBytes) {
                const ssize_t n =
                    ::recv(plainClient.fd(), plainBuf.data() + got, kBulkBytes - got, 0);
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
        },
        [&] {
            visaClient.write("BULK?\n");
            ViUInt32 got = 0;
            viRead(visaClient.session(), visaBuf.data(), static_cast<ViUInt32>(kBulkBytes), &got);
        });
}

} // namespace

BENCHMARK(BM_Idn_Paired)->Iterations(20000);
BENCHMARK(BM_Idn_Paired_Traced)->Iterations(20000);
// Wall time is reported because the calling thread spends much of a bulk transfer waiting, which
// CPU time would leave out. The 40 iterations move 80 replies, 40 for each client.
BENCHMARK(BM_Bulk100MB_Paired)->Iterations(40)->UseRealTime();
BENCHMARK(BM_Idn_PlainSocket)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Idn_Visa)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Exchange_Visa_NoDelay)->Repetitions(9)->ReportAggregatesOnly(true);
// A few iterations are enough to show a wait for acknowledgements, and more would mainly lengthen
// the run; that wait uses hardly any CPU time, hence the wall clock.
BENCHMARK(BM_Exchange_Visa_Nagle)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(BM_Bulk100MB_PlainSocket)
    ->Iterations(5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(BM_Bulk100MB_Visa)
    ->Iterations(5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

BENCHMARK_MAIN();
