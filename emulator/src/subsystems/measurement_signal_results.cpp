// The single-line results: what the multi-evaluation detected in the signal and its pattern
// yields (FETCh), the results of the RX quality and TRX measurements (FETCh), and the PER
// measurement and PER search of each LE PHY (READ measures, FETCh answers the last run,
// CALCulate its limit verdicts).
#include <string>

#include "error_codes.h"
#include "measurement/commands.h"
#include "measurement/control.h"
#include "measurement/signal_results.h"

namespace zarnemu::measurement {

namespace {
const std::string kMeasurement = ":BLUetooth:MEASurement<1..16>:";
// Built from kMeasurement, so it must stay below it: constants of one source file are initialized
// in the order of their definition.
const std::string kFetch = "FETCh" + kMeasurement;

struct YieldNode {
    const char *path; // below MEValuation:MODulation:
    const char *patternKey;
};
constexpr YieldNode kYields[] = {
    {"BRATe", "pattern"},
    {"LENergy", "lePattern"},
    {"LENergy:LE2M", "le2mPattern"},
};

struct RxNode {
    const char *path; // below RXQuality:
    RxResult result;
};
constexpr RxNode kRxResults[] = {
    {"ADETect:AADDress", RxResult::AdvertiserAddress},
    {"PER", RxResult::PacketErrorRate},
    {"PER:RXPackets", RxResult::PacketsReceived},
    {"SENSitivity", RxResult::Sensitivity},
    {"SPOT", RxResult::SpotCheck},
};

struct TrxNode {
    const char *path; // below TRX:
    TrxResult result;
};
constexpr TrxNode kTrxResults[] = {
    {"MODulation", TrxResult::Modulation},
    {"POWer", TrxResult::Power},
    {"ACP", TrxResult::Acp},
    {"SPOT", TrxResult::SpotCheck},
};

// The handler for a detected property captures its row by reference, so detectedProperties() must
// return rows that outlive the command tree. The yield rows further down are small and are copied
// instead.
void registerDetected(CommandTree &tree) {
    for (const DetectedProperty &property : detectedProperties()) {
        tree.add(kFetch + "ISIGnal:ADETect:" + property.path + "?", {},
                 [&property](CommandContext &c) {
                     // Passing false means that this query waits for a run in progress but does
                     // not start one. With no results yet, the reply is still formed, with
                     // hasResults telling it so.
                     const Measurement &m = awaitMeasurement(c, Kind::MultiEval, false);
                     c.respond(detectedReply(application(c).instance(instanceOf(c)), property,
                                             m.hasResults));
                 });
    }
    for (const YieldNode &node : kYields) {
        tree.add(kFetch + "MEValuation:MODulation:" + node.path + ":YIELd?", {},
                 [node](CommandContext &c) {
                     // The wait comes before currentRun is read, so the run number in the reply
                     // belongs to the run that was waited for.
                     const Measurement &m = awaitMeasurement(c, Kind::MultiEval, false);
                     Application &app = application(c);
                     c.respond(yieldReply(app.instance(instanceOf(c)), node.patternKey,
                                          currentRun(m, app), m.hasResults));
                 });
    }
}

void registerRxQuality(CommandTree &tree) {
    for (const RxNode &node : kRxResults) {
        tree.add(kFetch + "RXQuality:" + node.path + "?", {}, [node](CommandContext &c) {
            const Measurement &m = awaitMeasurement(c, Kind::RxQuality, false);
            c.respond(
                rxQualityReply(application(c).instance(instanceOf(c)), node.result, m.hasResults));
        });
    }
}

void registerTrx(CommandTree &tree) {
    for (const TrxNode &node : kTrxResults) {
        tree.add(kFetch + "TRX:" + node.path + "?", {}, [node](CommandContext &c) {
            const Measurement &m = awaitMeasurement(c, Kind::Trx, false);
            Application &app = application(c);
            const int number = instanceOf(c);
            // Family id 0 keeps TRX keys apart from those of the multi-evaluation, whose ids start
            // at 1 for result families and at 100 for segments.
            ResultKey key{
                c.instrument().options().seed, number, currentRun(m, app), 0, kCurrent, 0};
            c.respond(trxReply(signalOf(app.instance(number)), key, node.result, m.hasResults));
        });
    }
}

// Registers one query for each combination of root, plain PER or search, and LE PHY. READ with
// search gives a header that starts with
// READ:BLUetooth:MEASurement<1..16>:DTMode:RXQuality:SEARch:PER:LENergy: and ends in the node of
// the PHY.
void registerPacketErrorRates(CommandTree &tree) {
    enum class Root { Read, Fetch, Calculate };
    const std::pair<Root, const char *> roots[] = {
        {Root::Read, "READ"}, {Root::Fetch, "FETCh"}, {Root::Calculate, "CALCulate"}};
    for (const auto &[root, rootName] : roots) {
        for (bool search : {false, true}) {
            for (const PerPhy &phy : perPhys()) {
                const std::string header = rootName + kMeasurement +
                                           "DTMode:RXQuality:" + (search ? "SEARch:PER" : "PER") +
                                           ":LENergy:" + phy.node + "?";
                const Kind kind = search ? Kind::PerSearch : Kind::Per;
                // The root is reduced to two flags before the handler is made, since a C++17
                // lambda cannot capture a structured binding such as root. READ sets the first
                // flag, CALCulate the second and FETCh neither.
                const bool read = root == Root::Read;
                const bool verdicts = root == Root::Calculate;
                tree.add(header, {}, [&phy, kind, read, verdicts, search](CommandContext &c) {
                    const Measurement &m = awaitMeasurement(c, kind, read);
                    c.respond(perReply(application(c).instance(instanceOf(c)), phy, search,
                                       verdicts, m.hasResults));
                });
            }
        }
    }
}
} // namespace

// Shared entry of the result queries: returns the measurement once it can be answered. READ on an
// idle measurement starts a run and waits; READ during a run joins that run; FETCh and CALCulate
// wait only if a run is going on without results. If nothing has ever run, they return at once
// with hasResults false, and the caller must handle that.
Measurement &awaitMeasurement(CommandContext &c, Kind kind, bool read) {
    const int number = instanceOf(c);
    Measurement &m = application(c).instance(number).measurement(kind);
    // The trailing true, which INITiate does not pass, asks for the single shot. A measurement
    // already running is not restarted.
    if (read && m.main != MainState::Running)
        startMeasurement(c.instrument(), application(c), number, kind, true);
    // The order of the conditions matters: the wait is entered only for a run that has no results
    // yet. If the wait reports false, the query ends with an execution error instead of a reply.
    if (m.main == MainState::Running && !m.hasResults && !c.waitForOperations())
        fail(err::kExecutionError, "stopped");
    // Looked up again because other work may have been done during the wait; the caller's
    // reference then does not depend on the one taken before it.
    return application(c).instance(number).measurement(kind);
}

void registerSignalResultCommands(CommandTree &tree) {
    registerDetected(tree);
    registerRxQuality(tree);
    registerTrx(tree);
    registerPacketErrorRates(tree);
}

} // namespace zarnemu::measurement
