// The Bluetooth signaling application: the stored settings of its sixteen instances, the
// generator, signaling actions and connection states, the RX-quality measurements, the
// EUT sense queries, AFH and the dirty transmitter's value sets;
// and the instance lookup every handler of theirs starts with.
#include "signaling/commands.h"
#include "signaling/connection.h"
#include "subsystems/registry.h"

namespace zarnemu {

signaling::Instance &signaling::instanceState(CommandContext &c) {
    advance(c.instrument(), application(c), instanceOf(c));
    return application(c).instance(instanceOf(c));
}

void registerSignalingCommands(CommandTree &tree) {
    signaling::registerSettingCommands(tree);
    signaling::registerConnectionCommands(tree);
    signaling::registerRxQualityCommands(tree);
    signaling::registerEutCommands(tree);
    signaling::registerAfhCommands(tree);
    signaling::registerDirtyTransmitterValueSets(tree);
}

} // namespace zarnemu
