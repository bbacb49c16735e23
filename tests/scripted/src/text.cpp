/*
 * Builds the short texts used in call lines and failure messages, and a checksum over bytes. Byte
 * strings are escaped and quoted up to a size limit and reduced to a count beyond it. Status names
 * are cut out of the text that describeStatus supplies, with the hex code as fallback.
 */
#include "text.h"

#include <scripted/scripted.h>

#include <cstdio>

#include "status_text.h"

namespace scripted {

std::string escape(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Unsigned, so that bytes from 0x80 up fail the printable test and print as two hex digits
    // without sign extension.
    for (unsigned char c : bytes) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        default:
            if (c >= 0x20 && c < 0x7F) {
                out += static_cast<char>(c);
            } else {
                // Room for the backslash, the x, two digits and the terminator.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            }
        }
    }
    return out;
}

// Order matters because each byte is mixed in before a multiplication; the product wraps modulo
// 2^64. Empty input returns the starting value.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

std::string hexId(ViUInt32 id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", id);
    return text;
}

std::string statusName(ViStatus status) {
    if (status == VI_SUCCESS) return "VI_SUCCESS";
    ViChar desc[256] = {0};
    // Any result other than VI_SUCCESS, such as the unknown-status warning, falls back to hex.
    if (describeStatus(status, desc) != VI_SUCCESS) return hexId(static_cast<ViUInt32>(status));
    std::string text(desc);
    const auto colon = text.find(':');
    // The name is what precedes the first colon: "VI_ERROR_TMO: text" gives "VI_ERROR_TMO". A
    // description without a colon or the VI_ prefix gives the hex code.
    if (colon == std::string::npos || text.compare(0, 3, "VI_") != 0)
        return hexId(static_cast<ViUInt32>(status));
    return text.substr(0, colon);
}

std::string shownBytes(std::string_view bytes) {
    // The limit counts raw bytes: 256 are still shown, with escapes making the text longer, while
    // 257 give "<257 bytes>".
    if (bytes.size() > kShownBytes) return "<" + std::to_string(bytes.size()) + " bytes>";
    return "\"" + escape(bytes) + "\"";
}

std::string writeLine(const char *function, std::string_view bytes, bool end) {
    return std::string(function) + " " + shownBytes(bytes) + (end ? " END" : " NOEND");
}

} // namespace scripted
