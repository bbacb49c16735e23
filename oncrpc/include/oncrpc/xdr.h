// XDR encoding: big-endian 4-byte units; opaque data and strings carry their length and are
// padded with zero bytes to a multiple of 4.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace oncrpc {

class XdrWriter {
public:
    void putU32(std::uint32_t value);
    void putI32(std::int32_t value) { putU32(static_cast<std::uint32_t>(value)); }
    void putBool(bool value) { putU32(value ? 1 : 0); }
    // Length, bytes, padding.
    void putOpaque(std::string_view bytes);
    // Appends already encoded units (e.g. a call's arguments).
    void putRaw(std::string_view encoded) { out_.append(encoded); }

    const std::string &bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads from a buffer it does not own. A read past the end, or an opaque item longer than
// its limit, fails and leaves the reader failed: every later read fails too.
class XdrReader {
public:
    explicit XdrReader(std::string_view bytes) : bytes_(bytes) {}

    bool getU32(std::uint32_t &value);
    bool getI32(std::int32_t &value);
    bool getBool(bool &value);
    // Opaque data or a string of at most maxLength bytes (padding checked to be present).
    bool getOpaque(std::string &out, std::size_t maxLength);
    // The same without a copy: `out` points into the reader's buffer.
    bool getOpaqueView(std::string_view &out, std::size_t maxLength) {
        return view(out, maxLength);
    }
    // Skips an opaque item of at most maxLength bytes.
    bool skipOpaque(std::size_t maxLength);

    bool ok() const { return ok_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    std::string_view rest() const { return bytes_.substr(position_); }

private:
    bool fail() {
        ok_ = false;
        return false;
    }
    bool view(std::string_view &out, std::size_t maxLength);

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

// Bytes of padding after an item of `length` bytes.
constexpr std::size_t xdrPadding(std::size_t length) { return (4 - length % 4) % 4; }

} // namespace oncrpc
