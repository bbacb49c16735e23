// One client's view of the instrument: executes its program messages unit by unit with
// the IEEE 488.2/SCPI header-path rules, collects the reply, and queues the errors.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "command_tree.h"
#include "input_framer.h"
#include "instrument.h"
#include "program_parser.h"
#include "response_format.h"

namespace zarnemu {

// Resolves a parsed unit against the tree: applies the current header path, finds the
// command and converts its parameters. Returns 0 or the SCPI error. On success the path
// is updated for the next unit of the same message.
int resolveUnit(const CommandTree &tree, std::vector<std::string> &path, const ProgramUnit &unit,
                Lookup &lookup, std::vector<Value> &values);

class Session {
public:
    Session(Instrument &instrument, const CommandTree &tree, const std::atomic<bool> &stop)
        : instrument_(instrument), tree_(tree), stop_(stop) {}

    // Executes a whole program message; `lock` holds the instrument mutex.
    Reply execute(const ProgramMessage &message, std::unique_lock<std::mutex> &lock);
    // Tells the session that an earlier reply is still waiting to be sent (for MAV).
    void setUnreadOutput(bool unread) { unreadOutput_ = unread; }

private:
    bool executeUnit(const ProgramUnit &unit, std::vector<std::string> &path, Reply &reply,
                     std::unique_lock<std::mutex> &lock);

    Instrument &instrument_;
    const CommandTree &tree_;
    const std::atomic<bool> &stop_;
    bool unreadOutput_ = false;
};

} // namespace zarnemu
