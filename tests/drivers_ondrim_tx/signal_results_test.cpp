// Detected signal properties, RX quality, PER and TRX results: the words and numbers each
// single-value reply gives, the packet-type choice, the status check before parsing, the
// advertiser address, the pattern yields, and the PER settings.
#include <limits>

#include "tx_fixture.h"

using namespace ondrimtx;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The sentinel that outputs are loaded with before a call. No test here expects 77 as a result
// from the driver, so an output that still holds it was not written, and one that holds anything
// else was.
constexpr ViInt32 kUntouched = 77;
// What a real-valued output gets when the instrument has no number for it, whether the field reads
// INV or, for the basic rate yields, is absent from the reply. The tests compare it exactly.
constexpr ViReal64 kNotAvailable = 9.91e37;
// The integer counterpart of kNotAvailable: 9.91e37 does not fit a ViInt32, so the smallest one
// stands in. It differs from -1, which the word tables give for a word they do not hold.
constexpr ViInt32 kReliabilityNotAvailable = std::numeric_limits<ViInt32>::min();

// One single-value read: (session, instance, reliability, value).
using SingleCall = std::function<ViStatus(ViSession, ViInt32, ViInt32 *, ViInt32 *)>;

// One row of the single-value table: the call, the exchange it must cause on instance 1, and the
// two outputs it must store.
struct SingleCase {
    const char *name;
    // A std::function rather than a plain pointer, since some rows are lambdas that bind a packet
    // type to reach the common four-argument shape.
    SingleCall call;
    const char *command;
    const char *reply;
    ViInt32 reliability;
    ViInt32 value;
    // Set by a row whose function checks the instrument status twice after the reply. The script
    // then needs a second exchange, or the call runs past what was scripted.
    bool extraCheck = false;
};

class OndrimSignalResults : public TxTest {};

class OndrimSingleValues : public TxTest, public testing::WithParamInterface<SingleCase> {};

// Queues the command, its reply and the status check, makes the call, then compares both outputs.
// The final consumed() matters as much as the values: it fails if the driver left out a scripted
// step, such as a status check.
TEST_P(OndrimSingleValues, ConvertTheirField) {
    const SingleCase &c = GetParam();
    script.write(c.command).read(c.reply);
    expectStatusCheck(script);
    if (c.extraCheck) expectStatusCheck(script);
    ViInt32 reliability = kUntouched, value = kUntouched;
    // The streamed error() is evaluated just when the expectation fails, so taking and clearing
    // the driver's error has no effect on a passing row.
    EXPECT_EQ(c.call(io(), 1, &reliability, &value), VI_SUCCESS) << error();
    EXPECT_EQ(reliability, c.reliability);
    EXPECT_EQ(value, c.value);
    EXPECT_TRUE(consumed());
}

