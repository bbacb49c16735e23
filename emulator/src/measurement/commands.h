// The command groups of the measurement application, each registered by its own file in
// subsystems/, and what their handlers share.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "command_context.h"
#include "command_tree.h"
#include "measurement/application.h"

namespace zarnemu::measurement {

void registerSettingCommands(CommandTree &tree);
void registerControlCommands(CommandTree &tree);
void registerResultCommands(CommandTree &tree);
void registerRoutingCommands(CommandTree &tree);

inline Application &application(CommandContext &c) { return c.state<Application>(); }
// The instance number of a header that begins with MEASurement<1..16>.
inline int instanceOf(CommandContext &c) { return c.suffix(0); }

// Shared by the stored settings of every application:
// the numeric suffixes of a header in SCPI notation ("<...>" placeholders);
std::size_t suffixCount(std::string_view header);
// the header suffixes after the instance (a list segment, an interface set);
std::vector<int> innerSuffixes(CommandContext &c, std::size_t count);
// a limit that ON and OFF switch without changing it, and a number sets and switches on.
Value mergedLimit(const Value &stored, const Value &sent);

} // namespace zarnemu::measurement
