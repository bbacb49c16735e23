// A whole block response into a new buffer: definite and indefinite blocks, and the text
// or empty response an instrument sends instead of a block.
#include <cstdlib>
#include <cstring>

#include "blocks/internal.h"
#include "errors/fail.h"
#include "kvcore/kvcore.h"

namespace {

constexpr ViInt32 kHeaderBytesSize = 4096;

// The bytes the header reader took, followed by the rest of the text response without its
// final line feed.
ViStatus readTextResponse(ViSession io, const ViChar *head, ViInt32 headCount, ViChar **buffer,
                          ViInt32 *length) {
    KvMallocText rest;
    ViInt32 restLength = 0;
    ViStatus status = KvCore_ReadViStringUnknownLength(io, VI_TRUE, rest.out(), &restLength);
    if (status < VI_SUCCESS) return status;
    if (restLength > 0 && rest.get()[restLength - 1] == '\n') --restLength;
    auto *joined = static_cast<ViChar *>(
        std::malloc(static_cast<size_t>(headCount) + static_cast<size_t>(restLength) + 1));
    if (joined == nullptr)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_ALLOC,
                              "KvCore_StrCatDynamicString: Allocation of a new buffer buffer");
    std::memcpy(joined, head, static_cast<size_t>(headCount));
    std::memcpy(joined + headCount, rest.get(), static_cast<size_t>(restLength));
    joined[headCount + restLength] = '\0';
    *buffer = joined;
    *length = headCount + restLength;
    return status;
}

ViStatus copyEmptyResponse(ViSession io, const ViChar *head, ViChar **buffer, ViInt32 *length) {
    size_t size = std::strlen(head);
    auto *copy = static_cast<ViChar *>(std::malloc(size + 1));
    if (copy == nullptr)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_ALLOC,
                              "KvCore_StrCatDynamicString: Allocation of a new buffer buffer");
    std::memcpy(copy, head, size + 1);
    *buffer = copy;
    *length = static_cast<ViInt32>(size);
    return VI_SUCCESS;
}

// A definite block: exactly `count` bytes into a buffer of count + 1 bytes. An empty block
// gives a one-byte buffer holding only the terminator.
ViStatus readDefiniteBlock(ViSession io, ViInt64 count, ViChar **buffer, ViInt32 *length) {
    auto data = KvMallocText::allocate(static_cast<size_t>(count) + 1);
    if (!data)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_ALLOC,
                              count == 0 ? "ReadBinaryDataBlock: Allocation of buffer for empty "
                                           "binary data."
                                         : "ReadBinaryDataBlock: Allocation of buffer for "
                                           "binary data of known size.");
    ViStatus status = KvCoreInt_ReadDataKnownLength(io, count, data.get());
    if (status < VI_SUCCESS) return status;
    data.get()[count] = '\0';
    *buffer = data.release();
    *length = static_cast<ViInt32>(count);
    return status;
}

// An indefinite block runs to the end of the message, which only a session that delimits
// messages can tell apart from a line feed inside the data; the final line feed is the
// message terminator, not data.
ViStatus readIndefiniteBlock(ViSession io, const KvSession *session, ViChar **buffer,
                             ViInt32 *length) {
    if (!session->vxiCapable)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_SESSION_TYPE_NOT_SUPPORTED,
                              "ReadBinaryDataBlock: Binary data block with unknown length is "
                              "not supported on non-VXI11 interfaces");
    ViStatus status = KvCore_ReadViStringUnknownLength(io, VI_FALSE, buffer, length);
    if (status < VI_SUCCESS) return status;
    if (*length > 0 && (*buffer)[*length - 1] == '\n') (*buffer)[--*length] = '\0';
    return status;
}

ViStatus readBlockData(ViSession io, const KvSession *session, ViInt64 count, ViChar **buffer,
                       ViInt32 *length) {
    ViStatus status = KvCoreInt_WithTermCharSuspended(io, *session, [&] {
        if (count < 0) return readIndefiniteBlock(io, session, buffer, length);
        return readDefiniteBlock(io, count, buffer, length);
    });
    // A failure after the data arrived (switching the termination character back on)
    // leaves no buffer either.
    if (status < VI_SUCCESS) {
        std::free(*buffer);
        *buffer = nullptr;
        *length = 0;
    }
    return status;
}

} // namespace

ViStatus ReadBinaryDataBlock(ViSession io, ViBoolean strict, ViInt32 *kind, ViChar **buffer,
                             ViInt32 *length) {
    if (buffer == nullptr || length == nullptr) return KV_ERROR_NULL_POINTER;
    *buffer = nullptr;
    *length = 0;
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;

    ViInt32 headerKind = 0;
    ViInt64 count = 0;
    ViChar head[kHeaderBytesSize];
    ViInt32 headCount = 0;
    status = KvCoreInt_ReadBlockHeader(io, 1, strict, &headerKind, &count, head, sizeof head,
                                       &headCount);
    if (kind && headerKind != 0) *kind = headerKind;
    if (status < VI_SUCCESS) return status;
    if (count > KV_BLOCK_MAX_LENGTH) {
        KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_DATA_TOO_LONG, 0, KV_ELABORATION_SIZE,
                              "ReadBinaryDataBlock: parsed length %lld is bigger than maximum "
                              "supported length of Int32 Max 2147483646 bytes",
                              static_cast<long long>(count));
        return KV_ERROR_DATA_TOO_LONG;
    }
    switch (headerKind) {
    case KV_BLOCK_TEXT:
        return readTextResponse(io, head, headCount, buffer, length);
    case KV_BLOCK_EMPTY:
        return copyEmptyResponse(io, head, buffer, length);
    default:
        return readBlockData(io, session, count, buffer, length);
    }
}
