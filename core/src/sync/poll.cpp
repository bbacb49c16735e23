// Waiting for operation complete by polling the status byte on a schedule that reacts fast
// at first and backs off for long operations. The pauses are real sleeps.
#include <chrono>
#include <cstdint>
#include <iterator>
#include <thread>

#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

// Polls the status byte until the event summary bit, the error queue bit, a failed read or the
// timeout ends the wait. After each read that settles nothing, the elapsed time picks a row of the
// schedule and the session's wait mode picks the column, which gives the pause before the next
// read. The VISA timeout is overridden once for the whole loop and put back before the result is
// returned.
struct PollStep {
    ViInt64 elapsedBelowMs;
    ViInt32 fast, slow, superSlow;
};

// Pause by elapsed time, one column per polling mode; the last row holds from 50 s on.
constexpr PollStep kSchedule[] = {
    {10, 0, 1, 100},          {100, 5, 20, 100},
    {1000, 20, 20, 100},      {5000, 50, 100, 500},
    {10000, 100, 200, 500},   {20000, 500, 500, 1000},
    {50000, 500, 1000, 2000}, {INT64_MAX, 1000, 1000, 2000},
};

ViInt32 columnOf(const PollStep &step, ViInt32 opcWaitMode) {
    switch (opcWaitMode) {
    case KV_OPC_WAIT_STB_POLLING_SLOW:
        return step.slow;
    case KV_OPC_WAIT_STB_POLLING_SUPER_SLOW:
        return step.superSlow;
    default:
        return step.fast;
    }
}

void pause(ViInt32 ms) {
    if (ms <= 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

ViInt32 KvCoreInt_PollPauseMs(ViInt32 opcWaitMode, ViInt64 elapsedMs) {
    // The first row whose limit lies above the elapsed time wins: at exactly 100 ms the slow mode
    // has left the second row and pauses 20 ms by the third.
    for (const PollStep &step : kSchedule)
        if (elapsedMs < step.elapsedBelowMs) return columnOf(step, opcWaitMode);
    return columnOf(kSchedule[std::size(kSchedule) - 1], opcWaitMode);
}

ViStatus KvCoreInt_PollStbForOpc(ViSession io, ViInt32 timeoutMs) {
    using Clock = std::chrono::steady_clock;
    // Taken before the session lookup and the timeout change, so the time these need counts
    // towards the wait.
    const Clock::time_point start = Clock::now();
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    if (KvCore_Simulating(io)) return VI_SUCCESS;

    KvVisaTimeoutOverride timeout(io);
    if (session->vxiCapable && session->viReadStbVisaTimeout > 0) {
        status = timeout.apply(static_cast<ViUInt32>(session->viReadStbVisaTimeout));
        if (status < VI_SUCCESS) return status;
    }
    for (;;) {
        ViUInt32 statusByte = 0;
        status = KvCore_ReadStatusByte(io, &statusByte, VI_TRUE);
        if (status < VI_SUCCESS) break;
        // Tested before the error bit: when both are set the operation counts as complete, and
        // queued errors are left to the caller's status check.
        if (statusByte & KV_STB_EVENT_SUMMARY) {
            status = VI_SUCCESS;
            break;
        }
        if (statusByte & KV_STB_ERROR_QUEUE) {
            status = KV_ERROR_INSTRUMENT_STATUS;
            break;
        }
        const ViInt64 elapsedMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        // Checked only after a status read, so even a timeout of 0 reads once. Pauses are not
        // shortened to the time left, so a wait can overrun by about one pause.
        if (elapsedMs > timeoutMs) {
            status = VI_ERROR_TMO;
            break;
        }
        pause(KvCoreInt_PollPauseMs(session->opcWaitMode, elapsedMs));
    }
    // Restored explicitly so that a failing restore is reported, though a failure of the poll
    // itself takes precedence.
    ViStatus restored = timeout.restore();
    return status < VI_SUCCESS ? status : restored;
}
