/*
 * Produces simulated measurement results. A family names a shape, which fieldsOf expands with the
 * current signal into fields of mean and spread; each field's value is then drawn from a hash of
 * the result key and the field's position. Nothing is stored, so repeated queries with the same
 * key and signal give the same numbers, and the values and verdicts of one result agree. Text and
 * numeric replies share eachValue, which also decides whether values are available. A configured
 * limit takes precedence over the spread when a field is judged.
 */
#include "measurement/results.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "measurement/limit_checks.h"
#include "response_format.h"

namespace zarnemu::measurement {

namespace {
constexpr unsigned kAllTypes = (1u << kResultTypeCount) - 1;
constexpr unsigned kC = typeBit(kCurrent), kA = typeBit(kAverage), kMx = typeBit(kMaximum),
                   kMn = typeBit(kMinimum), kSd = typeBit(kDeviation), kXx = typeBit(kExtremeMax),
                   kXn = typeBit(kExtremeMin);
// Upper bound on the fields made by `repeated`, however long the signal is.
constexpr int kMaxTracePoints = 20000;

// Takes its arguments in another order than the members of Family, so that the layout and `bare`
// can be left out of most rows.
Family family(std::string path, unsigned types, Shape shape, Domain domain, bool limits,
              Layout layout = Layout::Values, bool bare = false) {
    return Family{std::move(path), types, bare, layout, shape, domain, limits};
}

// The limit checks find their bindings by comparing these paths exactly; a path changed here alone
// would silently fall back to spread verdicts. Rows without result types are all `bare`, while
// TRACe:SACP and TRACe:SGACp are `bare` and have types too.
std::vector<Family> buildFamilies() {
    using D = Domain;
    using S = Shape;
    const unsigned cAvgMax = kC | kA | kMx;
    const unsigned pvtTypes = kC | kA | kMx | kMn;
    return {
        family("MODulation:BRATe", kAllTypes, S::ModulationBasic, D::BasicRate, true),
        family("MODulation:CTE:LENergy:LE1M", kAllTypes, S::ModulationCte, D::Le1M, true),
        family("MODulation:CTE:LENergy:LE2M", kAllTypes, S::ModulationCte, D::Le2M, true),
        family("MODulation:EDR", cAvgMax | kSd, S::ModulationEdr, D::Edr, true),
        family("MODulation:LENergy", kAllTypes, S::ModulationLe, D::Le1M, true),
        family("MODulation:LENergy:LE2M", kAllTypes, S::ModulationLe, D::Le2M, true),
        family("MODulation:LENergy:LRANge", kAllTypes, S::ModulationLe, D::LeLongRange, true),
        family("MODulation:NMODe:CLASsic", cAvgMax | kSd | kXx | kXn, S::NormalClassic,
               D::BasicRate, true),
        family("MODulation:NMODe:LENergy", kAllTypes, S::NormalLe, D::Le1M, true),
        family("MODulation:NMODe:LENergy:LE2M", kAllTypes, S::NormalLe, D::Le2M, true),
        family("MODulation:NMODe:LENergy:LRANge", kAllTypes, S::NormalLe, D::LeLongRange, true),
        family("PENCoding:EDR", kC, S::PhaseEncoding, D::Edr, true),
        family("PENCoding:SSEQuence:EDR", kC, S::PhaseEncoding, D::Edr, true),
        family("PVT:BRATe", pvtTypes, S::PvtBasic, D::BasicRate, true),
        family("PVT:EDR", pvtTypes, S::PvtEdr, D::Edr, true),
        family("PVT:LENergy", pvtTypes, S::PvtLe, D::Le1M, true),
        family("PVT:LENergy:LE2M", pvtTypes, S::PvtLe, D::Le2M, true),
        family("PVT:LENergy:LRANge", pvtTypes, S::PvtLe, D::LeLongRange, true),
        family("PVT:NMODe:CLASsic", pvtTypes, S::PvtNormal, D::BasicRate, true),
        family("PVT:NMODe:LENergy", pvtTypes, S::PvtNormal, D::Le1M, true),
        family("PVT:NMODe:LENergy:LE2M", pvtTypes, S::PvtNormal, D::Le2M, true),
        family("PVT:NMODe:LENergy:LRANge", pvtTypes, S::PvtNormal, D::LeLongRange, true),
        family("SACP:BRATe", 0, S::AcpClassic, D::BasicRate, true, Layout::Acp, true),
        family("SACP:LENergy", 0, S::AcpLowEnergy, D::Le1M, true, Layout::AcpLe, true),
        family("SACP:LENergy:LE2M", 0, S::AcpLowEnergy, D::Le2M, true, Layout::AcpLe, true),
        family("SACP:LENergy:LRANge", 0, S::AcpLowEnergy, D::LeLongRange, true, Layout::AcpLe,
               true),
        family("SACP:NMODe:CLASsic", 0, S::AcpClassic, D::BasicRate, true, Layout::Acp, true),
        family("SACP:NMODe:LENergy", 0, S::AcpPair, D::Le1M, true, Layout::Pair, true),
        family("SACP:NMODe:LENergy:LE2M", 0, S::AcpPair, D::Le2M, true, Layout::Pair, true),
        family("SACP:NMODe:LENergy:LRANge", 0, S::AcpPair, D::LeLongRange, true, Layout::Pair,
               true),
        family("SGACp:EDR", 0, S::AcpGated, D::Edr, true, Layout::Acp, true),
        family("SOBW:BRATe", kMx, S::Obw, D::BasicRate, true),
        family("FRANge:BRATe", kC, S::FrequencyRange, D::BasicRate, true),
        family("TRACe:IQAB", 0, S::TraceIq, D::Any, false, Layout::Values, true),
        family("TRACe:IQD", 0, S::TraceIq, D::Any, false, Layout::Values, true),
        family("TRACe:IQER", 0, S::TraceIq, D::Any, false, Layout::Values, true),
        family("TRACe:DEVM", cAvgMax, S::TraceDevm, D::Edr, false),
        family("TRACe:FDEViation", pvtTypes, S::TraceFrequencyDeviation, D::Any, false),
        family("TRACe:FRANge", kA, S::TraceFrequencyRange, D::BasicRate, false),
        family("TRACe:PDEViation", kMx | kMn, S::TracePowerDeviation, D::Any, true),
        family("TRACe:PDIFference", cAvgMax, S::TracePhaseDifference, D::Edr, false),
        family("TRACe:PVT", pvtTypes, S::TracePvt, D::Any, false),
        family("TRACe:SACP", cAvgMax, S::TraceAcp, D::Any, false, Layout::Values, true),
        family("TRACe:SGACp", cAvgMax, S::TraceGatedAcp, D::Edr, false, Layout::Values, true),
        family("TRACe:SOBW", cAvgMax, S::TraceObw, D::BasicRate, false),
        family("TRACe:SPOWer", pvtTypes, S::TraceSignalPower, D::Any, false),
    };
}

// The standard test conditions' typical values: frequency deviations, drifts and
// offsets in Hz, powers in dBm, DEVM in percent, times in microseconds.
std::vector<Field> modulationBasic(double p) {
    // Positions matter: the limit checks address field 8 (0.9) and field 9 (5e3) by index. New
    // fields belong at the end.
    return {{p, 0.5},     {160e3, 8e3}, {150e3, 8e3}, {170e3, 8e3}, {140e3, 8e3},
            {125e3, 8e3}, {150e3, 8e3}, {99.9, 0.1},  {0.9, 0.05},  {5e3, 20e3},
            {3e3, 10e3},  {2e3, 5e3},   {4e3, 15e3}};
}

// `scale` applies to the means of the six deviation fields, not to their spreads: LE 2M passes 2,
// so the first becomes 500e3 with a spread of 12e3. Fields 8 and 9 are bound to limits by index,
// as for basic rate.
std::vector<Field> modulationLe(double p, double scale) {
    return {{p, 0.5},
            {250e3 * scale, 12e3},
            {240e3 * scale, 12e3},
            {260e3 * scale, 12e3},
            {225e3 * scale, 12e3},
            {200e3 * scale, 12e3},
            {240e3 * scale, 12e3},
            {99.9, 0.1},
            {0.9, 0.04},
            {10e3, 30e3},
            {5e3, 15e3},
            {3e3, 8e3},
            {8e3, 25e3},
            {4e3, 10e3}};
}

std::vector<Field> modulationEdr(double p) {
    return {{p, 0.5},    {6, 3},     {15, 6},  {11, 4},  {3e3, 20e3},
            {4e3, 30e3}, {1e3, 8e3}, {0.5, 1}, {p, 0.5}, {p - 0.5, 0.5}};
}

// A negative count gives an empty list rather than a huge size after the cast.
std::vector<Field> repeated(int count, Field field) {
    return std::vector<Field>(static_cast<std::size_t>(std::clamp(count, 0, kMaxTracePoints)),
                              field);
}

// Channel powers around the measured channel: the signal itself in the middle, the
// adjacent channels falling off by 6 dB per channel.
std::vector<Field> channelPowers(int channels, double p) {
    std::vector<Field> out;
    for (int i = 0; i < channels; ++i) {
        // Five channels give distances 2, 1, 0, 1, 2; with p = 0 the powers are -32, -26, 0, -26,
        // -32. An even count has one more channel below the middle than above.
        int offset = std::abs(i - channels / 2);
        // Neighbors are held at -80 or higher, but the measured channel keeps p as it is.
        out.push_back({offset == 0 ? p : std::max(-80.0, p - 20 - 6.0 * offset), 2});
    }
    return out;
}

// The head goes first because fixedFields counts it from the start of the list.
std::vector<Field> withAcpHead(std::vector<Field> head, std::vector<Field> channels) {
    head.insert(head.end(), channels.begin(), channels.end());
    return head;
}

// Segments accept any signal, so the field list follows the burst: 13 fields for basic rate, 10
// for EDR and 14 for low energy.
std::vector<Field> segmentModulation(const Signal &s) {
    if (s.burst == Burst::BasicRate) return modulationBasic(s.expectedPower);
    if (s.burst == Burst::Edr) return modulationEdr(s.expectedPower);
    return modulationLe(s.expectedPower, s.phy == Phy::Le2M ? 2 : 1);
}

// Calls back into fieldsOf with a concrete shape, so the recursion ends after one step.
std::vector<Field> segmentPvt(const Signal &s) {
    return fieldsOf(s.burst == Burst::BasicRate ? Shape::PvtBasic
                    : s.burst == Burst::Edr     ? Shape::PvtEdr
                                                : Shape::PvtLe,
                    s);
}

// The SplitMix64 step: neighboring inputs such as consecutive runs give unrelated outputs.
// Changing a constant changes all simulated results.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A uniform number in [-1, 1] for one field of one result.
double uniform(const ResultKey &key, std::size_t field) {
    // Each part is mixed into the hash of the parts before it, so swapping two of them, such as
    // segment and field, gives another number. The order is therefore part of the result.
    uint64_t h = mix(key.seed);
    for (uint64_t part :
         {static_cast<uint64_t>(key.instance), key.run, key.family, static_cast<uint64_t>(key.type),
          static_cast<uint64_t>(key.segment), static_cast<uint64_t>(field)})
        h = mix(h ^ part);
    // Keeps the top 53 bits, which a double holds exactly, scales them to [0, 1) and stretches
    // that to run from -1 to just below 1. A hash of 2^63 gives 0.
    return static_cast<double>(h >> 11) * 0x1.0p-53 * 2 - 1;
}

double valueOf(const Field &f, int type, double u) {
    double v = f.mean;
    switch (type) {
    case kCurrent:
        // The factor 1.04 lets a few current values leave the spread, when |u| is above about
        // 0.96. With mean 5e3 and spread 20e3, u = 0.98 gives 25384, just over the edge at 25e3.
        v = f.mean + f.spread * 1.04 * u;
        break;
    case kAverage:
        // An average strays by at most 0.3 of the spread, which keeps it between the minimum and
        // maximum drawn below.
        v = f.mean + f.spread * 0.3 * u;
        break;
    case kMaximum:
    case kExtremeMax:
        // Lies 0.5 to 0.95 of the spread above the mean; the minimum mirrors this below it.
        v = f.mean + f.spread * (0.5 + 0.45 * std::abs(u));
        break;
    case kMinimum:
    case kExtremeMin:
        v = f.mean - f.spread * (0.5 + 0.45 * std::abs(u));
        break;
    case kDeviation:
        // Depends on the spread alone, 0.15 to 0.35 of it, so it is not negative. It returns early
        // to bypass the rounding of whole fields.
        return std::round(f.spread * (0.25 + 0.1 * u) * 1000) / 1000;
    }
    // Counts cannot be negative; other values keep three decimals.
    if (f.whole) return std::max(0.0, std::round(v));
    return std::round(v * 1000) / 1000;
}

const char *verdictOf(const Field &f, int type, double value) {
    // A spread of 0 marks a constant field and would divide by zero below. A standard deviation
    // does not lie around the mean, so it is not judged.
    if (f.spread == 0 || type == kDeviation) return "OK";
    double deviation = (value - f.mean) / f.spread;
    if (deviation > 1) return "ULEU";
    if (deviation < -1) return "ULEL";
    return "OK";
}

// The fields before the channel powers of the ACP layouts.
std::size_t fixedFields(Layout layout) {
    // Must equal the number of head fields fieldsOf puts before the channel powers. If it were too
    // large, a channel power would be drawn as a current value; if too small, a head field would
    // follow the requested type.
    switch (layout) {
    case Layout::Acp:
        return 3;
    case Layout::AcpLe:
    case Layout::Pair:
        return 2;
    case Layout::Values:
        return 0;
    }
    return 0;
}
} // namespace

// The list is in the order of the result type numbers, and `type` is used as an index without a
// range check.
const char *resultTypeNode(int type) {
    static const char *const kNodes[] = {"CURRent",    "AVERage",  "MAXimum", "MINimum",
                                         "SDEViation", "XMAXimum", "XMINimum"};
    return kNodes[type];
}

// Built on the first call and kept until the program ends, so references to a family stay valid.
const std::vector<Family> &resultFamilies() {
    static const std::vector<Family> families = buildFamilies();
    return families;
}

const std::vector<Family> &segmentFamilies() {
    // Two rows share the path MODulation and differ in types and shape, so the path alone does not
    // identify a row. No limit binding has these paths, which leaves segment verdicts to the
    // spread.
    static const std::vector<Family> families = {
        family("MODulation", kAllTypes, Shape::SegmentModulation, Domain::Any, false),
        family("MODulation", kC | kA | kMx | kSd | kXx | kXn, Shape::SegmentModulationExtended,
               Domain::Any, false),
        family("PVT", kC | kA | kMx | kMn, Shape::SegmentPvt, Domain::Any, false),
        family("SOBW", kMx, Shape::Obw, Domain::Any, false),
    };
    return families;
}

// The PHY counts for low energy bursts only; for basic rate and EDR it is ignored.
bool domainMatches(Domain domain, const Signal &s) {
    bool le = s.burst == Burst::LowEnergy;
    switch (domain) {
    case Domain::Any:
        return true;
    case Domain::BasicRate:
        return s.burst == Burst::BasicRate;
    case Domain::Edr:
        return s.burst == Burst::Edr;
    case Domain::Le1M:
        return le && s.phy == Phy::Le1M;
    case Domain::Le2M:
        return le && s.phy == Phy::Le2M;
    case Domain::LeLongRange:
        return le && s.phy == Phy::LeLongRange;
    }
    return false;
}

// The number and order of fields define the reply. It depends on the signal for traces, channel
// powers and segments, so a changed signal can change a reply's length.
std::vector<Field> fieldsOf(Shape shape, const Signal &s) {
    const double p = s.expectedPower;
    const double deviation =
        s.burst == Burst::LowEnergy ? 250e3 * (s.phy == Phy::Le2M ? 2 : 1) : 160e3;
    const int duration = s.durationMicroseconds();
    switch (shape) {
    case Shape::ModulationBasic:
        return modulationBasic(p);
    case Shape::ModulationEdr:
        return modulationEdr(p);
    case Shape::ModulationLe:
        return modulationLe(p, s.phy == Phy::Le2M ? 2 : 1);
    case Shape::ModulationCte:
        return {{p, 0.5},   {10e3, 30e3}, {5e3, 15e3}, {4e3, 10e3},
                {3e3, 8e3}, {p, 0.5},     {8e3, 25e3}, {p - 0.2, 0.5}};
    case Shape::NormalClassic:
        return {{p, 0.5}, {5e3, 20e3}, {3e3, 10e3}, {2e3, 5e3}, {4e3, 15e3}, {2e3, 10e3}};
    case Shape::NormalLe:
        return {{p, 0.5},    {10e3, 30e3}, {5e3, 15e3},   {3e3, 8e3},
                {8e3, 25e3}, {4e3, 10e3},  {p + 0.5, 0.5}};
    case Shape::PhaseEncoding:
        // The first field rounds to 0 or 1, and both lie exactly on the edge of its spread, so
        // both pass. The fields with spread 0 are constant.
        return {{0.5, 0.5, true},
                {static_cast<double>(s.payloadSymbols()), 0, true},
                {0.01, 0.01},
                {10, 0, true}};
    case Shape::PvtBasic:
        return {{p, 0.5}, {p + 0.8, 0.5}, {-60, 5}, {0, 0.5}, {static_cast<double>(duration), 0.5}};
    case Shape::PvtEdr:
        return {{p, 0.5}, {p - 0.3, 0.5}, {-0.3, 1}, {5, 0.2}, {0, 0.5}, {p + 1.5, 0.5}};
    case Shape::PvtLe:
        return {{p, 0.5}, {p + 0.6, 0.5}, {-60, 5}, {0, 0.5}, {static_cast<double>(duration), 0.5}};
    case Shape::PvtNormal:
        return {{p, 0.5}, {p + 0.6, 0.5}, {-60, 5}};
    case Shape::AcpClassic:
        // The third head field is always 0 because its mean and spread are 0; it is field 2, the
        // one compared with the SACP limit. In the low energy shape the same field has index 1.
        return withAcpHead({{0.5, 0.5}, {p, 0.5}, {0, 0, true}}, channelPowers(s.acpChannels, p));
    case Shape::AcpGated:
        return withAcpHead({{0.5, 0.5}, {p, 0.5}, {0, 0, true}},
                           channelPowers(s.gatedAcpChannels, p));
    case Shape::AcpLowEnergy:
        return withAcpHead({{p, 0.5}, {0, 0, true}}, channelPowers(s.acpChannels, p));
    case Shape::AcpPair:
        // Sends no channel powers, so both fields are fixed ones and are drawn as current values.
        return {{p, 0.5}, {0, 0, true}};
    case Shape::Obw:
        return {{900e3, 50e3}, {-450e3, 30e3}, {450e3, 30e3}};
    case Shape::FrequencyRange:
        return {{-480e3, 20e3}, {470e3, 20e3}};
    case Shape::TraceIq:
        // Two values per payload symbol for at most 1000 symbols, thus no more than 2000 values.
        return repeated(2 * std::min(s.payloadSymbols(), 1000), {0, 1});
    case Shape::TraceDevm:
        return repeated(s.payloadSymbols(), {6, 3});
    case Shape::TraceFrequencyDeviation:
        // One point per microsecond. For LE 2M the spread is 500e3, so a maximum trace lies
        // between 250e3 and 475e3.
        return repeated(duration, {0, deviation});
    case Shape::TraceFrequencyRange:
    case Shape::TraceObw:
        // A fixed number of points, whatever the signal's length.
        return repeated(201, {p - 30, 20});
    case Shape::TracePowerDeviation:
        return repeated(duration, {0, 1});
    case Shape::TracePhaseDifference:
        return repeated(s.payloadSymbols(), {0, 180});
    case Shape::TracePvt:
    case Shape::TraceSignalPower:
        return repeated(duration, {p, 0.3});
    case Shape::TraceAcp:
        return channelPowers(s.acpChannels, p);
    case Shape::TraceGatedAcp:
        return channelPowers(s.gatedAcpChannels, p);
    case Shape::SegmentModulation:
        return segmentModulation(s);
    case Shape::SegmentModulationExtended: {
        std::vector<Field> fields = segmentModulation(s);
        // Appended at the end so that the basic fields keep their positions: basic rate grows from
        // 13 to 16 fields.
        fields.insert(fields.end(), {{p + 0.6, 0.5}, {0, 20e3}, {0, 8e3}});
        return fields;
    }
    case Shape::SegmentPvt:
        return segmentPvt(s);
    }
    return {};
}

namespace {
// The number SCPI uses for "not a number", sent where the text reply says NAV.
constexpr double kNotAvailable = 9.91e37;

// Hands `use` each field of a reply with its result type and value; `valid` is false when
// no value is available, the value then 0.
template <typename Use>
void eachValue(const Family &family, const ResultKey &key, const Signal &signal, bool available,
               Use use) {
    // Expanded even when no value is available, so that the reply keeps its number of fields.
    std::vector<Field> fields = fieldsOf(family.shape, signal);
    // Results of the wrong burst type or PHY count as unavailable, even after a completed run.
    bool valid = available && domainMatches(family.domain, signal);
    std::size_t fixed = fixedFields(family.layout);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The fixed fields of the ACP layouts are current values whatever the result type.
        int type = i < fixed ? kCurrent : key.type;
        use(fields[i], type, valid ? valueOf(fields[i], type, uniform(key, i)) : 0.0, valid);
    }
}
} // namespace

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool isTrace(const Family &family) { return family.path.rfind("TRACe:", 0) == 0; }

