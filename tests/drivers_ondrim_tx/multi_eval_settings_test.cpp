// Multi-evaluation settings and list mode: the attributes each setter writes (segment
// attributes addressed through the segment), the composed set-up, result and count
// commands, the refusals, and the tables that bound indexes without range checking.
#include "testsupport/ondrim_multi_eval_calls.h"
#include "tx_fixture.h"

using namespace ondrimtx;
using ondrimcalls::kSettingCalls;
using ondrimcalls::SettingCall;
using testing::HasSubstr;

namespace {

// One test per row of kSettingCalls. A row carries the call and the traffic it has to cause, so a
// new setter is covered by adding a row to that table, not a test here.
class OndrimMultiEvalSettings : public TxTest, public testing::WithParamInterface<SettingCall> {};

TEST_P(OndrimMultiEvalSettings, SendTheirCommandsInOrder) {
    const SettingCall &c = GetParam();
    // The script is filled before the call runs, in the order the traffic is expected: attribute
    // writes first, then the composed commands, then the closing status check. A row that uses
    // both kinds therefore fixes their relative order too.
    for (const std::string &w : c.attributeWrites) expectAttributeWrite(w);
    for (const std::string &w : c.composed) script.write(w);
    if (c.closingCheck) expectStatusCheck(script);
    EXPECT_EQ(c.call(io()), VI_SUCCESS) << error();
    EXPECT_TRUE(consumed());
}

// The row name becomes the suffix of the test name, so GoogleTest needs it to be unique within the
// table and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Rows, OndrimMultiEvalSettings, testing::ValuesIn(kSettingCalls),
                         [](const auto &test) { return std::string(test.param.name); });

// One refused call. The elaboration is matched as a substring of the error text, so a row quotes
// just the part that identifies the parameter.
struct SettingRefusal {
    const char *name;
    Call call;
    std::vector<std::string> writesBefore; // attribute writes, each with its status check
    ViStatus status;
    const char *elaboration;
};

class OndrimMultiEvalRefusals : public TxTest,
                                public testing::WithParamInterface<SettingRefusal> {};

TEST_P(OndrimMultiEvalRefusals, StopAtTheFirstBadParameter) {
    const SettingRefusal &c = GetParam();
    for (const std::string &w : c.writesBefore) expectAttributeWrite(w);
    EXPECT_EQ(c.call(io()), c.status);
    EXPECT_THAT(error(), HasSubstr(c.elaboration));
    EXPECT_TRUE(consumed());
    // Each expected attribute write accounts for three logged writes, the command and those of its
    // status check; the seven of PayloadLengthNamedWithoutNumber make 21. For rows with an empty
    // list the product is 0, which proves that the refusal came before any traffic.
    EXPECT_EQ(script.writes().size(), c.writesBefore.size() * 3);
}

