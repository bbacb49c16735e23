// Scalar values from binary data or from a response that may be text, a radix number or
// a definite-length binary block. The block header is never trusted: nothing outside the
// response is read.
#include <cstdint>
#include <cstring>
#include <limits>

#include "convert_record.h"
#include "kvcore/kvcore.h"

namespace {

// Stands for a binary block that the session is set not to recognise, and is returned with
// VI_SUCCESS. It is a finite number, so isnan does not find it; callers have to compare.
constexpr ViReal64 notANumberValue = 9.91e37;
// The integer counterpart of notANumberValue. A genuine reading of the smallest ViInt32 cannot be
// told apart from it.
constexpr ViInt32 notANumberInteger = std::numeric_limits<ViInt32>::min();

struct BinFormat {
    const char *name;
    // Bytes per value. It must not exceed 8, the size of the buffer in loadLittleEndian.
    ViInt32 width;
    bool swapped;
};

// The position of a row is its format code, so rows must not be reordered: code 2 means Double
// here.
constexpr BinFormat floatFormats[] = {
    {"Single", 4, false}, {"Single Swapped", 4, true},
    {"Double", 8, false}, {"Double Swapped", 8, true}};
// The codes are counted separately from the float ones: code 2 means Int16 here.
constexpr BinFormat integerFormats[] = {
    {"Int32", 4, false}, {"Int32 Swapped", 4, true},
    {"Int16", 2, false}, {"Int16 Swapped", 2, true}};

// The parameter type ties both tables to four rows at compile time, which the range test relies
// on. An unknown code gives null.
const BinFormat *formatOf(const BinFormat (&table)[4], ViInt32 code) {
    return code >= 0 && code < 4 ? &table[code] : nullptr;
}

// Copies `width` bytes into `out` as a little-endian value, reversing swapped data.
void loadLittleEndian(const ViByte *data, const BinFormat &format, void *out) {
    ViByte bytes[8];
    // The big-endian single 3F 80 00 00 is turned into 00 00 80 3F, which is 1.0 in little-endian
    // order.
    for (ViInt32 i = 0; i < format.width; ++i)
        bytes[i] = format.swapped ? data[format.width - 1 - i] : data[i];
    std::memcpy(out, bytes, static_cast<size_t>(format.width));
}

ViStatus recordInvalidResponse(ViSession io, const char *function, const char *kind,
                               const BinFormat &format, ViInt32 byteCount) {
    return kvconvert::recordFailure(io, VI_ERROR_INV_RESPONSE, "%s: Conversion to a scalar %s number (format %s %ld bytes/number) requires exactly "
        "%ld bytes. Available bytes: %ld",
        function, kind, format.name, static_cast<long>(format.width),
        static_cast<long>(format.width), static_cast<long>(byteCount));
}

// Only upper-case letters count: "#H1F" is a radix number, while "#h1F" goes on to be treated as a
// block.
bool isRadixLetter(ViByte c) {
    return c == 'B' || c == 'H' || c == 'O' || c == 'Q';
}

bool isDigit(ViByte c) {
    return c >= '0' && c <= '9';
}

const char *textOf(const ViByte *response) {
    return reinterpret_cast<const char *>(response);
}

// The response as text: up to its first NUL or its byte count.
const char *textEnd(const ViByte *response, ViInt32 byteCount) {
    // The count must not be negative, since the cast would turn it into a huge limit; both callers
    // set such counts to 0 first. The limit matters because a response need not end in a NUL.
    return textOf(response) + strnlen(textOf(response), static_cast<size_t>(byteCount));
}

// What a "#<n><length>" header says, read only within the response.
struct BlockHeader {
    bool wellFormed = false;  // a digit count and that many length digits
    int digitCount = 0;
    long declaredLength = 0;  // for a digit count other than 1: what could be read
    ViInt32 dataOffset = 0;
};

BlockHeader readBlockHeader(const ViByte *response, ViInt32 byteCount) {
    BlockHeader header;
    // Expects the caller to have checked the leading '#', and looks only at what follows it.
    if (byteCount < 2 || !isDigit(response[1])) return header;
    header.digitCount = response[1] - '0';
    // "#0" gives no length, so everything after these two characters counts as data. The scalar
    // conversions still refuse it, and use the length only in their message.
    if (header.digitCount == 0) {
        header.wellFormed = true;
        header.declaredLength = byteCount - 2;
        header.dataOffset = 2;
        return header;
    }
    ViInt32 position = 2;
    for (int i = 0; i < header.digitCount; ++i, ++position) {
        // Leaves wellFormed false when the response ends, or a non-digit appears, before all the
        // length digits are read.
        if (position >= byteCount || !isDigit(response[position])) return header;
        // For "#14" the digit count is 1, the length 4 and the data starts at offset 3; for "#216"
        // the length is built as 1 * 10 + 6 and the data starts at offset 4.
        header.declaredLength = header.declaredLength * 10 + (response[position] - '0');
    }
    header.wellFormed = true;
    header.dataOffset = position;
    return header;
}

// The byte count handed to the binary conversion for a block whose header declared
// `declared` bytes with `available` bytes after it. The conversion reads only when the
// count equals the format's width, so a declared width that the response cannot supply
// is reported with the bytes actually there.
ViInt32 countForConversion(long declared, ViInt32 available, const BinFormat *format) {
    // With width 4, a declared 4 and only 2 bytes present, the result is 2, which the conversion
    // then rejects without reading. Other declared lengths pass unchanged because they fail the
    // width test anyway.
    if (format && declared == format->width && declared > available) return available;
    // The callers get here only with a one-digit length, so the value is between 0 and 9 and the
    // cast loses nothing.
    return static_cast<ViInt32>(declared);
}

KvSession *sessionOf(ViSession io, ViStatus *status) {
    KvSession *session = nullptr;
    *status = KvCore_GetSession(io, &session);
    // Any status but VI_SUCCESS, a warning included, yields null, and the caller returns that
    // status.
    return *status == VI_SUCCESS ? session : nullptr;
}

} // namespace