// Word fields become the position of the word in that function's own table: DH3 gives 1 and E35P
// gives 5. A word outside the table gives -1 and the call still succeeds, so callers must look at
// the value as well as the status. Matching is exact, which is why "p44" in lower case is -1. The
// reliability passes through unchanged, and a nonzero one does not fail the call. Integer fields
// drop the fraction, 12.5 becoming 12, and INV becomes the smallest ViInt32.
const SingleCase kSingles[] = {
    {"BasicRateDh3", ondrim_FetchMultiEvalDetectedBasicRatePacketType,
     "FETC:BLU:MEAS1:ISIG:ADET:PTYP:BRAT?", "0,DH3\n", 0, 1},
    {"BasicRateUnknownWord", ondrim_FetchMultiEvalDetectedBasicRatePacketType,
     "FETC:BLU:MEAS1:ISIG:ADET:PTYP:BRAT?", "0,DH2\n", 0, -1},
    {"EdrLastWordAndReliability", ondrim_FetchMultiEvalDetectedEDRPacketType,
     "FETC:BLU:MEAS1:ISIG:ADET:PTYP:EDR?", "3,E35P\n", 3, 5},
    {"LowEnergy2MCte", ondrim_FetchMultiEvalDetectedLowEnergy2MPacketType,
     "FETC:BLU:MEAS1:ISIG:ADET:PTYP:LEN:LE2M?", "0,RFCT\n", 0, 2},
    {"LongRangeHasNoData", ondrim_FetchMultiEvalDetectedLowEnergyLRPacketType,
     "FETC:BLU:MEAS1:ISIG:ADET:PTYP:LEN:LRAN?", "0,DATA\n", 0, -1},
    {"PatternIsCaseSensitive", ondrim_FetchMultiEvalDetectedPatternType,
     "FETC:BLU:MEAS1:ISIG:ADET:PATT?", "0,p44\n", 0, -1},
    {"LongRangePatternChecksAgain", ondrim_FetchMultiEvalDetectedLowEnergyLRPatternType,
     "FETC:BLU:MEAS1:ISIG:ADET:PATT:LEN:LRAN?", "0,ALT\n", 0, 3, true},
    {"CteAoa1", ondrim_FetchMultiEvalDetectedLowEnergyCTEType,
     "FETC:BLU:MEAS1:ISIG:ADET:CTE:LEN:LE1M:TYPE?", "0,AOA1\n", 0, 4},
    {"CteAoa2", ondrim_FetchMultiEvalDetectedLowEnergy2MCTEType,
     "FETC:BLU:MEAS1:ISIG:ADET:CTE:LEN:LE2M:TYPE?", "0,AOA2\n", 0, 1},
    {"CteUnits", ondrim_FetchMultiEvalDetectedLowEnergyCTEUnits,
     "FETC:BLU:MEAS1:ISIG:ADET:CTE:LEN:LE1M:UNIT?", "0,20\n", 0, 20},
    {"OffSlotsOfEdr",
     [](ViSession io, ViInt32 instance, ViInt32 *r, ViInt32 *v) {
         // Packet type 1 selects the EDR form of the query; types 2 and -1 are refused in
         // kPacketCases below.
         return ondrim_FetchMultiEvalDetectedOffSlotsCount(io, instance, 1, r, v);
     },
     "FETC:BLU:MEAS1:ISIG:ADET:NOSL:EDR?", "0,3\n", 0, 3},
    {"PayloadOfLe2M",
     [](ViSession io, ViInt32 instance, ViInt32 *r, ViInt32 *v) {
         // Packet type 4 selects the LE2M form and is accepted, while 5 is refused below.
         return ondrim_FetchMultiEvalDetectedPayloadLength(io, instance, 4, r, v);
     },
     "FETC:BLU:MEAS1:ISIG:ADET:PLEN:LEN:LE2M?", "0,255\n", 0, 255},
    {"CodingOfLongRange",
     [](ViSession io, ViInt32 instance, ViInt32 *r, ViInt32 *v) {
         // Packet type 3 selects the long range form. Its neighbours 2 and 4 have no coding query
         // and are refused below.
         return ondrim_FetchMultiEvalDetectedCoding(io, instance, 3, r, v);
     },
     "FETC:BLU:MEAS1:ISIG:ADET:COD:LEN:LRAN?", "0,S2\n", 0, 1},
    {"RxQualityPer", ondrim_FetchRXQualityPER, "FETC:BLU:MEAS1:RXQ:PER?", "0,12\n", 0, 12},
    {"IntegerOfADecimalIsTruncated", ondrim_FetchRXQualityPER, "FETC:BLU:MEAS1:RXQ:PER?",
     "0,12.5\n", 0, 12},
    {"InvalidIntegerIsNotAvailable", ondrim_FetchRXQualityPER, "FETC:BLU:MEAS1:RXQ:PER?", "1,INV\n",
     1, kReliabilityNotAvailable},
    {"RxQualitySensitivityNegative", ondrim_FetchRXQualitySensitivity, "FETC:BLU:MEAS1:RXQ:SENS?",
     "0,-91\n", 0, -91},
    {"RxQualitySpotPass", ondrim_FetchRXQualitySpotCheck, "FETC:BLU:MEAS1:RXQ:SPOT?", "0,PASS\n", 0,
     1},
    {"TrxSpotFail", ondrim_FetchTRXMeasurementSpotCheck, "FETC:BLU:MEAS1:TRX:SPOT?", "0,FAIL\n", 0,
     0},
};
// The row's name becomes part of the test name, so each must be unique and hold only letters,
// digits and underscores; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(Rows, OndrimSingleValues, testing::ValuesIn(kSingles),
                         [](const auto &test) { return std::string(test.param.name); });

