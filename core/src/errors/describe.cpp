// Status descriptions: the core table first, VISA's texts second, a driver's table last;
// and the composed three-line description of the recorded error.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "errors/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Also what remains in the buffer when KvCore_ErrorMessage finds no entry in the driver's table
// either.
constexpr const char *kUninterpretable =
    "The status code passed to the operation could not be interpreted.";
// VISA describes a status into a buffer of at least 256 bytes.
constexpr size_t kVisaDescriptionSize = 256;
// A driver's describing function fills a 256-byte buffer.
constexpr size_t kDescribedSize = 256;

// VISA's error texts read "VI_ERROR_NAME: description"; the description alone is wanted.
const char *withoutSymbolicName(const char *visaText) {
    // The 9 is the length of the prefix. Texts that begin differently are returned whole.
    if (std::strncmp(visaText, "VI_ERROR_", 9) != 0) return visaText;
    // "VI_ERROR_TMO: Timeout" gives "Timeout". The result points into the given text and lives no
    // longer than that buffer.
    const char *separator = std::strstr(visaText, ": ");
    return separator ? separator + 2 : visaText;
}

const char *findInDriverTable(const KvStatusTableEntry *table, ViStatus status) {
    // The table ends at an entry with a null text, and a null table counts as empty. With
    // duplicate codes the first entry wins.
    for (const KvStatusTableEntry *entry = table; entry && entry->text; ++entry)
        if (entry->status == status) return entry->text;
    return nullptr;
}

// Appends formatted text to a fixed buffer, cutting what does not fit.
class FixedText {
public:
    // The size must be at least 1, because the terminator is written at once; the buffer is then a
    // valid string before anything is appended.
    FixedText(char *buffer, size_t size) : buffer_(buffer), size_(size) { buffer_[0] = '\0'; }

    // The format is argument 2 for the attribute, as the object itself counts as argument 1.
    __attribute__((format(printf, 2, 3))) void append(const char *format, ...) {
        if (length_ + 1 >= size_) return;
        va_list args;
        va_start(args, format);
        int written = std::vsnprintf(buffer_ + length_, size_ - length_, format, args);
        va_end(args);
        if (written < 0) return;
        // vsnprintf returns the length the whole text would have had. With size 10 and length 6, a
        // text of 8 gives 14, which is set back to 9, the place of the terminator.
        length_ += static_cast<size_t>(written);
        if (length_ >= size_) length_ = size_ - 1;
    }

private:
    char *buffer_;
    size_t size_;
    // Index of the terminator, and so always below size_.
    size_t length_ = 0;
};

} // namespace

ViStatus KvCore_StatusDescription(ViStatus status, ViInt32 bufferSize, ViChar buffer[]) {
    KvCoreInt_CopyCut(buffer, bufferSize, "");
    if (const char *text = KvCoreInt_FindCoreStatusText(status)) {
        KvCoreInt_CopyCut(buffer, bufferSize, text);
        return VI_SUCCESS;
    }
    char visaText[kVisaDescriptionSize] = {};
    ViStatus visaStatus = viStatusDesc(VI_NULL, status, visaText);
    visaText[sizeof visaText - 1] = '\0';
    // A success status alone is not enough: a text with this phrase is treated as no description.
    if (visaStatus == VI_SUCCESS && !std::strstr(visaText, "Unknown status value")) {
        KvCoreInt_CopyCut(buffer, bufferSize, withoutSymbolicName(visaText));
        return VI_SUCCESS;
    }
    KvCoreInt_CopyCut(buffer, bufferSize, kUninterpretable);
    // A warning, not an error: the buffer holds the general text, and KvCore_ErrorMessage takes
    // this value as its cue to try the driver's table.
    return VI_WARN_UNKNOWN_STATUS;
}

ViStatus KvCore_ErrorMessage(ViSession /*io*/, ViStatus status, ViChar buffer[], ViInt32 bufferSize,
                             const KvStatusTableEntry *driverTable) {
    // The driver's table is asked last, so an entry there cannot replace a core or VISA text for
    // the same code.
    ViStatus result = KvCore_StatusDescription(status, bufferSize, buffer);
    if (result != VI_WARN_UNKNOWN_STATUS) return result;
    const char *text = findInDriverTable(driverTable, status);
    if (!text) return VI_WARN_UNKNOWN_STATUS;
    KvCoreInt_CopyCut(buffer, bufferSize, text);
    return VI_SUCCESS;
}

ViStatus KvCore_GetErrorDescription(ViSession io, KvDescribeStatusPtr describe, ViStatus *primary,
                                    ViInt32 bufferSize, ViChar buffer[]) {
    if (!describe) return KV_ERROR_NULL_POINTER;
    KvCoreInt_CopyCut(buffer, bufferSize, ""); // a failed description leaves no stale text
    ViStatus primaryError = 0, secondaryError = 0;
    char elaboration[KV_ELABORATION_SIZE] = {};
    KvCore_GetErrorInfo(io, &primaryError, &secondaryError, elaboration);

    // The text is put together here and copied at the end, so the caller never receives half a
    // description.
    char composed[KV_ELABORATION_SIZE];
    FixedText text(composed, sizeof composed);
    ViStatus result = VI_SUCCESS;
    struct Line {
        const char *label;
        ViStatus code;
    };
    for (const Line &line : {Line{"Primary", primaryError}, Line{"Secondary", secondaryError}}) {
        // A code of 0 gets no line; with no error and no elaboration the description is empty.
        if (line.code == 0) continue;
        char description[kDescribedSize] = {};
        result = describe(io, line.code, description);
        // Leaves with the buffer still empty and *primary untouched. A warning does not stop the
        // loop, and the last line's result is what the function returns.
        if (result < 0) return result;
        description[sizeof description - 1] = '\0';
        // The cast shows a negative status as its bit pattern: -1 is printed as 0xFFFFFFFF.
        text.append("%s Error: (Hex 0x%08X) %s\n", line.label, static_cast<unsigned>(line.code),
                    description);
    }
    if (elaboration[0] != '\0') text.append("Elaboration: %s", elaboration);

    if (primary) *primary = primaryError;
    KvCoreInt_CopyCut(buffer, bufferSize, composed);
    return result;
}

// Bounded copies of texts into caller buffers.
size_t KvCoreInt_CopyCut(ViChar buffer[], ViInt32 bufferSize, const char *text) {
    if (!text) text = "";
    size_t length = std::strlen(text);
    // The full length is returned even when nothing can be written, so a result of bufferSize or
    // more tells the caller that the text did not fit.
    if (!buffer || bufferSize <= 0) return length;
    // One place is kept for the terminator: in a buffer of 8, a text of 7 fits whole and a text of
    // 10 is cut to 7.
    size_t copied =
        length < static_cast<size_t>(bufferSize) ? length : static_cast<size_t>(bufferSize) - 1;
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
    return length;
}
