// A block query with operation-complete synchronisation: an optional text prefix up to a
// stop character, then the block, read within the synchronised query of the session's wait
// mode.
#include <cstdlib>

#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

// Runs a query whose answer is a block and hands the caller a malloc'd buffer with its length. The
// entry point clears the outputs, checks its arguments and answers a simulated session itself.
// Otherwise it packs the caller's pointers into a BlockResponse and passes its read as a callback
// to KvCoreInt_SynchronisedQuery. Any failure status frees the buffer again, so the caller gets
// either a block or a null pointer with length 0.
constexpr char kName[] = "KvCoreInt_QueryUnknownLengthWithOpc";

// Holds the caller's pointers without owning them, so the const methods still write to the
// caller's variables.
struct BlockResponse {
    ViBoolean strict;
    ViInt32 *kind;
    ViInt32 prefixLimit;
    ViChar stopCharacter;
    ViChar *prefixBuffer;
    ViChar **buffer;
    ViInt32 *length;

    ViStatus read(ViSession io) const {
        // A limit of zero or less means no prefix is expected, and prefixBuffer may then be null.
        if (prefixLimit > 0) {
            ViInt32 count = 0;
            ViStatus status =
                KvCore_ReadUpToCharacter(io, stopCharacter, prefixLimit, prefixBuffer, &count);
            if (status < VI_SUCCESS) return status;
            // With a count of 4, index 3 is overwritten and three characters remain; a count of 0
            // would index before the buffer.
            if (count > 0) prefixBuffer[count - 1] = '\0'; // the stop character goes
        }
        return ReadBinaryDataBlock(io, strict, kind, buffer, length);
    }
    // Also valid when nothing was read, because the entry point has set *buffer to null and free
    // accepts null.
    void discard() const {
        std::free(*buffer);
        *buffer = nullptr;
        *length = 0;
    }
};

ViStatus simulatedBlock(ViChar **buffer, ViInt32 *length) {
    auto *data = static_cast<ViChar *>(std::malloc(1));
    // The length of 1 counts the NUL itself; kind and the prefix buffer stay untouched in
    // simulation.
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
    if (buffer == nullptr || length == nullptr) return KV_ERROR_NULL_POINTER;
    *buffer = nullptr;
    *length = 0;
    if (prefixLimit > 0 && prefixBuffer == nullptr) return KV_ERROR_NULL_POINTER;
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    // Checked ahead of simulation, so an empty command is refused there too.
    if (command == nullptr || command[0] == '\0') return KV_ERROR_INVALID_VALUE;
    if (KvCore_Simulating(io)) return simulatedBlock(buffer, length);

    const BlockResponse response{strict,       kind,   prefixLimit, stopCharacter,
                                 prefixBuffer, buffer, length};
    const ViInt32 timeoutMs = KvCoreInt_ResolveOpcTimeout(session, opcTimeoutMs);
    auto readResponse = [&response](ViSession handle) { return response.read(handle); };
    status =
        KvCoreInt_SynchronisedQuery(io, session, command, checkStatus, timeoutMs, readResponse);
    // The query can fail after the block was already read, which would otherwise leave the caller
    // a buffer along with an error.
    if (status < VI_SUCCESS) response.discard();
    return KvCore_ElaborateIoError(io, status, kName, command);
}
