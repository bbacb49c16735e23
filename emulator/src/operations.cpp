/*
 * Keeps pending operations in an unsorted list and searches it for the earliest deadline whenever
 * one is needed. No thread or timer runs them: completions happen inside settle or completeAll, on
 * the caller's thread.
 */
#include "operations.h"

#include <algorithm>

namespace zarnemu {

std::vector<PendingOperations::Operation>::iterator PendingOperations::earliest() {
    return std::min_element(ops_.begin(), ops_.end(), [](const Operation &a, const Operation &b) {
        return a.deadline < b.deadline;
    });
}

uint64_t PendingOperations::start(Clock::duration duration, Completion onComplete) {
    uint64_t id = nextId_++;
    ops_.push_back(Operation{id, Clock::now() + duration, std::move(onComplete)});
    return id;
}

bool PendingOperations::settle(Clock::time_point now) {
    bool any = false;
    while (true) {
        // Searched afresh on each pass, because an action may add operations and so invalidate
        // iterators. A follow-up that is already due completes in the same call.
        auto due = earliest();
        if (due == ops_.end() || due->deadline > now) return any;
        Completion action = std::move(due->onComplete);
        ops_.erase(due); // erase first: the action may start a follow-up operation
        if (action) action();
        any = true;
    }
}

void PendingOperations::completeAll() {
    while (!ops_.empty()) settle(Clock::time_point::max());
}

bool PendingOperations::isPending(uint64_t id) const {
    return std::any_of(ops_.begin(), ops_.end(), [id](const Operation &op) { return op.id == id; });
}

std::optional<Clock::time_point> PendingOperations::nextDeadline() {
    if (ops_.empty()) return std::nullopt;
    return earliest()->deadline;
}

} // namespace zarnemu
