// Every subsystem adds its commands to the tree through one function; `buildCommandTree`
// calls them all. A new subsystem is one file with its register function, the function's
// declaration here and its call in registry.cpp.
#pragma once

#include "command_tree.h"

namespace zarnemu {

void registerCommonCommands(CommandTree &tree);
void registerSystemCommands(CommandTree &tree);
void registerFormatCommands(CommandTree &tree);
void registerMassMemoryCommands(CommandTree &tree);
void registerEmulationCommands(CommandTree &tree);
void registerMeasurementCommands(CommandTree &tree);
void registerSignalingCommands(CommandTree &tree);

CommandTree buildCommandTree();

} // namespace zarnemu
