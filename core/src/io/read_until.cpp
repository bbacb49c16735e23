// Reading byte by byte up to a stop character, so that nothing behind it is consumed
// (used for text prefixes in front of binary data).
#include <cstring>

#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Records the error text in the session and returns the matching status, so both ways of missing
// the stop character end alike.
ViStatus stopCharacterMissing(ViSession io) {
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_UNEXPECTED_RESPONSE, 0, KV_ELABORATION_SIZE,
                          "KvCore_ReadUpToCharacter: The required stop character was not read");
    return KV_ERROR_UNEXPECTED_RESPONSE;
}

} // namespace

// On every failure readCount stays 0, even though bytes may already have been consumed from the
// interface and stored in the buffer. A count of 0 or less reads nothing and ends as a missing
// stop character.
ViStatus KvCore_ReadUpToCharacter(ViSession io, ViChar stopCharacter, ViInt32 count,
                                  ViChar buffer[], ViInt32 *readCount) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (readCount) *readCount = 0;
    if (count > 0 && buffer == nullptr) return KV_ERROR_NULL_POINTER;
    if (count > 0) buffer[0] = '\0';

    KvCoreInt_WaitMs(session->readDelay);
    for (ViInt32 position = 0; position < count; ++position) {
        ViUInt32 got = 0;
        status = viRead(io, reinterpret_cast<ViPBuf>(buffer + position), 1, &got);
        if (status < VI_SUCCESS) return status;
        if (got == 1 && buffer[position] == stopCharacter) {
            // Clears the bytes behind the stop character: with count 8 and the character at
            // position 2, the last 5 bytes become zero.
            std::memset(buffer + position + 1, 0, static_cast<size_t>(count - position - 1));
            if (readCount) *readCount = position + 1;
            return VI_SUCCESS;
        }
        // A one-byte read that does not end with VI_SUCCESS_MAX_CNT was ended by the message
        // itself, so waiting for another byte would run into a time-out. The byte just received is
        // kept.
        if (got == 0 || status != VI_SUCCESS_MAX_CNT) {
            std::memset(buffer + position + got, 0,
                        static_cast<size_t>(count - position - static_cast<ViInt32>(got)));
            return stopCharacterMissing(io);
        }
    }
    return stopCharacterMissing(io);
}
