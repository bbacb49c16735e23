// Sending data as a definite-length block: the header behind a command prefix, then a host
// file's content in segments, the message closed by END on its last byte or by a separate
// line feed on sessions that end messages with the termination character.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "errors/fail.h"
#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Sends a block header and a host file's bytes to the instrument as one message.
// KvCore_WriteBinaryDataFromFile measures the file and picks a single buffer or a segment loop;
// both allocate, send the header, then let writeLastPiece close the message. They share the
// session's VI_ATTR_SEND_END_EN setting: the header step turns END off so that later writes
// continue the same message, and writeLastPiece turns it on for the closing write. The header
// therefore goes first, and its count is fixed before any data are read.
constexpr ViInt64 kLargestShortFormCount = 999999999;

struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};
using HostFile = std::unique_ptr<FILE, FileCloser>;
ViStatus writeRaw(ViSession io, const ViByte *data, size_t length) {
    ViUInt32 written = 0;
    return viWrite(io, data, static_cast<ViUInt32>(length), &written);
}

// Counting starts at one, so 0 gives 1 digit and 1500 gives 4. Negative values are refused by
// KvCoreInt_WriteBlockHeader before they get here.
ViInt32 decimalDigits(ViInt64 value) {
    ViInt32 digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// The last piece of the data and the message end. An empty piece (an empty file) is closed
// by a line feed with END, which ends the message on every interface.
ViStatus writeLastPiece(ViSession io, const KvSession *session, const ViByte *data, size_t length) {
    ViStatus status = VI_SUCCESS;
    // END is still off from the header step, so the data written here do not close the message;
    // only the line feed that follows carries END.
    if (session->addTermCharToWriteBinBlock || length == 0) {
        if (length > 0) status = writeRaw(io, data, length);
        if (status < VI_SUCCESS) return status;
        status = viSetAttribute(io, VI_ATTR_SEND_END_EN, VI_TRUE);
        if (status < VI_SUCCESS) return status;
        return writeRaw(io, reinterpret_cast<const ViByte *>("\n"), 1);
    }
    status = viSetAttribute(io, VI_ATTR_SEND_END_EN, VI_TRUE);
    if (status < VI_SUCCESS) return status;
    return writeRaw(io, data, length);
}

ViStatus allocationFailed(ViSession io, const char *what) {
    return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_ALLOC,
                          "KvCore_WriteBinaryDataFromFile: Allocation of the %s memory", what);
}

ViStatus sendInOnePiece(ViSession io, const KvSession *session, ViConstString prefix, FILE *file,
                        ViInt64 size) {
    // At least one byte is requested, because a zero-byte allocation may yield null and would then
    // be taken for a lack of memory.
    auto data = KvMallocBuffer<ViByte>::allocate(static_cast<size_t>(size > 0 ? size : 1));
    if (!data) return allocationFailed(io, "fileSize");
    size_t got = std::fread(data.get(), 1, static_cast<size_t>(size), file);
    ViStatus status = KvCoreInt_WriteBlockHeader(io, prefix, size);
    if (status >= VI_SUCCESS) status = writeLastPiece(io, session, data.get(), got);
    if (status < VI_SUCCESS) return status;
    // The check comes after the write, so when the file delivers fewer bytes than measured, the
    // message is already closed by the time the error is reported.
    if (static_cast<ViInt64>(got) != size)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_UNEXPECTED_RESPONSE,
                              "KvCore_WriteBinaryDataFromFile: Length of data read from the "
                              "file %lld bytes does not match the file length %lld bytes",
                              static_cast<long long>(got), static_cast<long long>(size));
    return status;
}

