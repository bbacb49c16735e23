// Reading a response into a caller buffer, with optional completion of the line when the
// interface may deliver a response in pieces.
#include <chrono>
#include <cstring>
#include <thread>

#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

// The simulated answer: "0" where it fits, an empty text in a one-byte buffer.
ViInt32 storeSimulatedRead(ViInt32 count, ViChar buffer[]) {
    if (count <= 0) return 0;
    if (count == 1) {
        buffer[0] = '\0';
        return 1;
    }
    std::memcpy(buffer, "0", 2);
    return 2;
}

// Issues a single viRead and hands the byte count back through got, which is zeroed first so that
// a failed call leaves a count the caller can add up. Only a time-out is elaborated here; other
// failures are returned as they are.
ViStatus readOnce(ViSession io, ViChar *buffer, ViInt32 count, ViUInt32 *got) {
    *got = 0;
    ViStatus status =
        viRead(io, reinterpret_cast<ViPBuf>(buffer), static_cast<ViUInt32>(count), got);
    status = KvCoreInt_ReadStatus(status);
    if (status == VI_ERROR_TMO) KvCore_ElaborateIoError(io, status, "KvCoreInt_Read", nullptr);
    return status;
}

// A full buffer counts as complete because nothing more would fit. Otherwise the last byte
// decides: with count 10, "12\n" is complete and "12" is not. The test for zero bytes must come
// first, as it keeps got - 1 from wrapping.
bool lineIsIncomplete(const ViChar buffer[], ViUInt32 got, ViInt32 count) {
    if (got >= static_cast<ViUInt32>(count)) return false;
    return got == 0 || buffer[got - 1] != '\n';
}

} // namespace

ViStatus KvCoreInt_Read(ViSession io, ViBoolean lineCompletion, ViInt32 count, ViChar buffer[],
                        ViInt32 *readCount) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (KvCore_Simulating(io)) {
        ViInt32 simulated = storeSimulatedRead(count, buffer);
        if (readCount) *readCount = simulated;
        return VI_SUCCESS;
    }
    if (readCount) *readCount = 0;
    if (count <= 0) return VI_SUCCESS;
    if (buffer == nullptr) return KV_ERROR_NULL_POINTER;

    KvCoreInt_WaitMs(session->readDelay);
    ViUInt32 got = 0;
    status = readOnce(io, buffer, count, &got);
    // Line completion needs both the caller's flag and the session option, and it makes one
    // further read at most. The second read appends behind the first, so the count covers both
    // even when the second one fails. No terminator is written.
    if (status >= VI_SUCCESS && lineCompletion && session->assureResponseEndWithLf &&
        lineIsIncomplete(buffer, got, count)) {
        ViUInt32 more = 0;
        status = readOnce(io, buffer + got, count - static_cast<ViInt32>(got), &more);
        got += more;
    }
    if (readCount) *readCount = static_cast<ViInt32>(got);
    // VI_SUCCESS_MAX_CNT means the buffer filled before the message ended. The reply then stays
    // marked as expected, so that the next command resynchronises instead of taking the remainder
    // as its own answer.
    if (status >= VI_SUCCESS && status != VI_SUCCESS_MAX_CNT) KvCoreInt_NoteReplyEnd(io);
    return status;
}

// Helpers shared by the instrument I/O operations: delays, segment size, read status.
void KvCoreInt_WaitMs(ViInt32 ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ViInt32 KvCoreInt_IoSegmentSize(const KvSession *session) {
    return session->ioSegmentSize > 0 ? session->ioSegmentSize : KV_IO_MIN_SEGMENT_SIZE;
}

ViStatus KvCoreInt_ReadStatus(ViStatus visaStatus) {
    return visaStatus == VI_SUCCESS_TERM_CHAR ? VI_SUCCESS : visaStatus;
}
