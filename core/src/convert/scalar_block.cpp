// Scalar values from binary data or from a response that may be text, a radix number or
// a definite-length binary block. The block header is never trusted: nothing outside the
// response is read.
#include <cstdint>
#include <cstring>
#include <limits>

#include "errors/fail.h"
#include "kvcore/kvcore.h"

namespace {

// Turns one number, given as raw bytes or as a response, into a ViReal64 or ViInt32, with one
// table each for floats and integers. The response functions look at the leading bytes first: text
// goes to the text parsers, while a '#' block goes through convertBlockResponse, which reads the
// header and calls the matching binary conversion. That conversion has checkBinData check format,
// byte count and pointers before loadValue touches the data. On a failure the caller's value is
// left unwritten.
struct BinFormat {
    const char *name;
    ViInt32 width;
    bool swapped;
};

// What differs between the float and the integer conversions.
struct ScalarKind {
    const char *binDataFunction;
    const char *responseFunction;
    const char *kindWord;    // "float" or "integer" in the texts
    const char *modeTarget;  // "FloatNumber" or "IntegerNumber"
    const char *headerShape; // "minimum of 7 bytes long (#14xxxx)" and the like
    ViInt32 KvSession::*formatSetting;
    // Indexed directly by the format code: 1 is the swapped four-byte layout in both tables, 2 is
    // Double for floats but Int16 for integers. Reordering the entries changes what a stored code
    // means.
    BinFormat formats[4];
};

const ScalarKind floatKind{"Convert_BinData_To_ScalarFloat",
                           "Convert_BinOrAsciiData_To_ScalarFloat",
                           "float",
                           "FloatNumber",
                           "minimum of 7 bytes long (#14xxxx)",
                           &KvSession::binFloatFormat,
                           {{"Single", 4, false},
                            {"Single Swapped", 4, true},
                            {"Double", 8, false},
                            {"Double Swapped", 8, true}}};

const ScalarKind integerKind{"Convert_BinData_To_ScalarInteger",
                             "Convert_BinOrAsciiData_To_ScalarInteger",
                             "integer",
                             "IntegerNumber",
                             "minimum of 4 bytes long ('#11x')",
                             &KvSession::binIntegerFormat,
                             {{"Int32", 4, false},
                              {"Int32 Swapped", 4, true},
                              {"Int16", 2, false},
                              {"Int16 Swapped", 2, true}}};

const BinFormat *formatOf(const ScalarKind &kind, ViInt32 code) {
    return code >= 0 && code < 4 ? &kind.formats[code] : nullptr;
}

// The value of `width` bytes as a little-endian number, reversing swapped data.
template <typename Raw> Raw loadValue(const ViByte *data, const BinFormat &format) {
    ViByte bytes[sizeof(Raw)];
    // Swapped data is taken from its last byte back: 41 20 00 00 becomes 00 00 20 41, which a
    // little-endian host holds as the float 10.0. Exactly sizeof(Raw) bytes are read, so Raw must
    // be as wide as format.width.
    for (size_t i = 0; i < sizeof(Raw); ++i)
        bytes[i] = format.swapped ? data[sizeof(Raw) - 1 - i] : data[i];
    Raw raw;
    // Copied rather than read through a cast pointer, which would break the aliasing rules.
    std::memcpy(&raw, bytes, sizeof raw);
    return raw;
}

// Checks the format, then byte count and data, then the value pointer, and reports the first
// problem it meets. On success *layout points into the table of `kind` and byteCount equals its
// width, which loadValue depends on; for an unsupported format *layout is null.
ViStatus checkBinData(ViSession io, const ScalarKind &kind, ViInt32 format, const ViByte *data,
                      ViInt32 byteCount, const void *value, const BinFormat **layout) {
    *layout = formatOf(kind, format);
    if (!*layout)
        return kverrors::fail(io, kverrors::Earlier::Keep, VI_ERROR_NSUP_MODE,
                              "%s: Unsupported mode %ld of conversion BinDataBlock -> %s",
                              kind.binDataFunction, static_cast<long>(format), kind.modeTarget);
    const BinFormat &f = **layout;
    // The count has to match exactly, so surplus bytes are refused like missing ones: Int16 takes
    // 2, not 1 or 3. Null data is reported as 0 available bytes, whatever count came with it.
    if (byteCount != f.width || data == nullptr)
        return kverrors::fail(
            io, kverrors::Earlier::Keep, VI_ERROR_INV_RESPONSE,
            "%s: Conversion to a scalar %s number (format %s %ld bytes/number) requires "
            "exactly %ld bytes. Available bytes: %ld",
            kind.binDataFunction, kind.kindWord, f.name, static_cast<long>(f.width),
            static_cast<long>(f.width), static_cast<long>(data ? byteCount : 0));
    if (value == nullptr)
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER,
                              "%s: NULL value pointer", kind.binDataFunction);
    return VI_SUCCESS;
}

