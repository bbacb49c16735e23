// The Bluetooth measurement application: the configuration, routing and trigger
// settings of its sixteen instances, measurement control and states, and the results.
#include "measurement/commands.h"
#include "subsystems/registry.h"

namespace zarnemu {

void registerMeasurementCommands(CommandTree &tree) {
    measurement::registerSettingCommands(tree);
    measurement::registerControlCommands(tree);
    measurement::registerResultCommands(tree);
    measurement::registerRoutingCommands(tree);
    measurement::registerComposedSettingCommands(tree);
    measurement::registerSignalResultCommands(tree);
}

} // namespace zarnemu
