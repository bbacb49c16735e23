// tx-test: the LE 1M transmitter test through the measurement driver, with the session lock
// on: configure the analyzer and the expected burst, run one single-shot multi-evaluation
// and read the modulation, power-versus-time and adjacent-channel-power results with their
// limit verdicts.
#include "commands.h"
#include "tool_error.h"
#include "tx_report.h"

#include <ondrim.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace ondri::tool {
namespace {

constexpr ViInt32 kInstance = 1;
// Sizes the result arrays in readResults and is also the capacity told to the driver, so both must
// keep using this one constant.
constexpr ViInt32 kMaxValues = 64;
constexpr ViInt32 kPayloadLength = 37;
constexpr ViReal64 kExpectedPowerDbm = 0.0;
constexpr ViReal64 kUserMarginDb = 5.0;
constexpr ViReal64 kCenterFrequencyHz = 2402e6;
constexpr ViInt32 kStatisticCount = 10;
constexpr auto kPollPeriod = std::chrono::milliseconds(50);
// 400 polls at 50 ms give the measurement 20000 ms of waiting, besides the time the status queries
// take.
constexpr int kMaxPolls = 400;

// Owns one driver session from construction to destruction. It cannot be copied, since two owners
// would close the same handle twice.
class DriverSession {
public:
    DriverSession(const std::string &resource, const std::string &options) {
        const ViStatus status =
            ondrim_InitWithOptions(resource.c_str(), VI_TRUE, VI_TRUE, options.c_str(), &vi_);
        if (status < VI_SUCCESS) fail("ondrim_InitWithOptions", status);
        // A positive status is a warning with a usable session, so it is printed and the
        // constructor completes.
        if (status > VI_SUCCESS) warn("ondrim_InitWithOptions", status);
    }
    ~DriverSession() {
        if (vi_ != VI_NULL) ondrim_close(vi_);
    }
    DriverSession(const DriverSession &) = delete;
    DriverSession &operator=(const DriverSession &) = delete;
    ViSession handle() const { return vi_; }

