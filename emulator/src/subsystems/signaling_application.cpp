// The Bluetooth signaling application: the stored settings of its sixteen instances, the
// generator, signaling actions and connection states, and the RX-quality measurements.
#include "signaling/commands.h"
#include "subsystems/registry.h"

namespace zarnemu {

void registerSignalingCommands(CommandTree &tree) {
    signaling::registerSettingCommands(tree);
    signaling::registerConnectionCommands(tree);
    signaling::registerRxQualityCommands(tree);
}

} // namespace zarnemu
