/*
 * Turns integers, flags and byte strings into big-endian four-byte units and back. Writes append
 * to out_, while reads check what remains before position_ moves and end in fail() when the data
 * runs short. The other readers build on getU32, which refuses once ok_ is false.
 */
#include "oncrpc/xdr.h"

namespace oncrpc {

void XdrWriter::putU32(std::uint32_t value) {
    const char unit[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                          static_cast<char>(value >> 8), static_cast<char>(value)};
    out_.append(unit, 4);
}

void XdrWriter::putOpaque(std::string_view bytes) {
    putU32(static_cast<std::uint32_t>(bytes.size()));
    out_.append(bytes);
    // Zeros fill up the last four-byte unit: five bytes take 4 for the length, 5 for the data and
    // 3 for padding.
    out_.append(xdrPadding(bytes.size()), '\0');
}

bool XdrReader::getU32(std::uint32_t &value) {
    if (!ok_ || remaining() < 4) return fail();
    const auto *p = reinterpret_cast<const unsigned char *>(bytes_.data() + position_);
    value = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
            std::uint32_t{p[3]};
    position_ += 4;
    return true;
}

bool XdrReader::getI32(std::int32_t &value) {
    std::uint32_t raw = 0;
    if (!getU32(raw)) return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool XdrReader::getBool(bool &value) {
    std::uint32_t raw = 0;
    if (!getU32(raw)) return false;
    if (raw > 1) return fail();
    value = raw == 1;
    return true;
}

bool XdrReader::view(std::string_view &out, std::size_t maxLength) {
    std::uint32_t length = 0;
    if (!getU32(length)) return false;
    // The length is held against remaining() before padding is added, so a huge claimed length
    // does not reach the sum below.
    if (length > maxLength || length > remaining()) return fail();
    const std::size_t padded = length + xdrPadding(length);
    if (padded > remaining()) return fail();
    out = bytes_.substr(position_, length);
    position_ += padded;
    return true;
}

bool XdrReader::getOpaque(std::string &out, std::size_t maxLength) {
    std::string_view bytes;
    if (!view(bytes, maxLength)) return false;
    out.assign(bytes);
    return true;
}

bool XdrReader::skipOpaque(std::size_t maxLength) {
    std::string_view ignored;
    return view(ignored, maxLength);
}

} // namespace oncrpc
