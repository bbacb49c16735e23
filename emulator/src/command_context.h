// What a command handler sees: its converted parameters and header suffixes, the shared
// instrument (locked while the handler runs), and the reply being built.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "instrument.h"
#include "params.h"
#include "response_format.h"

namespace zarnemu {

class CommandContext {
public:
    CommandContext(Instrument &instrument, std::unique_lock<std::mutex> &lock,
                   const std::atomic<bool> &stop, const std::vector<Value> &params,
                   const std::vector<int> &suffixes, Reply &reply, bool unreadOutput)
        : instrument_(instrument), lock_(lock), stop_(stop), params_(params), suffixes_(suffixes),
          reply_(reply), unreadOutput_(unreadOutput) {}

    Instrument &instrument() { return instrument_; }
    StatusModel &status() { return instrument_.status(); }
    template <class State> State &state() { return instrument_.state<State>(); }

    const Value &param(std::size_t index) const { return params_.at(index); }
    // The numeric suffix of the header's index-th placeholder (1 when omitted).
    int suffix(std::size_t index) const { return suffixes_.at(index); }

    void respond(std::string_view unit) { reply_.addUnit(unit); }
    void respondBlock(std::string_view data) { reply_.addUnit(definiteBlock(data), true); }

    // True when this client has response data not yet read: earlier units of this message
    // or a reply still waiting to be sent.
    bool messageAvailable() const { return unreadOutput_ || !reply_.empty(); }

    // Blocks until every pending operation has completed (*WAI, *OPC?). Returns false when
    // the server stops meanwhile.
    bool waitForOperations() { return instrument_.waitUntilIdle(lock_, stop_); }

private:
    Instrument &instrument_;
    std::unique_lock<std::mutex> &lock_;
    const std::atomic<bool> &stop_;
    const std::vector<Value> &params_;
    const std::vector<int> &suffixes_;
    Reply &reply_;
    bool unreadOutput_;
};

} // namespace zarnemu
