// The command groups of the signaling application, each registered by its own file in
// subsystems/, and what their handlers share.
#pragma once

#include "command_context.h"
#include "command_tree.h"
#include "signaling/application.h"

namespace zarnemu::signaling {

void registerSettingCommands(CommandTree &tree);
void registerConnectionCommands(CommandTree &tree);
void registerRxQualityCommands(CommandTree &tree);
void registerEutCommands(CommandTree &tree);
void registerAfhCommands(CommandTree &tree);
void registerDirtyTransmitterValueSets(CommandTree &tree);

inline Application &application(CommandContext &c) { return c.state<Application>(); }
// The instance number of a header whose first node with a suffix is SIGNaling<1..16>.
inline int instanceOf(CommandContext &c) { return c.suffix(0); }
// The instance of the header, its transient connection states brought up to date.
Instance &instanceState(CommandContext &c);

// The signaling instance node of every header: "<root>:BLUetooth:SIGNaling<1..16>".
inline std::string signalingNode(const char *root) {
    return std::string(root) + ":BLUetooth:SIGNaling<1..16>";
}

} // namespace zarnemu::signaling