bool isDigit(ViByte c) { return c >= '0' && c <= '9'; }

bool isRadixLetter(ViByte c) { return c == 'B' || c == 'H' || c == 'O' || c == 'Q'; }

// The response as text, up to its first NUL or its byte count.
struct TextRange {
    const char *first;
    const char *last;
};

TextRange textOf(const ViByte *response, ViInt32 byteCount) {
    static const char empty[] = "";
    if (response == nullptr) return {empty, empty};
    const char *first = reinterpret_cast<const char *>(response);
    // The limit means the response needs no terminating NUL. A negative byteCount would become a
    // huge limit in the cast, so both callers set it to 0 beforehand.
    return {first, first + strnlen(first, static_cast<size_t>(byteCount))};
}

// What a "#<n><length>" header says, read only within the response.
struct BlockHeader {
    bool wellFormed = false; // a digit count and that many length digits
    int digitCount = 0;
    long declaredLength = 0; // for "#0": the bytes after the header
    ViInt32 dataOffset = 0;
};

// Expects the caller to have seen '#' in response[0], which is not checked here. "#3012" gives
// digitCount 3, declaredLength 12 and dataOffset 5. If the header breaks off early, wellFormed
// stays false and the other fields may be half filled.
BlockHeader readBlockHeader(const ViByte *response, ViInt32 byteCount) {
    BlockHeader header;
    if (byteCount < 2 || !isDigit(response[1])) return header;
    header.digitCount = response[1] - '0';
    ViInt32 position = 2;
    for (int i = 0; i < header.digitCount; ++i, ++position) {
        if (position >= byteCount || !isDigit(response[position])) return header;
        // Nine digits at most keep the length below 1000000000, so it fits even a 32-bit long.
        header.declaredLength = header.declaredLength * 10 + (response[position] - '0');
    }
    if (header.digitCount == 0) header.declaredLength = byteCount - 2;
    header.wellFormed = true;
    header.dataOffset = position;
    return header;
}

// The byte count handed to the binary conversion for a block whose header declared
// `declared` bytes with `available` bytes after it. The conversion reads only when the
// count equals the format's width, so a declared width that the response cannot supply
// is reported with the bytes actually there.
ViInt32 countForConversion(long declared, ViInt32 available, const BinFormat *format) {
    // For Single, "#14" with 3 bytes left gives 3, and the conversion refuses 3 instead of reading
    // a fourth byte past the end. A declared 9 is passed on unchanged, since it matches no width
    // and is refused anyway. Surplus bytes, such as a trailing line feed, are not counted.
    if (format && declared == format->width && declared > available) return available;
    return static_cast<ViInt32>(declared);
}

// Steps shared by both block responses once the kind-specific checks have passed: the
// recognition setting, the header and the hand-over to the binary conversion.
template <typename T, typename BinConversion>
ViStatus convertBlockResponse(ViSession io, const ScalarKind &kind, ViByte *response,
                              ViInt32 byteCount, T *value, T unrecognised, BinConversion convert) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    // With recognition switched off the header is not even parsed: the caller gets success and the
    // `unrecognised` number.
    if (!session->recogniseScalarNumberBinFormat) {
        *value = unrecognised;
        return VI_SUCCESS;
    }
    BlockHeader header = readBlockHeader(response, byteCount);
    if (!header.wellFormed)
        return kverrors::fail(
            io, kverrors::Earlier::Keep, VI_ERROR_INV_RESPONSE,
            "%s: The complete data size including the header must be %s. DataSize: %ld.",
            kind.responseFunction, kind.headerShape, static_cast<long>(byteCount));
    // One length digit is enough for every supported width, 2 to 8. "#204" is therefore refused
    // although its length would fit, and so is "#0".
    if (header.digitCount != 1)
        return kverrors::fail(
            io, kverrors::Earlier::Keep, VI_ERROR_INV_RESPONSE,
            "%s: DataSize for a scalar %s number cannot be bigger than 8 bytes: Actual size: "
            "%ld bytes",
            kind.responseFunction, kind.kindWord, header.declaredLength);
    ViInt32 format = session->*kind.formatSetting;
    // A well-formed header ends within the response, so the difference cannot be negative. "#14",
    // four data bytes and a line feed make byteCount 8: dataOffset is 3, 5 bytes are available and
    // count is 4.
    ViInt32 count = countForConversion(header.declaredLength, byteCount - header.dataOffset,
                                       formatOf(kind, format));
    return convert(io, format, response + header.dataOffset, count, value);
}

} // namespace

