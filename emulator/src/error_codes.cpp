/*
 * Turns error numbers into text through a table the preprocessor builds from scpi_errors.def, so
 * the table follows that list.
 */
#include "error_codes.h"

namespace zarnemu {

namespace {
struct ErrorEntry {
    int code;
    const char *text;
};

constexpr ErrorEntry kErrorTexts[] = {
#define ZARNEMU_SCPI_ERROR(name, code, text) {code, text},
#include "scpi_errors.def"
#undef ZARNEMU_SCPI_ERROR
};

const char *standardText(int code) {
    for (const auto &entry : kErrorTexts)
        if (entry.code == code) return entry.text;
    // Null, not a default text, lets hasStandardText tell unlisted numbers from listed ones.
    return nullptr;
}
} // namespace

const char *errorText(int code) {
    const char *text = standardText(code);
    return text ? text : "Unknown error";
}

bool hasStandardText(int code) { return standardText(code) != nullptr; }

} // namespace zarnemu
