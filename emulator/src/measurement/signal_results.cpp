/*
 * Computes single-line measurement replies from an instance's settings rather than by simulating a
 * signal. Each reply function returns INV fields when nothing has been measured, and otherwise
 * derives its values and puts the reliability indicator in front. The RX quality and PER results
 * all rest on one PER curve, packetErrorRate, so levels, searches and verdicts agree with each
 * other. TRX replies are built by resultReply under family numbers set here. Apart from constant
 * tables no state is kept between calls.
 */
#include "measurement/signal_results.h"

#include <cmath>
#include <cstdio>

#include "measurement/settings_table.h"
#include "response_format.h"

namespace zarnemu::measurement {

namespace {
// The PER in percent that the RX quality sensitivity search and spot check hold to, and the
// receiver sensitivity of the RX quality measurement.
constexpr double kRxPerLimit = 30.8;
constexpr double kRxSensitivity = -90;
// How steeply the PER rises below the sensitivity, per dB.
constexpr double kPerSlope = 1.2;
// Packets sent by one run of the PER measurement.
constexpr int kDtmPackets = 1500;
// The lowest level the searches go down to.
constexpr double kLowestLevel = -130;

// trxReply overwrites the family in the result key with one of these, so modulation, power and ACP
// never share a key. The numbers must stay distinct from each other.
constexpr uint64_t kTrxModulationFamily = 200;
constexpr uint64_t kTrxPowerFamily = 201;
constexpr uint64_t kTrxAcpFamily = 202;

// The count is that of the fields after the indicator and has to match the measured reply, so that
// a client reads the same number of fields either way. A count of 3 appends ",INV,INV,INV".
std::string notMeasured(int values) {
    std::string out = formatInteger(kNoResults);
    for (int i = 0; i < values; ++i) out += ",INV";
    return out;
}

std::string reliable(const std::string &values) { return formatInteger(kReliable) + "," + values; }

// Keeps two decimals, with halves going away from zero.
double rounded(double value) { return std::round(value * 100) / 100; }

int chosen(const Instance &instance, const char *key) {
    return static_cast<int>(instance.settings.number(key));
}

// The lowest level of the steps from `start` down at which the PER still meets `limit`
// (`start` itself when it does not).
double sensitivityFrom(double start, double step, double limit, double sensitivity) {
    // The start level is not tested itself; it is simply the answer when the first step down
    // already misses the limit or passes the floor. The step must be positive, because the loop
    // ends only through the level falling.
    double level = start;
    // Tests the next level before moving to it, so the level never goes past the last one that
    // passed. With sensitivity -90, limit 30.8 and step 1 from -80, the PER is 23.15 at -89 and 50
    // at -90, so the result is -89.
    while (level - step >= kLowestLevel && packetErrorRate(level - step, sensitivity) <= limit)
        level -= step;
    return level;
}

// A limit setting: its number, and whether it is switched on.
struct Limit {
    bool on;
    double value;
};
// One setting value carries both parts: its integer is the on/off switch and its number the limit.
// Reading only the number would apply a limit that is switched off.
Limit limitOf(const Instance &instance, const char *key) {
    const Value value = instance.settings.get(settingIndex(key)).at(0);
    return {value.integer != 0, value.number};
}

// The shape of a result family by the configured burst.
Shape byBurst(const Signal &signal, Shape basicRate, Shape edr, Shape lowEnergy) {
    switch (signal.burst) {
    case Burst::BasicRate:
        return basicRate;
    case Burst::Edr:
        return edr;
    case Burst::LowEnergy:
        return lowEnergy;
    }
    // Reached only by a value outside the enumerators, which then counts as basic rate.
    return basicRate;
}
Shape modulationShape(const Signal &signal) {
    return byBurst(signal, Shape::ModulationBasic, Shape::ModulationEdr, Shape::ModulationLe);
}
Shape powerShape(const Signal &signal) {
    return byBurst(signal, Shape::PvtBasic, Shape::PvtEdr, Shape::PvtLe);
}

Family trxFamily(Shape shape, Layout layout) {
    return Family{"TRX", 0, true, layout, shape, Domain::Any, true};
}
} // namespace

const std::vector<DetectedProperty> &detectedProperties() {
    // clang-format off
    static const std::vector<DetectedProperty> properties = {
        {"PTYPe:BRATe", "brPacket", nullptr},
        {"PTYPe:EDR", "edrPacket", nullptr},
        {"PTYPe:LENergy", "lePacket", nullptr},
        {"PTYPe:LENergy:LRANge", "lrPacket", nullptr},
        {"PTYPe:LENergy:LE2M", "le2mPacket", nullptr},
        {"PATTern", "pattern", nullptr},
        {"PATTern:LENergy", "lePattern", nullptr},
        {"PATTern:LENergy:LRANge", "lrPattern", nullptr},
        {"PATTern:LENergy:LE2M", "le2mPattern", nullptr},
        {"CTE:LENergy:LE1M:TYPE", "le1mCteType", nullptr},
        {"CTE:LENergy:LE2M:TYPE", "le2mCteType", nullptr},
        {"CTE:LENergy:LE1M:UNIT", "le1mCteUnits", nullptr},
        {"CTE:LENergy:LE2M:UNIT", "le2mCteUnits", nullptr},
        {"NOSLots:BRATe", "brOffSlots", "brPacket"},
        {"NOSLots:EDR", "edrOffSlots", "edrPacket"},
        {"PLENgth:BRATe", "brPayloads", "brPacket"},
        {"PLENgth:EDR", "edrPayloads", "edrPacket"},
        {"PLENgth:LENergy", "le1mPayload", nullptr},
        {"PLENgth:LENergy:LRANge", "lrPayload", nullptr},
        {"PLENgth:LENergy:LE2M", "le2mPayload", nullptr},
        {"CODing:LENergy:LRANge", "coding", nullptr},
    };
    // clang-format on
    return properties;
}

std::string detectedReply(const Instance &instance, const DetectedProperty &property,
                          bool measured) {
    if (!measured) return notMeasured(1);
    const std::size_t index = settingIndex(property.key);
    std::vector<Value> values = instance.settings.get(index);
    // For per-packet lists the packet-type setting is used as a zero-based index, so packet type 2
    // answers the third element. The list is cut to that one element before formatting. An index
    // beyond the list makes at() throw, so the list needs an element for each packet type.
    if (property.packetKey != nullptr)
        values = {values.at(static_cast<std::size_t>(chosen(instance, property.packetKey)))};
    return reliable(formatSetting(settingsTable()[index], values));
}

std::string yieldReply(const Instance &instance, const char *patternKey, uint64_t run,
                       bool measured) {
    if (!measured) return notMeasured(3);
    // The patterns in setting order: P11, P44, then others.
    const int pattern = chosen(instance, patternKey);
    // Cycles through 0, 0.5, 1 and 1.5 percent with the run. Run 5 gives 0.5, leaving 99.5 for a
    // configured P11 or P44. With any later pattern the whole 100 percent is "other", so the three
    // yields add up to 100 in each case.
    const double other = pattern > 1 ? 100 : 0.5 * static_cast<double>(run % 4);
    const double p11 = pattern == 0 ? 100 - other : 0;
    const double p44 = pattern == 1 ? 100 - other : 0;
    // The reply puts P44 before P11, the reverse of the setting order.
    return reliable(formatReal(p44) + "," + formatReal(p11) + "," + formatReal(other));
}

// A logistic curve: 50 percent at the sensitivity, 23.15 one dB above it and 76.85 one dB below.
// The result is rounded here, so limit comparisons see the same two decimals that a client reads.
double packetErrorRate(double level, double sensitivity) {
    return rounded(100 / (1 + std::exp((level - sensitivity) * kPerSlope)));
}

std::string rxQualityReply(const Instance &instance, RxResult result, bool measured) {
    if (!measured) return notMeasured(1);
    const double perLevel = instance.settings.number("rxqPerLevel");
    const double per = packetErrorRate(perLevel, kRxSensitivity);
    switch (result) {
    case RxResult::AdvertiserAddress: {
        // Twelve hex digits hold a 48-bit address with its leading zeros. The setting is read as a
        // double, which represents integers of that size exactly. Even 16 digits with the prefix
        // and terminator fit the buffer.
        char text[24];
        std::snprintf(text, sizeof text, "#H%012llX",
                      static_cast<unsigned long long>(instance.settings.number("deviceAddress")));
        return reliable(text);
    }
    case RxResult::PacketErrorRate:
        return reliable(formatInteger(static_cast<int64_t>(std::lround(per))));
    case RxResult::PacketsReceived: {
        const double sent = instance.settings.number("rxqTxPackets");
        // Uses the two-decimal PER, not the whole percent answered as the PER itself. At level -89
        // the PER is 23.15, answered as 23, and 2000 packets sent give 1537 received.
        return reliable(formatInteger(std::llround(sent * (100 - per) / 100)));
    }
    case RxResult::Sensitivity:
        return reliable(formatInteger(std::llround(sensitivityFrom(
            instance.settings.number("rxqSensitivityStart"), 1, kRxPerLimit, kRxSensitivity))));
    case RxResult::SpotCheck: {
        const double level = instance.settings.number("rxqSpotLevel");
        return reliable(packetErrorRate(level, kRxSensitivity) <= kRxPerLimit ? "PASS" : "FAIL");
    }
    }
    return notMeasured(1);
}

std::string trxReply(const Signal &signal, const ResultKey &key, TrxResult result, bool measured) {
    const int reliability = measured ? kReliable : kNoResults;
    // The caller's key is const, so the family is replaced in a copy and the other fields pass
    // through unchanged.
    ResultKey k = key;
    switch (result) {
    case TrxResult::Modulation:
        k.family = kTrxModulationFamily;
        return resultReply(trxFamily(modulationShape(signal), Layout::Values), k, signal,
                           Form::Values, reliability, measured);
    case TrxResult::Power:
        k.family = kTrxPowerFamily;
        return resultReply(trxFamily(powerShape(signal), Layout::Values), k, signal, Form::Values,
                           reliability, measured);
    case TrxResult::Acp:
        k.family = kTrxAcpFamily;
        return resultReply(trxFamily(Shape::AcpPair, Layout::Pair), k, signal, Form::Values,
                           reliability, measured);
    case TrxResult::SpotCheck: {
        if (!measured) return notMeasured(1);
        k.family = kTrxModulationFamily;
        const std::string verdicts = resultReply(trxFamily(modulationShape(signal), Layout::Values),
                                                 k, signal, Form::Verdicts, reliability, measured);
        // One "ULE" anywhere in the verdict list, also as the start of "ULEU", fails the whole
        // spot check.
        return reliable(verdicts.find("ULE") == std::string::npos ? "PASS" : "FAIL");
    }
    }
    return notMeasured(1);
}

const std::vector<PerPhy> &perPhys() {
    // clang-format off
    static const std::vector<PerPhy> phys = {
        {"LE1M", -95, "perLimitLE1M", "searchLimitLE1M"},
        {"LE2M", -92, "perLimitLE2M", "searchLimitLE2M"},
        {"LRANge", -101, "perLimitLRANge", "searchLimitLRANge"},
    };
    // clang-format on
    return phys;
}

std::string perReply(const Instance &instance, const PerPhy &phy, bool search, bool verdicts,
                     bool measured) {
    if (!measured) return notMeasured(2);
    const Limit limit = limitOf(instance, search ? phy.searchKey : phy.limitKey);
    double first = 0, per = 0;
    if (search) {
        // Without a limit of its own the search holds to the default PER limit.
        first = sensitivityFrom(instance.settings.number("searchStart"),
                                instance.settings.number("searchStep"),
                                limit.on ? limit.value : kRxPerLimit, phy.sensitivity);
        per = packetErrorRate(first, phy.sensitivity);
    } else {
        per = packetErrorRate(instance.settings.number("perLevel"), phy.sensitivity);
        first = per;
    }
    if (verdicts) {
        // A limit that is switched off cannot fail, and a PER exactly at the limit is still OK.
        // The verdict stands where the PER stands in the value reply: second for the search, first
        // for the measurement.
        const std::string verdict = limit.on && per > limit.value ? "ULEU" : "OK";
        return reliable(search ? "OK," + verdict : verdict + ",OK");
    }
    // For LE1M with limit 30.8, starting at -90 in steps of 0.5, the PER is 23.15 at -94 and 35.43
    // at -94.5, so the reply carries -94 and 23.15.
    if (search) return reliable(formatReal(rounded(first)) + "," + formatReal(per));
    // A PER of 23.15 leaves 1152.75 of the 1500 packets, answered as 1153.
    const double received = std::round(kDtmPackets * (100 - per) / 100);
    return reliable(formatReal(per) + "," + formatInteger(static_cast<int64_t>(received)));
}

} // namespace zarnemu::measurement
