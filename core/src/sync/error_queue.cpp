// Reading the instrument's error queue ("SYST:ERR?") until it reports no error.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "kvcore/kvcore.h"

namespace {

// Drains the instrument's error queue into one code and one text for the caller. Each pass of the
// loop queries a single entry, splits it into code and text, and stops at an entry that means no
// error, at a failed query or after 50 entries. The first error's code is kept, while the texts
// gather line by line in the caller's buffer and are trimmed once after the loop.
constexpr int kMaxEntries = 50;
constexpr size_t kMaxEntryText = 254;

struct ErrorEntry {
    ViInt32 code = -1;
    char text[kMaxEntryText + 1] = {};
};

// `<code>,"<text>"` gives the code and the unquoted text; anything else is code -1 with the
// whole entry as its text.
ErrorEntry parseEntry(char *entry) {
    ErrorEntry parsed;
    char *text = entry;
    // The search is for a comma followed by a quote, so a comma inside plain text does not split
    // it: `-113,"Undefined header"` gives -113, while `a, b` stays whole with code -1.
    if (char *separator = std::strstr(entry, ",\"")) {
        errno = 0;
        char *end = nullptr;
        long code = std::strtol(entry, &end, 10);
        if (end != entry && errno == 0) parsed.code = static_cast<ViInt32>(code);
        // Keeps the opening quote, so that the unquoting below gets both quotes of the pair.
        text = separator + 1;
    }
    KvCore_TrimAndUnquote(text, 0);
    std::snprintf(parsed.text, sizeof parsed.text, "%s", text);
    return parsed;
}

bool reportsNoError(const ErrorEntry &entry) {
    static const char kNoError[] = "no error";
    if (entry.code == 0) return true;
    // Compares the first 8 characters without regard to case, so trailing text is accepted. A
    // shorter text mismatches at its terminator, before the index can run past it.
    for (size_t i = 0; i < sizeof kNoError - 1; ++i)
        if (std::tolower(static_cast<unsigned char>(entry.text[i])) != kNoError[i]) return false;
    return true;
}

ViStatus readEntry(ViSession io, char (&entry)[KV_ELABORATION_SIZE]) {
    if (KvCore_Simulating(io)) {
        std::snprintf(entry, sizeof entry, "0,\"No error.\"");
        return VI_SUCCESS;
    }
    return KvCore_Query(io, "SYST:ERR?", VI_TRUE, sizeof entry, entry, nullptr);
}

// Appends one text to the caller's buffer, line-feed separated, cut to its size.
class TextCollector {
public:
    TextCollector(ViChar *buffer, ViInt32 size)
        : buffer_(buffer), size_(buffer && size > 0 ? static_cast<size_t>(size) : 0) {
        if (size_) buffer_[0] = '\0';
    }
    void append(const char *text) {
        // Covers a missing buffer (size 0), a buffer with room for the terminator alone, and one
        // that is already full.
        if (used_ + 1 >= size_) return;
        int written =
            std::snprintf(buffer_ + used_, size_ - used_, "%s%s", used_ ? "\n" : "", text);
        // snprintf returns the uncut length, hence the clamp: with size 10 and a 12-character
        // text, used_ becomes 9 and later texts are dropped.
        used_ = std::min(size_ - 1, used_ + static_cast<size_t>(written));
    }
    void finish() {
        if (size_) KvCore_TrimAndUnquote(buffer_, 3);
    }

private:
    ViChar *buffer_;
    size_t size_;
    size_t used_ = 0;
};

} // namespace

ViStatus KvCore_QueryErrorQueue(ViSession io, ViInt32 *firstErrorCode, ViInt32 bufferSize,
                                ViChar buffer[]) {
    if (firstErrorCode) *firstErrorCode = 0;
    TextCollector texts(buffer, bufferSize);
    ViStatus status = VI_SUCCESS;
    bool haveCode = false;
    for (int i = 0; i < kMaxEntries; ++i) {
        char entry[KV_ELABORATION_SIZE] = {};
        status = readEntry(io, entry);
        if (status < VI_SUCCESS) break;
        ErrorEntry parsed = parseEntry(entry);
        if (reportsNoError(parsed)) break;
        if (!haveCode && firstErrorCode) *firstErrorCode = parsed.code;
        haveCode = true;
        texts.append(parsed.text);
    }
    texts.finish();
    return status;
}
