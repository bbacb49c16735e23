// Growable command text and the value appenders that put numbers and booleans into it.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Builds command text in a malloc'd string that grows with every append. The public appenders
// reject a null text pointer, turn their value into characters in a local buffer and pass prefix,
// value and suffix to appendParts, which measures all parts, grows the text once and copies them.
// Quoted text follows the same steps on its own, because its quotes change the length. The caller
// owns the string and may start from a null one.
size_t lengthOf(ViConstString text) { return text ? std::strlen(text) : 0; }

// Grows *text by `added` characters plus the terminator, to exactly the needed size, and
// returns where the new characters go; null after a failure, which is recorded.
ViChar *growText(ViSession io, ViChar **text, size_t added, ViStatus *status) {
    *status = VI_SUCCESS;
    // A new block comes back without a terminator; the caller writes it behind the last part.
    if (*text == nullptr) {
        *text = static_cast<ViChar *>(std::malloc(added + 1));
        if (*text == nullptr) {
            KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_ALLOC, 0, KV_ELABORATION_SIZE,
                                  "KvCore_StrCatDynamicString: Allocation of a new buffer "
                                  "buffer");
            *status = KV_ERROR_ALLOC;
            return nullptr;
        }
        return *text;
    }
    // The end is found by scanning, so a text handed in must be terminated.
    size_t oldLength = std::strlen(*text);
    void *grown = std::realloc(*text, oldLength + added + 1);
    if (grown == nullptr) {
        // A failed realloc leaves the old block allocated. It is freed and the pointer cleared, so
        // after an error the caller has lost the earlier text but holds no dangling pointer.
        std::free(*text);
        *text = nullptr;
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_ALLOC, 0, KV_ELABORATION_SIZE,
                              "KvCore_StrCatDynamicString: Reallocation of the buffer");
        *status = KV_ERROR_ALLOC;
        return nullptr;
    }
    *text = static_cast<ViChar *>(grown);
    // The new characters start on the old terminator: "ABC" grown by 2 takes 6 bytes, and the
    // result points at offset 3.
    return *text + oldLength;
}

ViChar *copyPart(ViChar *end, ViConstString part) {
    size_t n = lengthOf(part);
    // A null part has length 0 and is skipped, which also keeps a null pointer away from memcpy.
    if (n > 0) std::memcpy(end, part, n);
    return end + n;
}

ViStatus appendParts(ViSession io, ViChar **text, std::initializer_list<ViConstString> parts) {
    size_t added = 0;
    for (ViConstString part : parts) added += lengthOf(part);
    ViStatus status;
    // This may move or free the old block before the parts are copied, so no part may point into
    // *text.
    ViChar *end = growText(io, text, added, &status);
    if (end == nullptr) return status;
    for (ViConstString part : parts) end = copyPart(end, part);
    *end = '\0';
    return VI_SUCCESS;
}

template <typename Integer>
ViStatus appendInteger(ViSession io, ViChar **text, ViConstString prefix, Integer value,
                       ViConstString suffix) {
    char number[KV_NUMBER_TEXT_SIZE];
    // to_chars writes no terminator, so the last byte is held back for it.
    auto result = std::to_chars(number, number + sizeof number - 1, value);
    *result.ptr = '\0';
    return appendParts(io, text, {prefix, number, suffix});
}

} // namespace

ViInt32 KvCoreInt_FormatViReal64(ViReal64 value, ViChar text[KV_NUMBER_TEXT_SIZE]) {
    if (std::isnan(value)) {
        // The 4 bytes include the terminator, while the returned length of 3 does not.
        std::memcpy(text, "NAN", 4);
        return 3;
    }
    if (std::isinf(value)) {
        const char *word = value < 0 ? "-INF" : "INF";
        std::memcpy(text, word, std::strlen(word) + 1);
        return static_cast<ViInt32>(std::strlen(word));
    }
    // to_chars in general form with a precision is "%.12g" independent of the locale.
    auto result =
        std::to_chars(text, text + KV_NUMBER_TEXT_SIZE - 1, value, std::chars_format::general, 12);
    *result.ptr = '\0';
    // to_chars writes a lower-case exponent mark. 1234567890123 has more than 12 digits, so it
    // comes out as 1.23456789012e+12 and ends as 1.23456789012E+12.
    for (char *c = text; c < result.ptr; ++c)
        if (*c == 'e') *c = 'E';
    return static_cast<ViInt32>(result.ptr - text);
}

