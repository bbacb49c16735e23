// Discarding what the instrument still has queued: reads of growing size until one of
// them ends the message.
#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

constexpr ViUInt32 kScratchSize = 4096;
// Requests start small and double up to the scratch size: nine reads from 8 to 2048 bytes take
// 4088 bytes, and later ones ask for 4096. The 101 limited reads thus cover at most 4088 + 92 *
// 4096 = 380920 bytes.
constexpr ViUInt32 kFirstRequest = 8;
constexpr int kLimitedReads = 101;

bool readIsIncomplete(ViStatus status, const ViByte scratch[], ViUInt32 requested, ViUInt32 got) {
    if (status == VI_SUCCESS_MAX_CNT) return true;
    // A completely filled request without a final line feed may have more behind it. The index is
    // valid because got equals requested here, which is at least 8.
    return got == requested && scratch[got - 1] != '\n';
}

} // namespace

ViStatus FlushJunkData(ViSession io, ViBoolean unlimited) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;

    KvCoreInt_WaitMs(session->readDelay);
    // Also the unlimited flush ends: within the bounds of one reply.
    const KvReplyBounds bounds(session);
    ViByte scratch[kScratchSize];
    ViUInt32 requested = kFirstRequest;
    size_t total = 0;
    for (int reads = 1;; ++reads) {
        ViUInt32 got = 0;
        status = viRead(io, scratch, requested, &got);
        // Also the way out when nothing is queued and the read times out; the status is returned
        // without an elaboration.
        if (status < VI_SUCCESS) return status;
        total += got;
        if (!readIsIncomplete(status, scratch, requested, got)) {
            // The accounting has to learn that the message has ended before the flush reports
            // success.
            KvCoreInt_NoteReplyEnd(io);
            return KvCoreInt_ReadStatus(status);
        }
        if (!unlimited && reads >= kLimitedReads) {
            KvCoreInt_RecordError(
                io, VI_TRUE, KV_ERROR_UNEXPECTED_RESPONSE, 0, KV_ELABORATION_SIZE,
                "FlushJunkData: data length is too big to be completely read from the "
                "instrument.");
            return KV_ERROR_UNEXPECTED_RESPONSE;
        }
        if (ViStatus bounded = bounds.check(io, "FlushJunkData", total); bounded < VI_SUCCESS)
            return bounded;
        if (requested < kScratchSize) requested *= 2;
    }
}
