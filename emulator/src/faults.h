// Injected faults and what they do to a reply: delay it, cut the connection after a
// number of its bytes, replace it by garbage, or truncate it (a block keeps its header
// and loses half its data). Counted faults are used up one reply at a time.
#pragma once

#include <chrono>
#include <cstdint>

#include "response_format.h"
#include "zarnemu/options.h"

namespace zarnemu {

struct ReplyPlan {
    std::chrono::milliseconds delay{0};
    int64_t dropAfterBytes = -1;
    bool garbage = false;
    bool truncate = false;
};

class Faults {
public:
    explicit Faults(const FaultSettings &initial) : settings_(initial) {}

    FaultSettings &settings() { return settings_; }
    void clear() { settings_ = FaultSettings{}; }
    // The plan for the next reply; uses up one of each counted fault that applies.
    ReplyPlan takeReplyPlan();

private:
    FaultSettings settings_;
};

// Applies the garbage and truncation parts of `plan` to `reply`.
void mangleReply(const ReplyPlan &plan, Reply &reply);

} // namespace zarnemu
