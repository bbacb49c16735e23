// Any reply scanned with the formats programs read replies with: the scan never writes
// beyond the room it is given, reports a count within it, and fails only with the statuses
// a reply that does not fit gives.
#include "formatted_input.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using ondri::visa::format::scanInput;
using ondri::visa::format::StringSource;

// Calls scanInput with a va_list made of the given arguments.
ViStatus scan(const std::string &text, const char *format, ...) {
    StringSource source(text.c_str());
    va_list args;
    va_start(args, format);
    const ViStatus status = scanInput(source, format, &args);
    va_end(args);
    return status;
}

void expectKnown(ViStatus status) {
    if (status != VI_SUCCESS && status != VI_ERROR_INP_PROT_VIOL) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    ViInt32 i = 0;
    ViReal64 d = 0, values[4];
    ViInt16 words[4];
    ViReal64 doubles[4];
    char word[8], rest[8];
    int count = 4, room = sizeof word, restRoom = sizeof rest;
    switch (data[0] % 6) {
    case 0:
        expectKnown(scan(text, "%ld,%lf", &i, &d));
        break;
    case 1:
        expectKnown(scan(text, "%,#lf", &count, values));
        if (count < 0 || count > 4) __builtin_trap();
        break;
    case 2:
        expectKnown(scan(text, "%#hb", &count, words));
        if (count < 0 || count > 4) __builtin_trap();
        break;
    case 3:
        expectKnown(scan(text, "%#Zb", &count, doubles));
        if (count < 0 || count > 4) __builtin_trap();
        break;
    case 4:
        expectKnown(scan(text, "%#[^,],%#t", &room, word, &restRoom, rest));
        if (room < 0 || room > 8 || restRoom < 0 || restRoom > 8) __builtin_trap();
        break;
    default:
        expectKnown(scan(text, "%#s %,3d", &room, word, values));
        break;
    }
    return 0;
}
