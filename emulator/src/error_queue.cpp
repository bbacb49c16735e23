/*
 * Keeps errors in arrival order, building each text on push so that pop only hands over the oldest
 * entry.
 */
#include "error_queue.h"

#include "error_codes.h"
#include "response_format.h"

namespace zarnemu {

std::string ErrorEntry::formatted() const {
    return std::to_string(code) + "," + quotedString(text);
}

// At least two places, so that one real error survives beside the overflow entry.
ErrorQueue::ErrorQueue(std::size_t capacity) : capacity_(capacity < 2 ? 2 : capacity) {}

bool ErrorQueue::push(int code, const std::string &info) {
    if (entries_.size() >= capacity_) {
        // With capacity 2, a third push turns the second entry into the overflow entry; a fourth
        // changes nothing.
        if (entries_.back().code != err::kQueueOverflow)
            entries_.back() = ErrorEntry{err::kQueueOverflow, errorText(err::kQueueOverflow)};
        return false;
    }
    std::string text = errorText(code);
    // A number without a standard text (a device-specific error) is described by `info`.
    if (!info.empty()) text = !hasStandardText(code) ? info : text + ";" + info;
    entries_.push_back(ErrorEntry{code, std::move(text)});
    return true;
}

ErrorEntry ErrorQueue::pop() {
    if (entries_.empty()) return ErrorEntry{err::kNone, errorText(err::kNone)};
    ErrorEntry entry = std::move(entries_.front());
    entries_.pop_front();
    return entry;
}

} // namespace zarnemu
