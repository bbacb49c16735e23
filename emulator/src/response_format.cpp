/*
 * Turns single values into response text or block bytes, which `Reply` then joins into one
 * message. Units are added in order and `terminate` comes last, since the offsets of a block are
 * taken from the length of the reply so far.
 */
#include "response_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zarnemu {

std::string quotedString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (char c : text) {
        out.push_back(c);
        if (c == '"') out.push_back('"');
    }
    out.push_back('"');
    return out;
}

std::string formatInteger(int64_t value) { return std::to_string(value); }

std::string formatReal(double value) {
    if (std::isnan(value)) return "9.91E+37";
    char buffer[40];
    // Twelve significant digits hide binary rounding, so 0.1 prints as "0.1"; 1e12 prints as
    // "1E+12".
    std::snprintf(buffer, sizeof buffer, "%.12G", value);
    return buffer;
}

std::string formatBoolean(bool value) { return value ? "1" : "0"; }

// Five bytes "hello" give "#15hello"; 1024 bytes start with "#41024".
std::string definiteBlock(std::string_view data) {
    std::string length = std::to_string(data.size());
    std::string out = "#" + std::to_string(length.size()) + length;
    out.append(data);
    return out;
}

namespace {
// Shifting takes the low byte first whatever the byte order of the host.
template <typename Word> void appendLittleEndian(std::string &out, Word word) {
    for (std::size_t i = 0; i < sizeof word; ++i)
        out.push_back(static_cast<char>((word >> (8 * i)) & 0xFF));
}
} // namespace

std::string littleEndianReals(const std::vector<double> &values, int bits) {
    std::string out;
    out.reserve(values.size() * static_cast<std::size_t>(bits / 8));
    for (double value : values) {
        if (bits == 64)
            appendLittleEndian(out, std::bit_cast<uint64_t>(value));
        else
            appendLittleEndian(out, std::bit_cast<uint32_t>(static_cast<float>(value)));
    }
    return out;
}

void Reply::addUnit(std::string_view unit, bool isBlock) {
    // The separator goes in before the offsets are taken. After "1", the unit "#15hello" starts at
    // 2, so its data runs from 5 to 10, end excluded.
    if (!bytes.empty()) bytes.push_back(';');
    // Only the first block of a reply is recorded.
    if (isBlock && blockBegin == std::string::npos) {
        // The header is "#", one digit n and n length digits.
        std::size_t headerLength =
            unit.size() >= 2 ? 2 + static_cast<std::size_t>(unit[1] - '0') : unit.size();
        blockBegin = bytes.size() + headerLength;
        blockEnd = bytes.size() + unit.size();
    }
    bytes.append(unit);
}

void Reply::terminate() {
    if (!bytes.empty()) bytes.push_back('\n');
}

} // namespace zarnemu
