// SYSTem: the error queue, the SCPI version, preset and the display update switch.
#include "command_context.h"
#include "subsystems/registry.h"

namespace zarnemu {

namespace {
struct SystemState {
    bool displayUpdate = true;
    // Assigning a fresh object restores the member initializers, so a field added later is reset
    // without a change here.
    void reset() { *this = SystemState{}; }
};

void readAllErrors(CommandContext &c) {
    ErrorQueue &queue = c.status().errors();
    // The first pop comes before the empty check, so the reply holds at least one entry; the loop
    // then drains the rest, separated by commas.
    std::string all = queue.pop().formatted();
    while (!queue.empty()) all += "," + queue.pop().formatted();
    c.respond(all);
}

} // namespace

void registerSystemCommands(CommandTree &tree) {
    tree.add("SYSTem:ERRor[:NEXT]?", {},
             [](CommandContext &c) { c.respond(c.status().errors().pop().formatted()); });
    tree.add("SYSTem:ERRor:ALL?", {}, readAllErrors);
    // Pops the whole entry though it answers only the code, so the text can't be queried
    // afterwards.
    tree.add("SYSTem:ERRor:CODE[:NEXT]?", {},
             [](CommandContext &c) { c.respond(formatInteger(c.status().errors().pop().code)); });
    tree.add("SYSTem:ERRor:COUNt?", {}, [](CommandContext &c) {
        // Reads the size without popping, the one error query here that leaves the queue as it
        // was.
        c.respond(formatInteger(static_cast<int64_t>(c.status().errors().size())));
    });
    tree.add("SYSTem:VERSion?", {}, [](CommandContext &c) { c.respond("1999.0"); });
    tree.add("SYSTem:PRESet", {}, [](CommandContext &c) { c.instrument().reset(); });
    tree.add("SYSTem:DISPlay:UPDate", {boolean()},
             [](CommandContext &c) { c.state<SystemState>().displayUpdate = c.param(0).flag(); });
    tree.add("SYSTem:DISPlay:UPDate?", {}, [](CommandContext &c) {
        c.respond(formatBoolean(c.state<SystemState>().displayUpdate));
    });
}

} // namespace zarnemu