// The instance goes into the command as its number.
TEST_F(OndrimSignalResults, SingleValuesComposeTheInstance) {
    // 16 is the highest instance accepted; 17 is refused in a later test.
    script.write("FETC:BLU:MEAS16:RXQ:PER:RXP?").read("0,9\n");
    expectStatusCheck(script);
    ViInt32 received = 0;
    // The reliability may be null here: the field is still read past, and the 9 after it lands in
    // the value.
    EXPECT_EQ(ondrim_FetchRXQualityPERPacketsReceived(io(), 16, nullptr, &received), VI_SUCCESS);
    EXPECT_EQ(received, 9);
}

// A packet type that selects no command is refused as parameter 3 before anything is sent,
// by the range validator (off slots) or the value validator (payload length, coding).
struct PacketCase {
    const char *name;
    // A plain function pointer is enough, because the functions tested here share one signature
    // with the packet type in third place.
    ViStatus (*call)(ViSession, ViInt32, ViInt32, ViInt32 *, ViInt32 *);
    ViInt32 packetType;
    // Part of the validator's name as it must appear in the error text, which tells a range
    // refusal from a refusal against a list of values.
    const char *validator;
};

class OndrimPacketTypes : public TxTest, public testing::WithParamInterface<PacketCase> {};

// Makes the same refused call twice, first with range checking on and then with it off. The second
// pass shows that the function itself guards the choice of command, so switching the checks off
// cannot send a query for a packet type that has none.
TEST_P(OndrimPacketTypes, OutsideTheirCommandsAreRefused) {
    const PacketCase &c = GetParam();
    ViInt32 reliability = kUntouched, value = kUntouched;
    EXPECT_EQ(c.call(io(), 1, c.packetType, &reliability, &value), KV_ERROR_INVALID_PARAMETER);
    // Kept in a string because error() clears what it returns, and two expectations need the text.
    const std::string message = error();
    EXPECT_THAT(message, HasSubstr("parameter no. 3 - 'Packet Type'"));
    EXPECT_THAT(message, HasSubstr(c.validator));
    // Without range checking the value still selects no command.
    ASSERT_EQ(ondrim_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_TRUE), VI_SUCCESS);
    // This time the validator's name is not expected, just the status and the parameter's position
    // and name.
    EXPECT_EQ(c.call(io(), 1, c.packetType, &reliability, &value), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Packet Type'"));
    // Holds for both calls, as neither result was reset in between; the empty write log below
    // covers both as well.
    EXPECT_EQ(value, kUntouched);
    EXPECT_TRUE(script.writes().empty());
}

// The rows sit at the edges of what each function accepts: off slots are refused at -1 and at 2,
// payload length just above 4, and coding on either side of 3.
const PacketCase kPacketCases[] = {
    {"OffSlotsOfLe", ondrim_FetchMultiEvalDetectedOffSlotsCount, 2, "InvalidViInt32Range"},
    {"OffSlotsNegative", ondrim_FetchMultiEvalDetectedOffSlotsCount, -1, "InvalidViInt32Range"},
    {"PayloadBeyondLe2M", ondrim_FetchMultiEvalDetectedPayloadLength, 5, "InvalidViInt32Value"},
    {"CodingOfLe1M", ondrim_FetchMultiEvalDetectedCoding, 2, "InvalidViInt32Value"},
    {"CodingOfLe2M", ondrim_FetchMultiEvalDetectedCoding, 4, "InvalidViInt32Value"},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimPacketTypes, testing::ValuesIn(kPacketCases),
                         [](const auto &test) { return std::string(test.param.name); });

