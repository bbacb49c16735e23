// Multi-evaluation settings and list mode: the attributes each setter writes (segment
// attributes addressed through the segment), the composed set-up, result and count
// commands, the refusals, and the tables that bound indexes without range checking.
#include "tx_fixture.h"

using namespace ondrimtx;
using testing::HasSubstr;

namespace {

struct SettingCase {
    const char *name;
    Call call;
    std::vector<std::string> attributeWrites; // each followed by the engine's status check
    std::vector<std::string> composed;        // composed commands, each with a closing check
    bool closingCheck;
};

class OndrimMultiEvalSettings : public TxTest, public testing::WithParamInterface<SettingCase> {};

TEST_P(OndrimMultiEvalSettings, SendTheirCommandsInOrder) {
    const SettingCase &c = GetParam();
    for (const std::string &w : c.attributeWrites) expectAttributeWrite(w);
    for (const std::string &w : c.composed) script.write(w);
    if (c.closingCheck) expectStatusCheck(script);
    EXPECT_EQ(c.call(io()), VI_SUCCESS) << error();
    EXPECT_TRUE(consumed());
}

const std::string kSegment7 = "CONF:BLU:MEAS2:MEV:LIST:SEGM7:";

const SettingCase kSettings[] = {
    {"Statistics",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatistics(io, 1, 1, 1); },
     {"CONF:BLU:MEAS1:MEV:REP CONT", "CONF:BLU:MEAS1:MEV:SCON SLF"},
     {},
     true},
    {"Parameters",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasParameters(io, 1, VI_TRUE); },
     {"CONF:BLU:MEAS1:MEV:MOEX ON"},
     {},
     false},
    {"Timeout",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasTimeout(io, 3, 2.5); },
     {"CONF:BLU:MEAS3:MEV:TOUT 2.5"},
     {},
     false},
    {"Trigger",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasTrigger(io, 1, -20.0, 0.5); },
     {"TRIG:BLU:MEAS1:MEV:THR -20", "TRIG:BLU:MEAS1:MEV:TOUT 0.5"},
     {},
     false},
    {"StatisticsCountPvt",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatisticsCount(io, 1, 0, 200); },
     {"CONF:BLU:MEAS1:MEV:SCO:PVT 200"},
     {},
     true},
    {"StatisticsCountGatedAcp",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatisticsCount(io, 1, 4, 5); },
     {"CONF:BLU:MEAS1:MEV:SCO:SGAC 5"},
     {},
     true},
    {"StatisticsCountPhaseEncoding",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatisticsCount(io, 1, 6, 1000); },
     {"CONF:BLU:MEAS1:MEV:SCO:PENC 1000"},
     {},
     true},
    {"AcpModeEdr",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasACPMode(io, 1, 1, 1); },
     {"CONF:BLU:MEAS1:MEV:SGAC:EDR:MEAS:MODE CH79"},
     {},
     false},
    {"AcpModeLe2M",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasACPMode(io, 1, 4, 3); },
     {"CONF:BLU:MEAS1:MEV:SACP:LEN:LE2M:MEAS:MODE CH40"},
     {},
     false},
    {"FilterBandwidthLongRange",
     [](ViSession io) { return ondrim_ConfigureMultiEvalMeasurementFilterBandwidth(io, 1, 3, 1); },
     {"CONF:BLU:MEAS1:MEV:LEN:LRAN:FILT:BWID WIDE"},
     {},
     false},
    {"AssignViewGatedAcp",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasAssignViews(io, 4, 11, VI_FALSE); },
     {"CONF:BLU:MEAS4:MEV:RES:SGAC OFF"},
     {},
     false},
    {"AssignViewsAllFourteen",
     [](ViSession io) {
         ViBoolean views[14] = {1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
         return ondrim_ConfigureMEvalMeasAssignViewsAll(io, 1, 14, views);
     },
     {},
     {"CONF:BLU:MEAS1:MEV:RES ON,OFF,OFF,ON,ON,ON,ON,ON,ON,ON,ON,ON,ON,OFF"},
     true},
    {"FrequencyRange",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasFrequencyRange(io, 1, 1, 5, -32.5); },
     {},
     {"CONF:BLU:MEAS1:MEV:FRAN:BRAT:MEAS 1,5,-32.5"},
     true},
    {"TrxResults",
     [](ViSession io) { return ondrim_ConfigureTRXMeasurementResults(io, 2, 2, 0, 1, 0); },
     {},
     {"CONF:BLU:MEAS2:TRX:RES ON,OFF,ON,OFF"},
     true},
    {"ListModeAndCount",
     [](ViSession io) {
         ViStatus s = ondrim_ConfigureMEvalMeasListMode(io, 1, VI_TRUE);
         return s ? s : ondrim_ConfigureMEvalMeasListCount(io, 1, 48);
     },
     {"CONF:BLU:MEAS1:MEV:LIST ON", "CONF:BLU:MEAS1:MEV:LIST:COUN 48"},
     {},
     false},
    {"ListSegmentAttributes",
     [](ViSession io) {
         return ondrim_ConfigureMEvalMeasList(io, 2, 7, 1, -10.5, 1, 2.48e9, VI_TRUE, 3, 4, 1021, 8,
                                              VI_FALSE, 1000);
     },
     {kSegment7 + "BTYP EDR", kSegment7 + "ENP -10.5", kSegment7 + "FILT WIDE",
      kSegment7 + "FREQ 2480000000", kSegment7 + "MOEX ON", kSegment7 + "OSL 3",
      kSegment7 + "PATT ALL1", kSegment7 + "PLEN 1021", kSegment7 + "PTYP E35P",
      kSegment7 + "RTR OFF", kSegment7 + "SLEN 1000"},
     {},
     false},
    {"ListSegmentResultSwitches",
     [](ViSession io) {
         return ondrim_ConfigureMEvalMeasListSegmentResults(io, 2, 7, 1, 0, 1, 0, 1);
     },
     {kSegment7 + "RES:MSC ON", kSegment7 + "RES:PSC OFF", kSegment7 + "RES:SACP ON",
      kSegment7 + "RES:SGAC OFF", kSegment7 + "RES:SOBW ON"},
     {},
     false},
    {"ListSegmentStatisticCounts",
     [](ViSession io) {
         return ondrim_ConfigureMEvalMeasListSegmentStatisticCount(io, 2, 7, 1, 2, 3, 4, 5);
     },
     {kSegment7 + "SCO:MSC 1", kSegment7 + "SCO:PSC 2", kSegment7 + "SCO:SACP 3",
      kSegment7 + "SCO:SGAC 4", kSegment7 + "SCO:SOBW 5"},
     {},
     false},
    {"ListConnectorModeOfTheInstanceConnectorOfTheSegment",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasListZARNSConnector(io, 2, 7, 1, 1); },
     {"CONF:BLU:MEAS2:MEV:LIST:ZARNS:CMOD LIST", kSegment7 + "ZARNS:CONN R12"},
     {},
     false},
    {"ListSegmentCte",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasListSegmentCTESettings(io, 2, 7, 2, 30); },
     {kSegment7 + "CTE:TYPE AOD2", kSegment7 + "CTE:UNIT 30"},
     {},
     false},
    {"SegmentSetupAcceptsLengthZero",
     [](ViSession io) {
         return ondrim_ConfigureMEvalMeasListSegmentSetup(io, 1, 48, 0, 2, 3, 339, 5, 0, 2, -7.25,
                                                          2.402e9, 1, 0);
     },
     {},
     {"CONF:BLU:MEAS1:MEV:LIST:SEGM48:SET BR,DH5,ALT,339,5,0,ON,-7.25,2402000000,WIDE,OFF"},
     true},
    {"ExtendedSetupSendsPacketTypeBeforeCoding",
     [](ViSession io) {
         return ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(io, 1, 2, 2, 2, 1, 10, 4, 37, 1,
                                                                  10, 0, 0.0, 2.44e9, 0, 1);
     },
     {},
     {"CONF:BLU:MEAS1:MEV:LIST:SEGM2:SET:EXT LE,LELR,ADV,S2,ALL1,37,1,10,OFF,0,2440000000,NARR,"
      "ON"},
     true},
    {"ListResults",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasListResults(io, 1, 3, 1, 2, 0, 0, 1); },
     {},
     {"CONF:BLU:MEAS1:MEV:LIST:SEGM3:RES ON,ON,OFF,OFF,ON"},
     true},
    {"ListStatisticCounts",
     [](ViSession io) {
         return ondrim_ConfigureMEvalMeasListStatisticCount(io, 1, 3, 1, 10, 100, 1000, 7);
     },
     {},
     {"CONF:BLU:MEAS1:MEV:LIST:SEGM3:SCO 1,10,100,1000,7"},
     true},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimMultiEvalSettings, testing::ValuesIn(kSettings),
                         [](const auto &test) { return std::string(test.param.name); });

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
    EXPECT_EQ(script.writes().size(), c.writesBefore.size() * 3);
}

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
         return ondrim_ConfigureMEvalMeasListSegmentResults(io, 1, 0, 1, 1, 1, 1, 1);
     },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 3 - 'Segment'"},
    {"PayloadLengthNamedWithoutNumber",
     [](ViSession io) {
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
         return ondrim_ConfigureMEvalMeasListSegmentSetup(io, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2.402e9,
                                                          2, 0);
     },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "function parameter 'Filter'"},
    {"ExtendedSetupChecksCodingBeforePacketType",
     [](ViSession io) {
         return ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(io, 1, 1, 2, 0, 2, 12, 0, 0, 1, 0,
                                                                  0, 0, 2.402e9, 0, 0);
     },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 6 - 'Coding'"},
    {"ListStatisticCountOfGatedAcp",
     [](ViSession io) {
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

class OndrimMultiEvalUnchecked : public TxTest {
protected:
    void SetUp() override {
        TxTest::SetUp();
        ASSERT_EQ(ondrim_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_TRUE), VI_SUCCESS);
        script.resetLog();
    }
};

TEST_F(OndrimMultiEvalUnchecked, AnUnknownStatisticTypeWritesNothingButChecks) {
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_ConfigureMEvalMeasStatisticsCount(io(), 1, 9, 10), VI_SUCCESS);
    EXPECT_TRUE(consumed());
}

TEST_F(OndrimMultiEvalUnchecked, AnUnknownPacketTypeIsAnUnknownAttributeOfParameterFour) {
    EXPECT_LT(ondrim_ConfigureMEvalMeasACPMode(io(), 1, 3, 0), VI_SUCCESS);
    EXPECT_THAT(error(), HasSubstr("parameter no. 4 - 'Mode'"));
    EXPECT_LT(ondrim_ConfigureMultiEvalMeasurementFilterBandwidth(io(), 1, -1, 0), VI_SUCCESS);
    EXPECT_THAT(error(), HasSubstr("parameter no. 4 - 'Filter Bandwidth'"));
    EXPECT_TRUE(script.writes().empty());
}

TEST_F(OndrimMultiEvalUnchecked, IndexesStayInsideTheirTables) {
    script.write("CONF:BLU:MEAS1:MEV:LIST:SEGM1:SET LE,RFCTE,ALL1,5000,0,0,OFF,200,1,WIDE,OFF");
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_ConfigureMEvalMeasListSegmentSetup(io(), 1, 1, 2, 11, 4, 5000, 0, 0, 0, 200, 1,
                                                        1, 0),
              VI_SUCCESS);
    EXPECT_EQ(ondrim_ConfigureMEvalMeasListSegmentSetup(io(), 1, 1, 3, 0, 0, 0, 1, 1, 0, 0, 2.402e9,
                                                        0, 0),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 4 - 'Burst Type'"));
    EXPECT_EQ(ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(io(), 1, 1, 0, 0, 0, -1, 0, 0, 1, 0,
                                                                0, 0, 2.402e9, 0, 0),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 7 - 'Packet Type'"));
    EXPECT_EQ(ondrim_ConfigureMEvalMeasAssignViews(io(), 1, 14, 1), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("Index 14 is outside the table of 14 entries"));
    EXPECT_TRUE(consumed());
}

} // namespace
