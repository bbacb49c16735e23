// Block data of known length, read in segments of the session's segment size straight into
// their final buffer or into a host file, followed by the end of the message.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "blocks/internal.h"
#include "blocks/segments.h"
#include "errors/fail.h"
#include "io/internal.h"
#include "kvcore/kvcore.h"
#include "sync/internal.h"

using kvblocks::finishMessage;
using kvblocks::readSegments;
using kvblocks::shortRead;

namespace {

// Reads block data of known length, or up to the end of the message, into memory or a host file.
// The known-length functions give readSegments a sink, whose target says where the next bytes go
// and whose commit accepts them. MemorySink points straight into the caller's buffer, so its
// commit has nothing to do, while FileSink writes out one reused scratch buffer. Once the full
// count has arrived, finishMessage consumes what follows the data. The message-end function runs
// its own loop around a FileSink and needs no such step.
class MemorySink {
public:
    explicit MemorySink(ViChar *buffer) : buffer_(buffer) {}
    // There is no bounds check, so the caller's buffer must hold the whole count. After 2000
    // delivered bytes the next read lands at buffer_ + 2000.
    ViPBuf target(ViInt64 delivered) { return reinterpret_cast<ViPBuf>(buffer_ + delivered); }
    ViStatus commit(ViUInt32) { return VI_SUCCESS; }

private:
    ViChar *buffer_;
};

class FileSink {
public:
    FileSink(ViSession io, FILE *file, ViInt64 expected, ViByte *scratch)
        : io_(io), file_(file), expected_(expected), scratch_(scratch) {}
    // Every segment lands at the start of the same buffer, so it has to be committed before the
    // next read overwrites it.
    ViPBuf target(ViInt64) { return scratch_; }
    // Adds what fwrite accepted before comparing, so written() also counts the partial segment of
    // a failed write. A refused write shows here at once if the stream is unbuffered, as
    // BlockDestination makes it.
    ViStatus commit(ViUInt32 got) {
        size_t stored = std::fwrite(scratch_, 1, got, file_);
        written_ += static_cast<ViInt64>(stored);
        return stored == got ? VI_SUCCESS : writeShortfall();
    }
    void expect(ViInt64 expected) { expected_ = expected; }
    ViStatus writeShortfall() const {
        KvCoreInt_RecordError(io_, VI_TRUE, KV_ERROR_UNEXPECTED_RESPONSE, 0, KV_ELABORATION_SIZE,
                              "Unexpected number of bytes written to file. Expected %lld "
                              "bytes, written %lld bytes",
                              static_cast<long long>(expected_), static_cast<long long>(written_));
        return KV_ERROR_UNEXPECTED_RESPONSE;
    }
    ViInt64 written() const { return written_; }

private:
    ViSession io_;
    FILE *file_;
    ViInt64 expected_;
    ViByte *scratch_;
    ViInt64 written_ = 0;
};

} // namespace

ViStatus kvblocks::shortRead(ViSession io, ViInt64 expected, ViInt64 delivered) {
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_UNEXPECTED_RESPONSE, 0, KV_ELABORATION_SIZE,
                          "Unexpected number of bytes read. Expected %lld bytes, read %lld bytes",
                          static_cast<long long>(expected), static_cast<long long>(delivered));
    return KV_ERROR_UNEXPECTED_RESPONSE;
}

// Consumes the rest of the reply so that the next query does not read it as its own. An empty
// block ignores lastStatus: the callers start it at VI_SUCCESS, which would pass for a message
// that has ended.
ViStatus kvblocks::finishMessage(ViSession io, const KvSession *session, ViInt64 count,
                                 ViStatus lastStatus, ViBoolean unlimitedAfterData) {
    if (count == 0) {
        if (!session->vxiCapable) {
            ViStatus status = viSetAttribute(io, VI_ATTR_TERMCHAR_EN, VI_TRUE);
            if (status < VI_SUCCESS) return status;
            return FlushJunkData(io, VI_FALSE);
        }
        // The status byte tells whether output is still waiting behind the empty block; if none
        // is, there is nothing to flush.
        ViUInt32 statusByte = 0;
        ViStatus status = KvCore_ReadStatusByte(io, &statusByte, VI_FALSE);
        if (status < VI_SUCCESS) return status;
        return (statusByte & KV_STB_MESSAGE_AVAILABLE) ? FlushJunkData(io, VI_FALSE) : VI_SUCCESS;
    }
    // Any status but VI_SUCCESS_MAX_CNT means that the last read ended with the message and not by
    // filling its count, so nothing is left to flush.
    if (lastStatus != VI_SUCCESS_MAX_CNT) {
        KvCoreInt_NoteReplyEnd(io);
        return KvCoreInt_ReadStatus(lastStatus);
    }
    // The termination character is off while block data are read, so that line feeds inside them
    // do not end a read. It must be on again before the flush, so that the closing line feed can
    // end one.
    if (!session->vxiCapable) {
        ViStatus status = viSetAttribute(io, VI_ATTR_TERMCHAR_EN, VI_TRUE);
        if (status < VI_SUCCESS) return status;
    }
    return FlushJunkData(io, unlimitedAfterData);
}