ViStatus Convert_BinData_To_ScalarFloat(ViSession io, ViInt32 format, ViByte *data,
                                        ViInt32 byteCount, ViReal64 *value) {
    static const char function[] = "Convert_BinData_To_ScalarFloat";
    const BinFormat *layout = formatOf(floatFormats, format);
    if (!layout)
        return kvconvert::recordFailure(io, VI_ERROR_NSUP_MODE, "%s: Unsupported mode %ld of conversion BinDataBlock -> FloatNumber", function,
            static_cast<long>(format));
    // The width must match exactly; extra bytes are refused just like missing ones. Null data is
    // reported as 0 available bytes, whatever count was passed.
    if (byteCount != layout->width || data == nullptr)
        return recordInvalidResponse(io, function, "float", *layout, data ? byteCount : 0);
    // Tested after the data, so a wrong length is reported first when both are wrong.
    if (value == nullptr)
        return kvconvert::recordFailure(io, KV_ERROR_NULL_POINTER, "%s: NULL value pointer", function);
    // A single needs its own variable: its four bytes are not a ViReal64, and the assignment does
    // the widening.
    if (layout->width == 4) {
        float single;
        loadLittleEndian(data, *layout, &single);
        *value = single;
    } else {
        loadLittleEndian(data, *layout, value);
    }
    return VI_SUCCESS;
}

ViStatus Convert_BinData_To_ScalarInteger(ViSession io, ViInt32 format, ViByte *data,
                                          ViInt32 byteCount, ViInt32 *value) {
    static const char function[] = "Convert_BinData_To_ScalarInteger";
    const BinFormat *layout = formatOf(integerFormats, format);
    if (!layout)
        return kvconvert::recordFailure(io, VI_ERROR_NSUP_MODE, "%s: Unsupported mode %ld of conversion BinDataBlock -> IntegerNumber", function,
            static_cast<long>(format));
    if (byteCount != layout->width || data == nullptr)
        return recordInvalidResponse(io, function, "integer", *layout, data ? byteCount : 0);
    if (value == nullptr)
        return kvconvert::recordFailure(io, KV_ERROR_NULL_POINTER, "%s: NULL value pointer", function);
    if (layout->width == 4) {
        int32_t wide;
        loadLittleEndian(data, *layout, &wide);
        *value = wide;
    } else {
        // The signed 16-bit type carries the sign over: the bytes FF FF give -1, not 65535.
        int16_t narrow;
        loadLittleEndian(data, *layout, &narrow);
        *value = narrow;
    }
    return VI_SUCCESS;
}