// Expects a size above zero, which the caller ensures by sending smaller files to sendInOnePiece.
// With size 0 the loop would not run and nothing would close the message.
ViStatus sendInSegments(ViSession io, const KvSession *session, ViConstString prefix, FILE *file,
                        ViInt64 size, ViInt32 segment) {
    // Allocating before the header goes out means that a lack of memory leaves no half-sent
    // message behind.
    auto chunk = KvMallocBuffer<ViByte>::allocate(static_cast<size_t>(segment));
    if (!chunk) return allocationFailed(io, "chunkSize");
    ViStatus status = KvCoreInt_WriteBlockHeader(io, prefix, size);
    if (status < VI_SUCCESS) return status;
    ViInt64 sent = 0;
    while (sent < size) {
        const ViInt64 remaining = size - sent;
        // Using <= keeps the last piece from being empty when size is a multiple of segment. With
        // a segment of 1000, 2500 bytes go out as 1000, 1000 and a last piece of 500, while 2000
        // bytes go out as 1000 and a last piece of 1000.
        if (remaining <= segment) {
            size_t got = std::fread(chunk.get(), 1, static_cast<size_t>(remaining), file);
            status = writeLastPiece(io, session, chunk.get(), got);
            if (status < VI_SUCCESS) return status;
            sent += static_cast<ViInt64>(got);
            break;
        }
        size_t got = std::fread(chunk.get(), 1, static_cast<size_t>(segment), file);
        if (static_cast<ViInt64>(got) != segment)
            return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_UNEXPECTED_RESPONSE,
                                  "KvCore_WriteBinaryDataFromFile: Length of data read from "
                                  "the file %lld bytes does not match the chunk size %lld bytes",
                                  static_cast<long long>(got), static_cast<long long>(segment));
        status = writeRaw(io, chunk.get(), got);
        if (status < VI_SUCCESS) return status;
        sent += static_cast<ViInt64>(got);
    }
    // True when the last fread came up short; writeLastPiece has closed the message by then.
    if (sent < size)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_UNEXPECTED_RESPONSE,
                              "KvCore_WriteBinaryDataFromFile: Written data length %lld bytes "
                              "is smaller than the indicated file size %lld bytes",
                              static_cast<long long>(sent), static_cast<long long>(size));
    return status;
}

// Seeks to the end for the size, then rewinds so that the first fread starts at byte 0. A failed
// seek or tell gives -1, which the caller treats like a file that did not open.
ViInt64 fileSize(FILE *file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    std::rewind(file);
    return size;
}

} // namespace

// On success END stays switched off, so the caller must close the message and switch END back on.
// A negative count is refused even in simulation, which otherwise sends nothing and leaves END
// alone.
ViStatus KvCoreInt_WriteBlockHeader(ViSession io, ViConstString prefix, ViInt64 count) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (count < 0) return KV_ERROR_INVALID_VALUE;
    if (KvCore_Simulating(io)) return VI_SUCCESS;
    // A header that does not fit is refused: a cut header would announce a wrong count.
    char header[KV_ELABORATION_SIZE];
    const char *text = prefix ? prefix : "";
    // The short form has a single character for the number of digits, so it stops at nine digits.
    // A count of 1500 gives "#41500", 0 gives "#10", and 1000000000 gives "#(1000000000)".
    int length =
        count <= kLargestShortFormCount
            ? std::snprintf(header, sizeof header, "%s#%ld%lld", text,
                            static_cast<long>(decimalDigits(count)), static_cast<long long>(count))
            : std::snprintf(header, sizeof header, "%s#(%lld)", text,
                            static_cast<long long>(count));
    // snprintf returns the length the full text needs, so a result of sizeof header or more means
    // the text was cut.
    if (length < 0 || static_cast<size_t>(length) >= sizeof header) return KV_ERROR_INVALID_VALUE;
    KvCoreInt_WaitMs(session->writeDelay);
    status = viSetAttribute(io, VI_ATTR_SEND_END_EN, VI_FALSE);
    if (status < VI_SUCCESS) return status;
    return writeRaw(io, reinterpret_cast<const ViByte *>(header), static_cast<size_t>(length));
}

ViStatus KvCore_WriteBinaryDataFromFile(ViSession io, ViConstString prefix, ViConstString path) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (path == nullptr) return KV_ERROR_NULL_POINTER;
    HostFile file(std::fopen(path, "rb"));
    // A file that did not open gets size -1 and so shares the error below. This runs before the
    // simulation check, so a bad path fails in simulation too.
    ViInt64 size = file ? fileSize(file.get()) : -1;
    if (size < 0) {
        KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_CANNOT_OPEN_FILE, 0, KV_ELABORATION_SIZE,
                              "KvCore_WriteBinaryDataFromFile: File '%s' cannot be opened for "
                              "reading",
                              path);
        return KV_ERROR_CANNOT_OPEN_FILE;
    }
    if (KvCore_Simulating(io)) return VI_SUCCESS;

    const ViInt32 segment = KvCoreInt_IoSegmentSize(session);
    // A file of exactly one segment takes the segment path, where the first pass is already the
    // last piece.
    status = size < segment ? sendInOnePiece(io, session, prefix, file.get(), size)
                            : sendInSegments(io, session, prefix, file.get(), size, segment);
    // END is switched back on however the transfer ended.
    return kverrors::firstFailure(status, viSetAttribute(io, VI_ATTR_SEND_END_EN, VI_TRUE));
}
