// The command groups of the measurement application, each registered by its own file in
// subsystems/, and what their handlers share.
#pragma once

#include <cstddef>
#include <vector>

#include "command_context.h"
#include "command_tree.h"
#include "measurement/application.h"
#include "measurement/settings_table.h"

namespace zarnemu::measurement {

void registerSettingCommands(CommandTree &tree);
void registerControlCommands(CommandTree &tree);
void registerResultCommands(CommandTree &tree);
void registerRoutingCommands(CommandTree &tree);
void registerComposedSettingCommands(CommandTree &tree);
void registerSignalResultCommands(CommandTree &tree);

inline Application &application(CommandContext &c) { return c.state<Application>(); }
// The instance number of a header that begins with MEASurement<1..16>.
inline int instanceOf(CommandContext &c) { return c.suffix(0); }

// Shared by the stored settings of every application:
// the suffixes of a setting's header after the instance (a list segment, an interface set);
std::vector<int> settingSuffixes(CommandContext &c, const Setting &setting);
// stores the parameters of a set command of `setting` (row `index` of its table) in
// `store`; ON and OFF switch a limit without changing its number.
void storeParameters(CommandContext &c, const Setting &setting, std::size_t index,
                     SettingsStore &store);
// adds a set command and a query for every row of `table`, handled with the row's index.
using RowHandler = void (*)(CommandContext &c, std::size_t row);
void addSettingCommands(CommandTree &tree, const std::vector<Setting> &table, RowHandler store,
                        RowHandler answer);
// Waits for the measurement `kind` of the header's instance to give results, starting a
// single shot first for READ (`read`). Returns the measurement, looked up again after the
// wait.
Measurement &awaitMeasurement(CommandContext &c, Kind kind, bool read);

} // namespace zarnemu::measurement
