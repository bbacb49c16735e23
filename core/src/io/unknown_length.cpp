// Responses of unknown length: read in chunks that start small and grow fourfold up to the
// session's segment size, into a buffer whose capacity doubles, so that a long response
// costs few reallocations and each byte is copied a bounded number of times.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "errors/fail.h"
#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

constexpr ViInt32 kFirstChunkLimit = 1024;
constexpr ViInt32 kFirstChunkForNegativeSegment = 4096;
constexpr ViInt32 kChunkGrowth = 4;
// Leaves room for one more in a ViInt32: the terminator here, and the textLength + 1 that the
// query function returns as the required size.
constexpr size_t kMaxResponseLength = INT32_MAX - 1;
const char kSimulatedResponse[] = "0,0,0";

ViStatus allocationFailed(ViSession io, const char *what) {
    return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_ALLOC,
                          "KvCore_ReadViStringUnknownLength %s", what);
}

// The first read is at most 1024 bytes, or the segment size if that is smaller, so short answers
// need only a small buffer. A negative segment size starts at 4096 instead.
ViInt32 firstChunkSize(const KvSession *session) {
    if (session->ioSegmentSize < 0) return kFirstChunkForNegativeSegment;
    return std::min(KvCoreInt_IoSegmentSize(session), kFirstChunkLimit);
}

// The product is formed in long long so that a large chunk cannot overflow before it is capped at
// the segment size.
ViInt32 nextChunkSize(ViInt32 chunk, ViInt32 segmentSize) {
    return static_cast<ViInt32>(
        std::min<long long>(static_cast<long long>(chunk) * kChunkGrowth, segmentSize));
}

// A zero-filled, always terminated byte buffer from malloc whose capacity at least doubles
// on every growth. Released unless handed over with release().
class GrowingBuffer {
public:
    // Grows to at least `needed` bytes, doubling but never beyond `limit` (when that is
    // still at least `needed`).
    bool reserve(size_t needed, size_t limit = SIZE_MAX) {
        if (needed <= capacity_) return true;
        // The needed size wins over doubling and over the limit. From a capacity of 1025, a need
        // of 5121 gives 5121, since doubling would reach only 2050.
        size_t grown = std::max(needed, std::min(capacity_ * 2, limit));
        if (!data_.resize(grown)) return false;
        // Only the newly added tail is cleared; the bytes already received stay. The capacity is
        // updated after a successful resize, so a failed one leaves the old value in force.
        std::memset(data_.get() + capacity_, 0, grown - capacity_);
        capacity_ = grown;
        return true;
    }
    char *data() { return data_.get(); }
    // Ownership passes to the caller, and the destructor no longer frees the block.
    char *release() {
        capacity_ = 0;
        return data_.release();
    }

private:
    KvMallocBuffer<char> data_;
    size_t capacity_ = 0;
};

// Decides whether the reply has ended with this read. VI_SUCCESS_MAX_CNT means more may follow,
// even if the chunk happens to end in a line feed, as binary data can. A short read ends the reply
// unless lines are to be completed; in the remaining cases the last byte received must be a line
// feed.
bool responseComplete(ViStatus status, ViUInt32 got, ViInt32 chunk, bool completeLines,
                      const char *data, size_t total) {
    if (status == VI_SUCCESS_MAX_CNT) return false;
    if (got < static_cast<ViUInt32>(chunk) && !completeLines) return true;
    return total > 0 && data[total - 1] == '\n';
}

ViStatus simulatedResponse(ViSession io, ViChar **buffer, ViInt32 *length) {
    auto *copy = static_cast<ViChar *>(std::malloc(sizeof kSimulatedResponse));
    if (copy == nullptr) return allocationFailed(io, "simulation buffer allocation");
    std::memcpy(copy, kSimulatedResponse, sizeof kSimulatedResponse);
    *buffer = copy;
    if (length) *length = static_cast<ViInt32>(sizeof kSimulatedResponse - 1);
    return VI_SUCCESS;
}

} // namespace