KvNumberText::KvNumberText(ViReal64 value) { KvCoreInt_FormatViReal64(value, text_); }

KvNumberText::KvNumberText(ViReal64 value, int decimals) {
    // NaN and the infinities take the same words as in the general form, and decimals has no
    // effect on them.
    if (!std::isfinite(value)) {
        KvCoreInt_FormatViReal64(value, text_);
        return;
    }
    // A large value can need more digits in fixed form than the buffer holds; the text is then
    // left empty instead of showing a cut number.
    auto result =
        std::to_chars(text_, text_ + sizeof text_ - 1, value, std::chars_format::fixed, decimals);
    *(result.ec == std::errc() ? result.ptr : text_) = '\0';
}

ViStatus KvCoreInt_StrCatParts(ViSession io, ViChar **text,
                               std::initializer_list<ViConstString> parts) {
    if (text == nullptr) return KV_ERROR_NULL_POINTER;
    return appendParts(io, text, parts);
}

ViStatus KvCoreInt_StrCatQuoted(ViSession io, ViChar **text, ViConstString prefix,
                                ViConstString value, ViConstString suffix) {
    if (text == nullptr) return KV_ERROR_NULL_POINTER;
    // A null value is written as an empty quoted text, ''.
    if (value == nullptr) value = "";
    size_t quotes = 0;
    for (ViConstString c = value; *c; ++c)
        if (*c == '\'') ++quotes;
    // Each inner quote is doubled and two more enclose the value: it's alone needs 4 + 1 + 2 = 7
    // characters and becomes 'it''s'. This sum must agree with what the loop below writes, or the
    // copy would overrun the block.
    size_t added = lengthOf(prefix) + lengthOf(value) + quotes + 2 + lengthOf(suffix);
    ViStatus status;
    ViChar *end = growText(io, text, added, &status);
    if (end == nullptr) return status;
    end = copyPart(end, prefix);
    *end++ = '\'';
    for (ViConstString c = value; *c; ++c) {
        *end++ = *c;
        if (*c == '\'') *end++ = '\'';
    }
    *end++ = '\'';
    end = copyPart(end, suffix);
    *end = '\0';
    return VI_SUCCESS;
}

ViStatus KvCore_StrCatDynamicString(ViSession io, ViChar **text, ViConstString appended) {
    if (text == nullptr) return KV_ERROR_NULL_POINTER;
    // Appending null to a null text still allocates, and leaves an empty string.
    return appendParts(io, text, {appended});
}

ViStatus KvCore_StrCatViInt32(ViSession io, ViChar **text, ViConstString prefix, ViInt32 value,
                              ViConstString suffix) {
    if (text == nullptr) return KV_ERROR_NULL_POINTER;
    return appendInteger(io, text, prefix, value, suffix);
}

ViStatus KvCore_StrCatViInt64(ViSession io, ViChar **text, ViConstString prefix, ViInt64 value,
                              ViConstString suffix) {
    if (text == nullptr) return KV_ERROR_NULL_POINTER;
    return appendInteger(io, text, prefix, value, suffix);
}

ViStatus KvCore_StrCatViReal64(ViSession io, ViChar **text, ViConstString prefix, ViReal64 value,
                               ViConstString suffix) {
    if (text == nullptr) return KV_ERROR_NULL_POINTER;
    char number[KV_NUMBER_TEXT_SIZE];
    KvCoreInt_FormatViReal64(value, number);
    return appendParts(io, text, {prefix, number, suffix});
}

ViStatus KvCore_StrCatViBoolean(ViSession io, ViChar **text, ViConstString prefix, ViBoolean value,
                                ViConstString suffix) {
    if (text == nullptr) return KV_ERROR_NULL_POINTER;
    // Anything but VI_TRUE itself is written as OFF, including other nonzero values.
    return appendParts(io, text, {prefix, value == VI_TRUE ? "ON" : "OFF", suffix});
}
