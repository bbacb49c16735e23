/*
 * Builds the command tree by passing one empty tree through each subsystem's register function in
 * turn, then returns it.
 */
#include "subsystems/registry.h"

namespace zarnemu {

CommandTree buildCommandTree() {
    CommandTree tree;
    registerCommonCommands(tree);
    registerSystemCommands(tree);
    registerFormatCommands(tree);
    registerMassMemoryCommands(tree);
    registerEmulationCommands(tree);
    registerMeasurementCommands(tree);
    registerSignalingCommands(tree);
    return tree;
}

} // namespace zarnemu
