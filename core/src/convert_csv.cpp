// Comma-separated response text to ViReal64, ViInt32 and ViBoolean arrays. The text is
// trimmed of white space at both ends; each piece between commas is parsed as it stands.
// The parsers read only within each piece, so the text is read in place, not copied.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "convert_record.h"
#include "kvcore/kvcore.h"

namespace {

// What differs between the three conversions: element type, parser and their texts.
template <typename T>
struct CsvTarget {
    // Receives one piece as the half-open range from first to last; last points at the comma or at
    // the end of the trimmed text.
    T (*parse)(const char *first, const char *last);
    const char *nullPointerText;
    // Must hold exactly one %ld, because recordAllocationFailure passes a single long.
    const char *allocationFormat;  // takes the element count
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

// The range from tab to carriage return also covers line feed, vertical tab and form feed. Unlike
// isspace, the test does not depend on the locale.
bool isCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <typename T>
ViStatus recordAllocationFailure(ViSession io, const CsvTarget<T> &target, size_t elements) {
    // The format is one of the literals above, never outside text.
    return kvconvert::recordFailure(io, KV_ERROR_ALLOC, target.allocationFormat, static_cast<long>(elements));
}

template <typename T>
T *allocateArray(size_t elements) {
    // The array is handed to the caller, who releases it with free, so it has to come from malloc.
    return static_cast<T *>(std::malloc(elements * sizeof(T)));
}

template <typename T>
void parsePieces(const char *first, const char *last, size_t count, T *out,
                 const CsvTarget<T> &target) {
    // The count must be the number of commas plus one. Each round then finds its comma, and memchr
    // cannot return null. For "1,,3" the loop parses "1" and an empty piece, and "3" is left for
    // the last call.
    for (size_t i = 0; i + 1 < count; ++i) {
        const char *comma = static_cast<const char *>(
            std::memchr(first, ',', static_cast<size_t>(last - first)));
        out[i] = target.parse(first, comma);
        first = comma + 1;
    }
    // The last piece has no comma after it and ends at the end of the text; a text without commas
    // is parsed here alone.
    out[count - 1] = target.parse(first, last);
}

template <typename T>
ViStatus convertCsv(ViSession io, ViConstString text, T **array, ViInt32 *count,
                    const CsvTarget<T> &target) {
    if (text == nullptr || array == nullptr || count == nullptr)
        return kvconvert::recordFailure(io, KV_ERROR_NULL_POINTER, "%s", target.nullPointerText);
    const char *first = text;
    // The end is found once, then both ends move inward. Comparing the pointers before each read
    // keeps last[-1] inside the text, and a blank text ends with first equal to last.
    const char *last = text + std::strlen(text);
    while (first != last && isCSpace(*first)) ++first;
    while (last != first && isCSpace(last[-1])) --last;

    // "1,2,3" has two commas and so three elements. A blank text still gets room for one, so that
    // the caller receives an array it can free.
    size_t elements = first == last ? 1 : static_cast<size_t>(std::count(first, last, ',')) + 1;
    // The count is returned as a ViInt32, so a larger number is refused before the cast below
    // could change it.
    if (elements > static_cast<size_t>(std::numeric_limits<ViInt32>::max()))
        return recordAllocationFailure(io, target, elements);
    T *result = allocateArray<T>(elements);
    if (result == nullptr) return recordAllocationFailure(io, target, elements);
    // A blank text reports zero elements, whereas a lone comma reports two, both parsed from empty
    // pieces.
    if (first == last) {
        result[0] = T{};
        *count = 0;
    } else {
        parsePieces(first, last, elements, result, target);
        *count = static_cast<ViInt32>(elements);
    }
    *array = result;
    // Both outputs are written only on this path; after a failure they keep what the caller had in
    // them.
    return VI_SUCCESS;
}

} // namespace

ViStatus Kv_ConvertCsvStringToViReal64Array(ViSession io, ViConstString text,
                                            ViReal64 **array, ViInt32 *count) {
    return convertCsv(io, text, array, count, real64Target);
}

ViStatus KvCore_Convert_String_To_ViInt32Array(ViSession io, ViConstString text,
                                               ViInt32 **array, ViInt32 *count) {
    return convertCsv(io, text, array, count, int32Target);
}

ViStatus KvCore_Convert_String_To_ViBooleanArray(ViSession io, ViConstString text,
                                                 ViBoolean **array, ViInt32 *count) {
    return convertCsv(io, text, array, count, booleanTarget);
}