namespace {
// The verdict of field `index`: under its configured limit where `checks` has one, else by
// the field's spread.
const char *verdictOfField(const Field &field, std::size_t index, int type, double value,
                           std::span<const LimitCheck> checks) {
    // The result type plays no part in a configured check here, as it was already applied when the
    // checks were made. Should two checks name one field, the later one wins.
    const LimitCheck *check = nullptr;
    for (const LimitCheck &c : checks)
        if (c.field == index) check = &c;
    return check != nullptr ? verdictUnder(*check, value) : verdictOf(field, type, value);
}
} // namespace

std::string resultReply(const Family &family, const ResultKey &key, const Signal &signal, Form form,
                        int reliability, bool available, std::span<const LimitCheck> checks) {
    // The reliability comes first even without results: a family of two fields then answers it
    // followed by ",NAV,NAV", or ",INV,INV" for verdicts.
    std::string out = formatInteger(reliability);
    // Counts every field, including the fixed ones of the ACP layouts, since the checks number
    // fields from the start of the list.
    std::size_t index = 0;
    eachValue(family, key, signal, available,
              [&](const Field &field, int type, double value, bool valid) {
                  out.push_back(',');
                  if (!valid)
                      out += form == Form::Verdicts ? "INV" : "NAV";
                  else
                      out += form == Form::Verdicts
                                 ? verdictOfField(field, index, type, value, checks)
                                 : formatReal(value);
                  ++index;
              });
    return out;
}

std::vector<double> resultNumbers(const Family &family, const ResultKey &key, const Signal &signal,
                                  int reliability, bool available) {
    // Element 0 is the reliability, so field i is found at i + 1, as in the text reply.
    std::vector<double> out{static_cast<double>(reliability)};
    eachValue(family, key, signal, available, [&](const Field &, int, double value, bool valid) {
        out.push_back(valid ? value : kNotAvailable);
    });
    return out;
}

} // namespace zarnemu::measurement
