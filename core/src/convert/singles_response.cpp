// The response to a float array query on a session whose float format is Single, read in
// one pass: after the block header the ViReal64 array is allocated once for the announced
// count, and the data, read in segments of the session's segment size into one scratch
// buffer, are widened straight into it. Every byte is read once from VISA and written once
// as part of a ViReal64; the block is never held whole as bytes.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "blocks/internal.h"
#include "blocks/segments.h"
#include "convert/internal.h"
#include "convert/singles.h"
#include "errors/fail.h"
#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

constexpr ViInt32 kHeadBytes = 4096;
constexpr char kDataReadName[] = "KvCoreInt_ReadDataKnownLength";
// Arrays at least this large are written past the caches: they would not stay there, and
// the caches are better left to the socket buffers and the segment being read.
constexpr size_t kPastCachesBytes = 4u << 20;

// Widens the data as they arrive. A value cut by the end of a segment waits at the front of
// the scratch buffer for the rest of its bytes.
class SegmentWidener {
public:
    SegmentWidener(ViByte *scratch, ViReal64 *values, size_t valueCount, bool swapped)
        : scratch_(scratch), values_(values), swapped_(swapped ? VI_TRUE : VI_FALSE),
          pastCaches_(valueCount * sizeof(ViReal64) >= kPastCachesBytes ? VI_TRUE : VI_FALSE) {}

    ViPBuf target(ViInt64) const { return scratch_ + waiting_; }
    ViStatus commit(ViUInt32 got) {
        const size_t bytes = waiting_ + got;
        const size_t whole = bytes / 4;
        KvCoreInt_WidenSingles(scratch_, whole, values_ + widened_, swapped_, pastCaches_);
        widened_ += whole;
        waiting_ = bytes % 4;
        std::memmove(scratch_, scratch_ + 4 * whole, waiting_);
        return VI_SUCCESS;
    }

private:
    ViByte *scratch_;
    ViReal64 *values_;
    ViBoolean swapped_;
    ViBoolean pastCaches_;
    size_t waiting_ = 0;
    size_t widened_ = 0;
};

// Failures of reading the block are recorded over what an earlier step recorded, as the
// block reader records them.
// Reads `byteCount` data bytes in reads of at most one segment and widens them into
// `values`, then consumes the message end.
ViStatus readWidened(ViSession io, const KvSession &session, ViInt64 byteCount, bool swapped,
                     ViReal64 *values) {
    const ViInt64 segment = std::min<ViInt64>(KvCoreInt_IoSegmentSize(&session), byteCount);
    auto scratch = KvMallocBuffer<ViByte>::allocate(static_cast<size_t>(segment) + 3);
    if (!scratch)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_ALLOC,
                              "QueryFloatArray: Allocation of a segment buffer for reading "
                              "binary data");
    SegmentWidener widener(scratch.get(), values, static_cast<size_t>(byteCount / 4), swapped);
    ViStatus lastStatus = VI_SUCCESS;
    ViInt64 delivered = 0;
    ViStatus status =
        kvblocks::readSegments(io, kDataReadName, byteCount, static_cast<ViInt32>(segment), widener,
                               &lastStatus, &delivered);
    if (status < VI_SUCCESS) return status;
    if (delivered < byteCount) return kvblocks::shortRead(io, byteCount, delivered);
    return kvblocks::finishMessage(io, &session, byteCount, lastStatus, VI_TRUE);
}

ViStatus definiteBlock(ViSession io, const KvSession &session, ViInt64 byteCount, bool swapped,
                       ViReal64 **array, ViInt32 *count) {
    const auto values = static_cast<size_t>(byteCount / 4);
    ViReal64 *raw = nullptr;
    ViStatus status = kvconvert::newViReal64Array(io, values, &raw);
    if (status < VI_SUCCESS) return status;
    KvMallocBuffer<ViReal64> result(raw);
    if (byteCount == 0) {
        ViChar messageEnd = 0;
        status = KvCoreInt_ReadDataKnownLength(io, 0, &messageEnd);
    } else {
        status = readWidened(io, session, byteCount, swapped, result.get());
    }
    if (status < VI_SUCCESS) return status;
    *array = result.release();
    *count = static_cast<ViInt32>(values);
    return status;
}

