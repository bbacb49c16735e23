// A block query with operation-complete synchronisation: an optional text prefix up to a
// stop character, then the block, read under the same OPC frame as other queries.
#include <cstdlib>

#include "kvcore/kvcore.h"

namespace {

// Sends a query, reads a block answer into a malloc'd buffer and waits for the operation to
// complete in one of two ways. The entry point validates, handles simulation and picks the way
// from the session's capability and wait mode. Both ways call BlockResponse::read for the data and
// end in KvCoreInt_FinishOpcWait, even after an earlier step failed. On failure the buffer is
// freed and the outputs are reset.
constexpr char kName[] = "KvCoreInt_QueryUnknownLengthWithOpc";

struct BlockResponse {
    ViBoolean strict;
    // May be null, in which case ReadBinaryDataBlock doesn't report the kind.
    ViInt32 *kind;
    ViInt32 prefixLimit;
    ViChar stopCharacter;
    ViChar *prefixBuffer;
    ViChar **buffer;
    ViInt32 *length;

    // The prefix stands in front of the block in the same response, so it must be consumed before
    // the block header can be parsed. If reading it fails, the block isn't attempted.
    ViStatus read(ViSession io) const {
        if (prefixLimit > 0) {
            ViInt32 count = 0;
            ViStatus status =
                KvCore_ReadUpToCharacter(io, stopCharacter, prefixLimit, prefixBuffer, &count);
            if (status < VI_SUCCESS) return status;
            prefixBuffer[count - 1] = '\0';
        }
        return ReadBinaryDataBlock(io, strict, kind, buffer, length);
    }
    // Matches the malloc behind the block buffer, and does no harm when the buffer is still null.
    void discard() const {
        std::free(*buffer);
        *buffer = nullptr;
        *length = 0;
    }
};

// The ";*OPC" rides on the query; the status byte or service request tells completion.
ViStatus queryWithOpcEvent(ViSession io, ViConstString command, ViBoolean checkStatus,
                           ViInt32 timeoutMs, const BlockResponse &response) {
    ViStatus status = KvCoreInt_WriteWithOpc(io, command, VI_FALSE, timeoutMs);
    // A failed write skips the read, since no answer can be expected, but the wait is still
    // finished with that status.
    if (status >= VI_SUCCESS) status = response.read(io);
    return KvCoreInt_FinishOpcWait(io, status, checkStatus, VI_TRUE);
}

// The response and a following "*OPC?" are read with the VISA timeout raised to the OPC
// timeout.
ViStatus queryWithOpcQuery(ViSession io, ViConstString command, ViBoolean checkStatus,
                           ViInt32 timeoutMs, const BlockResponse &response) {
    ViStatus status = KvCore_ClearInstrumentStatus(io);
    // Each step runs only if the one before succeeded, so a failed clear means the command is
    // never sent.
    if (status >= VI_SUCCESS) status = KvCore_Write(io, command);
    if (status >= VI_SUCCESS) {
        // Raised only after the command is written, and limited to this scope. VISA applies the
        // timeout to each I/O operation, so the block and the "*OPC?" answer can each take up to
        // timeoutMs.
        KvVisaTimeoutOverride timeout(io);
        status = timeout.apply(static_cast<ViUInt32>(timeoutMs));
        if (status >= VI_SUCCESS)
            status = KvCoreInt_ElaborateOpcTimeout(io, response.read(io), timeoutMs);
        // Sent only once the block has been read, because a new query while an answer is still
        // pending would interrupt that answer. The instrument replies when its pending operations
        // are complete.
        if (status >= VI_SUCCESS)
            status = KvCoreInt_ElaborateOpcTimeout(
                io, KvCore_QueryShortDiscard(io, "*OPC?", nullptr), timeoutMs);
        // Restored explicitly, whatever happened before, so that a failure to restore can be
        // returned. An earlier error takes precedence over it.
        ViStatus restored = timeout.restore();
        if (status >= VI_SUCCESS) status = restored;
    }
    return KvCoreInt_FinishOpcWait(io, status, checkStatus, VI_FALSE);
}

ViStatus simulatedBlock(ViChar **buffer, ViInt32 *length) {
    // One NUL byte, reported with length 1; the caller frees it like a real block.
    auto *data = static_cast<ViChar *>(std::malloc(1));
    if (data == nullptr) return KV_ERROR_ALLOC;
    data[0] = '\0';
    *buffer = data;
    *length = 1;
    return VI_SUCCESS;
}

} // namespace

ViStatus KvCoreInt_QueryBinaryDataBlockWithOpc(ViSession io, ViConstString command,
                                               ViBoolean strict, ViInt32 *kind,
                                               ViBoolean checkStatus, ViInt32 prefixLimit,
                                               ViChar stopCharacter, ViChar prefixBuffer[],
                                               ViInt32 opcTimeoutMs, ViChar **buffer,
                                               ViInt32 *length) {
    // These two are checked first because they are cleared next, so that later failures leave a
    // null buffer and length 0.
    if (buffer == nullptr || length == nullptr) return KV_ERROR_NULL_POINTER;
    *buffer = nullptr;
    *length = 0;
    if (prefixLimit > 0 && prefixBuffer == nullptr) return KV_ERROR_NULL_POINTER;
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (command == nullptr || command[0] == '\0') return KV_ERROR_INVALID_VALUE;
    if (KvCore_Simulating(io)) return simulatedBlock(buffer, length);

    // Only borrows the caller's pointers, which is enough as both query functions finish with it
    // before returning.
    const BlockResponse response{strict, kind, prefixLimit, stopCharacter,
                                 prefixBuffer, buffer, length};
    const ViInt32 timeoutMs = KvCoreInt_ResolveOpcTimeout(session, opcTimeoutMs);
    // Both conditions are needed: a session that isn't vxiCapable uses "*OPC?" whatever its wait
    // mode, and a capable one does so only in KV_OPC_WAIT_OPC_QUERY.
    if (session->vxiCapable && session->opcWaitMode != KV_OPC_WAIT_OPC_QUERY)
        status = queryWithOpcEvent(io, command, checkStatus, timeoutMs, response);
    else
        status = queryWithOpcQuery(io, command, checkStatus, timeoutMs, response);
    // Needed because "*OPC?", the timeout restore or the final check can fail after the block has
    // arrived.
    if (status < VI_SUCCESS) response.discard();
    return KvCore_ElaborateIoError(io, status, kName, command);
}
