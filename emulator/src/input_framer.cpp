#include "input_framer.h"
#include "text_util.h"

#include <algorithm>

#include "error_codes.h"

namespace zarnemu {

namespace {
// Enough for any length we accept; longer length fields are refused as too much data.
constexpr uint64_t kLengthLimit = uint64_t{1} << 50;
} // namespace

InputFramer::InputFramer(std::size_t maxText, std::size_t maxBlock, std::size_t maxMessage)
    : maxText_(maxText), maxBlock_(maxBlock), maxMessage_(maxMessage) {}

void InputFramer::feed(std::string_view data, std::vector<ProgramMessage> &out) {
    std::size_t i = 0;
    while (i < data.size()) {
        if (state_ == State::BlockData) {
            std::size_t take =
                static_cast<std::size_t>(std::min<uint64_t>(blockLeft_, data.size() - i));
            if (!discarding_) current_.text.append(data.data() + i, take);
            blockLeft_ -= take;
            i += take;
            if (blockLeft_ == 0) state_ = State::Text;
            continue;
        }
        char c = data[i++];
        switch (state_) {
        case State::Text:
            onTextByte(c, out);
            break;
        case State::SingleQuote:
        case State::DoubleQuote:
            if (c == '\n') { // an unterminated string ends with its message
                finishMessage(out);
                break;
            }
            append(c);
            if (c == (state_ == State::SingleQuote ? '\'' : '"'))
                state_ = State::Text; // a doubled quote re-enters
            break;
        case State::Hash:
            onHashByte(c, out);
            break;
        case State::LengthDigits:
        case State::ParenLength:
            onLengthByte(c, out);
            break;
        case State::SkipLine:
            if (c == '\n') finishMessage(out);
            break;
        case State::BlockData:
            break;
        }
    }
}

void InputFramer::onTextByte(char c, std::vector<ProgramMessage> &out) {
    if (c == '\n') {
        finishMessage(out);
        return;
    }
    append(c);
    if (c == '\'')
        state_ = State::SingleQuote;
    else if (c == '"')
        state_ = State::DoubleQuote;
    else if (c == '#')
        state_ = State::Hash;
}

void InputFramer::onHashByte(char c, std::vector<ProgramMessage> &out) {
    blockLength_ = 0;
    lengthTooLong_ = false;
    if (c >= '1' && c <= '9') {
        append(c);
        digitsLeft_ = static_cast<unsigned>(c - '0');
        state_ = State::LengthDigits;
    } else if (c == '(') {
        append(c);
        state_ = State::ParenLength;
    } else {
        // "#0" indefinite blocks run to the terminator; "#H", "#B", "#Q" are numbers.
        state_ = State::Text;
        onTextByte(c, out);
    }
}

void InputFramer::onLengthByte(char c, std::vector<ProgramMessage> &out) {
    if (isDigit(c)) {
        append(c);
        if (blockLength_ > kLengthLimit)
            lengthTooLong_ = true;
        else
            blockLength_ = blockLength_ * 10 + static_cast<uint64_t>(c - '0');
        if (state_ == State::LengthDigits && --digitsLeft_ == 0) beginBlockData();
        return;
    }
    if (state_ == State::ParenLength && c == ')') {
        append(c);
        beginBlockData();
        return;
    }
    // A malformed header: the parser reports it; resume scanning as text.
    state_ = State::Text;
    onTextByte(c, out);
}

// The bytes the current message may still take, text and blocks together.
std::size_t InputFramer::messageRoom() const {
    const std::size_t used = textBytes_ + blockBytes_;
    return used >= maxMessage_ ? 0 : maxMessage_ - used;
}

void InputFramer::beginBlockData() {
    if (lengthTooLong_ || blockLength_ > maxBlock_ || blockLength_ > messageRoom()) {
        // The declared data may never come: the refused message ends at the next line
        // feed, so that the client's next message is heard.
        overflow(err::kTooMuchData);
        state_ = State::SkipLine;
        return;
    }
    blockLeft_ = blockLength_;
    blockBytes_ += static_cast<std::size_t>(blockLength_);
    state_ = blockLeft_ > 0 ? State::BlockData : State::Text;
}

void InputFramer::append(char c) {
    if (discarding_) return;
    if (++textBytes_ > maxText_ || textBytes_ + blockBytes_ > maxMessage_) {
        overflow(err::kInputBufferOverrun);
        return;
    }
    current_.text.push_back(c);
}

void InputFramer::overflow(int code) {
    if (!discarding_) current_.overflowError = code;
    discarding_ = true;
    current_.text.clear();
    current_.text.shrink_to_fit();
}

void InputFramer::finishMessage(std::vector<ProgramMessage> &out) {
    out.push_back(std::move(current_));
    current_ = ProgramMessage{};
    textBytes_ = 0;
    blockBytes_ = 0;
    discarding_ = false;
    state_ = State::Text;
}

} // namespace zarnemu