// The rest of the message, without the final line feed that ends it.
ViStatus readRestOfMessage(ViSession io, ViBoolean lineCompletion, KvMallocBuffer<ViChar> &rest,
                           ViInt32 *length) {
    ViChar *raw = nullptr;
    ViStatus status = KvCore_ReadViStringUnknownLength(io, lineCompletion, &raw, length);
    if (status < VI_SUCCESS) return status;
    rest.reset(raw);
    if (*length > 0 && raw[*length - 1] == '\n') --*length;
    return status;
}

// An indefinite block runs to the end of the message, which only a session that delimits
// messages can tell apart from a line feed inside the data; the final line feed is the
// message terminator, not data.
ViStatus indefiniteBlock(ViSession io, const KvSession &session, bool swapped, ViReal64 **array,
                         ViInt32 *count) {
    if (!session.vxiCapable)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_SESSION_TYPE_NOT_SUPPORTED,
                              "ReadBinaryDataBlock: Binary data block with unknown length is not "
                              "supported on non-VXI11 interfaces");
    KvMallocBuffer<ViChar> data;
    ViInt32 length = 0;
    ViStatus status = readRestOfMessage(io, VI_FALSE, data, &length);
    if (status < VI_SUCCESS) return status;
    ViStatus converted =
        KvCore_ConvertBlockToViReal64Array(io, reinterpret_cast<const ViByte *>(data.get()), length,
                                           array, count, swapped ? VI_TRUE : VI_FALSE);
    return converted < VI_SUCCESS ? converted : status;
}

// Text: the bytes the header reader took and the rest of the response without its final
// line feed, trimmed, unquoted and read as comma-separated numbers.
ViStatus textResponse(ViSession io, const ViChar *head, ViInt32 headCount, ViReal64 **array,
                      ViInt32 *count) {
    KvMallocBuffer<ViChar> rest;
    ViInt32 restLength = 0;
    ViStatus status = readRestOfMessage(io, VI_TRUE, rest, &restLength);
    if (status < VI_SUCCESS) return status;
    const size_t total = static_cast<size_t>(headCount) + static_cast<size_t>(restLength);
    auto text = KvMallocText::allocate(total + 1);
    if (!text)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_ALLOC,
                              "KvCore_StrCatDynamicString: Allocation of a new buffer buffer");
    std::memcpy(text.get(), head, static_cast<size_t>(headCount));
    std::memcpy(text.get() + headCount, rest.get(), static_cast<size_t>(restLength));
    text.get()[total] = '\0';
    KvCore_TrimAndUnquote(text.get(), 0);
    ViStatus converted = Kv_ConvertCsvStringToViReal64Array(io, text.get(), array, count);
    return converted < VI_SUCCESS ? converted : status;
}

ViStatus tooLong(ViSession io, ViInt64 length) {
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_DATA_TOO_LONG, 0, KV_ELABORATION_SIZE,
                          "ReadBinaryDataBlock: parsed length %lld is bigger than maximum "
                          "supported length of Int32 Max 2147483646 bytes",
                          static_cast<long long>(length));
    return KV_ERROR_DATA_TOO_LONG;
}

} // namespace

ViStatus kvconvert::readSinglesResponse(ViSession io, const KvSession &session, bool swapped,
                                        ViReal64 **array, ViInt32 *count) {
    ViInt32 kind = 0;
    ViInt64 length = 0;
    ViChar head[kHeadBytes];
    ViInt32 headCount = 0;
    ViStatus status =
        KvCoreInt_ReadBlockHeader(io, 1, VI_FALSE, &kind, &length, head, sizeof head, &headCount);
    if (status < VI_SUCCESS) return status;
    if (length > KV_BLOCK_MAX_LENGTH) return tooLong(io, length);
    switch (kind) {
    case KV_BLOCK_TEXT:
        return textResponse(io, head, headCount, array, count);
    case KV_BLOCK_EMPTY:
        return Kv_ConvertCsvStringToViReal64Array(io, "", array, count);
    default:
        break;
    }
    KvMallocBuffer<ViReal64> values;
    ViInt32 valueCount = 0;
    status = KvCoreInt_WithTermCharSuspended(io, session, [&] {
        if (length < 0) return indefiniteBlock(io, session, swapped, values.out(), &valueCount);
        return definiteBlock(io, session, length, swapped, values.out(), &valueCount);
    });
    if (status < VI_SUCCESS) return status;
    *array = values.release();
    *count = valueCount;
    return status;
}