    // Only negative statuses throw; warnings from calls made after the opening pass without a
    // message.
    void check(const char *what, ViStatus status) const {
        if (status < VI_SUCCESS) fail(what, status);
    }

private:
    // "<what> <outcome> with status 0x...: " and the driver's description of the status.
    std::string describe(const char *what, const char *outcome, ViStatus status) const {
        ViStatus code = 0;
        ViChar description[4096] = "";
        // Asked before any other driver call, so that the description still belongs to the status
        // being reported. The code it returns is not used; the message shows the status passed in.
        ondrim_GetError(vi_, &code, static_cast<ViInt32>(sizeof description), description);
        char prefix[96];
        std::snprintf(prefix, sizeof prefix, "%s %s with status 0x%08X: ", what, outcome,
                      static_cast<unsigned>(status));
        return prefix + std::string(description);
    }
    [[noreturn]] void fail(const char *what, ViStatus status) const {
        throw ToolError(describe(what, "failed", status));
    }
    // A warning leaves the session open: the tool says so on standard error and goes on.
    void warn(const char *what, ViStatus status) const {
        std::fprintf(stderr, "ondri: warning: %s\n", describe(what, "warns", status).c_str());
    }
    ViSession vi_ = VI_NULL;
};

// #call passes the call's source text as the description, with constants shown by name, and the
// call itself is evaluated once.
#define ONDRI_CHECK(session, call) (session).check(#call, (call))

// Every option the tool sets itself; MultiThreadLocking guards the session between threads.
std::string optionString(const CommandLine &line) {
    // Simulation with a timeout of 2000 gives "MultiThreadLocking=1,Simulate=1,VisaTimeout=2000".
    // A timeout that was not given is left out, so the driver's own setting stands.
    std::string options = "MultiThreadLocking=1";
    if (line.simulate) options += ",Simulate=1";
    if (line.timeoutGiven) options += ",VisaTimeout=" + std::to_string(line.timeoutMs);
    if (!line.trace.empty()) {
        // Commas separate the options, so one inside the file name would start a new option;
        // quotes are refused along with it.
        if (line.trace.find_first_of(",\"'") != std::string::npos)
            throw ToolError("--trace with a driver session cannot name a file with a comma or "
                            "quote in its name",
                            kExitUsage);
        options += ",VisaTrace=" + line.trace;
    }
    return options;
}

// Has to run after the session is opened and before measure. The first failing call throws, so a
// partly configured analyzer is never measured.
void configure(const DriverSession &s) {
    const ViSession vi = s.handle();
    ONDRI_CHECK(s, ondrim_ConfigureInputSignalBurstType(vi, kInstance,
                                                        ONDRIM_VAL_INPUT_SIGNAL_BURST_TYPE_LE));
    ONDRI_CHECK(
        s, ondrim_ConfigureInputSignalPHYLE(vi, kInstance, ONDRIM_VAL_INPUT_SIGNAL_PHY_LE_LE1M));
    ONDRI_CHECK(s,
                ondrim_ConfigureInputSignalLowEnergySettings(
                    vi, kInstance, ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_PATTERN_OTH, kPayloadLength));
    ONDRI_CHECK(s, ondrim_ConfigureAnalyzer(vi, kInstance, kExpectedPowerDbm, kUserMarginDb,
                                            kCenterFrequencyHz));
    // Single-shot matters to measure, which waits for the measurement to become ready; each run
    // covers kStatisticCount bursts.
    ONDRI_CHECK(
        s, ondrim_SetAttributeViInt32(vi, "i1", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_REPETITION_MODE,
                                      ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_REPETITION_MODE_SING));
    ONDRI_CHECK(s, ondrim_SetAttributeViInt32(vi, "i1",
                                              ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STATISTIC_COUNT,
                                              kStatisticCount));
}

// Starts the measurement and returns once it is ready, so that readResults can fetch afterwards.
// It throws if a driver call fails or the polls run out.
void measure(const DriverSession &s, bool simulating) {
    const ViSession vi = s.handle();
    ONDRI_CHECK(s, ondrim_MEvalMeasInit(vi, kInstance));
    if (simulating) return; // a simulated measurement is ready at once
    for (int poll = 0; poll < kMaxPolls; ++poll) {
        ViInt32 mainState = -1, syncState = -1, resourceState = -1;
        ONDRI_CHECK(s, ondrim_QueryMEvalMeasurementStatus(vi, kInstance, &mainState, &syncState,
                                                          &resourceState));
        // Only the main state decides; the other two are read because the call delivers all three.
        // The test precedes the sleep, so a measurement that is already done costs no wait.
        if (mainState == ONDRIM_VAL_MAIN_STATE_RDY) return;
        std::this_thread::sleep_for(kPollPeriod);
    }
    throw ToolError("the measurement did not finish within " +
                    std::to_string(kMaxPolls * kPollPeriod.count()) + " ms");
}

// Returns a group with its heading filled in and no values yet. The status of the text lookup is
// ignored and the buffer starts empty, so a missing explanation does not end the test.
ResultGroup group(const DriverSession &s, const char *name, ViInt32 reliability) {
    ResultGroup g;
    g.name = name;
    g.reliability = reliability;
    ViChar text[256] = "";
    ondrim_ReliabilityIndicator(s.handle(), reliability, text);
    g.reliabilityText = text;
    return g;
}

// Appends the values under the names "1", "2" and so on. With three values and two verdicts the
// third gets -1, which later counts as not OK.
void addValues(ResultGroup &g, const ViReal64 *values, ViInt32 count, const ViInt32 *verdicts,
               ViInt32 verdictCount, const char *unit) {
    for (ViInt32 i = 0; i < count; ++i)
        g.values.push_back(
            {std::to_string(i + 1), values[i], unit, i < verdictCount ? verdicts[i] : -1});
}

// Appends three groups, each built from a fetch of the values and a query of their limit verdicts.
// The arrays, counts and reliability are reused from one group to the next, so each must be copied
// into the report before the next fetch overwrites it.
void readResults(const DriverSession &s, TxReport &report) {
    const ViSession vi = s.handle();
    const ViInt32 current = ONDRIM_VAL_RESULT_TYPE_CURR;
    ViReal64 values[kMaxValues];
    ViInt32 verdicts[kMaxValues];
    ViInt32 reliability = -1, count = 0, verdictCount = 0;

    ONDRI_CHECK(s, ondrim_FetchMEvalMeasLowEnergyResults(vi, kInstance, current, kMaxValues,
                                                         &reliability, values, &count));
    // Verdicts are matched to the fetched values by index, so both calls use the same result type
    // and capacity. The null argument leaves out a second reliability, as the one from the fetch
    // is used.
    ONDRI_CHECK(s, ondrim_QueryMEvalMeasLowEnergyLimitCheckResults(
                       vi, kInstance, current, kMaxValues, nullptr, verdicts, &verdictCount));
    report.groups.push_back(group(s, "Modulation (LE 1M, current)", reliability));
    addValues(report.groups.back(), values, count, verdicts, verdictCount, "");

    ONDRI_CHECK(s, ondrim_FetchMEvalMeasPVTLowEnergyResultsReal64(
                       vi, kInstance, current, kMaxValues, &reliability, values, &count));
    ONDRI_CHECK(s, ondrim_QueryMEvalMeasPVTLowEnergyLimitCheckResults(
                       vi, kInstance, current, kMaxValues, nullptr, verdicts, &verdictCount));
    report.groups.push_back(group(s, "Power vs time (LE 1M, current)", reliability));
    addValues(report.groups.back(), values, count, verdicts, verdictCount, "");

    ViReal64 nominalPower = 0;
    ViInt32 exceptions = 0, nominalVerdict = -1, exceptionsVerdict = -1;
    ONDRI_CHECK(s, ondrim_FetchMEvalMeasSpectrumACPLowEnergyResultsReal64(
                       vi, kInstance, kMaxValues, &reliability, &nominalPower, &exceptions, values,
                       &count));
    ONDRI_CHECK(s, ondrim_QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults(
                       vi, kInstance, kMaxValues, nullptr, &nominalVerdict, &exceptionsVerdict,
                       verdicts, &verdictCount));
    ResultGroup acp = group(s, "Adjacent channel power (LE 1M)", reliability);
    // The two single results come first under their own names, then the list starts again at "1":
    // ten list values make a group of twelve. The exception count is converted to double because
    // ResultValue holds only that type.
    acp.values.push_back({"Nominal power", nominalPower, "dBm", nominalVerdict});
    acp.values.push_back({"Exceptions", static_cast<double>(exceptions), "", exceptionsVerdict});
    addValues(acp, values, count, verdicts, verdictCount, "dBm");
    report.groups.push_back(std::move(acp));
}

} // namespace

int runTxTest(const CommandLine &line) {
    if (line.words.size() != 1) throw ToolError("'tx-test' takes one resource name", kExitUsage);
    TxReport report;
    report.resource = line.words.front();
    report.simulated = line.simulate;
    // optionString runs before the constructor, so a trace name it refuses is reported without
    // opening the instrument.
    DriverSession session(report.resource, optionString(line));
    ViChar model[256] = "";
    // The status is not checked: the model only labels the report, and the buffer starts as an
    // empty string.
    ondrim_GetAttributeViString(session.handle(), "", ONDRIM_ATTR_INSTRUMENT_MODEL,
                                static_cast<ViInt32>(sizeof model), model);
    report.instrument = model;
    configure(session);
    measure(session, line.simulate);
    readResults(session, report);
    // Written only after every result has been read, so a failure on the way leaves no partial
    // report on standard output.
    writeReport(stdout, report, line.format);
    // One value not OK is enough for exit status 3. A simulated run that gets this far exits with
    // 0, because its values are not counted.
    return valuesNotOk(report) == 0 ? kExitOk : kExitVerdict;
}

} // namespace ondri::tool
