/*
 * Builds HiSLIP headers and size payloads as big-endian bytes and reads them back. Sending goes
 * through encode, which prefixes the payload with encodeHeader's 16 bytes; receiving starts with
 * decodeHeader, which splits the same layout. Shifts do the number work, so the host's byte order
 * has no effect.
 */
#include "hislip/message.h"

namespace hislip {
namespace {

void putBigEndian(std::string &out, std::uint64_t value, int bytes) {
    // Highest byte first: with bytes = 4 the shift runs 24, 16, 8, 0.
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint64_t getBigEndian(const unsigned char *bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

} // namespace

std::string encodeHeader(Type type, std::uint8_t control, std::uint32_t parameter,
                         std::uint64_t payloadLength) {
    std::string out = "HS";
    out.push_back(static_cast<char>(type));
    out.push_back(static_cast<char>(control));
    putBigEndian(out, parameter, 4);
    putBigEndian(out, payloadLength, 8);
    return out;
}

std::string encode(Type type, std::uint8_t control, std::uint32_t parameter,
                   std::string_view payload) {
    std::string out = encodeHeader(type, control, parameter, payload.size());
    out += payload;
    return out;
}

std::string encodeSize(std::uint64_t size) {
    std::string out;
    putBigEndian(out, size, 8);
    return out;
}

std::optional<std::uint64_t> decodeSize(std::string_view payload) {
    if (payload.size() != 8) return std::nullopt;
    return getBigEndian(reinterpret_cast<const unsigned char *>(payload.data()), 8);
}

HeaderCheck decodeHeader(const unsigned char *bytes, std::uint64_t maxPayload, Header &out) {
    // Tested before anything is stored, so BadPrologue leaves `out` untouched, whereas TooLarge
    // still fills it in, including the length that went over the bound.
    if (bytes[0] != 'H' || bytes[1] != 'S') return HeaderCheck::BadPrologue;
    out.type = bytes[2];
    out.control = bytes[3];
    out.parameter = static_cast<std::uint32_t>(getBigEndian(bytes + 4, 4));
    out.payloadLength = getBigEndian(bytes + 8, 8);
    return out.payloadLength > maxPayload ? HeaderCheck::TooLarge : HeaderCheck::Ok;
}

} // namespace hislip
