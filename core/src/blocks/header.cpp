// Reading an IEEE 488.2 block header: "#N<N digits>", "#(<digits>)", "#0", or the text or
// empty response an instrument sends where no block is available.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "io/internal.h"
#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

constexpr ViInt32 kScratchSize = 4096;
constexpr ViInt32 kStrictTextBytes = 24;
constexpr ViInt32 kParenthesisedDigitsMax = 100;
constexpr ViInt64 kLengthSaturation = KV_BLOCK_MAX_LENGTH * 10;

// Bytes of the response read so far.
struct HeaderBytes {
    char data[kScratchSize + 1] = {};
    ViInt32 count = 0;
    ViStatus lastStatus = VI_SUCCESS;
};

ViStatus readMore(ViSession io, HeaderBytes &bytes, ViInt32 wanted) {
    wanted = std::min(wanted, kScratchSize - bytes.count);
    if (wanted <= 0) return VI_SUCCESS;
    ViUInt32 got = 0;
    ViStatus status = viRead(io, reinterpret_cast<ViPBuf>(bytes.data + bytes.count),
                             static_cast<ViUInt32>(wanted), &got);
    if (status < VI_SUCCESS)
        return KvCore_ElaborateIoError(io, status, "KvCoreInt_ReadBlockHeader", nullptr);
    bytes.count += static_cast<ViInt32>(got);
    bytes.data[bytes.count] = '\0';
    bytes.lastStatus = status;
    return VI_SUCCESS;
}

// Reads until `total` bytes are there or the message ends; nothing is read once a read
// has ended the message.
ViStatus readUpTo(ViSession io, HeaderBytes &bytes, ViInt32 total) {
    while (bytes.count < total && bytes.lastStatus == VI_SUCCESS_MAX_CNT) {
        ViInt32 before = bytes.count;
        ViStatus status = readMore(io, bytes, total - bytes.count);
        if (status < VI_SUCCESS) return status;
        if (bytes.count == before) break;
    }
    return VI_SUCCESS;
}

ViStatus invalidHeader(ViSession io, const HeaderBytes &bytes) {
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_UNEXPECTED_RESPONSE, 0, KV_ELABORATION_SIZE,
                          "Invalid binary data header '%s'", bytes.data);
    return KV_ERROR_UNEXPECTED_RESPONSE;
}

// Decimal digits to a count; a value too large for any block saturates (and is refused
// by the readers). False when a character is not a digit or there are none.
bool parseDigits(const char *digits, ViInt32 count, ViInt64 *value) {
    if (count <= 0) return false;
    ViInt64 parsed = 0;
    for (ViInt32 i = 0; i < count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return false;
        parsed = std::min(parsed * 10 + (digits[i] - '0'), kLengthSaturation);
    }
    *value = parsed;
    return true;
}

void copyOut(const char *data, ViInt32 count, ViChar buffer[], ViInt32 bufferSize,
             ViInt32 *copied) {
    ViInt32 n = 0;
    if (buffer && bufferSize > 0) {
        n = std::min(count, bufferSize - 1);
        std::memcpy(buffer, data, static_cast<size_t>(std::max(n, 0)));
        buffer[std::max(n, 0)] = '\0';
    }
    if (copied) *copied = std::max(n, 0);
}

struct ParsedHeader {
    ViInt32 kind = 0;
    ViInt64 length = 0;
    ViInt32 headerEnd = 0; // bytes of the header itself
};

// "#(digits)": the digits up to the closing parenthesis, read byte by byte when needed.
ViStatus parseParenthesised(ViSession io, HeaderBytes &bytes, ParsedHeader &header) {
    const char *close = static_cast<const char *>(
        std::memchr(bytes.data + 2, ')', static_cast<size_t>(bytes.count - 2)));
    if (close == nullptr) {
        if (bytes.lastStatus != VI_SUCCESS_MAX_CNT) return invalidHeader(io, bytes);
        ViInt32 read = 0;
        ViStatus status = KvCore_ReadUpToCharacter(
            io, ')', std::min(kParenthesisedDigitsMax, kScratchSize - bytes.count),
            bytes.data + bytes.count, &read);
        if (status < VI_SUCCESS) return status;
        bytes.count += read;
        bytes.data[bytes.count] = '\0';
        close = bytes.data + bytes.count - 1;
    }
    header.headerEnd = static_cast<ViInt32>(close - bytes.data) + 1;
    if (!parseDigits(bytes.data + 2, header.headerEnd - 3, &header.length))
        return invalidHeader(io, bytes);
    header.kind = KV_BLOCK_DEFINITE;
    return VI_SUCCESS;
}

