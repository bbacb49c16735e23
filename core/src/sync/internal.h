// Shared steps of the operation-complete waits and status checks. Private to the core.
#pragma once

#include <type_traits>

#include "kvcore/sync.h"

// Status byte bits.
#define KV_STB_ERROR_QUEUE 0x04u
#define KV_STB_MESSAGE_AVAILABLE 0x10u
#define KV_STB_EVENT_SUMMARY 0x20u

// The text by which an OPC time-out elaboration is recognised (and kept).
#define KV_OPC_TIMEOUT_MARK "Waiting for OPC resulted in timeout"

// Pause in ms before the next status-byte poll of a wait in the given OPC wait mode, by the
// time elapsed since the wait began; 0 means yield the processor once.
ViInt32 KvCoreInt_PollPauseMs(ViInt32 opcWaitMode, ViInt64 elapsedMs);

// The OPC timeout to use: timeoutMs when above 0, else the session's "Operation Complete
// (OPC) Timeout" attribute.
ViInt32 KvCoreInt_ResolveOpcTimeout(KvSession *session, ViInt32 timeoutMs);
// Reads the response of a query that was just sent and returns the read's status: a
// non-owning reference to a callable ViStatus(ViSession), valid for the call it is passed
// to. It never allocates.
class KvResponseReader {
public:
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, KvResponseReader>) KvResponseReader(const F &reader)
        : reader_(&reader),
          call_([](const void *r, ViSession io) { return (*static_cast<const F *>(r))(io); }) {}
    ViStatus operator()(ViSession io) const { return call_(reader_, io); }

private:
    const void *reader_;
    ViStatus (*call_)(const void *, ViSession);
};

// A query with operation-complete synchronisation in the session's wait mode: on
// END-delimited sessions (other than in OpcQuery mode) the ";*OPC" rides on the query and the
// status byte or service request tells completion; elsewhere the response and a following
// "*OPC?" are read with the VISA timeout raised to the OPC timeout. Then, with checkStatus,
// the status check. The caller handles simulation, releases a partial response on failure
// and elaborates I/O errors.
KV_NODISCARD ViStatus KvCoreInt_SynchronisedQuery(ViSession io, const KvSession *session,
                                                  ViConstString command, ViBoolean checkStatus,
                                                  ViInt32 timeoutMs,
                                                  const KvResponseReader &readResponse);
// The status check and event-status clearing that close a wait for OPC (writes and queries
// with OPC on the status-byte and service-request paths).
KV_NODISCARD ViStatus KvCoreInt_FinishOpcWait(ViSession io, ViStatus result, ViBoolean checkStatus,
                                              ViBoolean readEsr);
// Examines a query time-out for unread output and queued errors and adds what it finds to the
// session's elaboration. Always returns VI_ERROR_TMO.
KV_NODISCARD ViStatus KvCoreInt_DiagnoseQueryTimeout(ViSession io, KvSession *session);
// The printable form of an unread response for messages: at most 60 characters (the last
// three "..." when cut), line feeds as "." and other unprintable bytes as "*".
void KvCoreInt_DescribeUnreadOutput(const ViChar *bytes, ViInt64 count, ViChar out[64]);

// Temporarily sets the session's VISA timeout; the saved value is restored by restore() or
// at the end of the scope, whichever comes first. Does nothing while simulating (the I/O
// operations of the timeout do nothing then).
class KvVisaTimeoutOverride {
public:
    explicit KvVisaTimeoutOverride(ViSession io) : io_(io) {}
    // Every caller restores explicitly where the restore's status matters; what is left for
    // the end of the scope follows a failure, which stays the result.
    ~KvVisaTimeoutOverride() { (void)restore(); }
    KvVisaTimeoutOverride(const KvVisaTimeoutOverride &) = delete;
    KvVisaTimeoutOverride &operator=(const KvVisaTimeoutOverride &) = delete;

    // Saves the current timeout and sets timeoutMs. A failure to read the current timeout
    // leaves nothing to restore.
    KV_NODISCARD ViStatus apply(ViUInt32 timeoutMs);
    // Sets the saved timeout back once; 0 when nothing is saved.
    KV_NODISCARD ViStatus restore();

private:
    ViSession io_;
    ViUInt32 saved_ = 0;
    bool active_ = false;
};
