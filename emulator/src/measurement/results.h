// The multi-evaluation results: which result families the instrument has (each a header
// below ":MEValuation:" with its result types, reply layout and the burst it needs), the
// fields each family gives for a signal, and the reply lines of READ, FETC and CALC.
//
// Values are a pure function of the seed, the instance, the run, the family, the result
// type and the field, so the same seed and the same sequence of runs give the same replies.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "measurement/signal.h"

namespace zarnemu::measurement {

// Result types in header order: CURRent, AVERage, MAXimum, MINimum, SDEViation,
// XMAXimum, XMINimum.
enum ResultType {
    kCurrent,
    kAverage,
    kMaximum,
    kMinimum,
    kDeviation,
    kExtremeMax,
    kExtremeMin,
    kResultTypeCount
};
const char *resultTypeNode(int type);
constexpr unsigned typeBit(int type) { return 1u << type; }

// After the reliability indicator: Values = the values; Acp = out of tolerance, nominal
// power, number of exceptions, channel powers; AcpLe = nominal power, number of
// exceptions, channel powers; Pair = nominal power, number of exceptions.
enum class Layout { Values, Acp, AcpLe, Pair };
enum class Domain { Any, BasicRate, Edr, Le1M, Le2M, LeLongRange };
enum class Shape {
    ModulationBasic,
    ModulationEdr,
    ModulationLe,
    ModulationCte,
    NormalClassic,
    NormalLe,
    PhaseEncoding,
    PvtBasic,
    PvtEdr,
    PvtLe,
    PvtNormal,
    AcpClassic,
    AcpGated,
    AcpLowEnergy,
    AcpPair,
    Obw,
    FrequencyRange,
    TraceIq,
    TraceDevm,
    TraceFrequencyDeviation,
    TraceFrequencyRange,
    TracePowerDeviation,
    TracePhaseDifference,
    TracePvt,
    TraceAcp,
    TraceGatedAcp,
    TraceObw,
    TraceSignalPower,
    // List-mode segments: by the segment's burst type.
    SegmentModulation,
    SegmentModulationExtended,
    SegmentPvt,
};

struct Family {
    std::string path;   // below ":MEValuation:", SCPI notation
    unsigned types = 0; // result-type nodes the header takes (typeBit); 0: none
    bool bare = false;  // also without a result-type node
    Layout layout = Layout::Values;
    Shape shape = Shape::ModulationBasic;
    Domain domain = Domain::Any;
    bool limits = false; // has a CALC form with limit verdicts
};

const std::vector<Family> &resultFamilies();
// The trace families (below ":MEValuation:TRACe:"), which answer in the REAL data format
// as binary blocks.
bool isTrace(const Family &family);
// The list-mode families below ":MEValuation:LIST:SEGMent<n>:".
const std::vector<Family> &segmentFamilies();

struct Field {
    double mean = 0;
    double spread = 0;  // values spread about the mean; a CURR value beyond it fails its limit
    bool whole = false; // an integer count
};

std::vector<Field> fieldsOf(Shape shape, const Signal &signal);
bool domainMatches(Domain domain, const Signal &signal);

struct ResultKey {
    uint64_t seed = 0;
    int instance = 1;
    uint64_t run = 0;
    uint64_t family = 0; // distinct for every family, list families included
    int type = kCurrent;
    int segment = 0;
};

enum class Form { Values, Verdicts };

// Reliability indicators the application sends.
constexpr int kReliable = 0;
constexpr int kNoResults = 1; // nothing measured since the last start, abort or reset

// A field compared with a configured limit (limit_checks.h builds them from the settings).
struct LimitCheck {
    std::size_t field = 0;
    bool enabled = true; // a limit switched off never fails
    double lower = -std::numeric_limits<double>::infinity();
    double upper = std::numeric_limits<double>::infinity();
    bool magnitude = false; // the value's magnitude is compared with `upper`
};

// The reply line (without line feed). `reliability` other than kReliable, or a signal
// outside the family's domain, give "NAV" for every value ("INV" for every verdict) with
// the field count unchanged. A verdict of a field with a check in `checks` follows the
// configured limit; the other fields' verdicts follow their spread.
std::string resultReply(const Family &family, const ResultKey &key, const Signal &signal, Form form,
                        int reliability, bool available, std::span<const LimitCheck> checks = {});
// The same reply's numbers as they go into a REAL block: the reliability indicator, then
// the values, with 9.91E37 for a value not available.
std::vector<double> resultNumbers(const Family &family, const ResultKey &key, const Signal &signal,
                                  int reliability, bool available);

} // namespace zarnemu::measurement
