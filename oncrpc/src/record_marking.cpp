/*
 * Turns payloads into marked fragments and turns a received byte stream back into records.
 * Decoding alternates between collecting a 4-byte header and copying that fragment's bytes, and
 * all progress lives in members, so the input may be cut at any byte between two feed() calls.
 */
#include "oncrpc/record_marking.h"

#include <algorithm>

namespace oncrpc {
namespace {

// Shifts fix the byte order whatever the host's is: 0x80000005 goes out as 80 00 00 05.
void appendHeader(std::string &out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

} // namespace

std::string frameRecord(std::string_view payload, std::size_t maxFragment) {
    // Zero would divide by zero below and never advance the loop; a larger value would run into
    // the last-fragment bit.
    maxFragment = std::clamp<std::size_t>(maxFragment, 1, 0x7FFFFFFF);
    std::string out;
    out.reserve(payload.size() + 4 * (payload.size() / maxFragment + 1));
    std::size_t done = 0;
    // The body runs once even for an empty payload, which yields the lone header 0x80000000.
    do {
        const std::size_t length = std::min(payload.size() - done, maxFragment);
        const bool last = done + length == payload.size();
        appendHeader(out, static_cast<std::uint32_t>(length) | (last ? kLastFragment : 0));
        out.append(payload.substr(done, length));
        done += length;
    } while (done < payload.size());
    return out;
}

RecordDecoder::Result RecordDecoder::feed(std::string_view data, std::vector<std::string> &out) {
    if (broken_) return Result::Oversized;
    while (!data.empty()) {
        if (!inFragment_) {
            header_[headerBytes_++] = static_cast<unsigned char>(data.front());
            data.remove_prefix(1);
            if (headerBytes_ < 4) continue;
            headerBytes_ = 0;
            const std::uint32_t mark = (std::uint32_t{header_[0]} << 24) |
                                       (std::uint32_t{header_[1]} << 16) |
                                       (std::uint32_t{header_[2]} << 8) | std::uint32_t{header_[3]};
            lastFragment_ = (mark & kLastFragment) != 0;
            fragmentLeft_ = mark & ~kLastFragment;
            // Earlier fragments count too: with a limit of 100 and 60 bytes gathered, a fragment
            // of 50 is refused before any of it is stored.
            if (fragmentLeft_ > maxRecord_ - record_.size()) {
                broken_ = true;
                record_.clear();
                return Result::Oversized;
            }
            inFragment_ = true;
            record_.reserve(record_.size() + fragmentLeft_); // within maxRecord, checked above
        }
        const std::size_t take = std::min(fragmentLeft_, data.size());
        record_.append(data.substr(0, take));
        data.remove_prefix(take);
        fragmentLeft_ -= take;
        // An empty fragment gets here in the same pass as its header, so an empty last one
        // completes the record without waiting for more input.
        if (fragmentLeft_ > 0) continue;
        inFragment_ = false;
        if (lastFragment_) {
            out.push_back(std::move(record_));
            // A moved-from string has unspecified contents, and the next record's size check
            // counts from record_.size().
            record_.clear();
        }
    }
    return Result::Ok;
}

} // namespace oncrpc