// The buffer needs count bytes, and at least one even for count 0, because simulation stores a
// zero there. A real transfer adds no terminator to the data.
ViStatus KvCoreInt_ReadDataKnownLength(ViSession io, ViInt64 count, ViChar buffer[]) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (buffer == nullptr) return KV_ERROR_NULL_POINTER;
    if (count < 0) return KV_ERROR_INVALID_VALUE;
    if (KvCore_Simulating(io)) {
        buffer[0] = '\0';
        return VI_SUCCESS;
    }
    MemorySink sink(buffer);
    ViStatus lastStatus = VI_SUCCESS;
    ViInt64 delivered = 0;
    status = readSegments(io, "KvCoreInt_ReadDataKnownLength", count,
                          KvCoreInt_IoSegmentSize(session), sink, &lastStatus, &delivered);
    if (status < VI_SUCCESS) return status;
    if (delivered < count) return shortRead(io, count, delivered);
    return finishMessage(io, session, count, lastStatus, VI_TRUE);
}

// In simulation *written reports the full count although the file is not touched.
ViStatus KvCoreInt_ReadDataKnownLengthToFile(ViSession io, ViInt64 count, FILE *file,
                                             ViInt64 *written) {
    if (written) *written = 0;
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (file == nullptr) return KV_ERROR_NULL_POINTER;
    if (count < 0) return KV_ERROR_INVALID_VALUE;
    if (KvCore_Simulating(io)) {
        if (written) *written = count;
        return VI_SUCCESS;
    }
    const ViInt32 segment = KvCoreInt_IoSegmentSize(session);
    const bool oneRead = count < segment;
    // A block shorter than a segment gets a buffer of its own size, but at least one byte. With a
    // segment of 1000, count 10 allocates 10 bytes, 0 allocates 1, and 1000 or more allocates
    // 1000.
    const size_t scratchSize = static_cast<size_t>(oneRead ? std::max<ViInt64>(count, 1) : segment);
    auto scratch = KvMallocBuffer<ViByte>::allocate(scratchSize);
    if (!scratch)
        return kverrors::fail(
            io, kverrors::Earlier::Replace, KV_ERROR_ALLOC,
            oneRead ? "ReadDataKnownLengthToFile: Allocation of a buffer for reading to file"
                    : "ReadDataKnownLengthToFile: Allocation of a chunk-size buffer for "
                      "reading to file");

    FileSink sink(io, file, count, scratch.get());
    ViStatus lastStatus = VI_SUCCESS;
    ViInt64 delivered = 0;
    status = readSegments(io, "KvCoreInt_ReadDataKnownLengthToFile", count, segment, sink,
                          &lastStatus, &delivered);
    // Set before the status is checked, so a failed transfer still tells the caller how many bytes
    // reached the file.
    if (written) *written = sink.written();
    if (status < VI_SUCCESS) return status;
    if (delivered < count) return shortRead(io, count, delivered);
    return finishMessage(io, session, count, lastStatus, VI_FALSE);
}

ViStatus KvCoreInt_ReadDataToMessageEndToFile(ViSession io, FILE *file, ViInt64 *written) {
    if (written) *written = 0;
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (file == nullptr) return KV_ERROR_NULL_POINTER;
    if (KvCore_Simulating(io)) return VI_SUCCESS;
    const ViInt32 segment = KvCoreInt_IoSegmentSize(session);
    auto scratch = KvMallocBuffer<ViByte>::allocate(static_cast<size_t>(segment));
    if (!scratch)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_ALLOC,
                              "ReadDataKnownLengthToFile: Allocation of a chunk-size "
                              "buffer for reading to file");
    FileSink sink(io, file, 0, scratch.get());
    for (;;) {
        ViUInt32 got = 0;
        status = viRead(io, scratch.get(), static_cast<ViUInt32>(segment), &got);
        if (status < VI_SUCCESS)
            return KvCore_ElaborateIoError(io, status, "KvCoreInt_ReadDataToMessageEndToFile",
                                           nullptr);
        // VI_SUCCESS_MAX_CNT means the buffer was filled with the message still open, so the loop
        // reads on; any other success ends it.
        const bool messageEnded = status != VI_SUCCESS_MAX_CNT;
        // Only the very last byte of the message is dropped; line feeds in earlier segments are
        // data. If the final read brings just the line feed, got becomes 0 and the commit writes
        // nothing and succeeds.
        if (messageEnded && got > 0 && scratch.get()[got - 1] == '\n') --got;
        // The total is unknown, so the expected figure moves along with each segment. With 1000
        // bytes stored and 500 more read it becomes 1500, and if fwrite takes only 300 of them the
        // error reports 1500 expected and 1300 written.
        sink.expect(sink.written() + got);
        ViStatus stored = sink.commit(got);
        if (written) *written = sink.written();
        if (stored < VI_SUCCESS) return stored;
        if (messageEnded) {
            KvCoreInt_NoteReplyEnd(io);
            return KvCoreInt_ReadStatus(status);
        }
    }
}
