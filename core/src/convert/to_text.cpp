// ViBoolean and ViInt32 arrays to comma-separated command text behind an optional prefix.
// The text is allocated with malloc (at least 4096 bytes, so that a caller may append a
// short suffix in place) and released by the caller with free().
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "errors/fail.h"
#include "kvcore/kvcore.h"

namespace {

// Both conversions check their arguments, allocate one buffer sized for the longest possible
// elements and fill it through TextWriter. The writer does no bounds checks of its own, so the
// size must come from sizeOverflows and textSize with a per-element figure that no appended
// element exceeds. Each value is written with a comma after it, and finish drops the last comma
// and adds the NUL. *text is set once the string is complete; a failure leaves it unchanged.
constexpr size_t minimumTextSize = 4096;
constexpr size_t booleanBytes = 5;  // "OFF," and room
constexpr size_t integerBytes = 15; // "-2147483648," and room

// Appends within a buffer sized in advance for the worst case.
class TextWriter {
public:
    explicit TextWriter(ViChar *buffer) : end_(buffer) {}
    void append(const char *text, size_t length) {
        std::memcpy(end_, text, length);
        end_ += length;
    }
    void appendInteger(ViInt32 value) {
        // The to_chars error code can be ignored: a ViInt32 takes at most 11 characters, 12 with
        // the comma, and integerBytes sets 15 aside.
        end_ = std::to_chars(end_, end_ + integerBytes, value).ptr;
        *end_++ = ',';
    }
    // Ends the text, dropping the comma after the last element when there is one.
    void finish(const ViChar *elementsStart) {
        // Comparing with elementsStart first protects the prefix: without elements, a prefix that
        // ends in a comma keeps it, and with no prefix either, end_[-1] would lie before the
        // buffer.
        if (end_ != elementsStart && end_[-1] == ',') --end_;
        *end_ = '\0';
    }
    ViChar *elementsStart() const { return end_; }

private:
    ViChar *end_;
};

bool sizeOverflows(size_t count, size_t perElement, size_t prefixLength) {
    // True when count * perElement + prefixLength + 1 would exceed SIZE_MAX, worked out by
    // division so that the test itself does not wrap. A zero count is excluded first because it is
    // the divisor.
    return count != 0 && perElement > (SIZE_MAX - prefixLength - 1) / count;
}

size_t textSize(size_t count, size_t perElement, size_t prefixLength) {
    // Three booleans without a prefix need 16 bytes and get 4096; 1000 integers behind a
    // 10-character prefix get 15011.
    return std::max(count * perElement + prefixLength + 1, minimumTextSize);
}

ViStatus recordInvalidCount(ViSession io, const char *function, ViInt32 count) {
    return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_INVALID_PARAMETER,
                          "%s: Invalid element count %ld", function, static_cast<long>(count));
}

ViStatus recordNullPointer(ViSession io, const char *function) {
    return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER,
                          "%s: NULL array or outResultString pointer", function);
}

} // namespace

ViStatus KvCore_Convert_ViBooleanArray_To_String(ViSession io, const ViBoolean array[],
                                                 ViInt32 count, ViConstString prefix,
                                                 ViChar **text) {
    static const char function[] = "KvCore_Convert_ViBooleanArray_To_String";
    // A null array is accepted with count 0 and gives just the prefix; with a negative count it
    // falls through to the count error.
    if (text == nullptr || (array == nullptr && count > 0)) return recordNullPointer(io, function);
    if (count < 0) return recordInvalidCount(io, function, count);
    size_t prefixLength = prefix ? std::strlen(prefix) : 0;
    size_t elements = static_cast<size_t>(count);
    // SIZE_MAX marks a size that cannot be represented and leads to the allocation error without a
    // call to malloc.
    size_t size = sizeOverflows(elements, booleanBytes, prefixLength)
                      ? SIZE_MAX
                      : textSize(elements, booleanBytes, prefixLength);
    auto *buffer = static_cast<ViChar *>(size == SIZE_MAX ? nullptr : std::malloc(size));
    if (buffer == nullptr)
        return kverrors::fail(
            io, kverrors::Earlier::Keep, KV_ERROR_ALLOC,
            "%s: Allocation of the outResultString buffer for %ld ViBoolean elements, size %ld "
            "bytes",
            function, static_cast<long>(count), static_cast<long>(size));
    TextWriter writer(buffer);
    writer.append(prefix ? prefix : "", prefixLength);
    const ViChar *elementsStart = writer.elementsStart();
    for (size_t i = 0; i < elements; ++i) {
        // Exactly 1 gives ON; any other value, 2 for example, gives OFF.
        if (array[i] == 1)
            writer.append("ON,", 3);
        else
            writer.append("OFF,", 4);
    }
    writer.finish(elementsStart);
    *text = buffer;
    return VI_SUCCESS;
}

ViStatus KvCore_Convert_ViInt32array_To_String(ViSession io, ViInt32 count, const ViInt32 array1[],
                                               const ViInt32 array2[], const ViInt32 array3[],
                                               const ViInt32 array4[], const ViInt32 array5[],
                                               const ViInt32 array6[], ViConstString prefix,
                                               ViChar **text) {
    static const char function[] = "KvCore_Convert_ViInt32array_To_String";
    if (text == nullptr) return recordNullPointer(io, function);
    if (count < 0) return recordInvalidCount(io, function, count);
    const ViInt32 *given[] = {array1, array2, array3, array4, array5, array6};
    const ViInt32 *arrays[6];
    size_t k = 0;
    // Null arrays are skipped and the others close up in parameter order, so k is the number of
    // arrays in use. If all six are null, the text is the prefix alone.
    for (const ViInt32 *a : given)
        if (a != nullptr) arrays[k++] = a;
    size_t prefixLength = prefix ? std::strlen(prefix) : 0;
    size_t values = static_cast<size_t>(count) * k;
    size_t size = sizeOverflows(values, integerBytes, prefixLength)
                      ? SIZE_MAX
                      : textSize(values, integerBytes, prefixLength);
    auto *buffer = static_cast<ViChar *>(size == SIZE_MAX ? nullptr : std::malloc(size));
    if (buffer == nullptr)
        return kverrors::fail(
            io, kverrors::Earlier::Keep, KV_ERROR_ALLOC,
            "%s: Allocation of the outResultString buffer for %ld x %ld ViInt32 elements, size "
            "%ld bytes",
            function, static_cast<long>(count), static_cast<long>(k), static_cast<long>(size));
    TextWriter writer(buffer);
    writer.append(prefix ? prefix : "", prefixLength);
    const ViChar *elementsStart = writer.elementsStart();
    // Values are interleaved by index: array1 {1, 2} and array3 {5, 6} give "1,5,2,6". Each array
    // passed must therefore hold at least count elements.
    for (ViInt32 index = 0; index < count; ++index)
        for (size_t a = 0; a < k; ++a) writer.appendInteger(arrays[a][index]);
    writer.finish(elementsStart);
    *text = buffer;
    return VI_SUCCESS;
}
