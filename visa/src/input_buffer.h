// Bytes received from the interface but not yet handed to the caller.
#pragma once

#include <visa/visa.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace ondri::visa {

class InputBuffer {
public:
    explicit InputBuffer(std::size_t capacity = 65536) : bytes_(capacity ? capacity : 1) {}

    std::size_t available() const { return end_ - begin_; }
    const ViByte *data() const { return bytes_.data() + begin_; }
    void consume(std::size_t count) {
        begin_ += count;
        if (begin_ == end_) begin_ = end_ = 0;
    }
    void clear() { begin_ = end_ = 0; }

    // Free space at the end, after moving unread bytes to the front.
    ViByte *space() {
        compact();
        return bytes_.data() + end_;
    }
    std::size_t spaceSize() const { return bytes_.size() - end_; }
    void commit(std::size_t count) { end_ += count; }

    // Puts bytes received past a message end back in front of what is buffered.
    void pushFront(const ViByte *bytes, std::size_t count) {
        compact();
        if (end_ + count > bytes_.size()) bytes_.resize(end_ + count);
        std::memmove(bytes_.data() + count, bytes_.data(), end_);
        std::memcpy(bytes_.data(), bytes, count);
        end_ += count;
    }

    std::size_t capacity() const { return bytes_.size(); }
    void resize(std::size_t capacity) {
        compact();
        bytes_.resize(capacity < end_ ? end_ : (capacity ? capacity : 1));
    }

private:
    void compact() {
        if (begin_ == 0) return;
        std::memmove(bytes_.data(), bytes_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }

    std::vector<ViByte> bytes_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace ondri::visa
