// Queries with operation-complete synchronisation, into a new buffer or a caller's buffer.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

// The ";*OPC" rides on the query and the status byte or service request tells completion.
ViStatus queryWithOpcEvent(ViSession io, ViConstString command, ViBoolean checkStatus,
                           ViInt32 timeoutMs, const KvResponseReader &readResponse) {
    // VI_FALSE holds back the status check and the event-status read, which would otherwise send
    // their own queries while the response is still waiting to be read.
    ViStatus status = KvCoreInt_WriteWithOpc(io, command, VI_FALSE, timeoutMs);
    if (status >= VI_SUCCESS) status = readResponse(io);
    // Reached after failures too: a time-out or an instrument error still gets its status check
    // here, and VI_TRUE then reads the event status register that the ";*OPC" has set.
    return KvCoreInt_FinishOpcWait(io, status, checkStatus, VI_TRUE);
}

// The response itself and a following "*OPC?" are read with the VISA timeout raised to the
// OPC timeout.
ViStatus queryWithOpcQuery(ViSession io, ViConstString command, ViBoolean checkStatus,
                           ViInt32 timeoutMs, const KvResponseReader &readResponse) {
    // Status left over from earlier commands is cleared first, so that the closing check concerns
    // this query.
    ViStatus status = KvCore_ClearInstrumentStatus(io);
    if (status >= VI_SUCCESS) status = KvCore_Write(io, command);
    if (status >= VI_SUCCESS) {
        KvVisaTimeoutOverride timeout(io);
        status = timeout.apply(static_cast<ViUInt32>(timeoutMs));
        if (status >= VI_SUCCESS)
            status = KvCoreInt_ElaborateOpcTimeout(io, readResponse(io), timeoutMs);
        // Sent only once the response has been read, so the two replies cannot mix. The timeout
        // applies to each of the two reads separately, not to their sum.
        if (status >= VI_SUCCESS)
            status = KvCoreInt_ElaborateOpcTimeout(
                io, KvCore_QueryShortDiscard(io, "*OPC?", nullptr), timeoutMs);
        // The timeout goes back before the status check below, whose queries then run with the
        // session's usual value.
        ViStatus restored = timeout.restore();
        if (status >= VI_SUCCESS) status = restored;
    }
    // No ";*OPC" was sent on this path, so the event status register needs no clearing read.
    return KvCoreInt_FinishOpcWait(io, status, checkStatus, VI_FALSE);
}

// The response terminator gives way to the string terminator; a response that filled the
// buffer loses its last byte to it.
void terminateResponse(ViChar *buffer, ViInt32 size, ViInt32 count, ViBoolean trim) {
    // With size 8, a count of 8 puts the terminator at index 7 over the last byte. A count of 5
    // puts it at index 4 when that byte is a line feed, else at index 5.
    if (count <= 0)
        buffer[0] = '\0';
    else if (count >= size || buffer[count - 1] == '\n')
        buffer[count - 1] = '\0';
    else
        buffer[count] = '\0';
    if (trim) KvCore_TrimAndUnquote(buffer, 3);
}

ViStatus readIntoCallerBuffer(ViSession io, ViBoolean trim, ViInt32 size, ViChar *buffer,
                              ViInt32 *length) {
    ViInt32 count = 0;
    ViStatus status = KvCoreInt_Read(io, VI_TRUE, size, buffer, &count);
    if (status < VI_SUCCESS) {
        // Bytes that arrived before the failure are hidden, so the caller sees an empty string
        // with the error.
        buffer[0] = '\0';
        return status;
    }
    terminateResponse(buffer, size, count, trim);
    // Measured after trimming, so it can be smaller than the number of bytes read and ends at an
    // embedded zero byte.
    if (length) *length = static_cast<ViInt32>(std::strlen(buffer));
    return status;
}

// Simulation answers with the simulated read alone; otherwise the synchronised query.
ViStatus queryWithOpc(ViSession io, ViConstString command, ViBoolean checkStatus,
                      ViInt32 opcTimeoutMs, const KvResponseReader &readResponse,
                      const char *name) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    if (!command || !*command) return KV_ERROR_INVALID_VALUE;
    // Placed after the command checks, so a null or empty command fails in simulation as well.
    if (KvCore_Simulating(io)) return readResponse(io);
    const ViInt32 timeoutMs = KvCoreInt_ResolveOpcTimeout(session, opcTimeoutMs);
    status =
        KvCoreInt_SynchronisedQuery(io, session, command, checkStatus, timeoutMs, readResponse);
    return KvCore_ElaborateIoError(io, status, name, command);
}

} // namespace