// Positions in the error text count the session as parameter 1, so the instance is 2 and the value
// 4. The coding call has a packet type in third place, which moves its value to 5. error() is read
// after each refusal because it also clears it.
TEST_F(OndrimSignalResults, ARefusedInstanceOrNullValueSendsNothing) {
    ViInt32 reliability = 0, value = 0;
    EXPECT_EQ(ondrim_FetchRXQualityPER(io(), 17, &reliability, &value), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 2 - 'Instance'"));
    EXPECT_EQ(ondrim_FetchRXQualityPER(io(), 1, &reliability, nullptr), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 4 - 'Errorrate'"));
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedCoding(io(), 1, 3, &reliability, nullptr),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 5 - 'Coding'"));
    EXPECT_TRUE(script.writes().empty());
}

// The outputs are filled field by field, not all at once. With the reply "5" the reliability is
// stored as 5 before the missing value is noticed, so a caller can see a new reliability next to
// an old value when the call fails. The error text names the query that got the short reply.
TEST_F(OndrimSignalResults, AReliabilityWithoutValueIsStoredAndTheReplyRefused) {
    script.write("FETC:BLU:MEAS1:RXQ:PER?").read("5\n");
    expectStatusCheck(script);
    ViInt32 reliability = kUntouched, errorRate = kUntouched;
    EXPECT_EQ(ondrim_FetchRXQualityPER(io(), 1, &reliability, &errorRate),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_EQ(reliability, 5);
    EXPECT_EQ(errorRate, kUntouched);
    EXPECT_THAT(error(), HasSubstr("FETC:BLU:MEAS1:RXQ:PER?"));
}

// The reply is well formed and would give 0 and 1, as in the BasicRateDh3 row. Both outputs keep
// 77 because the status check comes between reading the reply and parsing it, and its failure ends
// the call.
TEST_F(OndrimSignalResults, AFailedStatusCheckBeforeParsingWritesNothing) {
    script.write("FETC:BLU:MEAS1:ISIG:ADET:PTYP:BRAT?").read("0,DH3\n");
    expectStatusCheck(script, "4\n");
    ViInt32 reliability = kUntouched, packetType = kUntouched;
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedBasicRatePacketType(io(), 1, &reliability, &packetType),
              KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(reliability, kUntouched);
    EXPECT_EQ(packetType, kUntouched);
}

// INV is accepted as "not available" and a decimal is truncated, but other text is an error. The
// message quotes the text and names the field, and the output stays as it was.
TEST_F(OndrimSignalResults, AnIntegerFieldThatIsNoNumberIsRefused) {
    script.write("FETC:BLU:MEAS1:ISIG:ADET:CTE:LEN:LE2M:UNIT?").read("0,twelve\n");
    expectStatusCheck(script);
    ViInt32 units = kUntouched;
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedLowEnergy2MCTEUnits(io(), 1, nullptr, &units),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_EQ(units, kUntouched);
    EXPECT_THAT(error(), HasSubstr("'twelve' as field 'CTE Units', not a number"));
}

// The advertiser address: "#H" and up to 12 hexadecimal digits, copied as the digits.
struct AddressCase {
    const char *name;
    // The reply starts with the reliability, which is passed over here because the test hands in a
    // null pointer for it.
    const char *reply;
    ViStatus status;
    const char *text; // the caller's buffer afterwards
};

class OndrimAdvertiserAddress : public TxTest, public testing::WithParamInterface<AddressCase> {};

// The buffer starts as "kept", so each row shows whether the driver wrote to it. It is checked
// after failures too: a refused address must leave no partial digits behind.
TEST_P(OndrimAdvertiserAddress, IsCopiedOnlyWhenItIsOne) {
    const AddressCase &c = GetParam();
    script.write("FETC:BLU:MEAS1:RXQ:ADET:AADD?").read(c.reply);
    expectStatusCheck(script);
    // Ample for the longest accepted address, 12 digits and the terminator.
    ViChar address[32] = "kept";
    EXPECT_EQ(ondrim_FetchRXQualityDetectedAdvertiserAddress(io(), 1, nullptr, address), c.status)
        << error();
    EXPECT_STREQ(address, c.text);
}

// Spaces around the digits are dropped and the letter case is kept, so "#H 00ab " gives "00ab".
// Without "#H" the call succeeds yet leaves the buffer alone, so success alone does not mean that
// an address was stored. Thirteen digits are refused, not cut to twelve, and an empty or
// non-hexadecimal text is refused as well.
const AddressCase kAddresses[] = {
    {"TwelveDigits", "0,#H1A2B3C4D5E6F\n", VI_SUCCESS, "1A2B3C4D5E6F"},
    {"SpaceAfterTheRadix", "0,#H 00ab \n", VI_SUCCESS, "00ab"},
    {"NoRadixLeavesTheBuffer", "0,1A2B3C4D5E6F\n", VI_SUCCESS, "kept"},
    {"ThirteenDigits", "0,#H1A2B3C4D5E6F0\n", ONDRIM_ERROR_INCORRECT_RESPONSE, "kept"},
    {"NoDigits", "0,#H\n", ONDRIM_ERROR_INCORRECT_RESPONSE, "kept"},
    {"NotHexadecimal", "0,#H12G4\n", ONDRIM_ERROR_INCORRECT_RESPONSE, "kept"},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimAdvertiserAddress, testing::ValuesIn(kAddresses),
                         [](const auto &test) { return std::string(test.param.name); });

// Every output of this function is optional. Even with all of them null the query goes out and its
// status is checked, which is why the exchange is scripted twice.
TEST_F(OndrimSignalResults, TrxAcpTakesNullOutputs) {
    script.write("FETC:BLU:MEAS2:TRX:ACP?").read("0,-12.5,3\n");
    expectStatusCheck(script);
    script.write("FETC:BLU:MEAS2:TRX:ACP?").read("0,-12.5,3\n");
    expectStatusCheck(script);
    ViReal64 nominal = 0;
    ViInt32 exceptions = kUntouched;
    EXPECT_EQ(ondrim_FetchTRXMeasurementSpectrumACP(io(), 2, nullptr, nullptr, nullptr),
              VI_SUCCESS);
    EXPECT_EQ(ondrim_FetchTRXMeasurementSpectrumACP(io(), 2, nullptr, &nominal, &exceptions),
              VI_SUCCESS);
    EXPECT_EQ(nominal, -12.5);
    EXPECT_EQ(exceptions, 3);
}

// The low energy yields are strict about the number of fields but not about their content: INV
// counts as a field and becomes kNotAvailable, while a missing one fails the call.
TEST_F(OndrimSignalResults, LeYieldsNeedAllThreeFields) {
    script.write("FETC:BLU:MEAS1:MEV:MOD:LEN:YIEL?").read("0,INV,97.5,2.5\n");
    expectStatusCheck(script);
    ViReal64 p44 = 0, p11 = 0, other = 0;
    ViInt32 reliability = kUntouched;
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedPatternLowEnergyYield(io(), 1, &reliability, &p44, &p11,
                                                                 &other),
              VI_SUCCESS);
    EXPECT_EQ(p44, kNotAvailable);
    EXPECT_EQ(p11, 97.5);
    EXPECT_EQ(other, 2.5);

    script.write("FETC:BLU:MEAS1:MEV:MOD:LEN:LE2M:YIEL?").read("0,1,2\n");
    expectStatusCheck(script);
    // The first call left 2.5 here. A fresh marker shows that the failing call does not touch this
    // output.
    other = 5;
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedPatternLowEnergy2MYield(io(), 1, &reliability, &p44,
                                                                   &p11, &other),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    // In "0,1,2" the 0 is the reliability, 1 is P44 and 2 is P11. The fields before the gap are
    // stored although the call fails for want of the third yield.
    EXPECT_EQ(p11, 2);
    EXPECT_EQ(other, 5);
    // No exchange is scripted for this call: a null yield is refused as a parameter before the
    // query.
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedPatternLowEnergy2MYield(io(), 1, &reliability, &p44,
                                                                   nullptr, &other),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 5 - 'Yield P11'"));
}

// The basic rate yields: up to four numbers, the missing ones not available.
TEST_F(OndrimSignalResults, BasicRateYieldsFillWhatTheReplyLacks) {
    // The reply holds a reliability and two yields, so the third yield is filled with
    // kNotAvailable and the call succeeds, unlike the low energy reads above.
    script.write("FETC:BLU:MEAS1:MEV:MOD:BRAT:YIEL?").read("0,98.5,1.5\n");
    expectStatusCheck(script);
    // The reliability itself is not available here and becomes the smallest ViInt32. Four yields
    // follow, 1 to 4; the three outputs take the first three.
    script.write("FETC:BLU:MEAS1:MEV:MOD:BRAT:YIEL?").read("9.91E+37,1,2,3,4\n");
    expectStatusCheck(script);
    ViReal64 p44 = 0, p11 = 0, other = 0;
    ViInt32 reliability = kUntouched;
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedPatternYield(io(), 1, &reliability, &p44, &p11, &other),
              VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(p44, 98.5);
    EXPECT_EQ(p11, 1.5);
    EXPECT_EQ(other, kNotAvailable);
    // A null yield skips its own field without shifting the rest: P44 would have been 1, and P11
    // still gets 2 and the other yield 3.
    EXPECT_EQ(
        ondrim_FetchMultiEvalDetectedPatternYield(io(), 1, &reliability, nullptr, &p11, &other),
        VI_SUCCESS);
    EXPECT_EQ(reliability, kReliabilityNotAvailable);
    EXPECT_EQ(p11, 2);
    EXPECT_EQ(other, 3);
    EXPECT_TRUE(consumed());
    // This function insists on the reliability, whereas several single-value reads above accept
    // null for it. The refusal needs no scripted traffic.
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedPatternYield(io(), 1, nullptr, &p44, &p11, &other),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Reliability'"));
}

// In simulation the basic rate yields come back as not available, while the other functions parse
// the simulated reply by their usual rules. A caller can therefore meet an error in simulation:
// after the reliability, "0,0,0" leaves two yields where the low energy function needs three.
TEST(OndrimSimulatedResults, AnswerNotAvailableOrTheSimulatedReply) {
    Session session; // simulated
    ASSERT_EQ(session.status(), VI_SUCCESS);
    const ViSession io = session.handle();
    ViReal64 p44 = 0, p11 = 0, other = 0;
    ViInt32 reliability = 0, value = kUntouched;
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedPatternYield(io, 1, &reliability, &p44, &p11, &other),
              VI_SUCCESS);
    EXPECT_EQ(reliability, kReliabilityNotAvailable);
    EXPECT_THAT((std::vector<ViReal64>{p44, p11, other}),
                ElementsAre(kNotAvailable, kNotAvailable, kNotAvailable));
    // The simulated reply "0,0,0": no word of a table, the integer 0, too few yields.
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedBasicRatePacketType(io, 1, &reliability, &value),
              VI_SUCCESS);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedLowEnergyCTEUnits(io, 1, &reliability, &value),
              VI_SUCCESS);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(
        ondrim_FetchMultiEvalDetectedPatternLowEnergyYield(io, 1, &reliability, &p44, &p11, &other),
        ONDRIM_ERROR_INCORRECT_RESPONSE);
}

