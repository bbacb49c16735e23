// Record marking of ONC RPC over TCP: a record is one or more fragments, each a 4-byte
// big-endian header (bit 31: last fragment, bits 0-30: fragment length) and its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oncrpc {

inline constexpr std::uint32_t kLastFragment = 0x80000000u;

// The payload as one record: fragments of at most maxFragment bytes (at least one, even for
// an empty payload), the last one marked.
std::string frameRecord(std::string_view payload, std::size_t maxFragment = 0x7FFFFFFF);

// Cuts a byte stream into records. A record whose fragments add up to more than maxRecord
// bytes is refused as soon as a fragment header announces it; after that the stream has no
// frame any more and the decoder stays broken.
class RecordDecoder {
public:
    explicit RecordDecoder(std::size_t maxRecord) : maxRecord_(maxRecord) {}

    enum class Result { Ok, Oversized };
    // Consumes all of `data`; appends each completed record to `out`.
    Result feed(std::string_view data, std::vector<std::string> &out);

    bool broken() const { return broken_; }
    // Bounds the records from now on (a record in progress too): a caller that asks for a
    // reply of a known largest size lets exactly that much in.
    void setMaxRecord(std::size_t maxRecord) { maxRecord_ = maxRecord; }
    // Part of a record (or of a fragment header) has arrived, but not its end.
    bool midRecord() const { return headerBytes_ > 0 || inFragment_ || !record_.empty(); }

private:
    std::size_t maxRecord_;
    unsigned char header_[4] = {};
    unsigned headerBytes_ = 0;
    bool inFragment_ = false;
    bool lastFragment_ = false;
    std::size_t fragmentLeft_ = 0;
    std::string record_;
    bool broken_ = false;
};

} // namespace oncrpc
