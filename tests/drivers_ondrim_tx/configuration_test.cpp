// Configuration functions: the attributes each setter writes, in order, with the closing
// check where it has one; the composed routing, burst and antenna commands; the replies of
// the routing, COM-port and event-log queries.
#include <thread>

#include "tx_fixture.h"

using namespace ondrimtx;
using testing::HasSubstr;

namespace {

// One row of the setter test: the driver call, the attribute writes it must cause in order, and
// whether one more status check follows them. A row may chain several driver functions, as long as
// their writes are listed in the order the calls run.
struct SetterCase {
    const char *name;
    Call call;
    std::vector<std::string> writes; // each followed by the engine's status check
    // True when the function makes a check of its own after the check that already follows the
    // last attribute. The Analyzer row therefore expects three writes but four status checks.
    bool closingCheck;
};

class OndrimSetters : public TxTest, public testing::WithParamInterface<SetterCase> {};

// The whole conversation is queued before the call is made, because the driver gets its replies
// from the script while it runs. The final consumed() catches a setter that returns success but
// sends fewer commands than the row lists.
TEST_P(OndrimSetters, WriteTheirAttributesInOrder) {
    const SetterCase &c = GetParam();
    for (const std::string &w : c.writes) expectAttributeWrite(w);
    if (c.closingCheck) expectStatusCheck(script);
    EXPECT_EQ(c.call(io()), VI_SUCCESS) << error();
    EXPECT_TRUE(consumed());
}

// Enumerated arguments are indexes into mnemonic tables and the rows pin single entries: burst
// type 2 is LE, detection mode 1 is AUTO. CombinedSignalPathQuoted shows the quoting rule: a
// single quote inside the text is doubled, so It's 2 travels as 'It''s 2'. LowEnergySettings sends
// the length before the pattern, although the pattern comes first in the argument list.
const SetterCase kSetters[] = {
    {"Display",
     [](ViSession io) { return ondrim_ConfigureMeasurementDisplay(io, 1, 1); },
     {"CONF:BLU:MEAS1:DISP MEV, PVT"},
     false},
    {"Analyzer",
     [](ViSession io) { return ondrim_ConfigureAnalyzer(io, 1, 10.0, 5.0, 2402000000.0); },
     {"CONF:BLU:MEAS1:RFS:ENP 10", "CONF:BLU:MEAS1:RFS:UMAR 5",
      "CONF:BLU:MEAS1:RFS:FREQ 2402000000"},
     true},
    {"CombinedSignalPathQuoted",
     [](ViSession io) { return ondrim_ConfigureAnalyzerCombinedSignalPath(io, 2, text("It's 2")); },
     {"ROUT:BLU:MEAS2:SCEN:CSP 'It''s 2'"},
     false},
    {"DetectionMode",
     [](ViSession io) { return ondrim_ConfigureInputSignalDetectionMode(io, 3, 1); },
     {"CONF:BLU:MEAS3:ISIG:DMOD AUTO"},
     false},
    {"AutoSynchronize",
     [](ViSession io) { return ondrim_ConfigureInputSignalAutoSynchronize(io, 1, VI_TRUE); },
     {"CONF:BLU:MEAS1:ISIG:ASYN ON"},
     false},
    {"BurstType",
     [](ViSession io) { return ondrim_ConfigureInputSignalBurstType(io, 16, 2); },
     {"CONF:BLU:MEAS16:ISIG:BTYP LE"},
     false},
    {"DUTAddress",
     [](ViSession io) {
         // Each part goes out as its own #H number, with lower-case digits and no leading zeros
         // added: 0xABCD becomes #Habcd.
         return ondrim_ConfigureInputSignalDUTAddress(io, 2, 0x123456, 0x12, 0xABCD);
     },
     {"CONF:BLU:MEAS2:ISIG:LAP #H123456", "CONF:BLU:MEAS2:ISIG:UAP #H12",
      "CONF:BLU:MEAS2:ISIG:NAP #Habcd"},
     false},
    {"SynchWordAllBits",
     [](ViSession io) {
         // With all 32 bits set, the value would read as -1 if it were handled as a signed number
         // somewhere on the way. The expected text shows that it stays eight hex digits.
         return ondrim_ConfigureInputSignalTestPacketSynchWord(io, 1, 0xFFFFFFFFu);
     },
     {"CONF:BLU:MEAS1:ISIG:LEN:SYNW #Hffffffff"},
     false},
    {"AccessAddress",
     [](ViSession io) { return ondrim_ConfigureInputSignalAccessAddressLE(io, 1, 0x8E89BED6LL); },
     {"CONF:BLU:MEAS1:ISIG:ACC:LEN #H8e89bed6"},
     false},
    {"PhyAndCoding",
     [](ViSession io) {
         // The two setters run as one row. If the first fails, its status is returned at once and
         // the second is not called, so the row fails on the status as well as on the unconsumed
         // write.
         ViStatus s = ondrim_ConfigureInputSignalPHYLE(io, 1, 2);
         return s ? s : ondrim_ConfigureInputSignalLELRCodingScheme(io, 1, 1);
     },
     {"CONF:BLU:MEAS1:ISIG:LEN:PHY LELR", "CONF:BLU:MEAS1:ISIG:FEC:LEN:LRAN S2"},
     false},
    {"LowEnergySettingsLengthFirst",
     [](ViSession io) { return ondrim_ConfigureInputSignalLowEnergySettings(io, 1, 2, 37); },
     {"CONF:BLU:MEAS1:ISIG:PLEN:LEN 37", "CONF:BLU:MEAS1:ISIG:PATT:LEN OTH"},
     true},
    {"LowEnergy2M",
     [](ViSession io) {
         // The 2M variant sends the pattern before the length, the reverse of
         // LowEnergySettingsLengthFirst, and has no closing check. The later calls run only while
         // the status is still VI_SUCCESS.
         ViStatus s = ondrim_ConfigureInputSignalLowEnergy2MSettings(io, 1, 0, 255);
         if (s == VI_SUCCESS) s = ondrim_ConfigureInputSignalLowEnergy2MOffSlotsCount(io, 1, 9);
         return s ? s : ondrim_ConfigureInputSignalLowEnergy2MPacketType(io, 1, 2);
     },
     {"CONF:BLU:MEAS1:ISIG:PATT:LEN:LE2M P11", "CONF:BLU:MEAS1:ISIG:PLEN:LEN:LE2M 255",
      "CONF:BLU:MEAS1:ISIG:OSL:LEN:LE2M 9", "CONF:BLU:MEAS1:ISIG:PTYP:LEN:LE2M RFCTe"},
     false},
    {"CteSettings",
     [](ViSession io) { return ondrim_ConfigureInputSignalLowEnergyCTESettings(io, 1, 4, 20); },
     {"CONF:BLU:MEAS1:ISIG:CTE:LEN:LE1M:TYPE AOA2", "CONF:BLU:MEAS1:ISIG:CTE:LEN:LE1M:UNIT 20"},
     false},
    {"DirectTestMode",
     [](ViSession io) {
         // The three patterns come first and then the three lengths, each group in the order LE1M,
         // LE2M, LRAN. Indexes 0, 1 and 4 give ALL0, ALL1 and PRBS9. Distinct lengths 0, 37 and
         // 255 would show up two swapped arguments.
         return ondrim_ConfigureInputSignalLowEnergyDTM(io, 1, 0, 1, 4, 0, 37, 255);
     },
     {"CONF:BLU:MEAS1:ISIG:DTM:PATT:LEN:LE1M ALL0", "CONF:BLU:MEAS1:ISIG:DTM:PATT:LEN:LE2M ALL1",
      "CONF:BLU:MEAS1:ISIG:DTM:PATT:LEN:LRAN PRBS9", "CONF:BLU:MEAS1:ISIG:DTM:PLEN:LEN:LE1M 0",
      "CONF:BLU:MEAS1:ISIG:DTM:PLEN:LEN:LE2M 37", "CONF:BLU:MEAS1:ISIG:DTM:PLEN:LEN:LRAN 255"},
     false},
    {"RF",
     [](ViSession io) { return ondrim_ConfigureRF(io, 1, 78, 1); },
     {"CONF:BLU:MEAS1:RFS:MCH 78", "CONF:BLU:MEAS1:RFS:MMOD SING"},
     false},
    {"RS232",
     [](ViSession io) { return ondrim_ConfigureDUTRS232(io, 1, 3, 12, 1, 2, 1); },
     {"CONF:BLU:MEAS1:COMS:COMP 3", "CONF:BLU:MEAS1:COMS:BAUD B115", "CONF:BLU:MEAS1:COMS:STOP S2",
      "CONF:BLU:MEAS1:COMS:PAR EVEN", "CONF:BLU:MEAS1:COMS:PROT CTSR"},
     false},
    {"EutProtocolAndInterface",
     [](ViSession io) {
         // Index 1 selects TWO for the protocol and index 2 selects USB for the interface.
         ViStatus s = ondrim_ConfigureEUTCommunicationProtocol(io, 1, 1);
         return s ? s : ondrim_ConfigureDUTHWInterface(io, 1, 2);
     },
     {"CONF:BLU:MEAS1:CPR TWO", "CONF:BLU:MEAS1:HWIN USB"},
     false},
    {"Events",
     [](ViSession io) {
         // These functions send a bare command without a value, yet the engine follows each with
         // the same status check as an attribute write, so expectAttributeWrite fits them too.
         ViStatus s = ondrim_RefreshDUTDevices(io, 4);
         if (s == VI_SUCCESS) s = ondrim_ResetEUT(io, 4);
         return s ? s : ondrim_CleanEventLog(io, 4);
     },
     {"CALL:BLU:MEAS4:DTM:LEN:RDEV", "CALL:BLU:MEAS4:DTM:LEN:RES", "CLE:BLU:MEAS4:ELOG"},
     false},
};
// The row name becomes part of the test name, so it must be unique within the table and hold only
// letters, digits and underscores; GoogleTest rejects other names.
INSTANTIATE_TEST_SUITE_P(Rows, OndrimSetters, testing::ValuesIn(kSetters),
                         [](const auto &test) { return std::string(test.param.name); });

// A refused parameter: its status, the parameter named in the elaboration, and the
// traffic sent before it.
struct RefusalCase {
    const char *name;
    Call call;
    // Attributes that were set before the refused one. They have already gone out when the call
    // fails, so a refusal can leave a function's settings partly applied.
    std::vector<std::string> writesBefore;
    ViStatus status;
    const char *elaboration;
};

class OndrimRefusals : public TxTest, public testing::WithParamInterface<RefusalCase> {};

// Checks the status, the parameter named in the error text, and that no traffic follows the
// refusal.
TEST_P(OndrimRefusals, StopAtTheFirstBadParameter) {
    const RefusalCase &c = GetParam();
    for (const std::string &w : c.writesBefore) expectAttributeWrite(w);
    EXPECT_EQ(c.call(io()), c.status);
    EXPECT_THAT(error(), HasSubstr(c.elaboration));
    EXPECT_TRUE(consumed());
    // An attribute write accounts for three logged writes, the command and those of its status
    // check. One earlier attribute gives 3 and an empty list gives 0, so a command sent after the
    // refusal would raise the count.
    EXPECT_EQ(script.writes().size(), c.writesBefore.size() * 3);
}

// Parameters are numbered with the session as no. 1, so the length of LowEnergySettings is no. 4.
// It is also sent first: length 256 is refused with nothing sent, while pattern 9 is refused only
// after length 37 has gone out. Those two rows fail with KV_ERROR_INVALID_VALUE, the others with
// KV_ERROR_INVALID_PARAMETER. Connectors 62 and 108 and converter 4 lie one above the values 61,
// 107 and 3 that the routing test sends.
const RefusalCase kRefusals[] = {
    {"PayloadLengthBeforePattern",
     [](ViSession io) { return ondrim_ConfigureInputSignalLowEnergySettings(io, 1, 2, 256); },
     {},
     KV_ERROR_INVALID_VALUE,
     "parameter no. 4 - 'Input Signal Low Energy Pattern Length'"},
    {"PatternAfterPayloadLength",
     [](ViSession io) { return ondrim_ConfigureInputSignalLowEnergySettings(io, 1, 9, 37); },
     {"CONF:BLU:MEAS1:ISIG:PLEN:LEN 37"},
     KV_ERROR_INVALID_VALUE,
     "parameter no. 3 - 'Input Signal Low Energy Pattern'"},
    {"Instance17",
     [](ViSession io) { return ondrim_ConfigureInputSignalBurstType(io, 17, 0); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 2 - 'Instance'"},
    {"StandAloneConnector62",
     [](ViSession io) { return ondrim_ConfigureAnalyzerStandAloneScenario(io, 1, 62, 0); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 3 - 'RX Connector'"},
    {"StandAloneConverter4",
     [](ViSession io) { return ondrim_ConfigureAnalyzerStandAloneScenario(io, 1, 0, 4); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 4 - 'RF Convertor'"},
    {"TxConnector108",
     [](ViSession io) { return ondrim_ConfigureRXQualitySignalRoute(io, 1, 108, 0); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 3 - 'TX Connector'"},
    {"BenchConnectorOutsideTable",
     [](ViSession io) {
         // The switch array is valid and agrees with its count of 1, which leaves connector 108 as
         // the only argument to refuse.
         ViBoolean usage[1] = {1};
         return ondrim_ConfigureRXQualitySignalRouteUsage(io, 1, 108, 1, usage);
     },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 3 - 'TX Connector Bench'"},
    {"AntennaOffset",
     [](ViSession io) {
         // The antenna count is written before the offsets are checked, so one attribute is out
         // when 3.5 is refused. Offsets of -3 and 3 are accepted in AntennaOffsetsTravelAsOneList.
         return ondrim_ConfigureInputSignalLowEnergyCTEAntennaSettings(io, 1, 3, 0.0, 3.5, 0.0);
     },
     {"CONF:BLU:MEAS1:RFS:CTE:LEN:NANT 3"},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 5 - 'Reference Antenna 2'"},
    {"NullMaster",
     [](ViSession io) { return ondrim_ConfigureAnalyzerCombinedSignalPath(io, 1, nullptr); },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 3 - 'Master'"},
    {"NullLengths",
     [](ViSession io) {
         // The null array is refused before the packet type and pattern are written. An element
         // out of range is found later, after attributes have been sent.
         ViInt32 slots[3] = {1, 1, 1};
         return ondrim_ConfigureInputSignalBasicBurstSettings(io, 1, 0, 0, nullptr, slots);
     },
     {},
     KV_ERROR_INVALID_PARAMETER,
     "parameter no. 5 - 'Lengths'"},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimRefusals, testing::ValuesIn(kRefusals),
                         [](const auto &test) { return std::string(test.param.name); });

using OndrimComposed = TxTest;

// Pins entries of the mnemonic tables at given indexes: 61 and 3 give RD8 and RX4, 107 and 19 give
// R43O and TX44, and bench 64 gives RF1C. Each routing function sends one composed command,
// followed by one status check.
TEST_F(OndrimComposed, RoutingCommandsSendTheMnemonicsAtTheirIndexes) {
    script.write("ROUT:BLU:MEAS1:SCEN:SAL RD8,RX4");
    expectStatusCheck(script);
    script.write("CONF:BLU:MEAS2:RXQ:ROUT R43O,TX44");
    expectStatusCheck(script);
    script.write("CONF:BLU:MEAS2:RXQ:ROUT:USAG:ALL RF1C,ON,OFF,OFF");
    expectStatusCheck(script);
    // Only the value 1 counts as ON here; the 2 is sent as OFF, not treated as true. The count of
    // 3 passed with the array sets how many switches follow the bench name.
    ViBoolean usage[3] = {1, 0, 2};
    EXPECT_EQ(ondrim_ConfigureAnalyzerStandAloneScenario(io(), 1, 61, 3), VI_SUCCESS);
    EXPECT_EQ(ondrim_ConfigureRXQualitySignalRoute(io(), 2, 107, 19), VI_SUCCESS);
    EXPECT_EQ(ondrim_ConfigureRXQualitySignalRouteUsage(io(), 2, 64, 3, usage), VI_SUCCESS);
    EXPECT_TRUE(consumed());
}

// With range checking off, connector 77 and converter 19 go out, although 62 and 4 are refused
// with it on. The status check after a command still takes place.
TEST_F(OndrimComposed, WithoutRangeCheckingTheTablesStillBoundTheIndexes) {
    ASSERT_EQ(ondrim_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_TRUE), VI_SUCCESS);
    script.resetLog();
    script.write("ROUT:BLU:MEAS1:SCEN:SAL R44C,RX44");
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_ConfigureAnalyzerStandAloneScenario(io(), 1, 77, 19), VI_SUCCESS);
    // Index 78 is one past the last connector and -1 lies before the first. No traffic is queued
    // for either, because the table lookup must refuse them before a command can be built.
    EXPECT_EQ(ondrim_ConfigureAnalyzerStandAloneScenario(io(), 1, 78, 0),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(ondrim_ConfigureRXQualitySignalRoute(io(), 1, -1, 0), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'TX Connector'"));
    EXPECT_TRUE(consumed());
}

// The packet type, and for the basic burst the pattern, are attributes with a check each. The two
// lists that follow are composed commands that share a single check after the second one. Basic
// bursts carry three values per list and EDR bursts six.
TEST_F(OndrimComposed, BurstListsAreCheckedAndSentAfterTheAttributes) {
    expectAttributeWrite("CONF:BLU:MEAS1:ISIG:PTYP:BRAT DH3");
    expectAttributeWrite("CONF:BLU:MEAS1:ISIG:PATT OTH");
    script.write("CONF:BLU:MEAS1:ISIG:PLEN:BRAT 0,183,339");
    script.write("CONF:BLU:MEAS1:ISIG:OSL:BRAT 1,2,9");
    expectStatusCheck(script);
    ViInt32 lengths[3] = {0, 183, 339}, slots[3] = {1, 2, 9};
    EXPECT_EQ(ondrim_ConfigureInputSignalBasicBurstSettings(io(), 1, 1, 2, lengths, slots),
              VI_SUCCESS);

    expectAttributeWrite("CONF:BLU:MEAS1:ISIG:PTYP:EDR E35P");
    script.write("CONF:BLU:MEAS1:ISIG:PLEN:EDR 1021,1021,1021,1021,1021,1021");
    script.write("CONF:BLU:MEAS1:ISIG:OSL:EDR 9,9,9,9,9,9");
    expectStatusCheck(script);
    ViInt32 edrLengths[6] = {1021, 1021, 1021, 1021, 1021, 1021};
    ViInt32 edrSlots[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(ondrim_ConfigureInputSignalEDRBurstSettings(io(), 1, 5, edrLengths, edrSlots),
              VI_SUCCESS);
    EXPECT_TRUE(consumed());
}

// The off-slot list is checked only after the length list has been sent. The failure then skips
// the closing check, so none is queued.
TEST_F(OndrimComposed, AnOffSlotCountOutOfRangeStopsAfterTheLengths) {
    expectAttributeWrite("CONF:BLU:MEAS1:ISIG:PTYP:EDR E21P");
    script.write("CONF:BLU:MEAS1:ISIG:PLEN:EDR 1,2,3,4,5,6");
    // The 10 stands at zero-based index 3, which is how the error text counts it. The other slot
    // counts are at the upper bound 9 and pass.
    ViInt32 lengths[6] = {1, 2, 3, 4, 5, 6}, slots[6] = {9, 9, 9, 10, 9, 9};
    EXPECT_EQ(ondrim_ConfigureInputSignalEDRBurstSettings(io(), 1, 0, lengths, slots),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(),
                HasSubstr("array element value 10 on index 3 is out of allowed range 1..9"));
    EXPECT_TRUE(consumed());
}

// The antenna count goes out as an attribute, then the three offsets as one command with one
// check. Both ends of the offset range, -3 and 3, are accepted, and whole numbers are sent without
// decimals.
TEST_F(OndrimComposed, AntennaOffsetsTravelAsOneList) {
    expectAttributeWrite("CONF:BLU:MEAS5:RFS:CTE:LEN:NANT 4");
    script.write("CONF:BLU:MEAS5:RFS:CTE:LEN:AOFF -3,0.25,3");
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_ConfigureInputSignalLowEnergyCTEAntennaSettings(io(), 5, 4, -3.0, 0.25, 3.0),
              VI_SUCCESS);
    EXPECT_TRUE(consumed());
}

struct RoutingCase {
    const char *name;
    const char *reply;
    ViStatus status;
    // Expected outputs after the call: a table index, -1 for NAV or an unknown word, or 99 where
    // parsing never reached the field.
    ViInt32 scenario, rxConnector, rfConverter;
    const char *controller;
};

class OndrimRoutingQuery : public TxTest, public testing::WithParamInterface<RoutingCase> {};

TEST_P(OndrimRoutingQuery, ParsesTheFourFields) {
    const RoutingCase &c = GetParam();
    script.write("ROUT:BLU:MEAS3?").read(c.reply);
    expectStatusCheck(script);
    // Start values that none of the expected table indexes use, so an output still holding 99 or
    // "untouched" was not written by the driver.
    ViInt32 scenario = 99, rx = 99, converter = 99;
    char controller[256] = "untouched";
    EXPECT_EQ(ondrim_QuerySignalRouting(io(), 3, &scenario, controller, &rx, &converter), c.status);
    EXPECT_EQ(scenario, c.scenario);
    EXPECT_STREQ(controller, c.controller);
    EXPECT_EQ(rx, c.rxConnector);
    EXPECT_EQ(converter, c.rfConverter);
    EXPECT_TRUE(consumed());
}

// Fields are stored one by one until the first failure. In "UND,C,XYZ,RX1" the scenario becomes 0
// and the controller C, then XYZ sets the connector to -1 and stops the parse, leaving the
// converter at 99. NAV also yields -1 but with success, so callers need the status to tell the two
// apart. An empty controller field keeps its place, and a missing field gives a different error
// from an unknown word. The status check takes place in every row, even for an empty reply.
const RoutingCase kRoutingReplies[] = {
    {"AllNotAvailable", "NAV,Ctrl 1,NAV,NAV\n", VI_SUCCESS, -1, -1, -1, "Ctrl 1"},
    {"StandAlone", "SAL,,R44C,RX44\n", VI_SUCCESS, 1, 77, 19, ""},
    {"UnknownConnectorStopsParsing", "UND,C,XYZ,RX1\n", VI_ERROR_INV_RESPONSE, 0, -1, 99, "C"},
    {"MissingFields", "SAL,C\n", ONDRIM_ERROR_INCORRECT_RESPONSE, 1, 99, 99, "C"},
    {"EmptyReply", "\n", ONDRIM_ERROR_INCORRECT_RESPONSE, 99, 99, 99, "untouched"},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimRoutingQuery, testing::ValuesIn(kRoutingReplies),
                         [](const auto &test) { return std::string(test.param.name); });

// RF1C is a known connector, so parsing gets as far as the converter, where RX9 is missing from
// the table. The text is compared only up to RX11, the start of the listed words.
TEST_F(OndrimComposed, AnUnknownRoutingWordListsTheTable) {
    script.write("ROUT:BLU:MEAS1?").read("SAL,C,RF1C,RX9\n");
    expectStatusCheck(script);
    ViInt32 scenario, rx, converter;
    char controller[256];
    EXPECT_EQ(ondrim_QuerySignalRouting(io(), 1, &scenario, controller, &rx, &converter),
              VI_ERROR_INV_RESPONSE);
    EXPECT_EQ(converter, -1);
    EXPECT_THAT(error(), HasSubstr("The requested string 'RX9' not found in the patterns array:\n"
                                   "RX1, RX2, RX3, RX4, RX11"));
}

// The return value is the size needed, not a status: "COM1,COM2" has 9 characters and the
// terminator makes 10. The 5-byte buffer receives the first 4 characters and a terminator, so a
// positive result means the text was cut.
TEST_F(OndrimComposed, ComPortCatalogIsCutToTheBuffer) {
    script.write("CONF:BLU:MEAS1:COMS:PORT:CAT?").read("COM1,COM2\n");
    expectStatusCheck(script);
    char catalog[5];
    EXPECT_EQ(ondrim_QueryDUTCOMPortsCatalog(io(), 1, sizeof catalog, catalog), 10);
    EXPECT_STREQ(catalog, "COM1");
    EXPECT_TRUE(consumed());
}

// PASS maps to index 1, and the result starts at -1 so that an output left alone would be noticed.
TEST_F(OndrimComposed, EutResultReadsTheAttribute) {
    script.write("CALL:BLU:MEAS2:DTM:LEN:RRES?").read("PASS\n");
    expectStatusCheck(script);
    ViInt32 result = -1;
    EXPECT_EQ(ondrim_QueryEUTResult(io(), 2, &result), VI_SUCCESS) << error();
    EXPECT_EQ(result, 1);
}

struct EventLogCase {
    const char *name;
    const char *reply;
    // arraySize limits how many entries are gathered; bufferSize is the size given for both the
    // stamp and the message buffer.
    ViInt32 arraySize, bufferSize;
    ViInt32 entries;
    const char *stamps, *messages;
    // Expected categories of the gathered entries. At most seven fit, because the test also reads
    // the element that follows them in an array of eight.
    std::vector<ViInt32> categories;
};

class OndrimEventLog : public TxTest, public testing::WithParamInterface<EventLogCase> {};

TEST_P(OndrimEventLog, GathersCompleteEntries) {
    const EventLogCase &c = GetParam();
    script.write("SENS:BLU:SIGN1:ELOG:ALL?").read(c.reply);
    expectStatusCheck(script);
    // The buffers start non-empty, so the Empty row proves that the driver writes empty strings
    // when there are no entries.
    char stamps[64] = "x", messages[64] = "x";
    ViInt32 categories[8] = {7, 7, 7, 7, 7, 7, 7, 7}, entries = -5;
    // The driver is told bufferSize, not the real size of the arrays, so a row above 64 would let
    // it write past their end. ASSERT stops the test before the call.
    ASSERT_LE(c.bufferSize, 64);
    EXPECT_EQ(ondrim_QueryEventLogAllEntries(io(), 1, c.arraySize, c.bufferSize, stamps, categories,
                                             messages, &entries),
              VI_SUCCESS);
    EXPECT_EQ(entries, c.entries);
    EXPECT_STREQ(stamps, c.stamps);
    EXPECT_STREQ(messages, c.messages);
    for (size_t i = 0; i < c.categories.size(); ++i) EXPECT_EQ(categories[i], c.categories[i]) << i;
    // The first element after the gathered entries must still hold 7, which shows that the driver
    // wrote no category too many.
    EXPECT_EQ(categories[c.categories.size()], 7);
}

// Entries are groups of three fields, separated by commas or line ends. An incomplete last group
// is dropped, while an unknown category is kept as -1 without an error. In
// TextThatDoesNotFitIsDropped, "t1,t2" and its terminator fill all 6 bytes, so t3 is left out of
// the text although entries and categories still count three. The number of entries can therefore
// exceed the number of items in the strings.
const EventLogCase kEventLogs[] = {
    {"OneOfThree", "t1,INFO,m1,t2,WARN,m2,t3,ERR,m3\n", 1, 64, 1, "t1", "m1", {0}},
    {"AllWithUnknownCategory",
     "t1,INFO,m1\r\nt2,CONT,m2\r\nt3,BOGUS,m3\n",
     5,
     64,
     3,
     "t1,t2,t3",
     "m1,m2,m3",
     {0, 3, -1}},
    {"LastGroupIncomplete", "t1,ERR,m1,t2,WARN\n", 5, 64, 1, "t1", "m1", {2}},
    {"TextThatDoesNotFitIsDropped",
     "t1,INFO,m1,t2,INFO,m2,t3,INFO,m3\n",
     3,
     6,
     3,
     "t1,t2",
     "m1,m2",
     {0, 0, 0}},
    {"Empty", "\n", 5, 64, 0, "", "", {}},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimEventLog, testing::ValuesIn(kEventLogs),
                         [](const auto &test) { return std::string(test.param.name); });

// Only the first two commas separate fields, so the message keeps its own comma: "Overload, RF1C".
// Leading blanks of the reply are removed. The 6-byte stamp buffer holds "12:00" and a terminator,
// and this cut still counts as success.
TEST_F(OndrimComposed, LastEventEntrySplitsItsThreeFields) {
    script.write("SENS:BLU:SIGN2:ELOG:LAST?").read("  12:00:01,ERR,Overload, RF1C\n");
    expectStatusCheck(script);
    char stamp[6], event[64];
    ViInt32 category = 9;
    EXPECT_EQ(
        ondrim_QueryEventLogLastEntry(io(), 2, sizeof stamp, sizeof event, stamp, &category, event),
        VI_SUCCESS);
    EXPECT_STREQ(stamp, "12:00");
    EXPECT_EQ(category, 2);
    EXPECT_STREQ(event, "Overload, RF1C");
}

// With two fields the split fails before the status check, so no check is queued after the reply.
// Locking is switched on first, because the point of the test is that this early exit gives the
// lock back.
TEST_F(OndrimComposed, LastEventEntryWithTwoFieldsFailsAndReleasesTheSession) {
    ASSERT_EQ(ondrim_ConfigureMultiThreadLocking(io(), VI_TRUE), VI_SUCCESS);
    script.resetLog();
    script.write("SENS:BLU:SIGN1:ELOG:LAST?").read("12:00:01,INFO\n");
    char stamp[16], event[16];
    ViInt32 category;
    EXPECT_EQ(
        ondrim_QueryEventLogLastEntry(io(), 1, sizeof stamp, sizeof event, stamp, &category, event),
        ONDRIM_ERROR_INSTRUMENT_STATE);
    // Another thread gets the session: the lock was released on the failure path.
    std::thread other([&] {
        // The call is made on a second thread because a VISA lock can be taken again by the thread
        // that already holds it, which would hide a missing release. The main thread only waits,
        // so the two never use the script at the same time.
        expectAttributeWrite("CONF:BLU:MEAS1:ISIG:BTYP BR");
        EXPECT_EQ(ondrim_ConfigureInputSignalBurstType(io(), 1, 0), VI_SUCCESS);
    });
    other.join();
    EXPECT_TRUE(consumed());
}

} // namespace
