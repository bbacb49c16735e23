// IEEE 488.2 common commands: identification, reset, status registers, operation
// complete, wait and self-test.
#include "command_context.h"
#include "error_codes.h"
#include "subsystems/registry.h"

namespace zarnemu {

namespace {
void identify(CommandContext &c) {
    const Options &o = c.instrument().options();
    c.respond(o.manufacturer + "," + o.model + "," + o.serial + "," + o.firmware);
}

void installedOptions(CommandContext &c) {
    const std::string &list = c.instrument().options().installedOptions;
    // An empty list answers "0", so the client still gets a reply to its query.
    c.respond(list.empty() ? "0" : list);
}

// The narrowing loses nothing, because both commands that use it limit their parameter to 0 to
// 255.
uint8_t registerValue(CommandContext &c) { return static_cast<uint8_t>(c.param(0).integer); }
} // namespace

void registerCommonCommands(CommandTree &tree) {
    tree.add("*IDN?", {}, identify);
    tree.add("*OPT?", {}, installedOptions);
    tree.add("*RST", {}, [](CommandContext &c) { c.instrument().reset(); });
    tree.add("*CLS", {}, [](CommandContext &c) { c.instrument().clearStatus(); });
    tree.add("*ESE", {integer(0, 255, 0)},
             [](CommandContext &c) { c.status().setEventEnable(registerValue(c)); });
    tree.add("*ESE?", {},
             [](CommandContext &c) { c.respond(formatInteger(c.status().eventEnable())); });
    // Reading is destructive: a second query answers 0 unless a new event came in between.
    tree.add("*ESR?", {},
             [](CommandContext &c) { c.respond(formatInteger(c.status().readAndClearEvents())); });
    tree.add("*SRE", {integer(0, 255, 0)},
             [](CommandContext &c) { c.status().setServiceRequestEnable(registerValue(c)); });
    tree.add("*SRE?", {}, [](CommandContext &c) {
        c.respond(formatInteger(c.status().serviceRequestEnable()));
    });
    tree.add("*STB?", {}, [](CommandContext &c) {
        // Injected fault bits are fetched at each query, so a changed fault setting shows in the
        // next reply.
        uint8_t stuck = c.instrument().faults().settings().stuckStatusBits;
        c.respond(formatInteger(c.status().statusByte(c.messageAvailable(), stuck)));
    });
    // Arms the completion event without waiting here, whereas the query below holds its reply back
    // until the operations are done.
    tree.add("*OPC", {}, [](CommandContext &c) { c.instrument().armOperationComplete(); });
    tree.add("*OPC?", {}, [](CommandContext &c) {
        // A wait that returns false is reported as an execution error.
        if (!c.waitForOperations()) fail(err::kExecutionError, "stopped");
        c.respond("1");
    });
    // The same wait as *OPC?, but without a reply.
    tree.add("*WAI", {}, [](CommandContext &c) {
        if (!c.waitForOperations()) fail(err::kExecutionError, "stopped");
    });
    // The answer is fixed; no test runs.
    tree.add("*TST?", {}, [](CommandContext &c) { c.respond("0"); });
}

} // namespace zarnemu
