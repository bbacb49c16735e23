// The signal generator, the signaling actions and the connection state queries of each
// signaling instance, the EUT calls, the paging targets an inquiry found, and the event
// log's clear command. An action the link's state does not allow is refused with -221.
#include <string>

#include "error_codes.h"
#include "measurement/application.h"
#include "signaling/commands.h"
#include "signaling/connection.h"

namespace zarnemu::signaling {

namespace {
// The choice parameter arrives as an index into actionMnemonics(link), the same list the command
// was registered with, so the registration and this call must name the same link. The state is
// copied before performAction runs, because `connection` refers to the live instance and the
// action may change it. A refusal then names the state in which the action was tried.
void act(CommandContext &c, Link link) {
    std::size_t action = static_cast<std::size_t>(c.param(0).integer);
    Connection &connection = instanceState(c).connection(link);
    std::string state = connection.state;
    if (!performAction(c.instrument(), application(c), instanceOf(c), link, action))
        fail(err::kSettingsConflict,
             actionMnemonics(link).at(action) + " not allowed in state " + state);
}

// The quoted addresses a paging target index counts through: the EUT once an inquiry
// found it.
std::string targets(CommandContext &c, Link link) {
    // Each link keeps its own eutFound, so an inquiry on one link does not fill the catalog of the
    // other. Without a find the reply is a pair of quotes, not an empty response.
    const Connection &connection = instanceState(c).connection(link);
    if (!connection.eutFound) return "\"\"";
    return "\"" + addressText(c.instrument().options().eutAddress) + "\"";
}

// Writes an INFO entry to the log of the header's instance. For the commands that call it, this
// entry is their whole effect: they change no connection state.
void logCall(CommandContext &c, const std::string &message) {
    logEvent(c.instrument(), instanceOf(c), "INFO", message);
}
} // namespace

void registerConnectionCommands(CommandTree &tree) {
    const std::string source = signalingNode("SOURce");
    const std::string call = signalingNode("CALL");
    const std::string fetch = signalingNode("FETCh");
    const std::string conf = signalingNode("CONFigure");
    tree.add(source + ":STATe", {boolean()}, [](CommandContext &c) {
        // Switching goes through switchGenerator, which gets the whole application and the
        // instance number, instead of assigning the `generator` flag that the query below reads.
        switchGenerator(c.instrument(), application(c), instanceOf(c), c.param(0).flag());
    });
    tree.add(source + ":STATe?", {},
             [](CommandContext &c) { c.respond(formatBoolean(instanceState(c).generator)); });
    tree.add(call + ":CONNection:ACTion", {choice(actionMnemonics(Link::Classic))},
             [](CommandContext &c) { act(c, Link::Classic); });
    tree.add(call + ":CONNection:ACTion:LESignaling", {choice(actionMnemonics(Link::LowEnergy))},
             [](CommandContext &c) { act(c, Link::LowEnergy); });

    tree.add(signalingNode("ROUTe") + ":SCENario:STATe?", {},
             [](CommandContext &c) { c.respond(scenarioState(instanceState(c).classic)); });
    tree.add(fetch + ":CONNection:STATe?", {},
             [](CommandContext &c) { c.respond(instanceState(c).classic.state); });
    tree.add(fetch + ":CONNection:STATe:ALL?", {}, [](CommandContext &c) {
        // One lookup serves both fields, so the generator flag and the state come from the same
        // advance of the instance. The parts are joined by a comma without a space.
        const Instance &instance = instanceState(c);
        c.respond(std::string(instance.generator ? "ON," : "OFF,") + instance.classic.state);
    });
    tree.add(fetch + ":CONNection:STATe:LESignaling?", {},
             [](CommandContext &c) { c.respond(instanceState(c).le.state); });
    // Takes the whole instance, unlike the LESignaling query above, which reads only the LE link's
    // state.
    tree.add(fetch + ":LENergy:STATe?", {},
             [](CommandContext &c) { c.respond(leTestState(instanceState(c))); });

    tree.add(conf + ":CONNection:INQuiry:PTARget:CATalog?", {},
             [](CommandContext &c) { c.respond(targets(c, Link::Classic)); });
    tree.add(conf + ":CONNection:INQuiry:PTARget:CATalog:LESignaling?", {},
             [](CommandContext &c) { c.respond(targets(c, Link::LowEnergy)); });
    tree.add(call + ":RDEVices", {}, [](CommandContext &c) { logCall(c, "Devices refreshed"); });
    // The LE check over USB runs only where the LE interface set is a USB interface.
    tree.add(call + ":CONNection:CHECk:LENergy?", {}, [](CommandContext &c) {
        // The {1} selects the first of the two HWINterface settings, so a USB choice on the second
        // alone still answers NRUN.
        const bool usb = instanceState(c).setting("HWINterface<1..2>", {1}).integer == 2;
        c.respond(usb ? "PASS" : "NRUN");
    });
    tree.add(call + ":LENergy:RESet", {}, [](CommandContext &c) { logCall(c, "EUT reset"); });
    tree.add(call + ":HCICommand:SEND", {integer(0, 255, 0)}, [](CommandContext &c) {
        // The byte is logged in decimal: 255 gives "HCI byte 255 sent".
        logCall(c, "HCI byte " + std::to_string(c.param(0).integer) + " sent");
    });
    tree.add(signalingNode("CLEan") + ":ELOG", {}, [](CommandContext &c) {
        // The event log belongs to the measurement application's instance, not to the signaling
        // one, hence the different state type. Only the log of the header's instance is emptied.
        c.state<measurement::Application>().instance(instanceOf(c)).eventLog.clear();
    });
    tree.add("EMULator:TIME:SIGNaling", {integer(0, 600000, 100)}, [](CommandContext &c) {
        // The header has no instance suffix: one step duration, in milliseconds, is held for the
        // whole signaling application.
        application(c).stepDuration = std::chrono::milliseconds(c.param(0).integer);
    });
    tree.add("EMULator:TIME:SIGNaling?", {}, [](CommandContext &c) {
        c.respond(formatInteger(application(c).stepDuration.count()));
    });
}

} // namespace zarnemu::signaling
