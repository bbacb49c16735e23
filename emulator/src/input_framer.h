// Cuts the byte stream of one connection into program messages. A message ends with a
// line feed that is not inside block data; the framer follows quoted strings and both
// forms of definite-length block header ("#<n><length>" and "#(<length>)") so that a
// line feed inside binary data does not end the message. Text is bounded by
// `maxText` bytes, each block by `maxBlock` bytes and the whole message, text and blocks
// together, by `maxMessage` bytes; an oversized message is discarded up to its terminator
// and reported by its error number instead. A block header that declares more than
// `maxBlock` bytes, or more than the message has left, is refused at once: its message
// ends at the next line feed, not after the declared length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarnemu {

struct ProgramMessage {
    std::string text;      // without the terminating line feed
    int overflowError = 0; // -363 or -223 when the message was discarded
};

class InputFramer {
public:
    InputFramer(std::size_t maxText, std::size_t maxBlock, std::size_t maxMessage = SIZE_MAX);

    // Consumes `data` and appends every completed message to `out`.
    void feed(std::string_view data, std::vector<ProgramMessage> &out);

private:
    enum class State {
        Text,
        SingleQuote,
        DoubleQuote,
        Hash,
        LengthDigits,
        ParenLength,
        BlockData,
        SkipLine, // a refused block header: drop bytes up to the next line feed
    };

    void onTextByte(char c, std::vector<ProgramMessage> &out);
    void onHashByte(char c, std::vector<ProgramMessage> &out);
    void onLengthByte(char c, std::vector<ProgramMessage> &out);
    std::size_t messageRoom() const;
    void beginBlockData();
    void append(char c);
    void finishMessage(std::vector<ProgramMessage> &out);
    void overflow(int code);

    std::size_t maxText_;
    std::size_t maxBlock_;
    std::size_t maxMessage_;
    State state_ = State::Text;
    ProgramMessage current_;
    std::size_t textBytes_ = 0;  // bytes of the current message outside block data
    std::size_t blockBytes_ = 0; // bytes of the current message's blocks, declared so far
    bool discarding_ = false;    // the current message overflowed: drop its bytes
    unsigned digitsLeft_ = 0;    // length digits still expected in "#<n>" headers
    uint64_t blockLength_ = 0;   // length being read from the header
    bool lengthTooLong_ = false;
    uint64_t blockLeft_ = 0; // data bytes of the current block still to come
};

} // namespace zarnemu
