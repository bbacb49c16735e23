// The limits of the multi-evaluation measurement: each export checks its parameters and
// sends one limit command with its numbers and switches; the exports are the rows of
// limits.def. The definitions have C linkage, as their declarations in ondrim.h, so a row
// whose parameters differ from the header does not compile.
#include "ondri_common/frame.h"
#include "ondri_common/value_list.h"
#include "ondrim.h"

using namespace ondri::values;

namespace {

// The limit types of the frequency-deviation limits, from 1 on.
constexpr ViConstString kDeviationTypes[] = {"DAV", "DMAX", "DMIN", nullptr};
// The EDR modulations, from 0 on.
constexpr ViConstString kEdrModulations[] = {"DQPS", "DPSK", nullptr};

constexpr Value deviationType(ViInt32 limitType) {
    return word(limitType, kDeviationTypes, check(3, "Limit Type", 1, 3), 1);
}

} // namespace

// The value lists that the functions of one kind share, by their parameter names.
#define OFFSET_VALUES(maximum)                                                                     \
    fixed(limit, check(3, "Limit", 0, maximum)), onOff(currentLimitStatus),                        \
        onOff(averageLimitStatus), onOff(maximumLimitStatus)
#define DRIFT_VALUES(form, maximum)                                                                \
    form(frequencyDriftLimit, check(3, "Frequency Drift Limit", 0, maximum)),                      \
        form(maxDriftRateLimit, check(4, "Max Drift Rate Limit", 0, maximum)),                     \
        form(initialFrequencyDrift, check(5, "Initial Frequency Drift", 0, maximum)),              \
        switchArray(limitStatus, 9, named(6, "Limit Status"))
#define DEVIATION_VALUES                                                                           \
    fixedEach(frequencyDeviationLimits, 2, check(4, "Frequency Deviation Limits", 0, 500000)),     \
        switches(limitStatus, 4, named(5, "Limit Status"))
#define LE_PVT_VALUES                                                                              \
    fixed(averagePowerLower, check(3, "Average Power Lower", -99.99, 99.99)),                      \
        fixed(averagePowerUpper, check(4, "Average Power Upper", -99.99, 99.99)),                  \
        fixed(peakAveragePower, check(5, "Peak Average Power", -99.99, 99.99)),                    \
        switches(averagePowerLimitStatus, 4, named(6, "Average Power Limit Status")),              \
        switches(peakAveragePowerLimitStatus, 4, named(7, "Peak Average Power Limit Status"))
#define ACP_VALUES(countForm)                                                                      \
    fixed(ptxLimit, check(3, "PTx Limit", -80, -10)),                                              \
        fixed(exceptionsPTxLimit, check(4, "Exceptions PTx Limit", -80, -10)),                     \
        countForm(numberofExceptionsLimit, check(5, "Number Of Exceptions Limit", 0, 16)),         \
        onOff(ptxEnable), onOff(numberofExceptionsEnable)
#define CTE_DEVIATION_VALUES                                                                       \
    fixed(refdevLimit, check(3, "RefDev Limit", 0.01, 1)),                                         \
        fixed(txdevLimit, check(4, "TxDev Limit", 0.01, 1)), onOff(refdevEnable),                  \
        onOff(txdevEnable)

#define ONDRIM_LIMIT_PARAMETERS(...) __VA_ARGS__
#define ONDRIM_LIMITS(name, parameters, header, ...)                                               \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance,                         \
                             ONDRIM_LIMIT_PARAMETERS parameters) {                                 \
        ondri::ExportFrame frame(instrumentHandle);                                                \
        frame.instanceNumber(instance);                                                            \
        return send(frame, header, {instance}, {__VA_ARGS__}).checkStatus().result();              \
    }
// The header word is the first value: the mnemonic of the parameter after the instance.
#define ONDRIM_LIMITS_WORD(name, parameters, header, headerWord, ...)                              \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance,                         \
                             ONDRIM_LIMIT_PARAMETERS parameters) {                                 \
        ondri::ExportFrame frame(instrumentHandle);                                                \
        frame.instanceNumber(instance);                                                            \
        return send(frame, header, {instance}, headerWord, {__VA_ARGS__}).checkStatus().result();  \
    }

#include "limits.def"
