// INITiate, STOP and ABORt of the six RX-quality measurements of a signaling instance,
// their state queries, and their results. READ measures and answers when the run is done;
// FETCh and CALCulate answer the last run, waiting for a run still in progress; before
// any run they answer reliability 1 with every value not available.
#include <string>

#include "error_codes.h"
#include "measurement/application.h"
#include "signaling/commands.h"
#include "measurement/control.h"
#include "signaling/rx_quality.h"

namespace zarnemu::signaling {

namespace {
// The measurement application's state, which is separate from the signaling state that
// application(c) returns; rxStateList needs both.
const measurement::Application &timing(CommandContext &c) {
    return c.state<measurement::Application>();
}

// Waits for `kind` to give results, starting a run for READ.
void awaitResults(CommandContext &c, RxKind kind, bool read) {
    // READ joins a run already in progress instead of restarting it; FETCh and CALCulate pass read
    // as false and so never start one.
    RxMeasurement &m = instanceState(c).measurement(kind);
    if (read && m.run.main != measurement::MainState::Running)
        startRx(c.instrument(), application(c), instanceOf(c), kind);
    // The second lookup advances the instance again, so the test below sees the run as it stands
    // after a possible start.
    const RxMeasurement &now = instanceState(c).measurement(kind);
    // Waiting is needed only while a run has no results yet. A running measurement that already
    // has some is answered at once, and so is one that is not running, even if it never ran. A
    // wait that ends with false becomes an execution error instead of a reply.
    if (now.run.main == measurement::MainState::Running && !now.run.hasResults &&
        !c.waitForOperations())
        fail(err::kExecutionError, "stopped");
}

// The handlers outlive this call, so they capture the kind and their own copy of the name, not the
// node.
void registerMeasurement(CommandTree &tree, const RxMeasurementNode &node) {
    const std::string path = std::string(":RXQuality:") + node.path;
    const RxKind kind = node.kind;
    const std::string name = node.name;
    tree.add(signalingNode("INITiate") + path, {}, [kind, name](CommandContext &c) {
        // The log entry follows the start, so an exception from startRx leaves no "started" line
        // behind.
        startRx(c.instrument(), application(c), instanceOf(c), kind);
        logEvent(c.instrument(), instanceOf(c), "INFO", name + " started");
    });
    tree.add(signalingNode("STOP") + path, {}, [kind, name](CommandContext &c) {
        stopRx(application(c), instanceOf(c), kind);
        logEvent(c.instrument(), instanceOf(c), "INFO", name + " stopped");
    });
    tree.add(signalingNode("ABORt") + path, {}, [kind, name](CommandContext &c) {
        abortRx(application(c), instanceOf(c), kind);
        logEvent(c.instrument(), instanceOf(c), "INFO", name + " aborted");
    });
    tree.add(signalingNode("FETCh") + path + ":STATe?", {}, [kind](CommandContext &c) {
        c.respond(measurement::mainStateWord(instanceState(c).measurement(kind).run.main));
    });
    tree.add(signalingNode("FETCh") + path + ":STATe:ALL?", {}, [kind](CommandContext &c) {
        c.respond(rxStateList(instanceState(c).measurement(kind), timing(c)));
    });
}

// Registers one query per selector and root: a family with two selectors gets six. A family
// without selectors still makes one pass, with s = 0 and no selector in the header.
void registerFamily(CommandTree &tree, const RxFamily &family, std::size_t id) {
    const std::size_t selectors = family.selectors.empty() ? 1 : family.selectors.size();
    for (std::size_t s = 0; s < selectors; ++s) {
        std::string tail = ":" + family.path;
        if (!family.selectors.empty()) tail += ":" + family.selectors[s];
        for (const char *root : {"READ", "FETCh", "CALCulate"}) {
            // The std::string makes this a comparison of text; two plain char pointers would
            // compare addresses.
            const bool read = root == std::string("READ");
            const RxForm form =
                root == std::string("CALCulate") ? RxForm::Verdicts : RxForm::Values;
            // The handlers keep this pointer, so the family must stay in place as long as the
            // command tree is used.
            const RxFamily *f = &family;
            tree.add(signalingNode(root) + tail + "?", {},
                     [f, id, s, read, form](CommandContext &c) {
                         // Must come before the reply is built: the instance is looked up afresh
                         // afterwards, so rxReply reads the state left by the wait.
                         awaitResults(c, f->kind, read);
                         c.respond(rxReply(*f, id, s, instanceState(c), instanceOf(c),
                                           c.instrument().options().seed, form));
                     });
        }
    }
}

void registerTrace(CommandTree &tree) {
    const char *antennas[] = {"A0R", "A1NR", "A2NR", "A3NR"};
    // The index picks both the header's antenna and the trace in the reply, so a = 2 answers A2NR.
    // Traces have no CALCulate form.
    for (std::size_t a = 0; a < 4; ++a) {
        for (const char *root : {"READ", "FETCh"}) {
            const bool read = root == std::string("READ");
            tree.add(signalingNode(root) + ":RXQuality:TRACe:IQCoherency:" + antennas[a] + "?", {},
                     [a, read](CommandContext &c) {
                         awaitResults(c, RxKind::IqCoherency, read);
                         c.respond(rxTraceReply(instanceState(c), instanceOf(c),
                                                c.instrument().options().seed, a));
                     });
        }
    }
}
} // namespace

void registerRxQualityCommands(CommandTree &tree) {
    for (const RxMeasurementNode &node : rxMeasurements()) registerMeasurement(tree, node);
    const std::vector<RxFamily> &families = rxFamilies();
    // Ids count from 1 in table order and are passed to rxReply, so moving a family within the
    // table changes its id.
    for (std::size_t i = 0; i < families.size(); ++i) registerFamily(tree, families[i], i + 1);
    registerTrace(tree);
}

} // namespace zarnemu::signaling