ViStatus Convert_BinOrAsciiData_To_ScalarFloat(ViSession io, ViByte *response,
                                               ViInt32 byteCount, ViReal64 *value) {
    static const char function[] = "Convert_BinOrAsciiData_To_ScalarFloat";
    // Unlike in the binary conversion, this comes first, because the text path below stores a
    // result without any other test of the pointer.
    if (value == nullptr)
        return kvconvert::recordFailure(io, KV_ERROR_NULL_POINTER, "%s: NULL value pointer", function);
    // A null response or a negative count is treated as an empty text, so response[0] below is
    // read only when a byte exists.
    if (response == nullptr || byteCount < 0) byteCount = 0;
    if (byteCount == 0 || response[0] != '#') {
        // Without a response, both ends of the parsed range are the same pointer, which makes it
        // empty.
        const char *text = response ? textOf(response) : "";
        *value = KvCoreInt_ParseViReal64(text, response ? textEnd(response, byteCount) : text);
        return VI_SUCCESS;
    }
    // The smallest float block is "#14" with four data bytes, 7 in all.
    if (byteCount <= 6)
        return kvconvert::recordFailure(io, VI_ERROR_INV_RESPONSE, "%s: The complete data size including the header must be minimum of 7 bytes long "
            "(#14xxxx). DataSize: %ld.",
            function, static_cast<long>(byteCount));
    ViStatus status = VI_SUCCESS;
    KvSession *session = sessionOf(io, &status);
    if (!session) return status;
    // The block is not examined in this case, so even a malformed one gives the substitute value
    // and VI_SUCCESS.
    if (!session->recogniseScalarNumberBinFormat) {
        *value = notANumberValue;
        return VI_SUCCESS;
    }
    BlockHeader header = readBlockHeader(response, byteCount);
    if (!header.wellFormed)
        return kvconvert::recordFailure(io, VI_ERROR_INV_RESPONSE, "%s: The complete data size including the header must be minimum of 7 bytes long "
            "(#14xxxx). DataSize: %ld.",
            function, static_cast<long>(byteCount));
    // The widest float has 8 bytes, so its length needs one digit. "#216" is refused with 16 in
    // the message, and "#0" with the number of bytes after it.
    if (header.digitCount != 1)
        return kvconvert::recordFailure(io, VI_ERROR_INV_RESPONSE, "%s: DataSize for a scalar float number cannot be bigger than 8 bytes: Actual size: "
            "%ld bytes",
            function, header.declaredLength);
    // "#14", four data bytes and a line feed make 8 bytes: 5 are available but 4 are declared, so
    // the count is 4 and the line feed is ignored.
    ViInt32 available = byteCount - header.dataOffset;
    ViInt32 count = countForConversion(header.declaredLength, available,
                                       formatOf(floatFormats, session->binFloatFormat));
    // The width is checked again in there, so a wrong length is reported under that function's
    // name.
    return Convert_BinData_To_ScalarFloat(io, session->binFloatFormat,
                                          response + header.dataOffset, count, value);
}

ViStatus Convert_BinOrAsciiData_To_ScalarInteger(ViSession io, ViByte *response,
                                                 ViInt32 byteCount, ViInt32 *value) {
    static const char function[] = "Convert_BinOrAsciiData_To_ScalarInteger";
    if (value == nullptr)
        return kvconvert::recordFailure(io, KV_ERROR_NULL_POINTER, "%s: NULL value pointer", function);
    if (response == nullptr || byteCount < 0) byteCount = 0;
    if (byteCount == 0 || response[0] != '#') {
        const char *text = response ? textOf(response) : "";
        *value = KvCoreInt_ParseViInt32(text, response ? textEnd(response, byteCount) : text);
        return VI_SUCCESS;
    }
    // Three bytes suffice for a radix number such as "#H2"; blocks are held to a larger minimum
    // further down.
    if (byteCount <= 2)
        return kvconvert::recordFailure(io, VI_ERROR_INV_RESPONSE, "%s: The complete data size including must be minimum of 3 bytes long (Binary "
            "'#11x' or Ascii '#H2'). DataSize: %ld.",
            function, static_cast<long>(byteCount));
    // Comes before the session is looked up, so radix numbers are read whatever the session's
    // binary setting is. The parser gets the text with its "#H" prefix still on.
    if (isRadixLetter(response[1])) {
        *value = KvCoreInt_ParseViInt32(textOf(response), textEnd(response, byteCount));
        return VI_SUCCESS;
    }
    // Three bytes such as "#12" hold a header and no data.
    if (byteCount == 3)
        return kvconvert::recordFailure(io, VI_ERROR_INV_RESPONSE, "%s: The complete data size including the header must be minimum of 4 bytes long "
            "('#11x'). DataSize: %ld.",
            function, static_cast<long>(byteCount));
    ViStatus status = VI_SUCCESS;
    KvSession *session = sessionOf(io, &status);
    if (!session) return status;
    if (!session->recogniseScalarNumberBinFormat) {
        *value = notANumberInteger;
        return VI_SUCCESS;
    }
    BlockHeader header = readBlockHeader(response, byteCount);
    if (!header.wellFormed)
        return kvconvert::recordFailure(io, VI_ERROR_INV_RESPONSE, "%s: The complete data size including the header must be minimum of 4 bytes long "
            "('#11x'). DataSize: %ld.",
            function, static_cast<long>(byteCount));
    // Two-digit lengths and "#0" are refused here too, as no integer format is wider than 4 bytes.
    if (header.digitCount != 1)
        return kvconvert::recordFailure(io, VI_ERROR_INV_RESPONSE, "%s: DataSize for a scalar integer number cannot be bigger than 8 bytes: Actual "
            "size: %ld bytes",
            function, header.declaredLength);
    ViInt32 available = byteCount - header.dataOffset;
    // For an Int16 format, "#12" followed by a single byte gives a count of 1, which the
    // conversion reports as the available bytes.
    ViInt32 count = countForConversion(header.declaredLength, available,
                                       formatOf(integerFormats, session->binIntegerFormat));
    return Convert_BinData_To_ScalarInteger(io, session->binIntegerFormat,
                                            response + header.dataOffset, count, value);
}
