// Comma-separated response text to ViReal64, ViInt32 and ViBoolean arrays. The text is
// trimmed of white space at both ends; each piece between commas is parsed as it stands.
// The parsers read only within each piece, so the text is read in place, not copied.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert/chars.h"
#include "convert/internal.h"
#include "convert/plain_decimal.h"
#include "errors/fail.h"
#include "kvcore/kvcore.h"

namespace {

using kvconvert::isCSpace;

// What differs between the three conversions: element type, parser and their texts.
template <typename T> struct CsvTarget {
    T (*parse)(const char *first, const char *last);
    const char *nullPointerText;
    const char *allocationFormat; // takes the element count
};

const CsvTarget<ViReal64> real64Target{
    KvCoreInt_ParseViReal64,
    "Kv_ConvertCsvStringToViReal64Array: NULL inputString or dblArray pointer",
    "Kv_ConvertCsvStringToViReal64Array: Allocation of the result ViReal64 array %ld elements"};

const CsvTarget<ViInt32> int32Target{
    KvCoreInt_ParseViInt32,
    "Kv_ConvertCsvStringToViInt32Array: NULL inputString or outIntArray pointer",
    "KvCore_Convert_String_To_ViInt32Array: Allocation of the result "
    "KvCore_Convert_String_To_ViInt32Array array %ld elements"};

const CsvTarget<ViBoolean> booleanTarget{
    KvCoreInt_ParseViBoolean,
    "KvCore_Convert_String_To_ViBooleanArray: NULL inputString or booleanArray pointer",
    "KvCore_Convert_String_To_ViBooleanArray: Allocation of the result ViBoolean array %ld "
    "elements"};

template <typename T>
ViStatus recordAllocationFailure(ViSession io, const CsvTarget<T> &target, size_t elements) {
    // The format is one of the literals above, never outside text.
    return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_ALLOC, target.allocationFormat,
                          static_cast<long>(elements));
}

template <typename T> T *allocateArray(size_t elements) {
    return static_cast<T *>(std::malloc(elements * sizeof(T)));
}

struct TextScan {
    size_t length = 0;
    size_t commas = 0;
};

// Length and comma count of a NUL-terminated text in one pass. The loads are aligned 16
// bytes, so they never cross into another page, but they may read past the terminator
// within its block, which the address sanitizer would report.
__attribute__((no_sanitize_address)) TextScan scanText(const char *text) {
    TextScan scan;
    const char *p = text;
#if defined(__SSE2__)
    for (; reinterpret_cast<uintptr_t>(p) % 16 != 0; ++p) {
        if (*p == '\0') {
            scan.length = static_cast<size_t>(p - text);
            return scan;
        }
        scan.commas += *p == ',';
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i comma = _mm_set1_epi8(',');
    for (;;) {
        // Byte lanes count matches (0 - (-1) each) for up to 255 blocks, then a sum of
        // absolute differences folds them.
        __m128i lanes = zero;
        for (int block = 0; block < 255; ++block, p += 16) {
            __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i *>(p));
            auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
            if (ends != 0) {
                __m128i sums = _mm_sad_epu8(lanes, zero);
                scan.commas += static_cast<size_t>(_mm_cvtsi128_si32(sums)) +
                               static_cast<size_t>(_mm_extract_epi16(sums, 4));
                const char *end = p + __builtin_ctz(ends);
                for (; p != end; ++p) scan.commas += *p == ',';
                scan.length = static_cast<size_t>(end - text);
                return scan;
            }
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, comma));
        }
        __m128i sums = _mm_sad_epu8(lanes, zero);
        scan.commas += static_cast<size_t>(_mm_cvtsi128_si32(sums)) +
                       static_cast<size_t>(_mm_extract_epi16(sums, 4));
    }
#else
    for (; *p != '\0'; ++p) scan.commas += *p == ',';
    scan.length = static_cast<size_t>(p - text);
    return scan;
#endif
}

// Parses `count` pieces; the text holds exactly count - 1 commas.
template <typename T>
void parsePieces(const char *first, const char *last, size_t count, T *out,
                 const CsvTarget<T> &target) {
    for (size_t i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<T, ViReal64>) {
            if (const char *end = kvconvert::readPlainDecimal(first, last, &out[i])) {
                first = end + 1;
                continue;
            }
        }
        const char *comma =
            static_cast<const char *>(std::memchr(first, ',', static_cast<size_t>(last - first)));
        const char *pieceEnd = comma ? comma : last;
        out[i] = target.parse(first, pieceEnd);
        first = pieceEnd + 1;
    }
}

template <typename T>
ViStatus convertCsv(ViSession io, ViConstString text, T **array, ViInt32 *count,
                    const CsvTarget<T> &target) {
    if (text == nullptr || array == nullptr || count == nullptr)
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER, "%s",
                              target.nullPointerText);
    // Trimmed white space holds no commas, so the whole text's count serves.
    TextScan scan = scanText(text);
    const char *first = text;
    const char *last = text + scan.length;
    while (first != last && isCSpace(*first)) ++first;
    while (last != first && isCSpace(last[-1])) --last;

    size_t elements = first == last ? 1 : scan.commas + 1;
    if (elements > static_cast<size_t>(std::numeric_limits<ViInt32>::max()))
        return recordAllocationFailure(io, target, elements);
    T *result = allocateArray<T>(elements);
    if (result == nullptr) return recordAllocationFailure(io, target, elements);
    if (first == last) {
        result[0] = T{};
        *count = 0;
    } else {
        parsePieces(first, last, elements, result, target);
        *count = static_cast<ViInt32>(elements);
    }
    *array = result;
    return VI_SUCCESS;
}

} // namespace

ViStatus Kv_ConvertCsvStringToViReal64Array(ViSession io, ViConstString text, ViReal64 **array,
                                            ViInt32 *count) {
    return convertCsv(io, text, array, count, real64Target);
}

ViStatus KvCore_Convert_String_To_ViInt32Array(ViSession io, ViConstString text, ViInt32 **array,
                                               ViInt32 *count) {
    return convertCsv(io, text, array, count, int32Target);
}

ViStatus KvCore_Convert_String_To_ViBooleanArray(ViSession io, ViConstString text,
                                                 ViBoolean **array, ViInt32 *count) {
    return convertCsv(io, text, array, count, booleanTarget);
}
