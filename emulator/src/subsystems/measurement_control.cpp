// INITiate, STOP and ABORt of the five measurements of an instance, their state queries,
// and the emulator's run duration.
#include <chrono>
#include <string>

#include "measurement/commands.h"
#include "measurement/control.h"

namespace zarnemu::measurement {

namespace {
struct MeasurementNode {
    Kind kind;
    const char *path; // below MEASurement<1..16>
    const char *name; // in the event log
};

// Each row yields five commands through registerMeasurement: three controls and two state queries.
// A new measurement therefore needs its row here and a Kind that Instance::measurement accepts.
constexpr MeasurementNode kMeasurements[] = {
    {Kind::MultiEval, "MEValuation", "Multi-evaluation"},
    {Kind::Trx, "TRX", "TRX"},
    {Kind::RxQuality, "RXQuality", "RX quality"},
    {Kind::Per, "DTMode:RXQuality:PER", "PER"},
    {Kind::PerSearch, "DTMode:RXQuality:SEARch:PER", "PER search"},
};

// For the root STOP and the PER row this gives
// STOP:BLUetooth:MEASurement<1..16>:DTMode:RXQuality:PER. A query appends its own tail, such as
// :STATe?, to the result.
std::string header(const char *root, const MeasurementNode &node) {
    return std::string(root) + ":BLUetooth:MEASurement<1..16>:" + node.path;
}

// The handlers run long after this function has returned, so they capture copies of the kind and
// the name, not references to the locals.
void registerMeasurement(CommandTree &tree, const MeasurementNode &node) {
    Kind kind = node.kind;
    std::string name = node.name;
    // The log entry follows the call, so a start that ends in an exception leaves no "started"
    // entry behind. STOP and ABORt keep the same order.
    tree.add(header("INITiate", node), {}, [kind, name](CommandContext &c) {
        startMeasurement(c.instrument(), application(c), instanceOf(c), kind);
        application(c).log(instanceOf(c), "INFO", name + " started");
    });
    tree.add(header("STOP", node), {}, [kind, name](CommandContext &c) {
        stopMeasurement(application(c), instanceOf(c), kind);
        application(c).log(instanceOf(c), "INFO", name + " stopped");
    });
    tree.add(header("ABORt", node), {}, [kind, name](CommandContext &c) {
        abortMeasurement(application(c), instanceOf(c), kind);
        application(c).log(instanceOf(c), "INFO", name + " aborted");
    });
    // Unlike the result queries, the state queries do not go through awaitMeasurement: they
    // neither start a run nor wait for one, and so can be polled while it is in progress.
    tree.add(header("FETCh", node) + ":STATe?", {}, [kind](CommandContext &c) {
        c.respond(mainStateWord(application(c).instance(instanceOf(c)).measurement(kind).main));
    });
    tree.add(header("FETCh", node) + ":STATe:ALL?", {}, [kind](CommandContext &c) {
        Application &app = application(c);
        c.respond(stateList(app.instance(instanceOf(c)).measurement(kind), app));
    });
}
} // namespace

void registerControlCommands(CommandTree &tree) {
    for (const MeasurementNode &node : kMeasurements) registerMeasurement(tree, node);
    // The duration is kept in the Application, not in an Instance, which is why the header has no
    // instance suffix.
    tree.add("EMULator:TIME:MEASurement", {integer(0, 600000, 25)}, [](CommandContext &c) {
        application(c).runDuration = std::chrono::milliseconds(c.param(0).integer);
    });
    tree.add("EMULator:TIME:MEASurement?", {}, [](CommandContext &c) {
        c.respond(formatInteger(application(c).runDuration.count()));
    });
}

} // namespace zarnemu::measurement
