// The command groups of the measurement application, each registered by its own file in
// subsystems/, and what their handlers share.
#pragma once

#include "command_context.h"
#include "command_tree.h"
#include "measurement/application.h"

namespace zarnemu::measurement {

void registerSettingCommands(CommandTree &tree);
void registerControlCommands(CommandTree &tree);
void registerResultCommands(CommandTree &tree);
void registerRoutingCommands(CommandTree &tree);
void registerSignalResultCommands(CommandTree &tree);

inline Application &application(CommandContext &c) { return c.state<Application>(); }
// The instance number of a header that begins with MEASurement<1..16>.
inline int instanceOf(CommandContext &c) { return c.suffix(0); }

// Waits for the measurement `kind` of the header's instance to give results, starting a
// single shot first for READ (`read`). Returns the measurement, looked up again after the
// wait.
Measurement &awaitMeasurement(CommandContext &c, Kind kind, bool read);

} // namespace zarnemu::measurement
