// The limit functions: every row's command with its numbers in "%f" or "%.12G" form and its
// switches by the list rule (any non-zero value is ON) or the array rule (only 1 is ON); the
// refusals that send nothing; the mnemonic tables bounded without range checking; and the
// bytes in a process locale with a decimal comma.
#include <clocale>

#include "testsupport/german_locale.h"
#include "testsupport/ondrim_limit_calls.h"
#include "tx_fixture.h"

using namespace ondrimtx;
using ondrimcalls::kLimitCalls;
using ondrimcalls::LimitCall;
using testing::HasSubstr;

namespace {

class OndrimLimits : public TxTest, public testing::WithParamInterface<LimitCall> {};

// However many numbers and switches a limit function takes, it sends them as one command with a
// single status check. The rows come from the shared table in ondrim_limit_calls.h, which holds
// both the call and the expected bytes.
TEST_P(OndrimLimits, SendOneCommandAndCheckTheStatus) {
    const LimitCall &c = GetParam();
    script.write(c.command);
    expectStatusCheck(script);
    EXPECT_EQ(c.call(io()), VI_SUCCESS) << error();
    EXPECT_TRUE(consumed());
}

INSTANTIATE_TEST_SUITE_P(Rows, OndrimLimits, testing::ValuesIn(kLimitCalls),
                         [](const auto &test) { return std::string(test.param.name); });

struct LimitRefusal {
    const char *name;
    Call call;
    ViStatus status;
    const char *elaboration;
};

class OndrimLimitRefusals : public TxTest, public testing::WithParamInterface<LimitRefusal> {};

// The arguments are checked before the single command is sent, so a refusal leaves no partial
// traffic. That is why a row here needs no list of earlier writes.
TEST_P(OndrimLimitRefusals, SendNothing) {
    const LimitRefusal &c = GetParam();
    EXPECT_EQ(c.call(io()), c.status);
    EXPECT_THAT(error(), HasSubstr(c.elaboration));
    EXPECT_TRUE(script.writes().empty());
}

// A bad array element is reported under the number of the whole array: the 600000 at index 2 names
// parameter no. 4. Rows that expect a range message instead pin the checked type and the allowed
// bounds.
const LimitRefusal kLimitRefusals[] = {
    {"ThirdDeviationLimit",
     [](ViSession io) {
         ViReal64 limits[4] = {1, 2, 600000, 4};
         ViBoolean on[8] = {};
         return ondrim_ConfigureMEvalLimitsBasicFrequencyDeviation(io, 1, 1, limits, on);
     },
     KV_ERROR_INVALID_PARAMETER, "parameter no. 4 - 'Frequency Deviation Limits'"},
    {"GuardPeriodUpper",
     [](ViSession io) {
         // The three zeros before it are accepted, so the 10 in sixth place is the value refused.
         ViBoolean on[4] = {};
         return ondrim_ConfigureMEvalLimitsEDRPowerVsTime(io, 1, 0, 0, 0, 10, on, on);
     },
     KV_ERROR_INVALID_PARAMETER, "parameter no. 6 - 'Guard Period Upper'"},
    {"SpectrumFrequencyAccuracyIsChecked",
     [](ViSession io) {
         // One above the upper bound of 250000, which is itself still allowed.
         ViBoolean on[3] = {};
         return ondrim_ConfigureMEvalLimitsSpectrumFrequencyAccuracy(io, 1, 250001, on);
     },
     KV_ERROR_INVALID_PARAMETER,
     "InvalidViReal64Range: value 250001 is out of allowed range 0..250000"},
    {"LimitTypeZero",
     [](ViSession io) {
         // Limit types count from 1, so 0 is refused even though the remaining arguments are plain
         // zeros.
         ViReal64 limits[2] = {};
         ViBoolean on[4] = {};
         return ondrim_ConfigureMEvalLimitsLowEnergyFrequencyDeviation(io, 1, 0, limits, on);
     },
     KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Limit Type'"},
    {"UnsignedCount",
     [](ViSession io) {
         return ondrim_ConfigureMEvalLimitsSpectrumACP(io, 1, -20, -20, 17u, 1, 1);
     },
     KV_ERROR_INVALID_PARAMETER, "InvalidViUInt32Range: value 17 is out of allowed range 0..16"},
    {"CountCheckedAsSigned",
     [](ViSession io) {
         // This function checks its unsigned count as a signed number: 0xFFFFFFFF becomes -1 and
         // falls below 0. The count in the UnsignedCount row is checked as unsigned and fails at
         // the upper end, with 17 against 16.
         return ondrim_ConfigureMEvalLimitsLowEnergySpectrumACP(io, 1, -20, -20, 0xFFFFFFFFu, 1, 1);
     },
     KV_ERROR_INVALID_PARAMETER, "InvalidViInt32Range: value -1 is out of allowed range 0..16"},
    {"NullSwitches",
     [](ViSession io) {
         return ondrim_ConfigureMEvalLimitsBasicFrequencyDrift(io, 1, 0, 0, nullptr);
     },
     KV_ERROR_INVALID_PARAMETER, "parameter no. 5 - 'Limit Status'"},
    {"NullLimits",
     [](ViSession io) {
         ViBoolean on[12] = {};
         return ondrim_ConfigureMEvalLimitsPacketTypeBasicFrequencyDrift(io, 1, nullptr, 0, on);
     },
     KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Frequency Drift Limits'"},
    {"Instance",
     [](ViSession io) { return ondrim_ConfigureMEvalLimitsBasic99Percent(io, 0, 100000, 1); },
     KV_ERROR_INVALID_PARAMETER, "parameter no. 2 - 'Instance'"},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimLimitRefusals, testing::ValuesIn(kLimitRefusals),
                         [](const auto &test) { return std::string(test.param.name); });

using OndrimLimitsUnchecked = TxTest;

// Range checking is off here, but arguments that select a mnemonic are still bounded by their
// table, as there is no text to send outside it. The value 99.5 is sent in "%f" form, with six
// decimals.
TEST_F(OndrimLimitsUnchecked, ValuesTravelButMnemonicsStayInTheirTables) {
    ASSERT_EQ(ondrim_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_TRUE), VI_SUCCESS);
    script.resetLog();
    script.write("CONF:BLU:MEAS1:MEV:LIM:BRAT:DELT 99.500000,OFF");
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_ConfigureMEvalLimitsBasic99Percent(io(), 1, 99.5, 0), VI_SUCCESS);
    ViReal64 limits[4] = {};
    ViBoolean on[8] = {};
    // The loop queues no traffic: 0 and -1 lie below the first type and 4 above the last, and each
    // is refused under the name of its parameter.
    for (ViInt32 limitType : {0, 4, -1}) {
        EXPECT_EQ(
            ondrim_ConfigureMEvalLimitsBasicFrequencyDeviation(io(), 1, limitType, limits, on),
            KV_ERROR_INVALID_PARAMETER)
            << limitType;
        EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Limit Type'"));
    }
    // The table has entries 0 and 1, so index 2 is the first one outside it.
    EXPECT_EQ(ondrim_ConfigureMEvalLimitsEDRDifferentialEVM(io(), 1, 2, 0, 0, 0, on),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("Index 2 is outside the table of 2 entries"));
    EXPECT_TRUE(consumed());
}

// A number formatted by the process locale would read 1,250000 here, and its comma would look like
// a separator between two list values.
TEST_F(OndrimLimitsUnchecked, NumbersKeepTheDecimalPointInACommaLocale) {
    testsupport::GermanProcessLocale german;
    if (!german.active()) GTEST_SKIP() << "no de_DE locale here";
    // Without a real decimal comma the test would pass and prove nothing, so the locale is
    // confirmed before any command is compared.
    ASSERT_EQ(std::string(localeconv()->decimal_point), ",");
    script.write("CONF:BLU:MEAS2:MEV:LIM:BRAT:MRAT 1.250000,ON");
    expectStatusCheck(script);
    // This command uses the "%.12G" form: twelve significant digits hold all of -1234567.5 without
    // an exponent, and 0.25 gets no trailing zeros. The modulation ratio above it uses "%f".
    script.write("CONF:BLU:MEAS2:MEV:LIM:FRAN -1234567.5,0.25,ON,OFF");
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_ConfigureMEvalLimitsBasicModulationRatio(io(), 2, 1.25, 1), VI_SUCCESS);
    EXPECT_EQ(ondrim_ConfigureMEvalLimitsSpectrumFrequencyRange(io(), 2, -1234567.5, 0.25, 1, 0),
              VI_SUCCESS);
    EXPECT_TRUE(consumed());
}

} // namespace
