// The SCPI error/event queue: first in, first out, of bounded length. When it is full the
// newest entry is replaced by -350 "Queue overflow" and further errors are dropped until
// an entry has been read.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace zarnemu {

struct ErrorEntry {
    int code = 0;
    std::string text; // standard text, with device-dependent detail after ";"

    // The reply form: <code>,"<text>" with embedded quotes doubled.
    std::string formatted() const;
};

class ErrorQueue {
public:
    explicit ErrorQueue(std::size_t capacity);

    // Returns false when the entry was dropped because the queue had overflowed.
    bool push(int code, const std::string &info = {});
    // The oldest entry, or 0,"No error" when the queue is empty.
    ErrorEntry pop();
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    std::size_t capacity_;
    std::deque<ErrorEntry> entries_;
};

} // namespace zarnemu
