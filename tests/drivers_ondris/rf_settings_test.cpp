// RF settings and the dirty transmitter: the attribute each burst type selects, the composed
// routing, loopback and antenna commands, the stable DTX value sets, and the refusals before
// anything is sent.
#include "config_cases.h"

using namespace ondristest;
using testing::ElementsAre;

namespace {

// Runs the RF calls of the signaling driver against a scripted instrument, mostly from tables.
// Rows of kRf pair one driver call with the exact commands it must send, and rows marked
// Sent::Composed are those whose values are joined into one command. Rows of kRfRefusals pair a
// call with the status and the piece of error text it must produce. The RfTraffic tests cover what
// a row cannot: replies stored into the caller's variables, and behaviour with range checking off.
// They queue replies in the order of the calls, because each call takes the next one.
class RfTraffic : public ConfigTraffic {};

// clang-format off
const ConfigCase kRf[] = {
    {"UserMargin", [](ViSession io) { return ondris_ConfigureRFUserMargin(io, 2, 3.5); }, {"CONF:BLU:SIGN2:RFS:UMAR 3.5"}},
    {"Hopping", [](ViSession io) { return ondris_ConfigureRFHopping(io, 2, VI_TRUE); }, {"CONF:BLU:SIGN2:RFS:HOPP ON"}},
    {"TestMode", [](ViSession io) { return ondris_ConfigureRFTestMode(io, 2, 1); }, {"CONF:BLU:SIGN2:TMOD TXT"}},
    {"TxTest", [](ViSession io) { return ondris_ConfigureRFTxTest(io, 2, 78); }, {"CONF:BLU:SIGN2:RFS:CHAN:TXT 78"}},
    {"AutoRanging", [](ViSession io) { return ondris_ConfigureRFAutoRanging(io, 2, VI_FALSE); }, {"CONF:BLU:SIGN2:RFS:ARAN OFF"}},
    {"ChannelNumber", [](ViSession io) { return ondris_ConfigureRFChannelNumber(io, 2, 39); }, {"CONF:BLU:SIGN2:RFS:CHAN:DTM 39"}},
    {"RxTxChannelNumber", [](ViSession io) { return ondris_ConfigureRFRxTxChannelNumber(io, 2, 0); }, {"CONF:BLU:SIGN2:RFS:CHAN:TMOD 0"}},
    {"DtxEnabled", [](ViSession io) { return ondris_ConfigureRFDTXEnabled(io, 2, VI_TRUE); }, {"CONF:BLU:SIGN2:RFS:DTX ON"}},
    {"DtxModulationIndexBr", [](ViSession io) { return ondris_ConfigureRFDTXModulationIndex(io, 2, 0.44); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:MIND:BRAT 0.44"}},
    {"DtxModulationIndexLe", [](ViSession io) { return ondris_ConfigureRFDTXModulationIndexLE(io, 2, 0.4); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:MIND:LEN 0.4"}},
    {"DtxSymbolTimingErrorLe", [](ViSession io) { return ondris_ConfigureRFDTXSymbolTimingErrorLE(io, 2, 2); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:STER:LEN POS50"}},
    {"Power", [](ViSession io) { return ondris_ConfigureRFPower(io, 2, -40.0, 10.0); }, {"CONF:BLU:SIGN2:RFS:LEV -40", "CONF:BLU:SIGN2:RFS:ENP 10"}},
    {"AttenuationInput", [](ViSession io) { return ondris_ConfigureRFSignalAttenuation(io, 2, 0, -50.0); }, {"CONF:BLU:SIGN2:RFS:EATT:INP -50"}},
    {"AttenuationOutput", [](ViSession io) { return ondris_ConfigureRFSignalAttenuation(io, 2, 1, 90.0); }, {"CONF:BLU:SIGN2:RFS:EATT:OUTP 90"}},
    {"DtxModeEdr", [](ViSession io) { return ondris_ConfigureRFDTXMode(io, 2, 1, 0); }, {"CONF:BLU:SIGN2:RFS:DTX:MODE:EDR SING"}},
    {"DtxModeTestMode2M", [](ViSession io) { return ondris_ConfigureRFDTXMode(io, 2, 10, 1); }, {"CONF:BLU:SIGN2:RFS:DTX:MODE:TMOD:LEN:LE2M SPEC"}},
    {"FrequencyDriftNormalModeLongRange", [](ViSession io) { return ondris_ConfigureRFDTXFrequencyDrift(io, 2, 7, VI_TRUE); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:FDR:NMOD:LEN:LRAN ON"}},
    {"FrequencyOffsetBr", [](ViSession io) { return ondris_ConfigureRFDTXFrequencyOffset(io, 2, 0, -250000.0); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:FOFF:BRAT -250000"}},
    {"FrequencyOffsetNormalMode2M", [](ViSession io) { return ondris_ConfigureRFDTXFrequencyOffset(io, 2, 6, 1000.0); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:FOFF:NMOD:LEN:LE2M 1000"}},
    {"ModulationFrequencyLe", [](ViSession io) { return ondris_ConfigureRFDTXModulationFrequency(io, 2, 2, 1); }, {"CONF:BLU:SIGN2:RFS:DTX:MODF:LENergy:LE1M LDRF"}},
    {"SymbolTimingErrorEdr", [](ViSession io) { return ondris_ConfigureRFDTXSymbolTimingError(io, 2, 1, 1); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:STER:EDR NEG20"}},
    {"SymbolTimingErrorLeTestMode", [](ViSession io) { return ondris_ConfigureRFDTXSymbolTimingErrorLEValue(io, 2, 8, 1); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:STER:TMOD:LEN:LE1M NEG50"}},
    {"StandardIndexState0WritesOff", [](ViSession io) { return ondris_ConfigureRFDTXModulationIndexLEStandard(io, 2, 2, 0, 0.7); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:MIND:STAN:LEN OFF"}},
    {"StandardIndexValue", [](ViSession io) { return ondris_ConfigureRFDTXModulationIndexLEStandard(io, 2, 7, 2, 0.55); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:MIND:NMOD:LEN:LRAN 0.55"}},
    {"StableIndexState1", [](ViSession io) { return ondris_ConfigureRFDTXModulationIndexLEStable(io, 2, 10, 1, 0.0); }, {"CONF:BLU:SIGN2:RFS:DTX:SING:MIND:STAB:TMOD:LEN:LE2M ON"}},
    {"Routing", [](ViSession io) { return ondris_ConfigureRFSignalRouting(io, 1, 0, 0, 1, 0); }, {"ROUT:BLU:SIGN1:SCEN:OTRX RF1C,RX1,RF1O,TX1"}, Sent::Composed},
    {"RoutingLastEntries", [](ViSession io) { return ondris_ConfigureRFSignalRouting(io, 16, 5, 3, 65, 3); }, {"ROUT:BLU:SIGN16:SCEN:OTRX RFBC,RX4,RB18,TX4"}, Sent::Composed},
    {"Loopback", [](ViSession io) { return ondris_ConfigureRFLoopback(io, 2, 0, 78); }, {"CONF:BLU:SIGN2:RFS:CHAN:LOOP 0,78"}, Sent::Composed},
    {"InputAntennaOffsets", [](ViSession io) { return ondris_ConfigureRFInputExternalAttenuation(io, 2, -3.0, 0.5, 3.0); }, {"CONF:BLU:SIGN2:RFS:AOFF:INP:CTE:LEN -3.000000,0.500000,3.000000"}, Sent::Composed},
    {"OutputAntennaOffsets", [](ViSession io) { return ondris_ConfigureRFOutputExternalAttenuation(io, 2, 1.0, 2.0, -1.25); }, {"CONF:BLU:SIGN2:RFS:AOFF:OUTP:CTE:LEN 1.000000,2.000000,-1.250000"}, Sent::Composed},
    {"GainOffsetLe2M", [](ViSession io) { return ondris_ConfigureRFAntennasGainOffset(io, 2, 5, -20.0, 6.0, 0.0); }, {"CONF:BLU:SIGN2:RFS:GOFF:CTE:LEN:LE2M -20.000000,6.000000,0.000000"}, Sent::Composed},
};
// clang-format on

class RfRows : public ConfigRows {};

// Each row runs as a test of its own. Composed values are printed with six decimals, so 0.5 goes
// out as 0.500000, while single attributes use the short form, such as 3.5. Routing arguments are
// indexes from zero into name tables: 5, 3, 65, 3 on instance 16 gives RFBC, RX4, RB18, TX4. For
// the standard modulation index the state decides the command: state 0 writes OFF and ignores the
// value, even 0.7, while state 2 writes the value under a header without STAN.
TEST_P(RfRows, SendsItsCommands) { run(GetParam()); }

// GoogleTest needs the names that rowName returns to be unique within the suite and free of spaces
// and punctuation. A row added to kRf becomes a test without further code.
INSTANTIATE_TEST_SUITE_P(Rows, RfRows, testing::ValuesIn(kRf), rowName);

// The burst type is the third argument, after session and instance. Which numbers are accepted
// depends on the function: 7 selects NMOD:LEN:LRAN for the frequency drift but is refused for the
// DTX mode, which does take 10. The gain offset numbers its types differently: there 5 means LE2M,
// while the stable index query uses 4 for it.
constexpr char kBurstType3[] = "parameter no. 3 - 'Burst Type'";

// clang-format off
const RefusalCase kRfRefusals[] = {
    {"DtxModeType7", [](ViSession io) { return ondris_ConfigureRFDTXMode(io, 1, 7, 0); }, KV_ERROR_INVALID_PARAMETER, kBurstType3},
    {"ModulationFrequencyBr", [](ViSession io) { return ondris_ConfigureRFDTXModulationFrequency(io, 1, 0, 0); }, KV_ERROR_INVALID_PARAMETER, kBurstType3},
    {"SymbolTimingErrorLe", [](ViSession io) { return ondris_ConfigureRFDTXSymbolTimingError(io, 1, 2, 0); }, KV_ERROR_INVALID_PARAMETER, kBurstType3},
    {"FrequencyOffsetAboveRange", [](ViSession io) { return ondris_ConfigureRFDTXFrequencyOffset(io, 1, 3, 250001.0); }, KV_ERROR_INVALID_VALUE, "parameter no. 4 - 'Frequency Offset'"},
    {"StandardIndexOutOfRange", [](ViSession io) { return ondris_ConfigureRFDTXModulationIndexLEStandard(io, 1, 2, 2, 0.7); }, KV_ERROR_INVALID_VALUE, "parameter no. 5 - 'Modulation Index'"},
    {"StableIndexNormalMode", [](ViSession io) { return ondris_ConfigureRFDTXModulationIndexLEStable(io, 1, 5, 2, 0.5); }, KV_ERROR_INVALID_PARAMETER, kBurstType3},
    {"AttenuationPath2", [](ViSession io) { return ondris_ConfigureRFSignalAttenuation(io, 1, 2, 0.0); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Path'"},
    {"RoutingOutputConnector66", [](ViSession io) { return ondris_ConfigureRFSignalRouting(io, 1, 0, 0, 66, 0); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 5 - 'RF Output Connector'"},
    {"RoutingInputConverter4", [](ViSession io) { return ondris_ConfigureRFSignalRouting(io, 1, 0, 4, 0, 0); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 4 - 'RF Input Converter'"},
    {"LoopbackRx79", [](ViSession io) { return ondris_ConfigureRFLoopback(io, 1, 0, 79); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 4 - 'EUT Rx Channel'"},
    {"AntennaThreeAbove3", [](ViSession io) { return ondris_ConfigureRFInputExternalAttenuation(io, 1, 0.0, 0.0, 3.5); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 5 - 'Antenna 3'"},
    {"AntennaOneBelow", [](ViSession io) { return ondris_ConfigureRFOutputExternalAttenuation(io, 1, -3.1, 0.0, 0.0); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Antenna 1'"},
    {"GainOffsetType2", [](ViSession io) { return ondris_ConfigureRFAntennasGainOffset(io, 1, 2, 0.0, 0.0, 0.0); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Burst And Measurement Type'"},
    {"GainOffsetAntenna2", [](ViSession io) { return ondris_ConfigureRFAntennasGainOffset(io, 1, 1, 0.0, 6.5, 0.0); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 5 - 'Antenna 2'"},
    {"ValueSetIndexEdr", [](ViSession io) { ViReal64 v[2]; return ondris_QueryRFDTXModulationIndex(io, 1, 1, 2, v); }, KV_ERROR_INVALID_PARAMETER, kBurstType3},
    {"StableValueSetBr", [](ViSession io) { ViReal64 v[2]; return ondris_QueryRFDTXStableModulationIndex(io, 1, 0, 2, v); }, KV_ERROR_INVALID_PARAMETER, kBurstType3},
    {"ValueSetType11", [](ViSession io) { ViReal64 v[2]; return ondris_QueryRFDTXFrequencyOffset(io, 1, 11, 2, v); }, KV_ERROR_INVALID_PARAMETER, kBurstType3},
    {"ValueSetNullArray", [](ViSession io) { return ondris_QueryRFDTXSymbolTimingError(io, 1, 0, 2, nullptr); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 5"},
};
// clang-format on

class RfRefusals : public RefusalRows {};

// Many rows sit just past a value that kRf sends with success: loopback channel 79 after 78,
// output connector 66 after 65, input converter 4 after 3. The status differs with the argument: a
// selector or composed value gives KV_ERROR_INVALID_PARAMETER, while a frequency offset of 250001
// or a standard index of 0.7 gives KV_ERROR_INVALID_VALUE. That same 0.7 passes in state 0, where
// it is not used. Changing a limit in the driver means changing the rows on both sides of it.
TEST_P(RfRefusals, NameTheParameterBeforeAnythingIsSent) { refuse(GetParam()); }

// A separate suite from RfRows, so both can use the prefix Rows and a refusal may share its name
// with a row of kRf.
INSTANTIATE_TEST_SUITE_P(Rows, RfRefusals, testing::ValuesIn(kRfRefusals), refusalName);

// A table index outside its table never indexes it, also while range checking is off.
TEST_F(RfTraffic, RoutingIndexesOutsideTheirTablesWithoutRangeChecking) {
    // From here on the driver no longer checks ranges for this session, so the refusals below must
    // come from the functions' own handling of their selectors.
    ASSERT_EQ(ondris_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_FALSE), VI_SUCCESS);
    // Emptying the log makes the final check cover just the four refused calls, whatever the line
    // above sent.
    script.resetLog();
    // 6 is one past connector 5, the highest input connector used in kRf.
    EXPECT_EQ(ondris_ConfigureRFSignalRouting(io(), 1, 6, 0, 0, 0), KV_ERROR_INVALID_PARAMETER);
    // The index is signed, so a negative value has to be caught as well as one that is too large.
    EXPECT_EQ(ondris_ConfigureRFSignalRouting(io(), 1, 0, 0, -1, 0), KV_ERROR_INVALID_PARAMETER);
    // The same call as the DtxModeType7 row, with the same result. An unsupported burst type has
    // no command to select, so it stays an error in both modes.
    EXPECT_EQ(ondris_ConfigureRFDTXMode(io(), 1, 7, 0), KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(ondris_ConfigureRFSignalAttenuation(io(), 1, 2, 0.0), KV_ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(script.writes().empty());
}

// The value sets: the burst type's header, at most arraySize values stored, then the check.
TEST_F(RfTraffic, ValueSetsStoreAtMostArraySizeValues) {
    // The -1 marks elements that no call has written. The array is reused without being reset, so
    // each later check also shows what the previous call left behind.
    ViReal64 values[3] = {-1, -1, -1};
    // Burst type 9 selects TMOD:LEN:LRAN. The reply has four values, more than the array could
    // hold.
    statusCheck(script.query("CONF:BLU:SIGN3:RFS:DTX:STAB:MIND:STAN:TMOD:LEN:LRAN?",
                             "0.45,0.5,0.55,0.6\n"));
    // The size passed is 2 although the array has three elements. 0.45 and 0.5 are stored, the
    // other two values are dropped, and the third element keeps its -1.
    EXPECT_EQ(ondris_QueryRFDTXModulationIndex(io(), 3, 9, 2, values), VI_SUCCESS) << error();
    EXPECT_THAT(values, ElementsAre(0.45, 0.5, -1));
    statusCheck(script.query("CONF:BLU:SIGN3:RFS:DTX:STAB:MIND:STAB:LEN:LE2M?", "0.48\n"));
    EXPECT_EQ(ondris_QueryRFDTXStableModulationIndex(io(), 3, 4, 3, values), VI_SUCCESS);
    // A single value was returned for a size of 3, and only the element it fills is compared.
    EXPECT_EQ(values[0], 0.48);
    statusCheck(script.query("CONF:BLU:SIGN3:RFS:DTX:STAB:FOFF:NMOD:LEN:LRAN?", "-100,0,100\n"));
    // Reply and size match here, so all three elements are overwritten and the last becomes 100.
    EXPECT_EQ(ondris_QueryRFDTXFrequencyOffset(io(), 3, 7, 3, values), VI_SUCCESS);
    EXPECT_THAT(values, ElementsAre(-100, 0, 100));
    // Two values for a size of 3: the third element is not cleared and still holds the 100 of the
    // frequency offsets. A caller therefore cannot tell from the array how many values arrived.
    statusCheck(script.query("CONF:BLU:SIGN3:RFS:DTX:STAB:STER:EDR?", "-20,20\n"));
    EXPECT_EQ(ondris_QueryRFDTXSymbolTimingError(io(), 3, 1, 3, values), VI_SUCCESS);
    EXPECT_THAT(values, ElementsAre(-20, 20, 100));
    EXPECT_TRUE(consumed());
}

// All three replies are queued before the first call, so the calls below must keep the same order.
TEST_F(RfTraffic, ReadersReturnTheFrequenciesAndTheStableDrift) {
    ViReal64 direct = 0, tx = 0;
    // Starts as VI_FALSE so that the final comparison fails if the reply ON is not converted and
    // stored.
    ViBoolean drift = VI_FALSE;
    expectAttributeQuery("CONF:BLU:SIGN2:RFS:FREQ:DTM?", "2480000000\n");
    expectAttributeQuery("CONF:BLU:SIGN2:RFS:FREQ:TXT?", "2402000000\n");
    expectAttributeQuery("CONF:BLU:SIGN2:RFS:DTX:STAB:FDR:TMOD:LEN:LE2M?", "ON\n");
    EXPECT_EQ(ondris_QueryRFFrequencyForDirectTestMode(io(), 2, &direct), VI_SUCCESS);
    EXPECT_EQ(ondris_QueryRFFrequencyTXTest(io(), 2, &tx), VI_SUCCESS);
    // Burst type 10 selects TMOD:LEN:LE2M, as it does when the DTX mode is written.
    EXPECT_EQ(ondris_QueryRFDTXFrequencyDrift(io(), 2, 10, &drift), VI_SUCCESS);
    // Exact comparison works because whole numbers of this size have an exact double
    // representation.
    EXPECT_EQ(direct, 2.48e9);
    EXPECT_EQ(tx, 2.402e9);
    EXPECT_EQ(drift, VI_TRUE);
    EXPECT_TRUE(consumed());
}

// The order of the reply decides the meaning: the first value goes to the rx argument, the second
// to tx. Exponent notation such as 2.441E9 is accepted.
TEST_F(RfTraffic, LoopbackFrequenciesAreTheFirstTwoValues) {
    ViReal64 rx = 0, tx = 0;
    statusCheck(script.query("CONF:BLU:SIGN5:RFS:FREQ:LOOP?", "2.441E9,2.442E9\n"));
    EXPECT_EQ(ondris_QueryRFFrequencyLoopback(io(), 5, &rx, &tx), VI_SUCCESS) << error();
    EXPECT_EQ(rx, 2.441e9);
    EXPECT_EQ(tx, 2.442e9);
    // A reply with one value leaves the other at the not-a-number value.
    statusCheck(script.query("CONF:BLU:SIGN5:RFS:FREQ:LOOP?", "2.441E9\n"));
    // The variables still hold the first reply. A missing second value is no error, but tx must
    // change from 2.442e9 to 9.91e37, so a caller does not mistake an old frequency for a new one.
    EXPECT_EQ(ondris_QueryRFFrequencyLoopback(io(), 5, &rx, &tx), VI_SUCCESS);
    EXPECT_EQ(tx, 9.91e37);
    EXPECT_TRUE(consumed());
}

// The default Session simulates, so there is no instrument to answer and no script is needed. The
// call still succeeds and overwrites both zeros with 9.91e37, so the status alone does not tell
// that a frequency was measured.
TEST(OndrisRfSimulation, LoopbackFrequenciesAreNotANumber) {
    Session session;
    ASSERT_EQ(session.status(), VI_SUCCESS);
    ViReal64 rx = 0, tx = 0;
    EXPECT_EQ(ondris_QueryRFFrequencyLoopback(session.handle(), 1, &rx, &tx), VI_SUCCESS);
    EXPECT_EQ(rx, 9.91e37);
    EXPECT_EQ(tx, 9.91e37);
}

} // namespace