ViStatus parseDefinite(ViSession io, HeaderBytes &bytes, ParsedHeader &header) {
    ViInt32 digits = bytes.data[1] - '0';
    ViStatus status = readUpTo(io, bytes, 2 + digits);
    if (status < VI_SUCCESS) return status;
    if (bytes.count < 2 + digits || !parseDigits(bytes.data + 2, digits, &header.length))
        return invalidHeader(io, bytes);
    header.kind = KV_BLOCK_DEFINITE;
    header.headerEnd = 2 + digits;
    return VI_SUCCESS;
}

ViStatus parseBlockHeader(ViSession io, HeaderBytes &bytes, ParsedHeader &header) {
    ViStatus status = readUpTo(io, bytes, 2);
    if (status < VI_SUCCESS) return status;
    if (bytes.count < 2) return invalidHeader(io, bytes);
    char form = bytes.data[1];
    if (form == '0') {
        header.kind = KV_BLOCK_INDEFINITE;
        header.length = -1;
        header.headerEnd = 2;
        return VI_SUCCESS;
    }
    if (form == '(') return parseParenthesised(io, bytes, header);
    if (form >= '1' && form <= '9') return parseDefinite(io, bytes, header);
    return invalidHeader(io, bytes);
}

// Text or an empty response. A lone line feed is an empty response, unless a session that
// delimits messages reports more output waiting behind it.
ViStatus classifyNonBlock(ViSession io, const KvSession *session, const HeaderBytes &bytes,
                          ViInt32 *kind) {
    *kind = KV_BLOCK_TEXT;
    if (bytes.count > 0 && bytes.data[0] != '\n') return VI_SUCCESS;
    *kind = KV_BLOCK_EMPTY;
    if (!session->vxiCapable) return VI_SUCCESS;
    ViUInt32 statusByte = 0;
    ViStatus status = KvCore_ReadStatusByte(io, &statusByte, VI_FALSE);
    if (status < VI_SUCCESS) return status;
    if (statusByte & KV_STB_MESSAGE_AVAILABLE) {
        *kind = KV_BLOCK_TEXT;
    } else if (bytes.lastStatus != VI_SUCCESS_MAX_CNT) {
        KvCoreInt_NoteReplyEnd(io); // the empty response was the whole reply
    }
    return VI_SUCCESS;
}

ViStatus noHeaderWhereRequired(ViSession io, const HeaderBytes &bytes) {
    char received[kScratchSize + 1];
    std::memcpy(received, bytes.data, sizeof received);
    KvCore_TrimAndUnquote(received, 3);
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_UNEXPECTED_RESPONSE, 0, KV_ELABORATION_SIZE,
                          "Expected Binary data header starting with #(hash), received data "
                          "'%s'",
                          received);
    return KV_ERROR_UNEXPECTED_RESPONSE;
}

ViStatus readNonBlock(ViSession io, const KvSession *session, ViBoolean strict, HeaderBytes &bytes,
                      ViInt32 *kind) {
    ViStatus status = classifyNonBlock(io, session, bytes, kind);
    if (status < VI_SUCCESS) return status;
    if (strict && *kind == KV_BLOCK_TEXT && bytes.lastStatus == VI_SUCCESS_MAX_CNT) {
        status = readUpTo(io, bytes, kStrictTextBytes);
        if (status < VI_SUCCESS) return status;
        // The rest of a longer text is discarded: left in place, it would be read as the
        // reply to the next query (the error queue's, for one).
        if (bytes.lastStatus == VI_SUCCESS_MAX_CNT) (void)FlushJunkData(io, VI_FALSE);
    }
    return strict ? noHeaderWhereRequired(io, bytes) : VI_SUCCESS;
}

} // namespace

ViStatus KvCoreInt_ReadBlockHeader(ViSession io, ViInt32 firstReadSize, ViBoolean strict,
                                   ViInt32 *kind, ViInt64 *length, ViChar buffer[],
                                   ViInt32 bufferSize, ViInt32 *count) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (length) *length = 0;
    copyOut("", 0, buffer, bufferSize, count);

    KvCoreInt_WaitMs(session->readDelay);
    HeaderBytes bytes;
    status = readMore(io, bytes, std::clamp(firstReadSize, 1, kScratchSize));
    if (status < VI_SUCCESS) return status;

    ParsedHeader header;
    if (bytes.count > 0 && bytes.data[0] == '#') {
        status = parseBlockHeader(io, bytes, header);
        if (status < VI_SUCCESS) return status;
        copyOut(bytes.data + header.headerEnd, bytes.count - header.headerEnd, buffer, bufferSize,
                count);
    } else {
        status = readNonBlock(io, session, strict, bytes, &header.kind);
        if (kind) *kind = header.kind;
        if (status < VI_SUCCESS) return status;
        header.length = bytes.count;
        copyOut(bytes.data, bytes.count, buffer, bufferSize, count);
    }
    if (kind) *kind = header.kind;
    if (length) *length = header.length;
    return VI_SUCCESS;
}