ViStatus Convert_BinData_To_ScalarFloat(ViSession io, ViInt32 format, ViByte *data,
                                        ViInt32 byteCount, ViReal64 *value) {
    const BinFormat *layout = nullptr;
    ViStatus status = checkBinData(io, floatKind, format, data, byteCount, value, &layout);
    if (status != VI_SUCCESS) return status;
    if (layout->width == 4)
        *value = loadValue<float>(data, *layout);
    else
        *value = loadValue<double>(data, *layout);
    return VI_SUCCESS;
}

ViStatus Convert_BinData_To_ScalarInteger(ViSession io, ViInt32 format, ViByte *data,
                                          ViInt32 byteCount, ViInt32 *value) {
    const BinFormat *layout = nullptr;
    ViStatus status = checkBinData(io, integerKind, format, data, byteCount, value, &layout);
    if (status != VI_SUCCESS) return status;
    // The signed types keep the sign when widened: Int16 bytes FE FF load as -2, not 65534.
    if (layout->width == 4)
        *value = loadValue<int32_t>(data, *layout);
    else
        *value = loadValue<int16_t>(data, *layout);
    return VI_SUCCESS;
}

ViStatus Convert_BinOrAsciiData_To_ScalarFloat(ViSession io, ViByte *response, ViInt32 byteCount,
                                               ViReal64 *value) {
    if (value == nullptr)
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER,
                              "%s: NULL value pointer", floatKind.responseFunction);
    // A null response or a negative size becomes an empty response. The byteCount == 0 test must
    // come first in the next condition, as it keeps response[0] from being read through a null
    // pointer.
    if (response == nullptr || byteCount < 0) byteCount = 0;
    if (byteCount == 0 || response[0] != '#') {
        TextRange text = textOf(response, byteCount);
        *value = KvCoreInt_ParseViReal64(text.first, text.last);
        return VI_SUCCESS;
    }
    // "#14" plus four data bytes makes 7, the shortest float block. This test precedes the
    // recognition setting, so a shorter '#' response fails even with recognition off.
    if (byteCount <= 6)
        return kverrors::fail(
            io, kverrors::Earlier::Keep, VI_ERROR_INV_RESPONSE,
            "%s: The complete data size including the header must be %s. DataSize: %ld.",
            floatKind.responseFunction, floatKind.headerShape, static_cast<long>(byteCount));
    return convertBlockResponse(io, floatKind, response, byteCount, value, 9.91e37,
                                Convert_BinData_To_ScalarFloat);
}

ViStatus Convert_BinOrAsciiData_To_ScalarInteger(ViSession io, ViByte *response, ViInt32 byteCount,
                                                 ViInt32 *value) {
    const char *function = integerKind.responseFunction;
    if (value == nullptr)
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER,
                              "%s: NULL value pointer", function);
    if (response == nullptr || byteCount < 0) byteCount = 0;
    // Radix numbers and blocks both start with '#', so the letter decides: "#H1F" is parsed as
    // text, "#12" with two bytes after it as a block. A bare "#H" has nothing after the letter and
    // gets the size error below.
    if (byteCount == 0 || response[0] != '#' || (byteCount > 2 && isRadixLetter(response[1]))) {
        TextRange text = textOf(response, byteCount);
        *value = KvCoreInt_ParseViInt32(text.first, text.last);
        return VI_SUCCESS;
    }
    if (byteCount <= 2)
        return kverrors::fail(
            io, kverrors::Earlier::Keep, VI_ERROR_INV_RESPONSE,
            "%s: The complete data size including must be minimum of 3 bytes long (Binary "
            "'#11x' or Ascii '#H2'). DataSize: %ld.",
            function, static_cast<long>(byteCount));
    if (byteCount == 3)
        return kverrors::fail(
            io, kverrors::Earlier::Keep, VI_ERROR_INV_RESPONSE,
            "%s: The complete data size including the header must be %s. DataSize: %ld.", function,
            integerKind.headerShape, static_cast<long>(byteCount));
    return convertBlockResponse(io, integerKind, response, byteCount, value,
                                std::numeric_limits<ViInt32>::min(),
                                Convert_BinData_To_ScalarInteger);
}