ViStatus KvCoreInt_SynchronisedQuery(ViSession io, const KvSession *session, ViConstString command,
                                     ViBoolean checkStatus, ViInt32 timeoutMs,
                                     const KvResponseReader &readResponse) {
    if (session->vxiCapable && session->opcWaitMode != KV_OPC_WAIT_OPC_QUERY)
        return queryWithOpcEvent(io, command, checkStatus, timeoutMs, readResponse);
    return queryWithOpcQuery(io, command, checkStatus, timeoutMs, readResponse);
}

ViStatus KvCoreInt_QueryUnknownLengthWithOpc(ViSession io, ViConstString command,
                                             ViBoolean checkStatus, ViInt32 opcTimeoutMs,
                                             ViChar **buffer, ViInt32 *length) {
    if (!buffer) return KV_ERROR_NULL_POINTER;
    *buffer = nullptr;
    if (length) *length = 0;
    // KvResponseReader stores only the address of this lambda, which therefore has to outlive the
    // call to queryWithOpc. It captures the caller's pointers by reference and fills them
    // directly.
    auto read = [&](ViSession session) {
        return KvCore_ReadViStringUnknownLength(session, VI_TRUE, buffer, length);
    };
    ViStatus status = queryWithOpc(io, command, checkStatus, opcTimeoutMs, read,
                                   "KvCoreInt_QueryUnknownLengthWithOpc");
    // The response may already be allocated when a later step fails, such as the "*OPC?" or the
    // status check. On success the buffer passes to the caller, who releases it with free.
    if (status < VI_SUCCESS) {
        std::free(*buffer);
        *buffer = nullptr;
        if (length) *length = 0;
    }
    return status;
}

ViStatus QueryWithOpc(ViSession io, ViConstString command, ViBoolean checkStatus,
                      ViInt32 opcTimeoutMs, ViBoolean trim, ViInt32 bufferSize, ViChar buffer[],
                      ViInt32 *length) {
    if (!buffer) return KV_ERROR_NULL_POINTER;
    // One byte is the minimum, because the terminator is written even for an empty response.
    if (bufferSize < 1) return KV_ERROR_INVALID_VALUE;
    buffer[0] = '\0';
    if (length) *length = 0;
    auto read = [&](ViSession session) {
        return readIntoCallerBuffer(session, trim, bufferSize, buffer, length);
    };
    return queryWithOpc(io, command, checkStatus, opcTimeoutMs, read, "QueryWithOpc");
}

ViStatus KvCore_QueryViStringWithOpc(ViSession io, ViConstString command, ViInt32 opcTimeoutMs,
                                     ViInt32 bufferSize, ViChar buffer[], ViInt32 *length) {
    // A null buffer is accepted with size 0, which lets a caller ask for the length alone; the
    // query is still sent in full.
    if (bufferSize > 0 && !buffer) return KV_ERROR_NULL_POINTER;
    if (length) *length = 0;
    KvMallocText response;
    ViStatus status = KvCoreInt_QueryUnknownLengthWithOpc(io, command, VI_TRUE, opcTimeoutMs,
                                                          response.out(), nullptr);
    if (status < VI_SUCCESS) {
        if (bufferSize > 0) buffer[0] = '\0';
        return status;
    }
    const ViInt32 textLength = response ? KvCore_TrimAndUnquote(response.get(), 3) : 0;
    if (length) *length = textLength;
    if (bufferSize > 0)
        std::snprintf(buffer, static_cast<size_t>(bufferSize), "%s",
                      response ? response.get() : "");
    // A text that does not fit is reported as the size it needs, terminator included: 12
    // characters into a buffer of 10 store 9 and return 13. Callers must therefore read a positive
    // result as a cut text or a warning, not as a failure.
    if (textLength >= bufferSize) return textLength + 1;
    return status;
}
