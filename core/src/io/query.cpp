// Fixed-buffer queries: write a command, read its response into the caller's buffer and
// refuse a response that did not fit.
#include <cstring>

#include "kvcore/kvcore.h"

namespace {

constexpr ViInt32 kDiscardBufferSize = 4096;
constexpr ViInt32 kShortDiscardBufferSize = 64;
// Longest piece of a too long response that the error message quotes.
constexpr ViInt32 kQuotedResponseMax = 63;

// Answers "0" with a length of 2, which counts the terminator. A buffer of one byte gets an empty
// text and length 0; with no size the buffer is not touched and may be null.
ViInt32 storeSimulatedQuery(ViInt32 bufferSize, ViChar buffer[]) {
    if (bufferSize <= 0) return 0;
    if (bufferSize == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, "0", 2);
    return 2;
}

ViStatus responseTooLong(ViSession io, ViConstString command, ViInt32 bufferSize,
                         const ViChar buffer[]) {
    char quoted[kQuotedResponseMax + 1];
    // Expects a size of at least 1, which KvCore_Query ensures; otherwise the copy length would be
    // negative. A 10-byte buffer gives 9 quoted characters, a 4096-byte one 63.
    ViInt32 quotedLength =
        bufferSize - 1 < kQuotedResponseMax ? bufferSize - 1 : kQuotedResponseMax;
    std::memcpy(quoted, buffer, static_cast<size_t>(quotedLength));
    quoted[quotedLength] = '\0';
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_UNEXPECTED_RESPONSE, 0, KV_ELABORATION_SIZE,
                          "Unexpected response on query '%s', longer than maximum %ld bytes: "
                          "'%64s...' The response probably comes from a previous not "
                          "completely read-out response",
                          command, static_cast<long>(bufferSize), quoted);
    return KV_ERROR_UNEXPECTED_RESPONSE;
}

ViStatus queryInto(ViSession io, ViConstString command, ViBoolean trim, ViInt32 bufferSize,
                   ViChar buffer[], ViInt32 *length) {
    ViStatus status = KvCore_Write(io, command);
    if (status < VI_SUCCESS) return status;
    ViInt32 got = 0;
    status = KvCoreInt_Read(io, VI_TRUE, bufferSize, buffer, &got);
    if (status < VI_SUCCESS) return status;
    // With a 4-byte buffer, "ABC\n" fills it and becomes "ABC", whereas "ABCDE" arrives as "ABCD"
    // and is refused.
    if (got < bufferSize) {
        buffer[got] = '\0';
    } else {
        // A response that fits ends with its line feed in the last byte, which the
        // terminator replaces; anything else was cut by the buffer size.
        bool endsWithLineFeed = buffer[bufferSize - 1] == '\n';
        buffer[bufferSize - 1] = '\0';
        if (!endsWithLineFeed) return responseTooLong(io, command, bufferSize, buffer);
    }
    // Without trimming the length is the count of bytes read, including a line feed: 4 for
    // "ABC\n", even where the terminator has replaced it.
    const ViInt32 reported = trim ? KvCore_TrimAndUnquote(buffer, 3) : got;
    if (length) *length = reported;
    return status;
}

ViStatus queryDiscarding(ViSession io, ViConstString command, ViInt32 size, ViChar buffer[]) {
    // The caller's buffer must hold the full size passed here, as its real length is not known.
    // The local scratch is offered with the same size, so the short variant refuses long responses
    // either way.
    if (buffer) return KvCore_Query(io, command, VI_TRUE, size, buffer, nullptr);
    ViChar scratch[kDiscardBufferSize];
    return KvCore_Query(io, command, VI_TRUE, size, scratch, nullptr);
}

} // namespace

ViStatus KvCore_Query(ViSession io, ViConstString command, ViBoolean trim, ViInt32 bufferSize,
                      ViChar buffer[], ViInt32 *length) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (bufferSize > 0 && buffer == nullptr) return KV_ERROR_NULL_POINTER;
    // Simulation comes before the size check, so a size of zero succeeds there but is an invalid
    // value on a real session.
    if (KvCore_Simulating(io)) {
        ViInt32 simulated = storeSimulatedQuery(bufferSize, buffer);
        if (length) *length = simulated;
        return VI_SUCCESS;
    }
    // Cleared first because queryInto sets the length on success alone; after a failure the caller
    // sees 0.
    if (length) *length = 0;
    if (bufferSize <= 0) return KV_ERROR_INVALID_VALUE;
    status = queryInto(io, command, trim, bufferSize, buffer, length);
    // The result can be dropped because the elaboration hands back the same status.
    if (status < VI_SUCCESS) KvCore_ElaborateIoError(io, status, "Query", command);
    return status;
}

ViStatus KvCore_QueryDiscard(ViSession io, ViConstString command, ViChar buffer[]) {
    return queryDiscarding(io, command, kDiscardBufferSize, buffer);
}

// A non-null buffer needs 64 bytes here, against 4096 for KvCore_QueryDiscard.
ViStatus KvCore_QueryShortDiscard(ViSession io, ViConstString command, ViChar buffer[]) {
    return queryDiscarding(io, command, kShortDiscardBufferSize, buffer);
}
