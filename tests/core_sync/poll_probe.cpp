// Measures the processor time of one status-byte polling wait that runs into its OPC
// timeout (default 5000 ms, StbPolling). Run it under /usr/bin/time; it also prints the
// process's own user+system time for the wait alone.
//
//   sync_poll_probe [mode 0|1|2] [timeout ms]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace {

// Enough status-byte replies for the unpaced first 10 ms of the fast schedule.
constexpr int kReplies = 200000;

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

int main(int argc, char **argv) {
    const ViInt32 mode = argc > 1 ? std::atoi(argv[1]) : KV_OPC_WAIT_STB_POLLING;
    const ViInt32 timeoutMs = argc > 2 ? std::atoi(argv[2]) : 5000;

    scripted::Script script;
    testsupport::Session session("", "TCPIP::127.0.0.1::INSTR");
    if (session.status() < VI_SUCCESS) {
        std::fprintf(stderr, "session open failed: 0x%08X\n",
                     static_cast<unsigned>(session.status()));
        return 1;
    }
    session.record()->opcWaitMode = mode;
    for (int i = 0; i < kReplies; ++i) script.stb(0);

    const double cpuBefore = cpuMs();
    const auto start = std::chrono::steady_clock::now();
    const ViStatus status = KvCoreInt_PollStbForOpc(session.handle(), timeoutMs);
    const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    const double waitCpuMs = cpuMs() - cpuBefore;

    const size_t left = script.pending().size();
    ViUInt16 stb = 0;
    for (size_t i = 0; i < left; ++i) viReadSTB(session.handle(), &stb);

    std::printf("mode %d: wait %lld ms, status 0x%08X, %zu polls, cpu %.1f ms (%.2f %% of one "
                "core)\n",
                static_cast<int>(mode), static_cast<long long>(wallMs),
                static_cast<unsigned>(status), static_cast<size_t>(kReplies) - left, waitCpuMs,
                wallMs > 0 ? 100.0 * waitCpuMs / static_cast<double>(wallMs) : 0.0);
    return status == VI_ERROR_TMO ? 0 : 1;
}
