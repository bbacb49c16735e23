// Operations that take simulated time: each completes at its deadline, when its
// completion action runs. Completion is observed whenever the instrument state is
// touched (`settle`), so a client polling the status sees the operation finish at its
// deadline just as it would on hardware.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zarnemu {

using Clock = std::chrono::steady_clock;

class PendingOperations {
public:
    using Completion = std::function<void()>;

    uint64_t start(Clock::duration duration, Completion onComplete = {});
    // Runs the completion of every operation whose deadline has passed, in deadline order.
    // Returns true when at least one completed.
    bool settle(Clock::time_point now);
    // Completes all operations at once (their actions run), as a reset does.
    void completeAll();
    bool empty() const { return ops_.empty(); }
    bool isPending(uint64_t id) const;
    std::optional<Clock::time_point> nextDeadline();

private:
    struct Operation {
        uint64_t id;
        Clock::time_point deadline;
        Completion onComplete;
    };
    std::vector<Operation>::iterator earliest();

    std::vector<Operation> ops_;
    uint64_t nextId_ = 1;
};

} // namespace zarnemu
