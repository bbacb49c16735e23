/*
 * Simulates the RX-quality measurements. startRx() marks a run as running and schedules a callback
 * that later marks it ready and notes whether the needed link was up. The measured numbers are not
 * stored: rxReply() and rxTraceReply() recompute them from the seed, the instance and the run
 * count, so repeated queries agree until another run completes or a setting they use changes. The
 * generation counter ties the callback to its run, and startRx(), stopRx() and abortRx() raise it
 * to make an older callback do nothing.
 */
#include "signaling/rx_quality.h"

#include <algorithm>
#include <cmath>

#include "measurement/control.h"
#include "response_format.h"
#include "signaling/connection.h"

namespace zarnemu::signaling {

namespace {
constexpr int kReliable = 0;
constexpr int kNoResults = 1;           // nothing measured since the last start or reset
constexpr int kCallNotEstablished = 19; // the link the measurement needs is not there
constexpr std::size_t kTracePoints = 32;

// A selector is an index into such a list. For these families limitOf() appends the entry to the
// limit header, so selector 1 of the LE1M family reads
// RXQuality:IQCoherency:LIMit:LENergy:LE1M:A2NR.
const std::vector<std::string> kNonReference = {"A1NR", "A2NR", "A3NR"};
const std::vector<std::string> kDynamicRange = {"A1", "A1NR", "A2", "A2NR", "A3", "A3NR"};

// clang-format off
const std::vector<RxFamily> kFamilies = {
    {"RXQuality:PER:LENergy",                      RxKind::Per,       RxLayout::Per,    2,  "RXQuality:PACKets:LENergy",                   "RXQuality:LIMit:MPER:LENergy",                   {}},
    {"RXQuality:PER:LENergy:LRANge",               RxKind::Per,       RxLayout::Per,    2,  "RXQuality:PACKets:LENergy:LRANge",            "RXQuality:LIMit:MPER:LENergy:LRANge",            {}},
    {"RXQuality:PER:LENergy:LE2M",                 RxKind::Per,       RxLayout::Per,    2,  "RXQuality:PACKets:LENergy:LE2M",              "RXQuality:LIMit:MPER:LENergy:LE2M",              {}},
    {"RXQuality:PER:NMODe:LENergy:LE1M",           RxKind::Per,       RxLayout::Per,    2,  "RXQuality:PACKets:NMODe:LENergy:LE1M",        "RXQuality:LIMit:MPER:NMODe:LENergy:LE1M",        {}},
    {"RXQuality:PER:TMODe:LENergy:LE1M",           RxKind::Per,       RxLayout::Per,    8,  "RXQuality:PACKets:TMODe:LENergy:LE1M",        "RXQuality:LIMit:MPER:TMODe:LENergy:LE1M",        {}},
    {"RXQuality:PER:TMODe:LENergy:LRANge",         RxKind::Per,       RxLayout::Per,    8,  "RXQuality:PACKets:TMODe:LENergy:LRANge",      "RXQuality:LIMit:MPER:TMODe:LENergy:LRANge",      {}},
    {"RXQuality:PER:TMODe:LENergy:LE2M",           RxKind::Per,       RxLayout::Per,    8,  "RXQuality:PACKets:TMODe:LENergy:LE2M",        "RXQuality:LIMit:MPER:TMODe:LENergy:LE2M",        {}},
    {"RXQuality:BER",                              RxKind::Ber,       RxLayout::Ber,    10, "RXQuality:PACKets",                           "",                                               {}},
    {"RXQuality:SEARch:PER:LENergy",               RxKind::PerSearch, RxLayout::Search, 10, "RXQuality:SEARch:PACKets:LENergy",            "RXQuality:SEARch:LIMit:MPER:LENergy",            {}},
    {"RXQuality:SEARch:PER:LENergy:LRANge",        RxKind::PerSearch, RxLayout::Search, 10, "RXQuality:SEARch:PACKets:LENergy:LRANge",     "RXQuality:SEARch:LIMit:MPER:LENergy:LRANge",     {}},
    {"RXQuality:SEARch:PER:LENergy:LE2M",          RxKind::PerSearch, RxLayout::Search, 10, "RXQuality:SEARch:PACKets:LENergy:LE2M",       "RXQuality:SEARch:LIMit:MPER:LENergy:LE2M",       {}},
    {"RXQuality:SEARch:PER:NMODe:LENergy:LE1M",    RxKind::PerSearch, RxLayout::Search, 3,  "RXQuality:SEARch:PACKets:NMODe:LENergy:LE1M", "RXQuality:SEARch:LIMit:MPER:NMODe:LENergy:LE1M", {}},
    {"RXQuality:SEARch:PER:TMODe:LENergy:LE1M",    RxKind::PerSearch, RxLayout::Search, 8,  "RXQuality:SEARch:PACKets:TMODe:LENergy:LE1M", "RXQuality:SEARch:LIMit:MPER:TMODe:LENergy:LE1M", {}},
    {"RXQuality:SEARch:PER:TMODe:LENergy:LRANge",  RxKind::PerSearch, RxLayout::Search, 8,  "RXQuality:SEARch:PACKets:TMODe:LENergy:LRANge", "RXQuality:SEARch:LIMit:MPER:TMODe:LENergy:LRANge", {}},
    {"RXQuality:SEARch:PER:TMODe:LENergy:LE2M",    RxKind::PerSearch, RxLayout::Search, 8,  "RXQuality:SEARch:PACKets:TMODe:LENergy:LE2M", "RXQuality:SEARch:LIMit:MPER:TMODe:LENergy:LE2M", {}},
    {"RXQuality:IQCoherency:LENergy:LE1M:A0R",     RxKind::IqCoherency,    RxLayout::IqCoherency,    13, "", "RXQuality:IQCoherency:LIMit:LENergy:LE1M:A0R", {}},
    {"RXQuality:IQCoherency:LENergy:LE2M:A0R",     RxKind::IqCoherency,    RxLayout::IqCoherency,    13, "", "RXQuality:IQCoherency:LIMit:LENergy:LE2M:A0R", {}},
    {"RXQuality:IQCoherency:LENergy:LE1M",         RxKind::IqCoherency,    RxLayout::IqNonReference, 11, "", "RXQuality:IQCoherency:LIMit:LENergy:LE1M",     kNonReference},
    {"RXQuality:IQCoherency:LENergy:LE2M",         RxKind::IqCoherency,    RxLayout::IqNonReference, 11, "", "RXQuality:IQCoherency:LIMit:LENergy:LE2M",     kNonReference},
    {"RXQuality:IQDRange:LENergy:LE1M",            RxKind::IqDynamicRange, RxLayout::IqDynamicRange, 11, "", "", kDynamicRange},
    {"RXQuality:IQDRange:LENergy:LE2M",            RxKind::IqDynamicRange, RxLayout::IqDynamicRange, 11, "", "", kDynamicRange},
    {"RXQuality:IQDRange:ANTMean:LENergy:LE1M",    RxKind::IqDynamicRange, RxLayout::IqMean,         3,  "", "", {}},
    {"RXQuality:IQDRange:ANTMean:LENergy:LE2M",    RxKind::IqDynamicRange, RxLayout::IqMean,         3,  "", "", {}},
};
// clang-format on

bool linkReady(const Instance &inst, RxKind kind) {
    // BER needs the BR/EDR link in its test state, so an ordinary CONN there does not count. The
    // other kinds run on LE and accept either state.
    if (kind == RxKind::Ber || kind == RxKind::BerSearch) return inst.classic.state == "TCON";
    return inst.le.state == "CONN" || inst.le.state == "TCON";
}

// Scrambles the bits so that neighbouring inputs such as field 0 and field 1 give unrelated
// outputs. It keeps no state, and the unsigned overflow wraps by definition, so equal inputs give
// equal results.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

struct Draw {
    uint64_t base;
    // A uniform number in [-1, 1] for one field.
    double operator()(uint64_t field) const {
        // The shift leaves 53 bits, as many as a double holds exactly. Scaling maps them to 0 up
        // to just below 1, then to -1 up to just below 1: a hash of 2^63 becomes 2^52, then 0.5,
        // then 0.
        return static_cast<double>(mix(base ^ mix(field)) >> 11) * 0x1.0p-53 * 2 - 1;
    }
};

// The step must not be zero, which would give NaN. With step 0.01, 1.2345 becomes 1.23.
double rounded(double v, double step) { return std::round(v / step) * step; }

// Errors among `count` items at a rate near `rate`.
double errorsOf(double count, double rate) { return std::round(count * std::max(0.0, rate)); }

struct Values {
    // In reply order. A family may show fewer numbers than its layout produces, but not more,
    // because rxReply() reads them with at().
    std::vector<double> numbers;
    double rate = 0; // the error rate in percent that the limit judges
};

// The error rate lies around 6 percent, between 2.4 and 9.6. With 1500 packets and u(0) = 0 there
// are 90 errors: 63 crc, 18 length and the remaining 9 in the sixth number, so the three add up to
// the total. Families with two values show just the rate and the packet count.
Values perValues(double packets, const Draw &u) {
    double errors = errorsOf(packets, 0.06 * (1 + 0.6 * u(0)));
    double rate = packets > 0 ? rounded(100 * errors / packets, 0.001) : 0;
    double crc = std::round(errors * 0.7);
    double length = std::round(errors * 0.2);
    return {{rate, packets, packets - errors, crc, length, errors - crc - length,
             rounded(-72 + 4 * u(1), 0.01), rounded(3000 * u(2), 1)},
            rate};
}

// The packet figures are derived from the bit errors so that they fit together. With 1000 packets
// and u(0) = 0 there are 216000 bits, 65 bit errors and 52 packet errors, which gives a BER of
// 0.03009 percent and a PER of 5.2 percent.
Values berValues(double packets, const Draw &u) {
    constexpr double kBitsPerPacket = 27 * 8; // DH1 payload
    double bits = packets * kBitsPerPacket;
    double bitErrors = errorsOf(bits, 0.0003 * (1 + 0.6 * u(0)));
    double packetErrors = std::min(packets, std::round(bitErrors * 0.8));
    double lost = std::round(packetErrors * 0.1);
    double ber = bits > 0 ? rounded(100 * bitErrors / bits, 0.00001) : 0;
    double per = packets > 0 ? rounded(100 * packetErrors / packets, 0.001) : 0;
    return {{ber, per, rounded(per / 2, 0.001), packets, packets - lost, bitErrors, packetErrors,
             lost, std::round(packetErrors * 0.3), std::round(packetErrors * 0.6)},
            ber};
}

// The rate is put at 75 to 95 percent of the limit before rounding, as a search ends at a level
// that still meets it. A limit of 30.8 with u(1) = 0 gives 26.18. The step count is the distance
// from -40 to the level found: 96 steps for -88 at 0.5. The step must not be zero.
Values searchValues(double packets, double limit, double step, const Draw &u) {
    double level = rounded(-88 + 3 * u(0), step);
    double rate = rounded(std::max(0.0, limit * (0.85 + 0.1 * u(1))), 0.001);
    double steps = std::round((-40 - level) / step);
    return {{level, rate, packets, steps, -40, step, std::round(packets * (1 - rate / 100)),
             rounded(level - 2 + u(2), 0.01), rounded(2000 * u(3), 1), 0},
            rate};
}

Values realValues(std::size_t count, double mean, double spread, const Draw &u) {
    Values v;
    for (std::size_t i = 0; i < count; ++i)
        v.numbers.push_back(rounded(mean + spread * u(i), 0.001));
    // Only the first number is judged against a limit.
    v.rate = v.numbers.empty() ? 0 : v.numbers[0];
    return v;
}

// The limit in force for a family: its setting's number while switched on; for the IQ
// limits a number followed by its on/off switch.
bool limitOf(const RxFamily &family, std::size_t selector, const Instance &inst, double &limit) {
    // The return value says whether the limit applies. The number is stored in `limit` even when
    // the limit is switched off, and valuesOf() relies on that for searches.
    std::string header = family.limit;
    // BER has two limits, and the packet type set at the time of the query picks one, so the table
    // cannot name it.
    if (family.kind == RxKind::Ber)
        header = inst.setting("CONNection:BTYPe").integer == 1 ? "RXQuality:LIMit:MBER:EDR"
                                                               : "RXQuality:LIMit:MBER:BRATe";
    if (header.empty()) return false;
    if (!family.selectors.empty()) header += ":" + family.selectors.at(selector);
    std::vector<Value> values = inst.settings.get(settingIndex(header));
    limit = values.at(0).number;
    // With two values the second is the switch; a single value is its own switch through its
    // integer member.
    return values.size() > 1 ? values[1].flag() : values[0].integer != 0;
}

Values valuesOf(const RxFamily &family, const Instance &inst, const Draw &u) {
    double packets =
        family.packets.empty() ? 0 : static_cast<double>(inst.setting(family.packets).integer);
    switch (family.layout) {
    case RxLayout::Per:
        return perValues(packets, u);
    case RxLayout::Ber:
        return berValues(packets, u);
    case RxLayout::Search: {
        // Stays in force only if limitOf() returns before it stores a number. Its result is
        // ignored because the search needs the number even while the limit is off.
        double limit = 30.8;
        limitOf(family, 0, inst, limit);
        // The step setting is chosen by text found in the family's path, so
        // RXQuality:SEARch:PER:NMODe:LENergy:LE1M uses the NMODe step. A new path containing
        // either word is sorted the same way.
        const char *step =
            family.path.find("NMODe") != std::string::npos   ? "RXQuality:SEARch:STEP:NMODe:LENergy"
            : family.path.find("TMODe") != std::string::npos ? "RXQuality:SEARch:STEP:TMODe:LENergy"
                                                             : "RXQuality:SEARch:STEP:LENergy";
        return searchValues(packets, limit, inst.setting(step).number, u);
    }
    case RxLayout::IqCoherency:
    case RxLayout::IqNonReference:
        return realValues(family.values, 0.3, 0.1, u); // phase deviations in radians
    case RxLayout::IqDynamicRange:
        return realValues(family.values, 24, 3, u); // dB
    case RxLayout::IqMean:
        return realValues(family.values, 0, 1.5, u); // dB between antennas
    }
    return {};
}

const char *verdict(const RxFamily &family, std::size_t selector, const Instance &inst, double rate,
                    std::size_t field) {
    double limit = 0;
    // Only field 0 carries a verdict; the other fields report OK. A limit that is switched off
    // passes too, and so does a rate equal to the limit.
    if (field != 0 || !limitOf(family, selector, inst, limit)) return "OK";
    return rate > limit ? "ULEU" : "OK";
}

// The stored reliability may belong to an earlier run, so it counts only while there are results.
// During a run, after a stop and after an abort this gives 1.
int reliabilityOf(const RxMeasurement &m) { return m.run.hasResults ? m.reliability : kNoResults; }
} // namespace

const std::vector<RxMeasurementNode> &rxMeasurements() {
    static const std::vector<RxMeasurementNode> nodes = {
        {RxKind::Per, "PER", "PER"},
        {RxKind::Ber, "BER", "BER"},
        {RxKind::BerSearch, "SEARch:BER", "BER search"},
        {RxKind::PerSearch, "SEARch:PER", "PER search"},
        {RxKind::IqCoherency, "IQCoherency", "IQ coherency"},
        {RxKind::IqDynamicRange, "IQDRange", "IQ dynamic range"},
    };
    return nodes;
}

const std::vector<RxFamily> &rxFamilies() { return kFamilies; }

// May be called while a run is active: the new generation makes the older callback return early,
// so only the latest start delivers results.
void startRx(Instrument &instrument, Application &app, int instance, RxKind kind) {
    RxMeasurement &m = app.instance(instance).measurement(kind);
    m.run.generation++;
    m.run.main = measurement::MainState::Running;
    m.run.hasResults = false;
    m.run.started = Clock::now();
    // Copied into the callback as the identity of this run, to be compared with the counter when
    // the time is up.
    const uint64_t generation = m.run.generation;
    Application *application = &app; // lives as long as the instrument
    Instrument *owner = &instrument;
    auto duration = instrument.state<measurement::Application>().runDuration;
    instrument.startOperation(duration, [=]() {
        // Completes due link transitions first, so that linkReady() below judges the state at the
        // end of the run.
        advance(*owner, *application, instance);
        Instance &inst = application->instance(instance);
        // Looked up again because [=] would capture a copy of the object behind `m`, and changes
        // to that copy would be lost.
        RxMeasurement &done = inst.measurement(kind);
        if (done.run.generation != generation) return; // stopped, aborted or restarted
        done.run.runs++;
        done.run.hasResults = true;
        done.run.main = measurement::MainState::Ready;
        // Checked only at the end: a link that came up during the run counts, and one lost before
        // the end gives 19. The run has results either way, so replies show 19 rather than 1.
        done.reliability = linkReady(inst, kind) ? kReliable : kCallNotEstablished;
        if (done.reliability != kReliable)
            logEvent(*owner, instance, "WARN", "RX quality: no connection to measure");
    });
}

void stopRx(Application &app, int instance, RxKind kind) {
    RxMeasurement &m = app.instance(instance).measurement(kind);
    if (m.run.main != measurement::MainState::Running) return;
    // Disowns the scheduled callback. The results flag stays false since the start, so a stopped
    // run is ready but replies with reliability 1.
    m.run.generation++;
    m.run.main = measurement::MainState::Ready;
}

void abortRx(Application &app, int instance, RxKind kind) {
    RxMeasurement &m = app.instance(instance).measurement(kind);
    // Raised in every state, so a callback still under way cannot turn the measurement from OFF to
    // ready.
    m.run.generation++;
    m.run.main = measurement::MainState::Off;
    m.run.hasResults = false;
}

std::string rxStateList(const RxMeasurement &m, const measurement::Application &timing) {
    return measurement::stateList(m.run, timing);
}

std::string rxReply(const RxFamily &family, std::size_t familyId, std::size_t selector,
                    const Instance &inst, int instance, uint64_t seed, RxForm form) {
    const RxMeasurement &m = inst.rx[static_cast<std::size_t>(family.kind)];
    const int reliability = reliabilityOf(m);
    std::string out = formatInteger(reliability);
    // The shifts bind tighter than ^, so each part has its own bits: selector 0 to 2, family 3 to
    // 7, run count from 8, instance from 40. Family 2 with selector 1 in run 3 gives 16 + 1 + 768
    // = 785 below the instance. More than 8 selectors or 32 families would overlap the next part
    // and could repeat numbers.
    Draw u{mix(seed) ^
           mix(static_cast<uint64_t>(instance) << 40 ^ m.run.runs << 8 ^ familyId << 3 ^ selector)};
    Values values = valuesOf(family, inst, u);
    for (std::size_t i = 0; i < family.values; ++i) {
        out.push_back(',');
        // The number of fields does not depend on the outcome, so a family with two values replies
        // 1,NAV,NAV before its first run.
        if (reliability != kReliable)
            out += form == RxForm::Values ? "NAV" : "INV";
        else if (form == RxForm::Values)
            out += formatReal(values.numbers.at(i));
        else
            out += verdict(family, selector, inst, values.rate, i);
    }
    return out;
}

std::string rxTraceReply(const Instance &inst, int instance, uint64_t seed, std::size_t antenna) {
    const RxMeasurement &m = inst.rx[static_cast<std::size_t>(RxKind::IqCoherency)];
    const int reliability = reliabilityOf(m);
    std::string out = formatInteger(reliability);
    // The altered seed gives the trace other numbers than rxReply() draws for the same run. The
    // antenna shares the low eight bits and must stay below 256.
    Draw u{mix(seed ^ 0x7EAC) ^
           mix(static_cast<uint64_t>(instance) << 40 ^ m.run.runs << 8 ^ antenna)};
    // The reply has 33 fields, the reliability and 32 points between 0.2 and 0.4, or NAV for each
    // point without a reliable result.
    for (std::size_t i = 0; i < kTracePoints; ++i)
        out += "," + (reliability == kReliable ? formatReal(rounded(0.3 + 0.1 * u(i), 0.001))
                                               : std::string("NAV"));
    return out;
}

} // namespace zarnemu::signaling