// The same bad argument can be refused in different ways: segment 49 is an invalid parameter for
// ConfigureMEvalMeasListResults but an index out of range for the CTE settings. Positions in the
// texts count the session as parameter 1.
const SettingRefusal kRefusals[] = {
    {"AcpModeOfLongRange",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasACPMode(io, 1, 3, 0); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 3 - 'Packet Type'"},
    {"StatisticsCountType",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatisticsCount(io, 1, 7, 10); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "InvalidViInt32Value: value 7 is invalid"},
    {"StatisticsCountValue",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatisticsCount(io, 1, 1, 1001); },
     {},
     KV_ERROR_INVALID_VALUE,
     "parameter no. 4 - 'Statistic Count'"},
    {"AssignView14",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasAssignViews(io, 1, 14, 1); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 3 - 'Assign Views'"},
    {"FrequencyRangeThreshold",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasFrequencyRange(io, 1, 1, 5, 30.5); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 5 - 'Threshold'"},
    {"Segment49",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasListResults(io, 1, 49, 1, 1, 1, 1, 1); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 3 - 'Segment'"},
    {"SegmentZeroOfTheAttributes",
     [](ViSession io) {
         // Segments are refused at both ends of their range: 0 here, 49 in the row above.
         return ondrim_ConfigureMEvalMeasListSegmentResults(io, 1, 0, 1, 1, 1, 1, 1);
     },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 3 - 'Segment'"},
    {"PayloadLengthNamedWithoutNumber",
     [](ViSession io) {
         // This setter writes attribute by attribute, so the bad payload length is found after
         // seven settings have already gone out. A caller who gets this error must expect the
         // segment to be partly configured.
         return ondrim_ConfigureMEvalMeasList(io, 1, 1, 0, 0, 0, 2.402e9, 0, 1, 0, 1022, 0, 0, 1);
     },
     {"CONF:BLU:MEAS1:MEV:LIST:SEGM1:BTYP BR", "CONF:BLU:MEAS1:MEV:LIST:SEGM1:ENP 0",
      "CONF:BLU:MEAS1:MEV:LIST:SEGM1:FILT NARR", "CONF:BLU:MEAS1:MEV:LIST:SEGM1:FREQ 2402000000",
      "CONF:BLU:MEAS1:MEV:LIST:SEGM1:MOEX OFF", "CONF:BLU:MEAS1:MEV:LIST:SEGM1:OSL 1",
      "CONF:BLU:MEAS1:MEV:LIST:SEGM1:PATT P11"},
     KV_ERROR_INVALID_VALUE,
     "Error related to function parameter 'Payload Length'"},
    {"SetupFilter",
     [](ViSession io) {
         // The set-up is one composed command, unlike the list setter above, so a bad filter near
         // the end of the arguments still stops it before anything is sent.
         return ondrim_ConfigureMEvalMeasListSegmentSetup(io, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2.402e9,
                                                          2, 0);
     },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "function parameter 'Filter'"},
    {"ExtendedSetupChecksCodingBeforePacketType",
     [](ViSession io) {
         // Coding 2 is parameter 6 and packet type 12 is parameter 7. The report has to name the
         // earlier one, which pins the order of the checks.
         return ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(io, 1, 1, 2, 0, 2, 12, 0, 0, 1, 0,
                                                                  0, 0, 2.402e9, 0, 0);
     },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 6 - 'Coding'"},
    {"ListStatisticCountOfGatedAcp",
     [](ViSession io) {
         // The ones at positions 2 to 7 pass, so the zero at position 8 is the first value to be
         // refused.
         return ondrim_ConfigureMEvalMeasListStatisticCount(io, 1, 1, 1, 1, 1, 1, 0);
     },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 8 - 'Gated ACP'"},
    {"CteSegmentLookup",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasListSegmentCTESettings(io, 1, 49, 0, 2); },
     {},
     KV_ERROR_INDEX_OUT_OF_RANGE,
     "parameter no. 3 - 'Segment'"},
    {"NullViews",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasAssignViewsAll(io, 1, 14, nullptr); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 4 - 'Assign Views Status'"},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimMultiEvalRefusals, testing::ValuesIn(kRefusals),
                         [](const auto &test) { return std::string(test.param.name); });

// These tests run with range checking off and show what still stops a bad index. Status checks
// stay on, which is why some tests still script them.
class OndrimMultiEvalUnchecked : public TxTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the next call already needs the session from
        // io().
        TxTest::SetUp();
        ASSERT_EQ(ondrim_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_TRUE), VI_SUCCESS);
        // Drops what the set-up logged, so that a test can assert that the log of writes is empty.
        script.resetLog();
    }
};

// With checking on, the table above shows type 7 refused. Here type 9 selects no command, so the
// status check is the only traffic and the call succeeds.
TEST_F(OndrimMultiEvalUnchecked, AnUnknownStatisticTypeWritesNothingButChecks) {
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_ConfigureMEvalMeasStatisticsCount(io(), 1, 9, 10), VI_SUCCESS);
    EXPECT_TRUE(consumed());
}

TEST_F(OndrimMultiEvalUnchecked, AnUnknownPacketTypeIsAnUnknownAttributeOfParameterFour) {
    // The packet type selects the attribute that the mode is written to. Type 3 selects none, so
    // the failure is reported against the value being written, parameter 4, and not against
    // parameter 3. VISA errors are negative, hence the comparison with VI_SUCCESS.
    EXPECT_LT(ondrim_ConfigureMEvalMeasACPMode(io(), 1, 3, 0), VI_SUCCESS);
    EXPECT_THAT(error(), HasSubstr("parameter no. 4 - 'Mode'"));
    EXPECT_LT(ondrim_ConfigureMultiEvalMeasurementFilterBandwidth(io(), 1, -1, 0), VI_SUCCESS);
    EXPECT_THAT(error(), HasSubstr("parameter no. 4 - 'Filter Bandwidth'"));
    EXPECT_TRUE(script.writes().empty());
}

TEST_F(OndrimMultiEvalUnchecked, IndexesStayInsideTheirTables) {
    // The indexes of the call below turn into words: burst type 2 is LE, packet type 11 is RFCTE,
    // pattern 4 is ALL1 and filter 1 is WIDE. Plain numbers such as 5000 and 200 pass through
    // unchanged.
    script.write("CONF:BLU:MEAS1:MEV:LIST:SEGM1:SET LE,RFCTE,ALL1,5000,0,0,OFF,200,1,WIDE,OFF");
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_ConfigureMEvalMeasListSegmentSetup(io(), 1, 1, 2, 11, 4, 5000, 0, 0, 0, 200, 1,
                                                        1, 0),
              VI_SUCCESS);
    // From here on each index lies outside its table: burst type 3, packet type -1 and view 14.
    // The lookup itself has to refuse them, as no range check runs before it.
    EXPECT_EQ(ondrim_ConfigureMEvalMeasListSegmentSetup(io(), 1, 1, 3, 0, 0, 0, 1, 1, 0, 0, 2.402e9,
                                                        0, 0),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 4 - 'Burst Type'"));
    EXPECT_EQ(ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(io(), 1, 1, 0, 0, 0, -1, 0, 0, 1, 0,
                                                                0, 0, 2.402e9, 0, 0),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 7 - 'Packet Type'"));
    EXPECT_EQ(ondrim_ConfigureMEvalMeasAssignViews(io(), 1, 14, 1), KV_ERROR_INVALID_PARAMETER);
    // A table of 14 entries has the indexes 0 to 13, so 14 is the first one past its end.
    EXPECT_THAT(error(), HasSubstr("Index 14 is outside the table of 14 entries"));
    EXPECT_TRUE(consumed());
}

} // namespace
