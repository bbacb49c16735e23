// EMULator: the emulator's own header tree, for tests and demonstrations. It injects
// faults, starts operations that take simulated time, sets the reset duration, and tells
// the remote/local state the LAN protocols' controls set.
#include <chrono>

#include "command_context.h"
#include "subsystems/registry.h"

namespace zarnemu {

namespace {
using std::chrono::milliseconds;

// Reply counts: 0 none, -1 every reply from now on.
ParamRule replyCount() { return integer(-1, 1000000000, 1).orOmitted(); }
// Only an absent parameter becomes 1. A bare GARBage stores 1, while a sent 0 or -1 passes through
// unchanged.
int64_t countOr1(const Value &value) { return value.present ? value.integer : 1; }

// Both fields are written on each call, so leaving out the count resets an earlier one: DROP 10,5
// followed by DROP 20 leaves 20 bytes and a count of 1.
void setDrop(CommandContext &c) {
    FaultSettings &f = c.instrument().faults().settings();
    f.dropAfterBytes = c.param(0).integer;
    f.dropCount = countOr1(c.param(1));
}

// The cast to int relies on the rule given at registration, which bounds the code to
// -32768..32767. An omitted text is pushed as an empty one.
void pushError(CommandContext &c) {
    c.status().pushError(static_cast<int>(c.param(0).integer),
                         c.param(1).present ? c.param(1).text : "");
}
} // namespace

void registerEmulationCommands(CommandTree &tree) {
    tree.add("EMULator:FAULt:DELay", {integer(0, 600000, 0)}, [](CommandContext &c) {
        c.instrument().faults().settings().replyDelay = milliseconds(c.param(0).integer);
    });
    tree.add("EMULator:FAULt:DELay?", {}, [](CommandContext &c) {
        c.respond(formatInteger(c.instrument().faults().settings().replyDelay.count()));
    });
    // The LL suffix is needed: shifting a 32-bit int by 40 is undefined, while the 64-bit shift
    // gives the intended upper bound of 2 to the power of 40 bytes.
    tree.add("EMULator:FAULt:DROP", {integer(0, 1LL << 40, 0), replyCount()}, setDrop);
    tree.add("EMULator:FAULt:GARBage", {replyCount()}, [](CommandContext &c) {
        c.instrument().faults().settings().garbageCount = countOr1(c.param(0));
    });
    tree.add("EMULator:FAULt:TRUNcate", {replyCount()}, [](CommandContext &c) {
        c.instrument().faults().settings().truncateCount = countOr1(c.param(0));
    });
    // The range 0..255 keeps the cast to uint8_t lossless. A new value replaces the byte instead
    // of adding to it: 16 followed by 64 leaves 64.
    tree.add("EMULator:FAULt:STB", {integer(0, 255, 0)}, [](CommandContext &c) {
        c.instrument().faults().settings().stuckStatusBits =
            static_cast<uint8_t>(c.param(0).integer);
    });
    tree.add("EMULator:FAULt:ERRor", {integer(-32768, 32767, 0), text().orOmitted()}, pushError);
    tree.add("EMULator:FAULt:CLEar", {},
             [](CommandContext &c) { c.instrument().faults().clear(); });
    // The bracketed node is optional in SCPI notation, so OPERation 500 and OPERation:STARt 500
    // both start an operation of 500 ms.
    tree.add("EMULator:OPERation[:STARt]", {integer(0, 600000, 0)}, [](CommandContext &c) {
        c.instrument().startOperation(milliseconds(c.param(0).integer));
    });
    tree.add("EMULator:OPERation:PENDing?", {}, [](CommandContext &c) {
        c.respond(formatBoolean(c.instrument().operationsPending()));
    });
    tree.add("EMULator:REMote?", {},
             [](CommandContext &c) { c.respond(c.instrument().remoteLocal().stateName()); });
    tree.add("EMULator:REMote:ENABle?", {}, [](CommandContext &c) {
        c.respond(formatBoolean(c.instrument().remoteLocal().remoteEnabled()));
    });
    tree.add("EMULator:TIME:RST", {integer(0, 600000, 0)}, [](CommandContext &c) {
        c.instrument().setResetDuration(milliseconds(c.param(0).integer));
    });
    // The cast turns the stored duration into whole milliseconds, the unit the set command takes;
    // any finer fraction is dropped.
    tree.add("EMULator:TIME:RST?", {}, [](CommandContext &c) {
        auto duration = std::chrono::duration_cast<milliseconds>(c.instrument().resetDuration());
        c.respond(formatInteger(duration.count()));
    });
}

} // namespace zarnemu
