// The instrument's command tree: every command a header pattern in SCPI notation with
// its parameter rules and handler. Subsystems add their commands at start-up; lookup
// resolves a full header (the path already applied) to a command.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "header_pattern.h"
#include "params.h"

namespace zarnemu {

class CommandContext;
using Handler = std::function<void(CommandContext &)>;

struct Command {
    HeaderPattern pattern;
    std::vector<ParamRule> params;
    Handler handler;
};

struct Lookup {
    const Command *command = nullptr;
    std::vector<int> suffixes;
    int error = 0; // -113 no such header, -114 suffix out of range
};

class CommandTree {
public:
    // `notation` ends with "?" for a query. Throws std::invalid_argument for a malformed
    // pattern.
    void add(std::string_view notation, std::vector<ParamRule> params, Handler handler);
    // `mnemonics` is the full header from the root; common commands start with "*".
    Lookup find(const std::vector<std::string> &mnemonics, bool query) const;
    std::size_t size() const { return commands_.size(); }

private:
    std::vector<Command> commands_;
    // Candidates by the upper-case name of the header's first mnemonic (short and long
    // forms of every node a header can begin with).
    std::unordered_map<std::string, std::vector<std::size_t>> byFirstName_;
};

} // namespace zarnemu
