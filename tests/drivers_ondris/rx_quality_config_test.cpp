// RX-quality configuration and limits: the attribute each burst-and-measurement type selects,
// the composed IQ and inter-burst commands, and the refusals before anything is sent.
#include <functional>
#include <string>

#include "traffic_fixture.h"

using namespace ondristest;
using testing::HasSubstr;

namespace {

using Call = std::function<ViStatus(ViSession)>;

// Each row pairs one driver call with the exact command it must send. The rows in kConfigurations
// pass instance 4, which is why their commands address SIGN4. The type number has no common
// meaning across functions: type 10 selects PACK:NMOD:LEN:LE2M in
// ondris_ConfigureRXQNumberOfDataPackets but SEAR:LIM:MPER:NMOD:LEN:LRAN in
// ondris_ConfigureSignalingLimits, so a new row must take its number from the function it calls.
struct ConfigCase {
    const char *name;
    // Takes only the session, so functions with different argument lists fit one table; the lambda
    // fixes the other arguments. In ondris_ConfigureSignalingLimits the fourth argument picks what
    // is sent: 0 sends OFF and drops the value (LimitOff passes 99.0), 1 sends ON, and 2 sends the
    // value itself, as with 12.5.
    Call call;
    // The number format is part of the expectation. Commands written through an attribute carry
    // the short form, so 10.0 becomes 10 and 0.01 stays 0.01, while the limits in composed
    // commands carry six decimals, so 1.5 becomes 1.500000.
    const char *command;
    bool composed; // written by the function itself, then its status check
};

// clang-format off
const ConfigCase kConfigurations[] = {
    {"Condition", [](ViSession io) { return ondris_ConfigureRXQCondition(io, 4, 1); }, "CONF:BLU:SIGN4:RXQ:SCON SLF", false},
    {"Timeout", [](ViSession io) { return ondris_ConfigureRXQTimeout(io, 4, 2.5); }, "CONF:BLU:SIGN4:RXQ:TOUT 2.5", false},
    {"SearchTimeout", [](ViSession io) { return ondris_ConfigureRXQSearchTimeout(io, 4, 10.0); }, "CONF:BLU:SIGN4:RXQ:SEAR:TOUT 10", false},
    {"DumpIQPairs", [](ViSession io) { return ondris_ConfigureRXQDumpIQPairs(io, 4, VI_TRUE); }, "CONF:BLU:SIGN4:RXQ:IQSD ON", false},
    {"LEPERLimit", [](ViSession io) { return ondris_ConfigureRFLEPERLimit(io, 4, 30.8); }, "CONF:BLU:SIGN4:RXQ:LIM:MPER:LEN 30.8", false},
    {"LExPERLimitLongRange", [](ViSession io) { return ondris_ConfigureRFLExPERLimit(io, 4, 3, 1.0); }, "CONF:BLU:SIGN4:RXQ:LIM:MPER:LEN:LRAN 1", false},
    {"LExPERLimitNormalMode2M", [](ViSession io) { return ondris_ConfigureRFLExPERLimit(io, 4, 6, 12.0); }, "CONF:BLU:SIGN4:RXQ:LIM:MPER:NMOD:LEN:LE2M 12", false},
    {"LExPERLimitNormalModeLongRange", [](ViSession io) { return ondris_ConfigureRFLExPERLimit(io, 4, 7, 0.0); }, "CONF:BLU:SIGN4:RXQ:LIM:MPER:NMOD:LEN:LRAN 0", false},
    {"PacketsBr", [](ViSession io) { return ondris_ConfigureRXQNumberOfDataPackets(io, 4, 0, 400000); }, "CONF:BLU:SIGN4:RXQ:PACK 400000", false},
    {"PacketsLeAcceptsZero", [](ViSession io) { return ondris_ConfigureRXQNumberOfDataPackets(io, 4, 1, 0); }, "CONF:BLU:SIGN4:RXQ:PACK:LEN 0", false},
    {"PacketsNormalMode2M", [](ViSession io) { return ondris_ConfigureRXQNumberOfDataPackets(io, 4, 10, 5); }, "CONF:BLU:SIGN4:RXQ:PACK:NMOD:LEN:LE2M 5", false},
    {"PacketsNormalModeLongRange", [](ViSession io) { return ondris_ConfigureRXQNumberOfDataPackets(io, 4, 11, 6); }, "CONF:BLU:SIGN4:RXQ:PACK:NMOD:LEN:LRAN 6", false},
    {"PacketsTestMode2MSearch", [](ViSession io) { return ondris_ConfigureRXQNumberOfDataPackets(io, 4, 19, 200); }, "CONF:BLU:SIGN4:RXQ:SEAR:PACK:TMOD:LEN:LE2M 200", false},
    {"IntegrityLongRange", [](ViSession io) { return ondris_ConfigureRXQLEIntegrity(io, 4, 4, VI_TRUE); }, "CONF:BLU:SIGN4:RXQ:RINT:LEN:LRAN ON", false},
    {"IntegrityTestModeSearch", [](ViSession io) { return ondris_ConfigureRXQLEIntegrity(io, 4, 17, VI_FALSE); }, "CONF:BLU:SIGN4:RXQ:SEAR:RINT:TMOD:LEN:LE1M OFF", false},
    {"LevelStepBr", [](ViSession io) { return ondris_ConfigureRXQLevelStep(io, 4, 2, 0.01); }, "CONF:BLU:SIGN4:RXQ:SEAR:STEP:BRED 0.01", false},
    {"LevelStepNormalMode", [](ViSession io) { return ondris_ConfigureRXQLevelStep(io, 4, 9, 0.25); }, "CONF:BLU:SIGN4:RXQ:SEAR:STEP:NMOD:LEN 0.25", false},
    {"IgnoreTestEnd2M", [](ViSession io) { return ondris_ConfigureRXQIgnoreTestEnd(io, 4, 5, VI_FALSE); }, "CONF:BLU:SIGN4:RXQ:ITEN:LEN:LE2M OFF", false},
    {"IqcPackets", [](ViSession io) { return ondris_ConfigureRXQIQCoherencyPacketsNumber(io, 4, 1, 500000); }, "CONF:BLU:SIGN4:RXQ:IQC:PACK:LEN:LE1M 500000", false},
    {"IqcMeasureOnException", [](ViSession io) { return ondris_ConfigureRXQIQCoherencyMeasureOnException(io, 4, 5, VI_TRUE); }, "CONF:BLU:SIGN4:RXQ:IQC:MOEX:LEN:LE2M ON", false},
    {"IqcSamplesLastAntenna", [](ViSession io) { return ondris_ConfigureRXQIQCoherencySamplesNumber(io, 4, 5, 3, 30000); }, "CONF:BLU:SIGN4:RXQ:IQC:NOM:LEN:LE2M:A3NR 30000", false},
    {"IqdrPackets", [](ViSession io) { return ondris_ConfigureRXQIQDynamicRangePacketsNumber(io, 4, 5, 1); }, "CONF:BLU:SIGN4:RXQ:IQDR:PACK:LEN:LE2M 1", false},
    {"IqdrMeasureOnException", [](ViSession io) { return ondris_ConfigureRXQIQDynamicRangeMeasureOnException(io, 4, 1, VI_FALSE); }, "CONF:BLU:SIGN4:RXQ:IQDR:MOEX:LEN:LE1M OFF", false},
    {"IqdrSamplesReference", [](ViSession io) { return ondris_ConfigureRXQIQDynamicRangeSamplesNumber(io, 4, 1, 0, 10); }, "CONF:BLU:SIGN4:RXQ:IQDR:NOM:LEN:LE1M:A0R 10", false},
    {"LimitValueOfNormalModeSearch", [](ViSession io) { return ondris_ConfigureSignalingLimits(io, 4, 8, 2, 12.5); }, "CONF:BLU:SIGN4:RXQ:SEAR:LIM:MPER:NMOD:LEN:LE1M 12.5", false},
    {"LimitOff", [](ViSession io) { return ondris_ConfigureSignalingLimits(io, 4, 0, 0, 99.0); }, "CONF:BLU:SIGN4:RXQ:LIM:MBER:BRAT OFF", false},
    {"LimitOnLastType", [](ViSession io) { return ondris_ConfigureSignalingLimits(io, 4, 22, 1, 0.0); }, "CONF:BLU:SIGN4:RXQ:LIM:MPER:TMOD:LEN:LE2M ON", false},
    {"LimitNormalModeLongRange", [](ViSession io) { return ondris_ConfigureSignalingLimits(io, 4, 10, 2, 5.0); }, "CONF:BLU:SIGN4:RXQ:SEAR:LIM:MPER:NMOD:LEN:LRAN 5", false},
    {"InterBurstLength2M", [](ViSession io) { return ondris_ConfigureRXQInterBurstLength(io, 4, 5, VI_TRUE, 10); }, "CONF:BLU:SIGN4:RXQ:IBL:LEN:LE2M ON,10", true},
    {"InterBurstLength1MOff", [](ViSession io) { return ondris_ConfigureRXQInterBurstLength(io, 4, 1, VI_FALSE, 255); }, "CONF:BLU:SIGN4:RXQ:IBL:LEN:LE1M OFF,255", true},
    {"IqcReferenceLimit", [](ViSession io) { return ondris_ConfigureRXQIQCoherencySamplesLimit(io, 4, 1, 1.5, VI_TRUE); }, "CONF:BLU:SIGN4:RXQ:IQC:LIM:LEN:LE1M:A0R 1.500000,ON", true},
    {"IqcNonReferenceLimit", [](ViSession io) { return ondris_ConfigureRXQIQCoherencyNonReferenceSamplesLimit(io, 4, 5, 2, 3.14, VI_FALSE); }, "CONF:BLU:SIGN4:RXQ:IQC:LIM:LEN:LE2M:A3NR 3.140000,OFF", true},
    {"IqdrLimitStates", [](ViSession io) { return ondris_ConfigureRXQIQDynamicRangeLimitCheckState(io, 4, 1, VI_TRUE, VI_FALSE, VI_TRUE, VI_FALSE); }, "CONF:BLU:SIGN4:RXQ:IQDR:LIM:LEN:LE1M ON,OFF,ON,OFF", true},
    {"IqdrMeanAmplitudeStates", [](ViSession io) { return ondris_ConfigureRXQIQDynamicRangeAntennaMeanAmplitudeLimitCheckState(io, 4, 5, VI_FALSE, VI_TRUE, VI_TRUE); }, "CONF:BLU:SIGN4:RXQ:IQDR:ANTM:LIM:LEN:LE2M OFF,ON,ON", true},
};
// clang-format on

class OndrisRxqConfiguration : public TrafficTest,
                               public testing::WithParamInterface<ConfigCase> {};

// Runs once for each row of kConfigurations. The traffic has to be scripted before the call,
// because the driver talks to the script while the call is running.
TEST_P(OndrisRxqConfiguration, SendsTheCommandOfItsType) {
    const ConfigCase &c = GetParam();
    // The two kinds of row differ in who checks the instrument's status. For a composed command
    // the check belongs to the driver function and is scripted here around the write; for an
    // attribute command the fixture's helper sets up the expectation. A row with the wrong flag
    // therefore expects the wrong traffic even if its command text is right.
    if (c.composed)
        statusCheck(script.write(c.command));
    else
        expectAttributeWrite(c.command);
    // The driver's error text is streamed into the failure message, so a failing row shows why the
    // call was refused and not just a status number.
    EXPECT_EQ(c.call(io()), VI_SUCCESS) << error();
    // Success alone does not prove that the command went out; this also demands that the scripted
    // traffic was used, so a call that returns early without sending fails here.
    EXPECT_TRUE(consumed());
}

// The row's name becomes the last part of the test name, as in
// Rows/OndrisRxqConfiguration.SendsTheCommandOfItsType/Timeout. GoogleTest needs these names to be
// unique within the table and made of letters, digits and underscores, so a new row must keep to
// that.
INSTANTIATE_TEST_SUITE_P(Rows, OndrisRxqConfiguration, testing::ValuesIn(kConfigurations),
                         [](const auto &test) { return std::string(test.param.name); });

// Each row holds one call with a single argument out of range, the status it must return and the
// text that must name that argument. The other arguments should stay acceptable, or the driver may
// refuse a different parameter first and the row would no longer test what its name says.
struct RefusalCase {
    const char *name;
    Call call;
    // The status depends on how the value reaches the instrument. A selector outside its table
    // gives KV_ERROR_INVALID_PARAMETER. A number out of range gives KV_ERROR_INVALID_VALUE where
    // an attribute carries it (limit value 100.5, level step 5.5), but KV_ERROR_INVALID_PARAMETER
    // where the function composes the command itself (coherency limit 3.2, inter-burst length
    // 256).
    ViStatus status;
    const char *parameter; // the elaboration's parameter text
};

// Shared by the rows whose bad argument is the burst-and-measurement type. Parameters are counted
// from the session as number 1, so the instance is 2 and the type is 3. Rows that fail on another
// argument spell out their own text, since both number and name change.
constexpr char kType3[] = "parameter no. 3 - 'Burst And Measurement Type'";

// clang-format off
const RefusalCase kRefusals[] = {
    {"LimitTypeTwo", [](ViSession io) { return ondris_ConfigureSignalingLimits(io, 1, 2, 2, 1.0); }, KV_ERROR_INVALID_PARAMETER, kType3},
    {"LimitTypeAfterTheLast", [](ViSession io) { return ondris_ConfigureSignalingLimits(io, 1, 23, 0, 1.0); }, KV_ERROR_INVALID_PARAMETER, kType3},
    {"LimitValueAbove100", [](ViSession io) { return ondris_ConfigureSignalingLimits(io, 1, 0, 2, 100.5); }, KV_ERROR_INVALID_VALUE, "parameter no. 5 - 'Limit Value'"},
    {"PacketsType20", [](ViSession io) { return ondris_ConfigureRXQNumberOfDataPackets(io, 1, 20, 1); }, KV_ERROR_INVALID_PARAMETER, kType3},
    {"PacketsBrZero", [](ViSession io) { return ondris_ConfigureRXQNumberOfDataPackets(io, 1, 0, 0); }, KV_ERROR_INVALID_VALUE, "parameter no. 4 - 'Data Packets'"},
    {"LExPERBurstType1", [](ViSession io) { return ondris_ConfigureRFLExPERLimit(io, 1, 1, 1.0); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Burst Type'"},
    {"IntegrityType0", [](ViSession io) { return ondris_ConfigureRXQLEIntegrity(io, 1, 0, VI_TRUE); }, KV_ERROR_INVALID_PARAMETER, kType3},
    {"LevelStepAbove5", [](ViSession io) { return ondris_ConfigureRXQLevelStep(io, 1, 3, 5.5); }, KV_ERROR_INVALID_VALUE, "parameter no. 4 - 'Level Step'"},
    {"IgnoreTestEndType3", [](ViSession io) { return ondris_ConfigureRXQIgnoreTestEnd(io, 1, 3, VI_TRUE); }, KV_ERROR_INVALID_PARAMETER, kType3},
    {"IqcPacketsType0", [](ViSession io) { return ondris_ConfigureRXQIQCoherencyPacketsNumber(io, 1, 0, 1); }, KV_ERROR_INVALID_PARAMETER, kType3},
    {"IqcSamplesAntenna4", [](ViSession io) { return ondris_ConfigureRXQIQCoherencySamplesNumber(io, 1, 1, 4, 1); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 4 - 'Antenna'"},
    {"IqdrSamplesZero", [](ViSession io) { return ondris_ConfigureRXQIQDynamicRangeSamplesNumber(io, 1, 5, 1, 0); }, KV_ERROR_INVALID_VALUE, "parameter no. 5 - 'Number Of Samples'"},
    {"IqcLimitAbove314", [](ViSession io) { return ondris_ConfigureRXQIQCoherencySamplesLimit(io, 1, 1, 3.2, VI_TRUE); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 4 - 'Limit'"},
    {"IqcLimitType2", [](ViSession io) { return ondris_ConfigureRXQIQCoherencySamplesLimit(io, 1, 2, 1.0, VI_TRUE); }, KV_ERROR_INVALID_PARAMETER, kType3},
    {"NonReferenceAntenna3", [](ViSession io) { return ondris_ConfigureRXQIQCoherencyNonReferenceSamplesLimit(io, 1, 1, 3, 1.0, VI_TRUE); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 4 - 'Antenna'"},
    {"NonReferenceNegativeLimit", [](ViSession io) { return ondris_ConfigureRXQIQCoherencyNonReferenceSamplesLimit(io, 1, 5, 0, -0.1, VI_TRUE); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 5 - 'Limit'"},
    {"InterBurstLength256", [](ViSession io) { return ondris_ConfigureRXQInterBurstLength(io, 1, 1, VI_TRUE, 256); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 5 - 'Inter Burst Length'"},
    {"InterBurstType4", [](ViSession io) { return ondris_ConfigureRXQInterBurstLength(io, 1, 4, VI_TRUE, 1); }, KV_ERROR_INVALID_PARAMETER, kType3},
    {"IqdrStatesType0", [](ViSession io) { return ondris_ConfigureRXQIQDynamicRangeLimitCheckState(io, 1, 0, VI_TRUE, VI_TRUE, VI_TRUE, VI_TRUE); }, KV_ERROR_INVALID_PARAMETER, kType3},
    {"MeanAmplitudeInstance17", [](ViSession io) { return ondris_ConfigureRXQIQDynamicRangeAntennaMeanAmplitudeLimitCheckState(io, 17, 1, VI_TRUE, VI_TRUE, VI_TRUE); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 2 - 'Instance'"},
};
// clang-format on

class OndrisRxqRefusals : public TrafficTest, public testing::WithParamInterface<RefusalCase> {};

// No traffic is scripted for these rows, because the refusal has to come from the driver's own
// argument checks and not from an instrument reply.
TEST_P(OndrisRxqRefusals, NameTheParameterBeforeAnythingIsSent) {
    const RefusalCase &c = GetParam();
    EXPECT_EQ(c.call(io()), c.status);
    // Only a part of the message is compared, so the wording around the parameter's number and
    // name may change without breaking the rows.
    EXPECT_THAT(error(), HasSubstr(c.parameter));
    // The right status would also come back from a driver that sent the command first and
    // complained later. The empty write log rules that out.
    EXPECT_TRUE(script.writes().empty());
}

// Names the tests after their rows, under the same naming rules as the configuration table. The
// tests appear under Rows/OndrisRxqRefusals, apart from the plain test below that uses the same
// fixture class.
INSTANTIATE_TEST_SUITE_P(Rows, OndrisRxqRefusals, testing::ValuesIn(kRefusals),
                         [](const auto &test) { return std::string(test.param.name); });

// A selector that selects no setting is refused also while range checking is off.
TEST_F(OndrisRxqRefusals, SelectorsOutsideTheirTablesWithoutRangeChecking) {
    // An assertion that ends the test on failure: with range checking still on, the calls below
    // would be refused by that check, and the test would pass without showing anything about the
    // tables. This is a TEST_F on a parameterized fixture, so there is no row here and GetParam()
    // must not be called.
    ASSERT_EQ(ondris_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_FALSE), VI_SUCCESS);
    // Drops whatever the log holds from the setup, so that the check for empty writes at the end
    // covers just the calls below.
    script.resetLog();
    // Each call breaks one selector and keeps the other arguments acceptable. With range checking
    // off, the lookup of the selector is the last thing that can stop the call, since an unknown
    // number has no command word to send.
    const Call calls[] = {
        [](ViSession io) { return ondris_ConfigureSignalingLimits(io, 1, 2, 2, 1.0); },
        [](ViSession io) { return ondris_ConfigureRXQNumberOfDataPackets(io, 1, -1, 1); },
        [](ViSession io) { return ondris_ConfigureRXQIQCoherencySamplesNumber(io, 1, 1, 4, 1); },
        [](ViSession io) {
            // Type 5 is valid here; the antenna -1 is what must be refused. It covers the side
            // below the table, where the neighbouring call with antenna 4 covers the side above
            // it.
            return ondris_ConfigureRXQIQDynamicRangeSamplesNumber(io, 1, 5, -1, 1);
        },
        [](ViSession io) {
            // The antennas of this function are numbered from the first non-reference one, so
            // index 2 already selects A3NR in the configuration table and 3 is the first index
            // past the end. The last argument is VI_TRUE written as 1.
            return ondris_ConfigureRXQIQCoherencyNonReferenceSamplesLimit(io, 1, 1, 3, 1.0, 1);
        },
        [](ViSession io) { return ondris_ConfigureRXQInterBurstLength(io, 1, 3, VI_TRUE, 1); },
    };
    // The bad selector is parameter 3 in some of these calls and 4 in others, so the loop compares
    // only the part of the message they share.
    for (const Call &call : calls) {
        EXPECT_EQ(call(io()), KV_ERROR_INVALID_PARAMETER);
        EXPECT_THAT(error(), HasSubstr("Error related to function parameter no."));
    }
    // Checked once after the loop, because the log gathers the writes of all the calls: one
    // command sent by one of them is enough to fail.
    EXPECT_TRUE(script.writes().empty());
}

} // namespace
