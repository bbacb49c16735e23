// READ, FETCh and CALCulate of the multi-evaluation results. READ measures (a single
// shot) and answers when the run is done; FETCh and CALCulate answer the last run,
// waiting for a run still in progress; before any run they answer reliability 1 with
// every value not available.
#include <string>

#include "data_format.h"
#include "error_codes.h"
#include "measurement/commands.h"
#include "measurement/control.h"
#include "measurement/limit_checks.h"
#include "measurement/results.h"
#include "measurement/settings_table.h"

namespace zarnemu::measurement {

namespace {
enum class Root { Read, Fetch, Calculate };

const char *rootName(Root root) {
    switch (root) {
    case Root::Read:
        return "READ";
    case Root::Fetch:
        return "FETCh";
    case Root::Calculate:
        return "CALCulate";
    }
    // Reached only for a value outside the three enumerators, as each case above returns.
    return "";
}

// Each handler keeps its own copy of a Query, but the family is only pointed to. The tables behind
// resultFamilies() and segmentFamilies() must therefore stay in place for as long as the command
// tree is used.
struct Query {
    const Family *family;
    uint64_t familyId;
    int type;
    Root root;
    bool segment; // a list-mode result: the header's second suffix is the segment
};

// Segments count from 1, so with list mode on and a listCount of 10, segments 1 to 10 count as
// measured and 11 does not. With list mode off none does.
bool segmentMeasured(const Instance &instance, int segment) {
    return instance.settings.number("listMode") == 1 &&
           segment <= instance.settings.number("listCount");
}

void answer(CommandContext &c, const Query &q) {
    int number = instanceOf(c);
    // This has to come first: it may start a run and wait for it, and the run number, the settings
    // and hasResults read below must be those that hold after the wait.
    const Measurement &m = awaitMeasurement(c, Kind::MultiEval, q.root == Root::Read);
    Application &app = application(c);
    const Instance &instance = app.instance(number);
    int segment = q.segment ? c.suffix(1) : 0;
    Signal signal = q.segment ? segmentSignalOf(instance, segment) : signalOf(instance);
    ResultKey key{
        c.instrument().options().seed, number, currentRun(m, app), q.familyId, q.type, segment};
    // Availability and reliability are separate. After a run with a listCount of 10, segment 11 is
    // answered as reliable but with no values available; before a run both say there are no
    // results.
    bool available = m.hasResults && (!q.segment || segmentMeasured(instance, segment));
    const int reliability = m.hasResults ? kReliable : kNoResults;
    const DataFormat &format = c.state<DataFormat>();
    // Three conditions must hold for a binary reply: the REAL format, a root other than CALCulate,
    // and a trace family. Other results are answered through resultReply even while REAL is
    // selected.
    if (format.real && q.root != Root::Calculate && isTrace(*q.family)) {
        // As a tester does: the reliability indicator and the values in one block.
        c.respondBlock(
            littleEndianReals(resultNumbers(*q.family, key, signal, reliability, available),
                              static_cast<int>(format.length)));
        return;
    }
    // Limit checks are looked up only for CALCulate; READ and FETCh pass an empty list.
    Form form = q.root == Root::Calculate ? Form::Verdicts : Form::Values;
    const std::vector<LimitCheck> checks = form == Form::Verdicts
                                               ? limitChecksOf(*q.family, instance.settings, q.type)
                                               : std::vector<LimitCheck>{};
    c.respond(resultReply(*q.family, key, signal, form, reliability, available, checks));
}

void add(CommandTree &tree, const std::string &header, Query query) {
    tree.add(header + "?", {}, [query](CommandContext &c) { answer(c, query); });
}

// A bare family also gets a header without a type node, which answers as kCurrent. The family's
// types field is a bit mask, and each set bit adds one header ending in that type's node.
void registerFamily(CommandTree &tree, const Family &family, uint64_t id, Root root) {
    std::string base =
        std::string(rootName(root)) + ":BLUetooth:MEASurement<1..16>:MEValuation:" + family.path;
    if (family.bare) add(tree, base, Query{&family, id, kCurrent, root, false});
    for (int type = 0; type < kResultTypeCount; ++type)
        if (family.types & typeBit(type))
            add(tree, base + ":" + resultTypeNode(type), Query{&family, id, type, root, false});
}

// The extended shape puts its node behind the type, not behind the family path, so the header ends
// in the type node followed by :EXTended?.
void registerSegmentFamily(CommandTree &tree, const Family &family, uint64_t id) {
    std::string base =
        "FETCh:BLUetooth:MEASurement<1..16>:MEValuation:LIST:SEGMent<1..48>:" + family.path;
    std::string tail = family.shape == Shape::SegmentModulationExtended ? ":EXTended" : "";
    for (int type = 0; type < kResultTypeCount; ++type)
        if (family.types & typeBit(type))
            add(tree, base + ":" + resultTypeNode(type) + tail,
                Query{&family, id, type, Root::Fetch, true});
}
} // namespace

// Ids come from table positions: result families count from 1, segment families from 100. They are
// part of the ResultKey, so inserting a row in the middle of a table changes the keys of the rows
// after it, and a hundredth result family would share its id with the first segment family.
void registerResultCommands(CommandTree &tree) {
    const std::vector<Family> &families = resultFamilies();
    for (std::size_t i = 0; i < families.size(); ++i) {
        // CALCulate headers exist only for families that have limits; the other two roots are
        // registered for each family.
        for (Root root : {Root::Read, Root::Fetch, Root::Calculate})
            if (root != Root::Calculate || families[i].limits)
                registerFamily(tree, families[i], i + 1, root);
    }
    const std::vector<Family> &segments = segmentFamilies();
    for (std::size_t i = 0; i < segments.size(); ++i)
        registerSegmentFamily(tree, segments[i], 100 + i);
}

} // namespace zarnemu::measurement
