// Result functions: the query each one composes, how each reader fills the caller's
// outputs from the reply, and the checks that refuse a call before anything is sent.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "ondri_common/result_readers.h"
#include "testsupport/ondrim_result_calls.h"
#include "tx_fixture.h"

using namespace ondrimtx;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Marks elements that must not be written. No scripted reply contains this number, so finding it
// afterwards proves that the reader left the element alone.
constexpr ViReal64 kUntouched = -777.0;

using OndrimResults = TxTest;

// One reply and what the reader makes of it. The array always has five elements while arraySize
// varies, so a store past the stated size shows up in the comparison.
struct ValueCase {
    const char *name;
    const char *reply;
    ViInt32 arraySize;
    ViInt32 reliability, returned;
    std::vector<ViReal64> results; // the first five elements afterwards
};

class OndrimValueReader : public TxTest, public testing::WithParamInterface<ValueCase> {};

// Covers the reader for floating-point arrays. The returned count is the number of values stored,
// not the number in the reply: three values read into an array of size 2 give 2, and the third
// element keeps its marker.
TEST_P(OndrimValueReader, StoresAtMostArraySizeValues) {
    const ValueCase &c = GetParam();
    // Instance 2 becomes MEAS2 and result type 1 becomes AVER.
    script.write("FETC:BLU:MEAS2:MEV:MOD:LEN:AVER?").read(c.reply);
    expectStatusCheck(script);
    ViReal64 results[5] = {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
    // Both start at -1, a value no row expects, so a row expecting 0 also proves that the output
    // was written.
    ViInt32 reliability = -1, returned = -1;
    EXPECT_EQ(ondrim_FetchMEvalMeasLowEnergyResults(io(), 2, 1, c.arraySize, &reliability, results,
                                                    &returned),
              VI_SUCCESS);
    EXPECT_EQ(reliability, c.reliability);
    EXPECT_EQ(returned, c.returned);
    EXPECT_EQ(std::vector<ViReal64>(results, results + 5), c.results);
    EXPECT_TRUE(consumed());
}

// ReliabilityOnly shows that a reply without values is a success with a count of 0.
// HexadecimalAndExponent shows that the reliability indicator may be given as a radix number too:
// #H1 reads as 1. NoArray shows that size 0 leaves the array alone although values arrived.
const ValueCase kValueReplies[] = {
    {"CutToTheArray", "0,1.5,2.5,3.5\n", 2, 0, 2, {1.5, 2.5, kUntouched, kUntouched, kUntouched}},
    {"ShorterThanTheArray", "0,1.5,2.5,3.5\n", 5, 0, 3, {1.5, 2.5, 3.5, kUntouched, kUntouched}},
    {"ReliabilityOnly",
     "3\n",
     5,
     3,
     0,
     {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
    {"HexadecimalAndExponent",
     "#H1,255,-2.5E-3\n",
     5,
     1,
     2,
     {255, -0.0025, kUntouched, kUntouched, kUntouched}},
    {"NoArray", "0,1,2\n", 0, 0, 0, {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimValueReader, testing::ValuesIn(kValueReplies),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(OndrimResults, NotAvailableValuesArriveAsTheSpecialValue) {
    script.write("FETC:BLU:MEAS1:MEV:MOD:LEN:CURR?").read("0,NAV,INV\n");
    expectStatusCheck(script);
    ViReal64 results[2] = {};
    // The null pointers show that the reliability and the returned count are optional outputs.
    EXPECT_EQ(ondrim_FetchMEvalMeasLowEnergyResults(io(), 1, 0, 2, nullptr, results, nullptr),
              VI_SUCCESS);
    // The words are stored as the finite number 9.91e37 and not as a floating-point NaN, so
    // callers can compare with ==.
    EXPECT_EQ(results[0], 9.91e37);
    EXPECT_EQ(results[1], 9.91e37);
}

TEST_F(OndrimResults, VerdictsAreIndexesOfTheirWords) {
    // Verdict words map to 0 for OK, 1 for ULEU and 2 for ULEL; NAV is no verdict and gives -1. It
    // still counts as a returned element, so the count is 4.
    script.write("CALC:BLU:MEAS1:MEV:MOD:BRAT:SDEV?").read("0,OK,ULEU,NAV,ULEL\n");
    expectStatusCheck(script);
    ViInt32 verdicts[4] = {}, returned = 0;
    EXPECT_EQ(ondrim_QueryMEvalMeasBasicRateLimitCheckResults(io(), 1, 4, 4, nullptr, verdicts,
                                                              &returned),
              VI_SUCCESS);
    EXPECT_THAT(verdicts, ElementsAre(0, 1, -1, 2));
    EXPECT_EQ(returned, 4);
}

TEST_F(OndrimResults, IntegerReaderTruncatesAndZeroFillsAfterTheCheckAndBothChecks) {
    // Truncation goes towards zero: 1.9 gives 1 and -2.9 gives -2. The special value 9.91E37 does
    // not fit a ViInt32 and becomes the smallest one.
    script.write("READ:BLU:MEAS1:MEV:PVT:LEN:MAX?").read("0,1.9,-2.9,9.91E37\n");
    expectStatusCheck(script);
    expectStatusCheck(script);
    // The sevens show the zero fill: the reply holds three values, yet elements 3 and 4 end up 0
    // while the count stays 3. The floating-point reader leaves such elements untouched instead.
    ViInt32 results[5] = {7, 7, 7, 7, 7}, returned = 0;
    EXPECT_EQ(ondrim_ReadMEvalMeasPVTLowEnergyResults(io(), 1, 2, 5, nullptr, results, &returned),
              VI_SUCCESS);
    // The smallest ViInt32 is written as a subtraction because 2147483648 does not fit a 32-bit
    // int, and the minus sign would be applied only after the literal was read.
    EXPECT_THAT(results, ElementsAre(1, -2, -2147483647 - 1, 0, 0));
    EXPECT_EQ(returned, 3);
    EXPECT_TRUE(consumed());
}

TEST_F(OndrimResults, IntegerReaderWithoutCapacityStoresNothing) {
    // A size of 0 and a negative size behave alike: success, a count of 0 and no zero fill. The
    // negative size must not reach any length calculation as a huge unsigned number.
    for (ViInt32 size : {0, -5}) {
        SCOPED_TRACE(size);
        script.write("FETC:BLU:MEAS1:MEV:PVT:LEN:CURR?").read("0,1,2\n");
        expectStatusCheck(script);
        expectStatusCheck(script);
        ViInt32 results[1] = {7}, returned = -1;
        EXPECT_EQ(
            ondrim_FetchMEvalMeasPVTLowEnergyResults(io(), 1, 0, size, nullptr, results, &returned),
            VI_SUCCESS);
        EXPECT_EQ(returned, 0);
        EXPECT_EQ(results[0], 7);
    }
    EXPECT_TRUE(consumed());
}

TEST_F(OndrimResults, IntegerReaderLeavesTheArrayWhenTheCheckFails) {
    script.write("READ:BLU:MEAS1:MEV:FRAN:BRAT:CURR?").read("0,5,6\n");
    // The reply 4 makes the status check fail. This reader stores its values only after the check
    // has passed, so both elements keep their 7 although 5 and 6 had arrived. No second check is
    // scripted, because the first failure ends the call.
    expectStatusCheck(script, "4\n");
    ViInt32 results[2] = {7, 7}, returned = 0;
    EXPECT_EQ(ondrim_FetchMEvalMeasBasicRateFrequencyRange(io(), 1, 2, nullptr, results, &returned),
              KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_THAT(results, ElementsAre(7, 7));
}

TEST_F(OndrimResults, EmptyReplyIsAnIncorrectResponseAndTouchesNothing) {
    // No status check follows: the reply is refused first, before even the reliability output is
    // written.
    script.write("FETC:BLU:MEAS1:MEV:MOD:LEN:CURR?").read("\n");
    ViReal64 results[1] = {kUntouched};
    ViInt32 reliability = -1, returned = -1;
    EXPECT_EQ(
        ondrim_FetchMEvalMeasLowEnergyResults(io(), 1, 0, 1, &reliability, results, &returned),
        ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_EQ(reliability, -1);
    EXPECT_EQ(returned, -1);
    EXPECT_EQ(results[0], kUntouched);
    EXPECT_TRUE(consumed());
}

// A reply whose reliability indicator or numeric field is no number is an incorrect response
// naming the query and the field; the reading ends there.
enum class Fetch {
    Plain,        // the query, nothing else
    CheckedFirst, // the query and the reader's status check before the fields are stored
    Synchronised, // with operation-complete synchronisation, then the reader's status check
};

// One refused reply. The field text is matched inside the elaboration, and the fetch kind tells
// the test which traffic surrounds the query.
struct GarbageCase {
    const char *name;
    const char *command;
    const char *reply;
    ViStatus (*call)(ViSession);
    const char *field; // how the elaboration names the refused field
    Fetch fetch = Fetch::Plain;
};

// This and the next four functions give readers with different parameters one signature, so that
// the table can hold plain function pointers. Their outputs are local and dropped, as the table
// checks only the status and the error text.
ViStatus fetchBasicRate(ViSession io) {
    ViReal64 results[4];
    ViInt32 reliability = 0, returned = 0;
    return ondrim_FetchMEvalMeasBasicRateResults(io, 1, 0, 4, &reliability, results, &returned);
}
ViStatus fetchAcp(ViSession io) {
    ViReal64 tolerance = 0, nominal = 0, results[4];
    ViInt32 exceptions = 0, reliability = 0, returned = 0;
    return ondrim_FetchMEvalMeasSpectrumACPResults(io, 1, 0, 4, &reliability, &tolerance, &nominal,
                                                   &exceptions, results, &returned);
}
// Passes null for the reliability; the indicator in the reply still has to be skipped before the
// fields that follow it.
ViStatus readAcpLowEnergy(ViSession io) {
    ViInt32 nominal = 0, exceptions = 0, results[4], returned = 0;
    return ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResults(io, 1, 4, nullptr, &nominal,
                                                             &exceptions, results, &returned);
}
ViStatus readPvtIntegers(ViSession io) {
    ViInt32 results[4], returned = 0;
    return ondrim_ReadMEvalMeasPVTLowEnergyResults(io, 1, 2, 4, nullptr, results, &returned);
}
ViStatus fetchPair(ViSession io) {
    ViReal64 nominal = 0;
    ViInt32 exceptions = 0, reliability = 0;
    return ondrim_FetchMEvalMeasSpectrumACPNormalModeLEResults(io, 1, &reliability, &nominal,
                                                               &exceptions);
}

// These constants must match what the wrappers above send: fetchBasicRate passes type 0, hence
// CURR, and readPvtIntegers passes type 2, hence MAX.
constexpr const char kBasicRate[] = "FETC:BLU:MEAS1:MEV:MOD:BRAT:CURR?";
constexpr const char kAcp[] = "FETC:BLU:MEAS1:MEV:SACP:BRAT?";
constexpr const char kAcpLowEnergy[] = "READ:BLU:MEAS1:MEV:SACP:LEN:LRAN?";
constexpr const char kPvt[] = "READ:BLU:MEAS1:MEV:PVT:LEN:MAX?";
constexpr const char kPair[] = "FETC:BLU:MEAS1:MEV:SACP:NMOD:LEN?";
constexpr const char kReliability[] = "as the reliability indicator";

// Result values are numbered from 1 after the reliability and any fixed fields. In AcpArrayValue
// the fields 1.5, -10 and 2 are fixed, -40 is value 1 and #A12 is value 2. HexadecimalFloat holds
// a form that the C library's strtod accepts but the reader must not. The last value of
// AcpIntegerArrayValue ends in the letter O, not a zero.
const GarbageCase kGarbageReplies[] = {
    {"WordAsReliability", kBasicRate, "hello\n", fetchBasicRate, kReliability},
    {"UnknownRadixAsReliability", kBasicRate, "#A12\n", fetchBasicRate, kReliability},
    {"IdentityReply", kBasicRate, "Vexholm,ZARN,123456/789,1.23\n", fetchBasicRate, kReliability},
    {"EmptyReliability", kBasicRate, ",1.5\n", fetchBasicRate, kReliability},
    {"NumberWithTail", kBasicRate, "0,1.5,1.0abc\n", fetchBasicRate, "as result value 2"},
    {"EmptyValue", kBasicRate, "0,1.5,,2\n", fetchBasicRate, "as result value 2"},
    {"TwoNumbersInOneField", kBasicRate, "0,1 2\n", fetchBasicRate, "as result value 1"},
    {"HexadecimalFloat", kBasicRate, "0,0x1p3\n", fetchBasicRate, "as result value 1"},
    {"ExponentWithoutDigits", kBasicRate, "0,1E\n", fetchBasicRate, "as result value 1"},
    {"AcpFixedField", kAcp, "0,1.5,hello,2,-40\n", fetchAcp, "as field 'Nominal Power'"},
    {"AcpArrayValue", kAcp, "0,1.5,-10,2,-40,#A12\n", fetchAcp, "as result value 2"},
    {"AcpIntegerField", kAcpLowEnergy, "0,-3,x1,-40\n", readAcpLowEnergy,
     "as field 'Number Of Exceptions'"},
    {"AcpIntegerArrayValue", kAcpLowEnergy, "0,-3,1,-40,4O\n", readAcpLowEnergy,
     "as result value 2"},
    {"TruncatedArrayValue", kPvt, "0,1.9,abc\n", readPvtIntegers, "as result value 2",
     Fetch::CheckedFirst},
    {"PairField", kPair, "0,-12.5,3.9x\n", fetchPair, "as field 'Number Of Exceptions'",
     Fetch::Synchronised},
    {"PairReliability", kPair, "Vexholm,ZARN,123456/789,1.23\n", fetchPair, kReliability,
     Fetch::Synchronised},
};

class OndrimGarbageReplies : public TxTest, public testing::WithParamInterface<GarbageCase> {};

TEST_P(OndrimGarbageReplies, AreIncorrectResponsesNamingTheQueryAndField) {
    const GarbageCase &c = GetParam();
    if (c.fetch == Fetch::Synchronised) {
        // The synchronised form reads the status byte first, sends the query with *OPC attached,
        // and takes the reply once the status byte shows 32, bit 5, the event status summary of
        // IEEE 488.2.
        script.write("*STB?").read("0\n");
        script.write(std::string(c.command) + ";*OPC");
        script.stb(32);
        script.read(c.reply);
    } else {
        script.write(c.command).read(c.reply);
    }
    // A bad reliability indicator is refused before the reader's status check, and plain readers
    // refuse any bad field before it. So the check is expected only when a later field is bad in a
    // reader that checks first. Comparing through string_view compares the text; two char pointers
    // would compare addresses.
    const bool checked = c.fetch != Fetch::Plain && std::string_view(c.field) != kReliability;
    if (checked) expectStatusCheck(script);
    EXPECT_EQ(c.call(io()), ONDRIM_ERROR_INCORRECT_RESPONSE);
    const std::string elaboration = error();
    // The query is named without the ;*OPC suffix or not, either way the command itself must
    // appear; the closing quote is left out so that both forms match.
    EXPECT_THAT(elaboration, HasSubstr(std::string("Query '") + c.command));
    EXPECT_THAT(elaboration, HasSubstr(c.field));
    EXPECT_THAT(elaboration, HasSubstr("not a number"));
    EXPECT_TRUE(consumed());
}

INSTANTIATE_TEST_SUITE_P(Rows, OndrimGarbageReplies, testing::ValuesIn(kGarbageReplies),
                         [](const auto &test) { return std::string(test.param.name); });

// This reader stores each field as it goes. The reliability and the tolerance ahead of the bad
// word are therefore written although the call fails, while the nominal power and everything after
// it keep their old values.
TEST_F(OndrimResults, GarbageEndsTheReadingAtItsField) {
    script.write(kAcp).read("0,1.5,hello,2,-40\n");
    ViReal64 tolerance = kUntouched, nominal = kUntouched, results[1] = {kUntouched};
    ViInt32 exceptions = 9, reliability = -1;
    EXPECT_EQ(ondrim_FetchMEvalMeasSpectrumACPResults(io(), 1, 0, 1, &reliability, &tolerance,
                                                      &nominal, &exceptions, results, nullptr),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(tolerance, 1.5);
    EXPECT_EQ(nominal, kUntouched);
    EXPECT_EQ(exceptions, 9);
    EXPECT_EQ(results[0], kUntouched);
}

// The counterpart for a reader that checks first: 1.9 is a good number, but the bad third field
// means that not even the first element is stored. Callers cannot expect the same partial outputs
// from both kinds of reader.
TEST_F(OndrimResults, GarbageAfterTheCheckStoresNothing) {
    script.write(kPvt).read("0,1.9,abc\n");
    expectStatusCheck(script);
    ViInt32 results[2] = {7, 7}, returned = -1;
    EXPECT_EQ(ondrim_ReadMEvalMeasPVTLowEnergyResults(io(), 1, 2, 2, nullptr, results, &returned),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_THAT(results, ElementsAre(7, 7));
}

// Numbers in every <NRf> form and the instrument's number words still read as before.
struct GoodNumber {
    const char *text;
    ViReal64 value;
};

// Spaces, tabs and carriage returns around a number are ignored. NAN, INV, NCAP and NAV share one
// special value, while OFL and -INF have their own. A number too small for a double, such as
// 1E-400, is read as 0 and not refused.
const GoodNumber kGoodNumbers[] = {
    {"1", 1},           {"+1", 1},
    {"-1", -1},         {"1.", 1},
    {".5", 0.5},        {"-.5", -0.5},
    {"+0.25", 0.25},    {"1.5E3", 1500},
    {"1.5e-3", 0.0015}, {"+2E+2", 200},
    {"-3E02", -300},    {" 3.25 ", 3.25},
    {"\t7\r", 7},       {"9.91E37", 9.91e37},
    {"NAN", 9.91e37},   {"INV", 9.91e37},
    {"NCAP", 9.91e37},  {"NAV", 9.91e37},
    {"OFL", 1e299},     {"-INF", -HUGE_VAL},
    {"0000012", 12},    {"1E-400", 0},
};

TEST_F(OndrimResults, NumbersInEveryFormAreStillRead) {
    for (const GoodNumber &n : kGoodNumbers) {
        SCOPED_TRACE(n.text);
        script.write("FETC:BLU:MEAS1:MEV:MOD:LEN:CURR?").read(std::string("0,") + n.text + "\n");
        // Each round is a complete query, so the status check is scripted inside the loop.
        expectStatusCheck(script);
        // Fresh in each round, so a value left from the round before cannot pass for a new one.
        ViReal64 results[1] = {kUntouched};
        EXPECT_EQ(ondrim_FetchMEvalMeasLowEnergyResults(io(), 1, 0, 1, nullptr, results, nullptr),
                  VI_SUCCESS)
            << error();
        // Exact comparison is right here: the special words are stored as finite numbers, and a
        // real NaN would never compare equal to itself.
        EXPECT_EQ(results[0], n.value);
    }
    EXPECT_TRUE(consumed());
}

// Plain decimals are read in runs; a field of another form between them is read on its
// own and the run goes on after it. A refused field leaves its element as it was, however
// much of it looked like a number.
TEST_F(OndrimResults, PlainNumbersAndOtherFormsMixInOneReply) {
    const char *query = "FETC:BLU:MEAS1:MEV:MOD:LEN:CURR?";
    // After the reliability come nine values and an empty tenth field left by the trailing comma.
    // Plain decimals stand on both sides of the word and of the exponent form, so the reader has
    // to switch between its two ways of reading and back.
    script.write(query).read("0,1.5,NAV,-2,+3, 4 ,1e3,-.5,7,8,\n");
    expectStatusCheck(script);
    // Three elements more than the capacity passed in the first call, so an overrun would be seen.
    ViReal64 results[12];
    std::fill(std::begin(results), std::end(results), kUntouched);
    ViInt32 returned = -1;
    EXPECT_EQ(ondrim_FetchMEvalMeasLowEnergyResults(io(), 1, 0, 9, nullptr, results, &returned),
              VI_SUCCESS)
        << error();
    EXPECT_EQ(returned, 9); // the capacity ends the reading before the empty last field
    EXPECT_THAT(results, ElementsAre(1.5, 9.91e37, -2, 3, 4, 1000, -0.5, 7, 8, kUntouched,
                                     kUntouched, kUntouched));

    // The capacity is now 12, so the reading reaches the third value. Its leading 3.5 looks like a
    // number, but the element must keep its marker.
    script.write(query).read("0,1,2,3.5x,4\n");
    std::fill(std::begin(results), std::end(results), kUntouched);
    EXPECT_EQ(ondrim_FetchMEvalMeasLowEnergyResults(io(), 1, 0, 12, nullptr, results, &returned),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_THAT(error(), HasSubstr("'3.5x' as result value 3"));
    // The count is updated even though the call fails; it tells the caller that the two elements
    // before the bad field are valid.
    EXPECT_EQ(returned, 2);
    EXPECT_EQ(results[1], 2);
    EXPECT_EQ(results[2], kUntouched);

    // A clear is scripted only where another query follows a refused reply; tests that end with
    // the refusal script none. So it belongs to the start of the next exchange, and must stand
    // before that query's write.
    script.clear(); // after the refused reply
    // The same trailing comma as in the first reply, but with room left in the array: the empty
    // field is now read, and refused as value 3.
    script.write(query).read("0,1,2,\n");
    EXPECT_EQ(ondrim_FetchMEvalMeasLowEnergyResults(io(), 1, 0, 12, nullptr, results, &returned),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_THAT(error(), HasSubstr("'' as result value 3"));
    EXPECT_TRUE(consumed());
}

TEST_F(OndrimResults, NegativeZeroKeepsItsSign) {
    script.write("FETC:BLU:MEAS1:MEV:MOD:LEN:CURR?").read("-0,-0.0\n");
    expectStatusCheck(script);
    ViReal64 results[1] = {kUntouched};
    ViInt32 reliability = -1;
    EXPECT_EQ(ondrim_FetchMEvalMeasLowEnergyResults(io(), 1, 0, 1, &reliability, results, nullptr),
              VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(results[0], 0.0);
    // -0.0 and 0.0 compare equal, so the comparison above cannot tell them apart and the sign bit
    // has to be looked at on its own. The integer reliability has no negative zero and reads as
    // plain 0.
    EXPECT_TRUE(std::signbit(results[0]));
}

struct GoodInteger {
    const char *text;
    ViInt32 value;
};

// Fractions are cut towards zero, so -3.7 gives -3. #H1F is 16 + 15 = 31. In #B1 1 the space
// between the binary digits is skipped, giving binary 11, that is 3, whereas a space inside a
// decimal number is refused. The number words give the smallest ViInt32.
const GoodInteger kGoodIntegers[] = {
    {"3", 3},
    {"+3", 3},
    {"-3.7", -3},
    {"3.", 3},
    {"1E1", 10},
    {" 4 ", 4},
    {"#H1F", 31},
    {"#B1 1", 3},
    {"NAN", -2147483647 - 1},
    {"INV", -2147483647 - 1},
};

TEST_F(OndrimResults, IntegerFieldsTakeTheSameForms) {
    for (const GoodInteger &n : kGoodIntegers) {
        SCOPED_TRACE(n.text);
        // Puts the same text in two places, as the reliability and as the number of exceptions,
        // with -3 as the nominal power between them. The reply holds no array values, which is
        // still a success.
        script.write(kAcpLowEnergy).read(std::string(n.text) + ",-3," + n.text + "\n");
        expectStatusCheck(script);
        expectStatusCheck(script);
        // Starts at 9, which no row of the table expects, so an output that was never written
        // fails the comparison.
        ViInt32 reliability = 9, nominal = 9, exceptions = 9, results[1] = {9};
        EXPECT_EQ(ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResults(
                      io(), 1, 1, &reliability, &nominal, &exceptions, results, nullptr),
                  VI_SUCCESS)
            << error();
        EXPECT_EQ(reliability, n.value);
        EXPECT_EQ(exceptions, n.value);
    }
    EXPECT_TRUE(consumed());
}

// Result-type checks: the refused values name the parameter at its position and send
// nothing; an accepted value leaves no error behind.
struct TypeCase {
    const char *name;
    Call call;
    // Decides which half of the test runs: with a command the type must be accepted and sent,
    // without one the elaboration has to match.
    const char *command; // null: refused
    const char *elaboration;
    int statusChecks = 1; // the reader's own, and the extra closing check where it has one
};

class OndrimResultTypes : public TxTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(OndrimResultTypes, AreCheckedAgainstTheFunctionsOwnSet) {
    const TypeCase &c = GetParam();
    if (c.command) {
        // One reliability and one value are enough for the readers in this table, since only
        // acceptance and the command sent are of interest; the values stored are not looked at.
        script.write(c.command).read("0,1\n");
        for (int k = 0; k < c.statusChecks; ++k) expectStatusCheck(script);
    }
    const ViStatus status = c.call(io());
    // Starts as an error code, so the later comparison with VI_SUCCESS proves that error() really
    // delivered a code.
    ViStatus code = -1;
    const std::string text = error(&code);
    if (c.command) {
        EXPECT_EQ(status, VI_SUCCESS) << text;
        EXPECT_EQ(code, VI_SUCCESS);
    } else {
        EXPECT_EQ(status, KV_ERROR_INVALID_PARAMETER);
        EXPECT_THAT(text, HasSubstr(c.elaboration));
        // A refused type must be caught before any traffic, so the instrument never sees a
        // half-formed query.
        EXPECT_TRUE(script.writes().empty());
    }
    EXPECT_TRUE(consumed());
}

// Shared outputs for the lambdas below, which capture nothing. Four elements match the array size
// that each row passes. The contents carry over from row to row, so no test may rely on them.
ViReal64 g_values[4];
ViInt32 g_verdicts[4];

// Type indexes mean the same word across these functions: 0 CURR, 1 AVER, 2 MAX, 3 MIN, 4 SDEV, 5
// XMAX, 6 XMIN. What differs is the subset each one accepts, and a gap inside the range has to be
// refused as well as a value beyond it.
const TypeCase kTypes[] = {
    {"BasicRateRefusesSdev",
     [](ViSession io) {
         // Type 4 is refused here but taken by the limit check query further down, and type 5 is
         // accepted, so a simple upper bound would not do.
         return ondrim_FetchMEvalMeasBasicRateResults(io, 1, 4, 4, nullptr, g_values, nullptr);
     },
     nullptr, "parameter no. 3 - 'Result Type'"},
    {"BasicRateTakesXmax",
     [](ViSession io) {
         return ondrim_FetchMEvalMeasBasicRateResults(io, 1, 5, 4, nullptr, g_values, nullptr);
     },
     "FETC:BLU:MEAS1:MEV:MOD:BRAT:XMAX?", nullptr},
    {"BasicRateLimitsTakeSdev",
     [](ViSession io) {
         return ondrim_QueryMEvalMeasBasicRateLimitCheckResults(io, 1, 4, 4, nullptr, g_verdicts,
                                                                nullptr);
     },
     "CALC:BLU:MEAS1:MEV:MOD:BRAT:SDEV?", nullptr},
    {"FetchCteRefusesMin",
     [](ViSession io) {
         // The fetch form refuses type 3 while the read form in the next row accepts it as MIN;
         // the two do not share one set.
         return ondrim_FetchMEvalMeasLowEnergyCTEResults(io, 1, 3, 4, nullptr, g_values, nullptr);
     },
     nullptr, "parameter no. 3 - 'Result Type'"},
    {"ReadCteTakesMin",
     [](ViSession io) {
         return ondrim_ReadMEvalMeasLowEnergyCTEResults(io, 1, 3, 4, nullptr, g_values, nullptr);
     },
     "READ:BLU:MEAS1:MEV:MOD:CTE:LEN:LE1M:MIN?", nullptr},
    {"NegativeType",
     [](ViSession io) {
         return ondrim_FetchMEvalMeasEDRResults(io, 1, -1, 4, nullptr, g_values, nullptr);
     },
     nullptr, "parameter no. 3 - 'Result Type'"},
    {"EdrWithTheExtraCheck",
     [](ViSession io) {
         return ondrim_FetchMEvalMeasEDRResults(io, 1, 2, 4, nullptr, g_values, nullptr);
     },
     "FETC:BLU:MEAS1:MEV:MOD:EDR:MAX?", nullptr, 2},
    {"IqConstellation",
     [](ViSession io) {
         return ondrim_ReadMEvalMeasIQConstellationTrace(io, 1, 3, 4, nullptr, g_values, nullptr);
     },
     nullptr, "parameter no. 3 - 'IQ Constellation'"},
    {"IqConstellationWord",
     [](ViSession io) {
         return ondrim_FetchMEvalMeasIQConstellationTrace(io, 1, 2, 4, nullptr, g_values, nullptr);
     },
     "FETC:BLU:MEAS1:MEV:TRAC:IQER?", nullptr, 2},
    {"ObwTraceTypeIsParameterSeven",
     [](ViSession io) {
         // The type is the last argument here, so the refusal has to say position 7 where most
         // others say 3.
         return ondrim_FetchMEvalMeasSpectrumOBWTraceResults(io, 1, 4, nullptr, g_values, nullptr,
                                                             3);
     },
     nullptr, "parameter no. 7 - 'Result Type'"},
    {"ListTypeIsParameterFour",
     [](ViSession io) {
         // Segment 48 is the highest accepted, so the refusal can only come from type 4, which
         // sits one place later because of the segment.
         return ondrim_FetchMEvalMeasListSegmentExtremeModulation(io, 1, 48, 4, 4, nullptr,
                                                                  g_values, nullptr);
     },
     nullptr, "parameter no. 4 - 'Result Type'"},
    {"ListSegmentZero",
     [](ViSession io) {
         return ondrim_FetchMEvalMeasListSegmentModulationExtended(io, 1, 0, 4, nullptr, g_values,
                                                                   nullptr);
     },
     nullptr, "parameter no. 3 - 'Segment'"},
    {"ListSegment49",
     [](ViSession io) {
         return ondrim_FetchMEvalMeasListSegmentPowVsTime(io, 1, 49, 0, 4, nullptr, g_values,
                                                          nullptr);
     },
     nullptr, "parameter no. 3 - 'Segment'"},
    {"ListSegmentAndType",
     [](ViSession io) {
         // Instance 16, segment 48 and type 6 differ from one another, so arguments put in the
         // wrong placeholder would change the command.
         return ondrim_FetchMEvalMeasListSegmentExtremeModulation(io, 16, 48, 6, 4, nullptr,
                                                                  g_values, nullptr);
     },
     "FETC:BLU:MEAS16:MEV:LIST:SEGM48:MOD:XMIN?", nullptr, 2},
    {"AcpTraceIgnoresItsType",
     [](ViSession io) {
         // The type is accepted whatever it is, and no word for it appears in the command.
         return ondrim_FetchMEvalMeasSpectrumACPTrace(io, 1, 99, 4, nullptr, g_values, nullptr);
     },
     "FETC:BLU:MEAS1:MEV:TRAC:SACP?", nullptr, 2},
    {"DevmTraceReadSendsFetch",
     [](ViSession io) {
         // The read form sends FETC, not READ; the row pins this as the expected command.
         return ondrim_ReadMEvalMeasDEVMTrace(io, 1, 0, 4, nullptr, g_values, nullptr);
     },
     "FETC:BLU:MEAS1:MEV:TRAC:DEVM:CURR?", nullptr, 2},
    {"NullResults",
     [](ViSession io) {
         // Reliability and count may be null, but the results array may not; it is refused at
         // position 6 before the query is sent.
         return ondrim_FetchMEvalMeasBasicRateResults(io, 1, 0, 4, nullptr, nullptr, nullptr);
     },
     nullptr, "parameter no. 6 - 'Results'"},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimResultTypes, testing::ValuesIn(kTypes),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(OndrimResults, WithoutRangeCheckingATypeOutsideTheTableIsStillRefused) {
    // Turns range checking off, as the settings tests do, so that only the table lookup is left to
    // refuse type 7, the first index after XMIN.
    ASSERT_EQ(ondrim_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_TRUE), VI_SUCCESS);
    script.resetLog();
    EXPECT_EQ(ondrim_FetchMEvalMeasBasicRateResults(io(), 1, 7, 4, nullptr, g_values, nullptr),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Result Type'"));
    EXPECT_TRUE(script.writes().empty());
}

TEST_F(OndrimResults, AliasesSendTheSameCommands) {
    // Three exchanges in one script. The expected commands do not follow the function names: the
    // frequency range fetch sends READ, and the coded standard deviation fetch sends the EDR query
    // with SDEV. The first two end with one status check, the limit check with two.
    script.write("READ:BLU:MEAS1:MEV:FRAN:BRAT:CURR?").read("0,1\n");
    expectStatusCheck(script);
    script.write("FETC:BLU:MEAS1:MEV:MOD:EDR:SDEV?").read("0,1\n");
    expectStatusCheck(script);
    script.write("CALC:BLU:MEAS1:MEV:SACP:NMOD:LEN:LRANge?").read("0,OK,ULEU\n");
    expectStatusCheck(script);
    expectStatusCheck(script);
    ViInt32 integers[1];
    ViReal64 values[1];
    ViInt32 nominal = 9, exceptions = 9;
    EXPECT_EQ(ondrim_FetchMEvalMeasBasicRateFrequencyRange(io(), 1, 1, nullptr, integers, nullptr),
              VI_SUCCESS);
    EXPECT_EQ(ondrim_FetchMEvalMeasLowEnergyCodedStandardDeviationResults(io(), 1, 1, nullptr,
                                                                          values, nullptr),
              VI_SUCCESS);
    EXPECT_EQ(ondrim_QueryMEvalMeasSpectrumACPNormalModeLELRLimitCheckResults(
                  io(), 1, nullptr, &nominal, &exceptions),
              VI_SUCCESS);
    // This limit check stores verdict indexes even in the exceptions output: OK gives 0 and ULEU
    // gives 1.
    EXPECT_EQ(nominal, 0);
    EXPECT_EQ(exceptions, 1);
    EXPECT_TRUE(consumed());
}

TEST_F(OndrimResults, AcpReaderSplitsTheFixedFieldsFromTheArray) {
    // The fields are, in order, reliability 0, tolerance 1.5, nominal power -10.25, two
    // exceptions, and then the array. With a capacity of 2 the last value, -60, is dropped and the
    // count is 2.
    script.write("FETC:BLU:MEAS1:MEV:SACP:BRAT?").read("0,1.5,-10.25,2,-40,-35.5,-60\n");
    expectStatusCheck(script);
    expectStatusCheck(script);
    ViReal64 tolerance = 0, nominal = 0, results[2] = {};
    ViInt32 exceptions = 0, reliability = -1, returned = 0;
    EXPECT_EQ(ondrim_FetchMEvalMeasSpectrumACPResults(io(), 1, 0, 2, &reliability, &tolerance,
                                                      &nominal, &exceptions, results, &returned),
              VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(tolerance, 1.5);
    EXPECT_EQ(nominal, -10.25);
    EXPECT_EQ(exceptions, 2);
    EXPECT_THAT(results, ElementsAre(-40, -35.5));
    EXPECT_EQ(returned, 2);
    EXPECT_TRUE(consumed());
}

TEST_F(OndrimResults, AcpReadersNeedTheirFixedFields) {
    // The reply stops after the tolerance. That field is stored, the missing nominal power makes
    // the response incorrect, and no status check is reached.
    script.write("FETC:BLU:MEAS1:MEV:SACP:BRAT?").read("0,1.5\n");
    script.clear(); // after the refused reply
    script.write("CALC:BLU:MEAS1:MEV:SACP:LEN?").read("0,OK\n");
    ViReal64 tolerance = 0, nominal = kUntouched, results[2] = {};
    // Shared by both calls below. It is still 9 at the end, which shows that neither wrote it.
    ViInt32 exceptions = 9;
    EXPECT_EQ(ondrim_FetchMEvalMeasSpectrumACPResults(io(), 1, 0, 2, nullptr, &tolerance, &nominal,
                                                      &exceptions, results, nullptr),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_EQ(tolerance, 1.5);
    EXPECT_EQ(nominal, kUntouched);
    // The limit check version behaves alike: OK is stored as 0 in the nominal output, then the
    // missing next field ends the call.
    ViInt32 leNominal = 9, verdicts[2] = {};
    EXPECT_EQ(ondrim_QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults(
                  io(), 1, 2, nullptr, &leNominal, &exceptions, verdicts, nullptr),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_EQ(leNominal, 0);
    EXPECT_EQ(exceptions, 9);
    EXPECT_TRUE(consumed());
}

TEST_F(OndrimResults, AcpLowEnergyReadsIntegersAndVerdicts) {
    script.write("READ:BLU:MEAS1:MEV:SACP:LEN:LRAN?").read("0,-3,1,-40,-35\n");
    expectStatusCheck(script);
    expectStatusCheck(script);
    script.write("CALC:BLU:MEAS1:MEV:SGAC:EDR?").read("0,OK,ULEL,ULEU,OK,INV\n");
    expectStatusCheck(script);
    expectStatusCheck(script);
    // The nines show that this integer reader does not zero-fill: elements 2 and 3 stay 9, unlike
    // the power-versus-time reader, which sets the rest of its array to 0.
    ViInt32 nominal = 0, exceptions = 0, results[4] = {9, 9, 9, 9}, returned = 0;
    EXPECT_EQ(ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResults(io(), 1, 4, nullptr, &nominal,
                                                                &exceptions, results, &returned),
              VI_SUCCESS);
    EXPECT_EQ(nominal, -3);
    EXPECT_EQ(exceptions, 1);
    EXPECT_THAT(results, ElementsAre(-40, -35, 9, 9));
    EXPECT_EQ(returned, 2);
    // The verdict reply fills tolerance 0 for OK, nominal 2 for ULEL and exceptions 1 for ULEU,
    // then the array with 0 for OK and -1 for INV, a word that is no verdict but is still counted.
    ViInt32 tolerance = 9;
    EXPECT_EQ(ondrim_QueryMEvalMeasSpectrumGatedACPLimitCheckResults(
                  io(), 1, 0, 4, nullptr, &tolerance, &nominal, &exceptions, results, &returned),
              VI_SUCCESS);
    EXPECT_EQ(tolerance, 0);
    EXPECT_EQ(nominal, 2);
    EXPECT_EQ(exceptions, 1);
    EXPECT_THAT(results, ElementsAre(0, -1, 9, 9));
    EXPECT_EQ(returned, 2);
}

TEST_F(OndrimResults, AcpNullOutputsAreRefusedAtTheirPositions) {
    ViReal64 value = 0, results[1];
    ViInt32 exceptions = 0;
    // The null reliability at position 5 is allowed, so the first refusal is the nominal power at
    // position 7. In the pair function there is no type or array size, which moves the exceptions
    // to position 5.
    EXPECT_EQ(ondrim_FetchMEvalMeasSpectrumACPResults(io(), 1, 0, 1, nullptr, &value, nullptr,
                                                      &exceptions, results, nullptr),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 7 - 'Nominal Power'"));
    EXPECT_EQ(
        ondrim_FetchMEvalMeasSpectrumACPNormalModeLEResults(io(), 1, nullptr, &value, nullptr),
        KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 5 - 'Number Of Exceptions'"));
    EXPECT_TRUE(script.writes().empty());
}

TEST_F(OndrimResults, PairReaderWaitsForOperationCompleteAndTruncatesTheCount) {
    script.write("*STB?").read("0\n");
    script.write("FETC:BLU:MEAS1:MEV:SACP:NMOD:LEN?;*OPC");
    script.stb(32);
    // Blanks around the whole reply are ignored, 3.9 is cut to 3 exceptions, and the surplus 7 is
    // not an error: the pair reader takes the two fields it needs and leaves the rest.
    script.read(" 0,-12.5,3.9,7 \n");
    expectStatusCheck(script);
    ViReal64 nominal = 0;
    ViInt32 exceptions = 0, reliability = -1;
    EXPECT_EQ(ondrim_FetchMEvalMeasSpectrumACPNormalModeLEResults(io(), 1, &reliability, &nominal,
                                                                  &exceptions),
              VI_SUCCESS)
        << error();
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(nominal, -12.5);
    EXPECT_EQ(exceptions, 3);
    EXPECT_TRUE(consumed());
}

// The pair reader needs both values before it stores either one, so the nominal power stays
// untouched although -12.5 arrived. The ACP array readers would have stored it. The status check
// runs before the missing field is noticed, hence it is scripted.
TEST_F(OndrimResults, PairReaderWithOneValueStoresNeither) {
    script.write("*STB?").read("0\n");
    script.write("READ:BLU:MEAS1:MEV:SACP:NMOD:LEN:LE2M?;*OPC");
    script.stb(32);
    script.read("0,-12.5\n");
    expectStatusCheck(script);
    ViReal64 nominal = kUntouched;
    ViInt32 exceptions = 9;
    EXPECT_EQ(ondrim_ReadMEvalMeasSpectrumACPNormalModeLE2MResults(io(), 1, nullptr, &nominal,
                                                                   &exceptions),
              ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_EQ(nominal, kUntouched);
    EXPECT_EQ(exceptions, 9);
}

// Every row of the driver's result tables sends its template with the instance, segment and
// chosen word in place, then its status checks (and for the pair layout of numbers the
// operation-complete synchronisation), and reads a reply of any layout.
std::string filled(std::string command, const char *word) {
    // Replaces every occurrence, searching from the start each time. The loop ends because no
    // replacement contains the placeholder it replaces; a value that did would never let it stop.
    auto put = [&](const std::string &name, const std::string &value) {
        for (size_t at = command.find(name); at != std::string::npos; at = command.find(name))
            command.replace(at, name.size(), value);
    };
    put("{instance}", "1");
    put("{Segment}", "1");
    // A row without a word leaves {type} in place, so a template that needs one would fail the
    // comparison with the command sent.
    if (word) put("{type}", word);
    return command;
}

class OndrimResultExports : public TxTest,
                            public testing::WithParamInterface<ondrimcalls::ResultCall> {};

// Runs one row of the result table against a reply that suits its layout. The point is that the
// row is wired to the right query, the right checks and at least one output; exact values are
// tested above.
TEST_P(OndrimResultExports, SendTheirRowsQueryAndChecks) {
    const ondrimcalls::ResultCall &row = GetParam();
    const std::string command = filled(row.command, row.word);
    // The default holds a reliability and four numbers, enough for the three fixed fields of an
    // ACP layout and one array value. Rows whose layout needs other fields bring their own reply.
    const char *reply = row.reply ? row.reply : "0,1,2,3,4\n";
    if (row.operationComplete) {
        script.write("*STB?").read("0\n");
        script.write(command + ";*OPC");
        script.stb(32);
        script.read(reply);
    } else {
        script.write(command).read(reply);
    }
    expectStatusCheck(script);
    // The extra check follows the reader's own, so it is scripted after it.
    if (row.extraCheck) expectStatusCheck(script);
    ViReal64 values[8], tolerance = 0, nominal = 0;
    ViInt32 integers[8], reliability = -1, returned = -1, toleranceIndex = 0, nominalIndex = 0,
                         exceptions = 0;
    ViChar text[ondri::results::kAddressBufferSize] = {};
    const ViStatus status = row.call(io(), 1,
                                     {8, values, integers, &reliability, &returned, &tolerance,
                                      &nominal, &toleranceIndex, &nominalIndex, &exceptions, text});
    EXPECT_EQ(status, VI_SUCCESS) << error();
    EXPECT_EQ(reliability, 0);
    // Layouts fill different outputs: arrays set the count, fixed fields set the nominal power or
    // the exceptions, text replies set the buffer. One of them changing from its zero start is
    // enough.
    EXPECT_TRUE(returned > 0 || exceptions != 0 || nominal != 0 || text[0] != '\0')
        << "no output stored";
    EXPECT_TRUE(consumed());
}

INSTANTIATE_TEST_SUITE_P(Rows, OndrimResultExports, testing::ValuesIn(ondrimcalls::kResultCalls),
                         [](const auto &test) { return std::string(test.param.name); });

// The composer fills named placeholders; a template that does not fit what it is given is
// found when it is compiled (templateFault is the check the compiler runs).
using ondri::templateFault;
using ondri::results::compose;

TEST(CommandTemplates, FillNumbersByNameAndWordsInOrder) {
    // Words are placed by order, whatever the placeholder is called: R11 goes to {connector} and
    // RF1 to {converter}.
    EXPECT_EQ(
        compose("ROUT:BLU:MEAS{instance}:SCEN:SAL {connector},{converter}", {3}, {"R11", "RF1"}),
        "ROUT:BLU:MEAS3:SCEN:SAL R11,RF1");
    // Numbers are placed by name: the first is the instance and the second the segment. The
    // template has the segment in front, yet 16 still lands in M16 and 48 in X48.
    EXPECT_EQ(compose("X{Segment}:M{instance}:{type}?", {16, 48}, {"XMIN"}), "X48:M16:XMIN?");
    EXPECT_EQ(compose("NO:PLACEHOLDER"), "NO:PLACEHOLDER");
    // A null result means that the template fits two numbers and one word. Being a static_assert,
    // this also proves that the check can run during compilation.
    static_assert(templateFault("MEAS{instance}:SEGM{Segment}:{type}?", 2, 1) == nullptr);
}

// A template together with the counts of numbers and words it is given, and a part of the reason
// expected for refusing it.
struct MismatchCase {
    const char *name;
    const char *command;
    size_t numbers;
    size_t words;
    const char *reason;
};

class CommandTemplateMismatch : public testing::TestWithParam<MismatchCase> {};

TEST_P(CommandTemplateMismatch, IsRefused) {
    const MismatchCase &c = GetParam();
    const char *fault = templateFault(c.command, c.numbers, c.words);
    // Has to be an assertion that ends the test: a null fault means the template was accepted, and
    // there would be no text to match in the next step.
    ASSERT_NE(fault, nullptr) << "accepted";
    EXPECT_THAT(fault, HasSubstr(c.reason));
}

// Mismatches count in both directions: a placeholder without a value and a value without a
// placeholder are both faults. One number covers {instance} and a second covers {Segment}; a third
// has nowhere to go, even in a template that uses both.
const MismatchCase kMismatches[] = {
    {"PrintfStyle", "MEAS%ld:MOD?", 1, 0, "printf-style"},
    {"SegmentNotGiven", "MEAS{instance}:SEGM{Segment}?", 1, 0, "not given"},
    {"NumberWithoutPlace", "MEAS{instance}?", 2, 0, "no placeholder for a number"},
    {"ThirdNumber", "MEAS{instance}:SEGM{Segment}?", 3, 0, "no placeholder for a number"},
    {"WordNotGiven", "MEAS{instance}:{type}?", 1, 0, "more word placeholders"},
    {"WordWithoutPlace", "MEAS{instance}:CURR?", 1, 1, "fewer word placeholders"},
    {"SecondWordWithoutPlace", "ROUT{instance} {connector}", 1, 2, "fewer word placeholders"},
    {"Unclosed", "MEAS{instance", 1, 0, "unclosed"},
    {"Empty", "MEAS{}:{instance}", 1, 0, "empty"},
    {"InstanceNotGiven", "MEAS{instance}?", 0, 0, "not given"},
};
INSTANTIATE_TEST_SUITE_P(Rows, CommandTemplateMismatch, testing::ValuesIn(kMismatches),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
