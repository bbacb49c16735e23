// Prints, for each faulty instrument, how long the measurement driver's trace call takes to
// return, its status, whether the next query gets its own reply, and the peak memory of the
// process. Each fault runs in a child process of its own, so that the peak is its own.
//
//   driver_faults [fault...]     faults: endless trickle late extra garbage
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "instrument_peer.h"

namespace {

using namespace peertest;
using Clock = std::chrono::steady_clock;

bool sendRaw(Peer &p, const std::string &bytes) {
    return ::send(p.fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
}

struct Fault {
    const char *name;
    const char *options;
    void (*answer)(Peer &);
};

void endless(Peer &p) {
    const std::string piece(1 << 20, '7');
    while (sendRaw(p, piece)) {
    }
}

// 100 kB per 900 ms: every read of the VISA timeout (1000 ms) gets data.
void trickle(Peer &p) {
    const std::string piece(100000, '7');
    while (sendRaw(p, piece)) std::this_thread::sleep_for(std::chrono::milliseconds(900));
}

void late(Peer &p) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    p.send("0,1,2,3\n");
}

void extra(Peer &p) { p.send("0,1,2,3\n0,9,9,9\n"); }

void garbage(Peer &p) { p.send("hello\n"); }

const Fault kFaults[] = {
    {"endless", "VisaTimeout=1000", endless},
    {"trickle", "VisaTimeout=1000,ReplyDeadline=10000", trickle},
    {"late", "VisaTimeout=1000", late},
    {"extra", "VisaTimeout=1000", extra},
    {"garbage", "VisaTimeout=1000", garbage},
};

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int runFault(const Fault &fault) {
    InstrumentPeer peer([&](Peer &p, const std::string &message) {
        if (message.rfind("FETC", 0) == 0) fault.answer(p);
        if (message == "Q2?") p.send("222\n");
    });
    ViSession io = 0;
    if (openOn(peer, fault.options, &io) != VI_SUCCESS) {
        std::printf("%-8s open failed: %s\n", fault.name, errorText(io).c_str());
        return 1;
    }
    const long before = peakKiB();
    std::vector<ViReal64> values(1000);
    ViInt32 reliability = 0, returned = 0;
    const auto start = Clock::now();
    const ViStatus status = ondrim_FetchMEvalMeasFrequencyDeviationTrace(
        io, 1, 0, static_cast<ViInt32>(values.size()), &reliability, values.data(), &returned);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::string error = errorText(io);
    for (char &c : error)
        if (c == '\n') c = ' ';
    if (error.size() > 150) error.resize(150);

    // The next query: its own reply or a failure, within three calls.
    const auto nextStart = Clock::now();
    ViInt32 value = 0;
    ViStatus next = VI_SUCCESS;
    int calls = 0;
    for (; calls < 3; ++calls) {
        value = 0;
        next = ondrim_QueryViInt32(io, text("Q2?"), &value);
        if (next == VI_SUCCESS) break;
    }
    const double nextSeconds = std::chrono::duration<double>(Clock::now() - nextStart).count();
    std::printf("%-8s returned after %.3f s with 0x%08X (values %ld); peak memory %ld MiB "
                "(%ld MiB before the call)\n         %s\n"
                "         next query: 0x%08X value %ld after %d failed call(s), %.3f s\n",
                fault.name, seconds, static_cast<unsigned>(status), static_cast<long>(returned),
                peakKiB() / 1024, before / 1024, error.c_str(), static_cast<unsigned>(next),
                static_cast<long>(value), calls, nextSeconds);
    std::fflush(stdout);
    (void)ondrim_close(io);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    for (const Fault &fault : kFaults) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], fault.name) == 0;
        if (!wanted) continue;
        const pid_t child = fork();
        if (child == 0) _exit(runFault(fault));
        int status = 0;
        waitpid(child, &status, 0);
    }
    return 0;
}