// On success the caller owns a malloc block holding the text and a terminator; on failure *buffer
// is null and what was received is dropped. The length leaves out the terminator but includes a
// trailing line feed.
ViStatus KvCore_ReadViStringUnknownLength(ViSession io, ViBoolean lineCompletion, ViChar **buffer,
                                          ViInt32 *length) {
    if (buffer == nullptr) return KV_ERROR_NULL_POINTER;
    *buffer = nullptr;
    if (length) *length = 0;
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (KvCore_Simulating(io)) return simulatedResponse(io, buffer, length);

    static const char kName[] = "KvCore_ReadViStringUnknownLength";
    const KvReplyBounds bounds(session);
    const ViInt32 segmentSize = KvCoreInt_IoSegmentSize(session);
    const bool completeLines = lineCompletion && session->assureResponseEndWithLf;
    ViInt32 chunk = firstChunkSize(session);
    GrowingBuffer response;
    // The extra byte is for the terminator. Each later reserve adds it again, so the final write
    // at index total stays inside the buffer.
    if (!response.reserve(static_cast<size_t>(chunk) + 1))
        return allocationFailed(io, "buffer allocation");
    KvCoreInt_WaitMs(session->readDelay);

    size_t total = 0;
    for (;;) {
        ViUInt32 got = 0;
        status = viRead(io, reinterpret_cast<ViPBuf>(response.data() + total),
                        static_cast<ViUInt32>(chunk), &got);
        if (status < VI_SUCCESS) {
            if (status == VI_ERROR_TMO) KvCore_ElaborateIoError(io, status, kName, nullptr);
            return status;
        }
        total += got;
        const bool complete =
            responseComplete(status, got, chunk, completeLines, response.data(), total);
        // Has to come before the bounds check: a reply that ended but is too long leaves nothing
        // on the interface, so the next command need not resynchronise because of it.
        if (complete) KvCoreInt_NoteReplyEnd(io);
        // The rest of a reply cut here is dropped when the next command resynchronises.
        if (ViStatus bounded = bounds.check(io, kName, total, complete); bounded < VI_SUCCESS)
            return bounded;
        if (complete) break;
        chunk = nextChunkSize(chunk, segmentSize);
        // Caps the doubling near the largest reply allowed. The check above has ensured that total
        // is within maxBytes, so the needed size never exceeds limit + chunk.
        const size_t limit = std::min(bounds.maxBytes(), kMaxResponseLength) + 1;
        if (total + static_cast<size_t>(chunk) > kMaxResponseLength ||
            !response.reserve(total + static_cast<size_t>(chunk) + 1, limit + chunk))
            return allocationFailed(io, "buffer re-allocation");
    }
    response.data()[total] = '\0';
    if (length) *length = static_cast<ViInt32>(total);
    *buffer = response.release();
    return KvCoreInt_ReadStatus(status);
}

// Returns VI_SUCCESS when the text fits and otherwise the buffer size it needs, a positive value.
// With bufferSize 4 and the reply "12345", the buffer gets "123", length is 5 and the result is 6.
ViStatus KvCore_QueryViStringUnknownLength(ViSession io, ViConstString command, ViInt32 bufferSize,
                                           ViChar buffer[], ViInt32 *length) {
    static const char kName[] = "KvCore_QueryViStringUnknownLength";
    if (length) *length = 0;
    ViStatus status = KvCore_Write(io, command);
    if (status < VI_SUCCESS) return KvCore_ElaborateIoError(io, status, kName, command);

    KvMallocText text;
    ViInt32 textLength = 0;
    status = KvCore_ReadViStringUnknownLength(io, VI_TRUE, text.out(), &textLength);
    if (status < VI_SUCCESS) return KvCore_ElaborateIoError(io, status, kName, command);
    // Drops a single trailing line feed before the size is compared, so the caller's buffer needs
    // no room for it.
    if (textLength > 0 && text.get()[textLength - 1] == '\n') text.get()[--textLength] = '\0';

    // Room is the number of characters that fit before the terminator. Without a usable buffer it
    // is -1, so nothing is copied and even an empty reply returns its needed size, 1.
    ViInt32 room = buffer != nullptr && bufferSize > 0 ? bufferSize - 1 : -1;
    if (room >= 0) {
        ViInt32 copied = std::min(room, textLength);
        std::memcpy(buffer, text.get(), static_cast<size_t>(copied));
        buffer[copied] = '\0';
    }
    if (length) *length = textLength;
    return textLength <= room ? VI_SUCCESS : textLength + 1;
}