// Values and verdicts are lists behind a reliability, which is not counted: "0,12.5,1312" returns
// 2. The arrays have room for four, and the elements past the reply are zero. Verdict words become
// table positions, OK giving 0 and ULEU giving 1.
TEST_F(OndrimSignalResults, PerResultsReadValuesAndVerdicts) {
    script.write("READ:BLU:MEAS3:DTM:RXQ:PER:LEN:LRAN?").read("0,12.5,1312\n");
    expectStatusCheck(script);
    script.write("CALC:BLU:MEAS3:DTM:RXQ:SEAR:PER:LEN:LE2M?").read("0,OK,ULEU\n");
    expectStatusCheck(script);
    ViReal64 values[4] = {};
    ViInt32 verdicts[4] = {}, returned = 0;
    EXPECT_EQ(ondrim_ReadPERRxLEPHY(io(), 3, 4, nullptr, values, &returned), VI_SUCCESS);
    EXPECT_THAT(values, ElementsAre(12.5, 1312, 0, 0));
    EXPECT_EQ(returned, 2);
    // The returned count may be null, as may the reliability, but the results array may not, as
    // the next call shows.
    EXPECT_EQ(ondrim_QueryPERSearchRxLE2MPHY(io(), 3, 4, nullptr, verdicts, nullptr), VI_SUCCESS);
    EXPECT_THAT(verdicts, ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(ondrim_FetchPERSearchRxLE1MPHY(io(), 3, 4, nullptr, nullptr, nullptr),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 5 - 'Results'"));
    EXPECT_TRUE(consumed());
}

// The PER settings: the attributes each setter writes, in order; a limit only behind its
// switch when that switch is exactly VI_TRUE.
struct PerSetterCase {
    const char *name;
    Call call;
    // The complete traffic in order, without the status checks, which expectAttributeWrite adds
    // after each command.
    std::vector<std::string> writes;
};

class OndrimPerSetters : public TxTest, public testing::WithParamInterface<PerSetterCase> {};

// The expected writes are queued before the call. A missing write leaves the script unconsumed,
// and the order of the rows' strings is the order in which the setter must send them.
TEST_P(OndrimPerSetters, WriteTheirAttributesInOrder) {
    const PerSetterCase &c = GetParam();
    for (const std::string &w : c.writes) expectAttributeWrite(w);
    EXPECT_EQ(c.call(io()), VI_SUCCESS) << error();
    EXPECT_TRUE(consumed());
}

// Numbers go out in short form: -80 has no decimals and 0.25 keeps both digits. Each setter works
// through LE1M, LE2M and LRAN in that order where it has one setting per PHY.
const PerSetterCase kPerSetters[] = {
    {"TxLevel",
     [](ViSession io) { return ondrim_ConfigurePERMeasTxLevel(io, 1, -60.5); },
     {"CONF:BLU:MEAS1:DTM:RXQ:PER:LEV -60.5"}},
    {"Integrity",
     [](ViSession io) {
         // The switches alternate, so exchanging two neighbouring arguments would change the
         // expected commands.
         return ondrim_ConfigurePERMeasLowEnergyIntegrity(io, 2, VI_TRUE, VI_FALSE, VI_TRUE);
     },
     {"CONF:BLU:MEAS2:DTM:RXQ:RINT:LEN:LE1M ON", "CONF:BLU:MEAS2:DTM:RXQ:RINT:LEN:LE2M OFF",
      "CONF:BLU:MEAS2:DTM:RXQ:RINT:LEN:LRAN ON"}},
    {"SearchIntegrity",
     [](ViSession io) {
         return ondrim_ConfigurePERMeasSearchLowEnergyIntegrity(io, 1, VI_FALSE, VI_TRUE, VI_FALSE);
     },
     {"CONF:BLU:MEAS1:DTM:RXQ:SEAR:RINT:LEN:LE1M OFF",
      "CONF:BLU:MEAS1:DTM:RXQ:SEAR:RINT:LEN:LE2M ON",
      "CONF:BLU:MEAS1:DTM:RXQ:SEAR:RINT:LEN:LRAN OFF"}},
    {"SearchLevel",
     [](ViSession io) { return ondrim_ConfigurePERMeasSearchLevel(io, 1, -80, 0.25); },
     {"CONF:BLU:MEAS1:DTM:RXQ:SEAR:STAR -80", "CONF:BLU:MEAS1:DTM:RXQ:SEAR:STEP 0.25"}},
    {"LimitsSkipASwitchedOffLimit",
     [](ViSession io) {
         // Six arguments give five writes: the LE1M limit of 10 is dropped because its switch is
         // off, while 20 and 30.8 each follow their own ON.
         return ondrim_ConfigurePERMeasLowEnergyLimits(io, 1, VI_FALSE, 10, VI_TRUE, 20, VI_TRUE,
                                                       30.8);
     },
     {"CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LE1M OFF", "CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LE2M ON",
      "CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LE2M 20", "CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LRAN ON",
      "CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LRAN 30.8"}},
    {"SearchLimits",
     [](ViSession io) {
         // The reverse case: just the first limit is sent, so the three switches and the 5 make
         // four writes.
         return ondrim_ConfigurePERMeasSearchLowEnergyLimits(io, 4, VI_TRUE, 5, VI_FALSE, 20,
                                                             VI_FALSE, 30);
     },
     {"CONF:BLU:MEAS4:DTM:RXQ:SEAR:LIM:MPER:LEN:LE1M ON",
      "CONF:BLU:MEAS4:DTM:RXQ:SEAR:LIM:MPER:LEN:LE1M 5",
      "CONF:BLU:MEAS4:DTM:RXQ:SEAR:LIM:MPER:LEN:LE2M OFF",
      "CONF:BLU:MEAS4:DTM:RXQ:SEAR:LIM:MPER:LEN:LRAN OFF"}},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimPerSetters, testing::ValuesIn(kPerSetters),
                         [](const auto &test) { return std::string(test.param.name); });

// 150 is refused as parameter 8, counting the session and instance first and then a switch and a
// limit per PHY. By then three switches have been written, including LRAN ON, and nothing undoes
// them: a failed call can leave the limit switched on with its former value. The zeros behind the
// two switched-off limits are not sent.
TEST_F(OndrimSignalResults, ARefusedLimitNamesItsPositionAndStopsTheSetter) {
    expectAttributeWrite("CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LE1M OFF");
    expectAttributeWrite("CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LE2M OFF");
    expectAttributeWrite("CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LRAN ON");
    EXPECT_EQ(
        ondrim_ConfigurePERMeasLowEnergyLimits(io(), 1, VI_FALSE, 0, VI_FALSE, 0, VI_TRUE, 150),
        KV_ERROR_INVALID_VALUE);
    EXPECT_THAT(error(), HasSubstr("parameter no. 8 - 'LE PHY'"));
    EXPECT_TRUE(consumed());
}

} // namespace
