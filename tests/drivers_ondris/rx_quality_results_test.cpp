// RX-quality measurement control and results: the event of each start, stop and abort
// function, the state queries, and every result row of the driver's table with the reader
// its shape names (what is stored, what is counted, the checks before anything is sent).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "testsupport/ondris_result_calls.h"
#include "traffic_fixture.h"

using namespace ondristest;
using ondriscalls::kRxqCalls;
using ondriscalls::Reader;
using ondriscalls::RxqBuffers;
using ondriscalls::RxqCall;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Marks array elements the driver must leave alone. No scripted reply contains this number, so
// finding it means the element was not written, and a missing one shows a write past the expected
// end.
constexpr ViReal64 kUntouched = -777.0;

using OndrisRxq = TrafficTest;

// A plain function pointer is enough here, since the control functions share one signature of
// session and instance.
struct EventCase {
    const char *command;
    ViStatus (*call)(ViSession, ViInt32);
};

// Start, stop and abort for six measurements, eighteen rows in all. The 3 in SIGN3 must match the
// instance passed in the loop below. The search variants put SEAR before BER or PER, and these are
// separate driver functions, so a mix-up between a measurement and its search shows as a wrong
// command.
const EventCase kEvents[] = {
    {"INIT:BLU:SIGN3:RXQ:PER", ondris_InitiateRXQPERMeasurement},
    {"STOP:BLU:SIGN3:RXQ:PER", ondris_StopRXQPERMeasurement},
    {"ABOR:BLU:SIGN3:RXQ:PER", ondris_AbortRXQPERMeasurement},
    {"INIT:BLU:SIGN3:RXQ:BER", ondris_InitiateRXQBERMeasurement},
    {"STOP:BLU:SIGN3:RXQ:BER", ondris_StopRXQBERMeasurement},
    {"ABOR:BLU:SIGN3:RXQ:BER", ondris_AbortRXQBERMeasurement},
    {"INIT:BLU:SIGN3:RXQ:SEAR:BER", ondris_InitiateRXQBERSearchMeasurement},
    {"STOP:BLU:SIGN3:RXQ:SEAR:BER", ondris_StopRXQBERSearchMeasurement},
    {"ABOR:BLU:SIGN3:RXQ:SEAR:BER", ondris_AbortRXQBERSearchMeasurement},
    {"INIT:BLU:SIGN3:RXQ:SEAR:PER", ondris_InitiateRXQPERSearchMeasurement},
    {"STOP:BLU:SIGN3:RXQ:SEAR:PER", ondris_StopRXQPERSearchMeasurement},
    {"ABOR:BLU:SIGN3:RXQ:SEAR:PER", ondris_AbortRXQPERSearchMeasurement},
    {"INIT:BLU:SIGN3:RXQ:IQC", ondris_InitiateRXQIQCoherencyMeasurement},
    {"STOP:BLU:SIGN3:RXQ:IQC", ondris_StopRXQIQCoherencyMeasurement},
    {"ABOR:BLU:SIGN3:RXQ:IQC", ondris_AbortRXQIQCoherencyMeasurement},
    {"INIT:BLU:SIGN3:RXQ:IQDR", ondris_InitiateRXQIQDynamicRangeMeasurement},
    {"STOP:BLU:SIGN3:RXQ:IQDR", ondris_StopRXQIQDynamicRangeMeasurement},
    {"ABOR:BLU:SIGN3:RXQ:IQDR", ondris_AbortRXQIQDynamicRangeMeasurement},
};

// One test walks the whole table, so a call that leaves an extra command behind disturbs the rows
// after it.
TEST_F(OndrisRxq, EachControlFunctionSendsItsEventOnce) {
    for (const EventCase &c : kEvents) {
        // Adds the row's command to each failure inside the loop, which would otherwise not tell
        // which of the functions failed.
        SCOPED_TRACE(c.command);
        // Scripted just before its own call, so the expected traffic keeps the order of the table.
        expectAttributeWrite(c.command);
        EXPECT_EQ(c.call(io(), 3), VI_SUCCESS) << error();
    }
    EXPECT_TRUE(consumed());
}

// Two failures with different causes: a transport error is no argument's fault and must not name a
// parameter, while a bad instance must.
TEST_F(OndrisRxq, AFailedEventCarriesNoParameterElaboration) {
    // The write itself reports the lost connection. The driver has to hand that status back
    // unchanged, and no status check is scripted because the call ends there.
    script.write("INIT:BLU:SIGN1:RXQ:BER", true, VI_ERROR_CONN_LOST);
    EXPECT_EQ(ondris_InitiateRXQBERMeasurement(io(), 1), VI_ERROR_CONN_LOST);
    EXPECT_THAT(error(), testing::Not(HasSubstr("parameter no.")));
    // Instance 17 is refused with nothing scripted for it. It also shows that the error text now
    // describes this call and no longer the lost connection.
    EXPECT_EQ(ondris_StopRXQPERMeasurement(io(), 17), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 2 - 'Instance'"));
}

// The expected number is the position of the reply word in the driver's list of states, and the
// reply carries the line end that the driver has to strip.
struct StateCase {
    const char *command;
    ViStatus (*call)(ViSession, ViInt32, ViInt32 *);
    const char *reply;
    ViInt32 state;
};

// Every row uses another function and another word, so six rows cover six queries and six states
// at once. The numbers are not consecutive: PEND is 3 and QUE is 5, so a word missing from the
// driver's list would shift the later ones and show up here.
const StateCase kStates[] = {
    {"FETC:BLU:SIGN2:RXQ:PER:STAT?", ondris_QueryRXQualityPERState, "OFF\n", 0},
    {"FETC:BLU:SIGN2:RXQ:BER:STAT?", ondris_QueryRXQualityBERState, "RUN\n", 1},
    {"FETC:BLU:SIGN2:RXQ:SEAR:BER:STAT?", ondris_QueryRXQualityBERSearchState, "RDY\n", 2},
    {"FETC:BLU:SIGN2:RXQ:SEAR:PER:STAT?", ondris_QueryRXQualityPERSearchState, "PEND\n", 3},
    {"FETC:BLU:SIGN2:RXQ:IQC:STAT?", ondris_QueryRXQualityIQCoherencyState, "QUE\n", 5},
    {"FETC:BLU:SIGN2:RXQ:IQDR:STAT?", ondris_QueryRXQualityIQDynamicRangeState, "INV\n", 7},
};

// The state starts at -99, which is no state number, so a call that succeeds without storing its
// result still fails.
TEST_F(OndrisRxq, StateQueriesMapTheMeasurementState) {
    for (const StateCase &c : kStates) {
        SCOPED_TRACE(c.command);
        expectAttributeQuery(c.command, c.reply);
        ViInt32 state = -99;
        EXPECT_EQ(c.call(io(), 2, &state), VI_SUCCESS) << error();
        EXPECT_EQ(state, c.state);
    }
    // The null output is refused although no reply is scripted for it, so the check has to come
    // before the query.
    EXPECT_EQ(ondris_QueryRXQualityBERState(io(), 2, nullptr), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Meas Status'"));
    EXPECT_TRUE(consumed());
}

// The three words of one reply go through separate lists. INV is 0 as the third word, though the
// single state queries above map it to 7. All four replies are scripted first and the calls then
// use them in that order, so replies and calls must be kept in step.
TEST_F(OndrisRxq, BerStateAllMapsThreeWordsUnknownOnesToMinusOne) {
    constexpr char kQuery[] = "FETC:BLU:SIGN1:RXQ:BER:STAT:ALL?";
    script.query(kQuery, "RDY,ADJ,ACT\n");
    statusCheck(script);
    script.query(kQuery, "RUN,BUSY,INV\n");
    statusCheck(script);
    // One word short of three. The status check is still scripted, because the reply is taken
    // apart only after the check has passed.
    script.query(kQuery, "OFF,PEND\n");
    statusCheck(script);
    // A failed check ends the call before the reply is read.
    script.query(kQuery, "RUN,ADJ,ACT\n");
    // A reply other than zero makes the status check fail, so the third kind of outcome here is an
    // instrument error and not a bad reply.
    statusCheck(script, "4\n");
    // The value 9 is none of the numbers these replies give, so it marks an output that was not
    // written.
    ViInt32 meas = 9, sync = 9, resource = 9;
    EXPECT_EQ(ondris_QueryRXQualityBERStateAll(io(), 1, &meas, &sync, &resource), VI_SUCCESS);
    // Comparing the three outputs as one vector prints them together on failure. RDY, ADJ and ACT
    // are each number 2 in their own list.
    EXPECT_EQ(std::vector<ViInt32>({meas, sync, resource}), std::vector<ViInt32>({2, 2, 2}));
    EXPECT_EQ(ondris_QueryRXQualityBERStateAll(io(), 1, &meas, &sync, &resource), VI_SUCCESS);
    // BUSY is in no list and becomes -1, yet the call succeeds and the words on both sides of it
    // are still mapped.
    EXPECT_EQ(std::vector<ViInt32>({meas, sync, resource}), std::vector<ViInt32>({1, -1, 0}));
    // The previous call stored 0 here, so the marker is set again before checking that a reply
    // without a third word leaves this output alone.
    resource = 9;
    EXPECT_EQ(ondris_QueryRXQualityBERStateAll(io(), 1, &meas, &sync, &resource),
              ONDRIS_ERROR_INSTRUMENT_STATE);
    EXPECT_EQ(resource, 9);
    // Set again because an earlier call has written it. The reply to come starts with RUN, which
    // would turn it into 1 if the reply were read in spite of the failed status check.
    meas = 9;
    EXPECT_EQ(ondris_QueryRXQualityBERStateAll(io(), 1, &meas, &sync, &resource),
              KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(meas, 9);
    EXPECT_TRUE(consumed());
}

// The command of a row for instance 2 and the row's selected word.
std::string commandOf(const RxqCall &row) {
    // Works on a copy, since the row's text is a shared template. With the word A3NR, a template
    // part such as SIGN{instance}:...:{antenna}? turns into SIGN2:...:A3NR?.
    std::string command = row.command;
    // The 10 is the length of the placeholder. Each row must contain it: the result of find is not
    // tested, and replace throws std::out_of_range when the text is absent. The 2 must match the
    // instance that the row test passes.
    command.replace(command.find("{instance}"), 10, "2");
    // Only rows with a selector have this placeholder, 9 characters long, so its absence is normal
    // and leaves the command as it is.
    if (const size_t at = command.find("{antenna}"); at != std::string::npos)
        command.replace(at, 9, row.word);
    return command;
}

constexpr ViInt32 kLongReply = 16; // more values than any family keeps
// Four more than the reply holds, so even a family that keeps all sixteen values leaves elements
// at the end that must stay untouched.
constexpr ViInt32 kArraySize = 20;

// A reply of reliability 3 and kLongReply values: numbers 1..16, or verdict words in turn.
std::string longReply(Reader reader) {
    // The words stand in the order of their result numbers 0, 1 and 2, so value i must come back
    // as i % 3. The reply then reads 3,OK,ULEU,ULEL,OK and so on, and the last word, for i = 15,
    // is OK again.
    static const char *const kWords[] = {"OK", "ULEU", "ULEL"};
    std::string reply = "3";
    for (ViInt32 i = 0; i < kLongReply; ++i)
        reply +=
            "," + (reader == Reader::Verdicts ? std::string(kWords[i % 3]) : std::to_string(i + 1));
    return reply + "\n";
}

class OndrisRxqRows : public TrafficTest, public testing::WithParamInterface<RxqCall> {};

// One body serves all readers, and the row's reader decides the traffic, the count and the array
// to look at. Calls with instance 2, as commandOf writes it.
TEST_P(OndrisRxqRows, StoreAtMostTheFamilysMaximum) {
    const RxqCall &row = GetParam();
    const std::string command = commandOf(row);
    // Guards the table itself: a row whose command is not a query would otherwise be scripted with
    // a reply that makes no sense.
    EXPECT_EQ(command.back(), '?');
    // Trace results are fetched with a plain query, and the other readers with a synchronised one.
    // A trace reader also makes two status checks where the others make one, hence the extra one
    // below.
    if (row.reader == Reader::Trace)
        script.query(command, longReply(row.reader));
    else
        expectSynchronisedQuery(command, longReply(row.reader));
    statusCheck(script);
    if (row.reader == Reader::Trace) statusCheck(script);

    // Both arrays are filled with markers for every row, though the checks below look at only one
    // of them.
    std::vector<ViReal64> values(kArraySize, kUntouched);
    std::vector<ViInt32> verdicts(kArraySize, -99);
    ViInt32 reliability = -1, returned = -1;
    const RxqBuffers buffers{kArraySize, values.data(), verdicts.data(), &reliability, &returned};
    EXPECT_EQ(row.call(io(), 2, buffers), VI_SUCCESS) << error();
    EXPECT_EQ(reliability, 3);
    // A maximum of 0 in the table means the family has no limit of its own, so all sixteen values
    // are expected in the array.
    const ViInt32 stored = row.maximum > 0 ? row.maximum : kLongReply;
    // The readers count differently. Numeric values are counted as sent, even those not stored,
    // while verdicts and traces report what was stored. With a maximum of 4, a values row returns
    // 16 and a trace row returns 4, and both fill just four elements.
    EXPECT_EQ(returned, row.reader == Reader::Values ? kLongReply : stored);
    // Runs over the whole array and not just the stored part, so it also catches a write past the
    // family's maximum.
    for (ViInt32 i = 0; i < kArraySize; ++i) {
        SCOPED_TRACE(i);
        if (row.reader == Reader::Verdicts)
            EXPECT_EQ(verdicts[i], i < stored ? i % 3 : -99);
        else
            EXPECT_EQ(values[i], i < stored ? i + 1 : kUntouched);
    }
    EXPECT_TRUE(consumed());
}

INSTANTIATE_TEST_SUITE_P(Rows, OndrisRxqRows, testing::ValuesIn(kRxqCalls),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(OndrisRxq, EveryResultFamilyHasItsThreeExports) {
    // 23 families with three functions each and two single ones make 71 rows. The number has to be
    // changed by hand when a row is added, which keeps a lost or doubled row from passing unseen.
    EXPECT_EQ(std::size(kRxqCalls), 23u * 3u + 2u);
}

// The first array is larger than the reply and the second is smaller. The count follows the reply
// in both cases: 3 with room for 5, and 2 with room for 1, so a caller can tell that values were
// cut.
TEST_F(OndrisRxq, ValuesAreCutToTheArrayAndCountedAsSent) {
    expectSynchronisedQuery("FETC:BLU:SIGN1:RXQ:PER:LEN?", "0,1.5,2.5,3.5\n");
    statusCheck(script);
    expectSynchronisedQuery("FETC:BLU:SIGN1:RXQ:BER?", "0,0.25,NAN\n");
    statusCheck(script);
    ViReal64 results[5] = {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
    ViInt32 reliability = -1, returned = -1;
    EXPECT_EQ(ondris_FetchRXQPERValues(io(), 1, 5, &reliability, results, &returned), VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(returned, 3);
    EXPECT_THAT(results, ElementsAre(1.5, 2.5, kUntouched, kUntouched, kUntouched));
    EXPECT_EQ(ondris_FetchRXQBERValues(io(), 1, 1, &reliability, results, &returned), VI_SUCCESS);
    EXPECT_EQ(returned, 2);
    // The single element now holds the first value of the second reply in place of 1.5. NAN, its
    // second value, did not fit and was only counted.
    EXPECT_EQ(results[0], 0.25);
    EXPECT_TRUE(consumed());
}

// OK, ULEU and ULEL become 0, 1 and 2, and NAV, which is not among them, becomes -1 without
// failing the call.
TEST_F(OndrisRxq, VerdictsAreIndexesAndOtherWordsMinusOne) {
    expectSynchronisedQuery("CALC:BLU:SIGN1:RXQ:PER:LEN?", "0,OK,ULEL\n");
    statusCheck(script);
    expectSynchronisedQuery("CALC:BLU:SIGN1:RXQ:BER?", "1,NAV,ULEU,OK\n");
    statusCheck(script);
    // The array is shared by both calls and not reset between them. Its last two elements must
    // keep -99 to the end, which shows that the third verdict of the second reply was dropped.
    ViInt32 results[4] = {-99, -99, -99, -99}, reliability = -1, returned = -1;
    EXPECT_EQ(ondris_QueryRXQPERLimitCheckResults(io(), 1, 4, &reliability, results, &returned),
              VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(returned, 2);
    EXPECT_THAT(results, ElementsAre(0, 2, -99, -99));
    EXPECT_EQ(ondris_QueryRXQBERLimitCheckResults(io(), 1, 2, &reliability, results, &returned),
              VI_SUCCESS);
    EXPECT_EQ(reliability, 1);
    // Three verdicts were sent but only two fit, and the count says 2. This is the opposite of the
    // numeric readers, which would report 3.
    EXPECT_EQ(returned, 2);
    EXPECT_THAT(results, ElementsAre(-1, 1, -99, -99));
    EXPECT_TRUE(consumed());
}

TEST_F(OndrisRxq, EmptyOrGarbageRepliesAreIncorrectResponses) {
    // Each refused reply is followed by a device clear before the next command.
    expectSynchronisedQuery("CALC:BLU:SIGN1:RXQ:PER:LEN?", "\n");
    script.clear();
    expectSynchronisedQuery("READ:BLU:SIGN1:RXQ:PER:LEN?", "0,1.5,abc\n");
    script.clear();
    // The last refused reply needs no clear here, since no further command follows it. The reply
    // is of a trace, so it comes by a plain query, and it fails at its first field, before any
    // value is looked at.
    script.query("READ:BLU:SIGN1:RXQ:TRAC:IQC:A0R?", "Vexholm,1\n");
    ViInt32 verdicts[2] = {}, reliability = 0, returned = 0;
    ViReal64 values[2] = {};
    EXPECT_EQ(ondris_QueryRXQPERLimitCheckResults(io(), 1, 2, &reliability, verdicts, &returned),
              ONDRIS_ERROR_INCORRECT_RESPONSE);
    EXPECT_THAT(error(), HasSubstr("an empty reply"));
    EXPECT_EQ(ondris_ReadRXQPERValues(io(), 1, 2, &reliability, values, &returned),
              ONDRIS_ERROR_INCORRECT_RESPONSE);
    // Result values are numbered from 1 after the reliability field, so in 0,1.5,abc the bad text
    // is value 2 although it is the third field.
    EXPECT_THAT(error(), HasSubstr("'abc' as result value 2, not a number"));
    EXPECT_EQ(
        ondris_ReadRXQIQCoherencyMRPTraceResults(io(), 1, 0, 2, &reliability, values, &returned),
        ONDRIS_ERROR_INCORRECT_RESPONSE);
    EXPECT_THAT(error(), HasSubstr("the reliability indicator"));
    EXPECT_TRUE(consumed());
}

// The same word A3NR is reached with three different numbers: 6 among the six choices of the
// dynamic range, 2 where only non-reference results are selectable, and 3 for the traces, which
// count from the reference antenna 0.
TEST_F(OndrisRxq, SelectorsChooseTheirWords) {
    expectSynchronisedQuery("READ:BLU:SIGN1:RXQ:IQDR:LEN:LE1M:A3NR?", "0,1\n");
    statusCheck(script);
    expectSynchronisedQuery("CALC:BLU:SIGN1:RXQ:IQC:LEN:LE2M:A3NR?", "0,OK\n");
    statusCheck(script);
    script.query("FETC:BLU:SIGN1:RXQ:TRAC:IQC:A3NR?", "0,NAN,2\n");
    statusCheck(script);
    // The second check is again the one only trace readers make; without it the script would not
    // match the traffic.
    statusCheck(script);
    ViReal64 values[2] = {};
    ViInt32 verdicts[1] = {}, reliability = 0, returned = 0;
    EXPECT_EQ(ondris_ReadRXQIQDynamicRangeValues(io(), 1, 6, 2, &reliability, values, &returned),
              VI_SUCCESS);
    EXPECT_EQ(ondris_QueryRXQ2MIQCoherencyNonReferenceLimitCheckResults(io(), 1, 2, 1, &reliability,
                                                                        verdicts, &returned),
              VI_SUCCESS);
    EXPECT_EQ(
        ondris_FetchRXQIQCoherencyMRPTraceResults(io(), 1, 3, 2, &reliability, values, &returned),
        VI_SUCCESS);
    EXPECT_EQ(values[0], 9.91e37); // the instrument's not-a-number word
    EXPECT_EQ(values[1], 2.0);
    EXPECT_EQ(returned, 2);
    EXPECT_TRUE(consumed());
}

// Each refused selector lies next to a valid one. Antenna 6 is accepted in the test above, so 7 is
// the first past the end and 0 is below the start; the traces stop at 3 and the non-reference
// results at 2.
TEST_F(OndrisRxq, SelectorsAndNullResultsAreRefusedBeforeAnythingIsSent) {
    ViReal64 values[2] = {};
    ViInt32 verdicts[2] = {}, reliability = 0, returned = 0;
    EXPECT_EQ(ondris_ReadRXQIQDynamicRangeValues(io(), 1, 0, 2, &reliability, values, &returned),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Antenna'"));
    EXPECT_EQ(ondris_QueryRXQ2MIQDynamicRangeLimitCheckResults(io(), 1, 7, 2, &reliability,
                                                               verdicts, &returned),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Antenna'"));
    EXPECT_EQ(
        ondris_ReadRXQIQCoherencyMRPTraceResults(io(), 1, 4, 2, &reliability, values, &returned),
        KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Antenna'"));
    EXPECT_EQ(ondris_FetchRXQIQCoherencyNonReferenceValues(io(), 1, 3, 2, &reliability, values,
                                                           &returned),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Result Type'"));
    EXPECT_EQ(ondris_FetchRXQIQDynamicRangeAntennaMeanAmplitudeValues(io(), 1, 2, &reliability,
                                                                      nullptr, &returned),
              KV_ERROR_INVALID_PARAMETER);
    // This function has no selector, so its result array is parameter 5. In the call below, the
    // antenna comes first and moves the array to 6, which is why the same name appears with two
    // numbers.
    EXPECT_THAT(error(), HasSubstr("parameter no. 5 - 'Results'"));
    EXPECT_EQ(ondris_ReadRXQ2MIQDynamicRangeValues(io(), 1, 1, 2, &reliability, nullptr, &returned),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 6 - 'Results'"));
    // Without range checking a selector outside its words still selects none.
    ASSERT_EQ(ondris_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_FALSE), VI_SUCCESS);
    // Starts the log afresh, but the refusals above are not lost from the test's aim: each of them
    // has no scripted reply to use.
    script.resetLog();
    EXPECT_EQ(ondris_ReadRXQIQCoherencyNonReferenceValues(io(), 1, -1, 2, &reliability, values,
                                                          &returned),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(ondris_ReadRXQIQDynamicRangeValues(io(), 1, 7, 2, &reliability, values, &returned),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(script.writes().empty());
}

// In simulation the values reader answers with a single 0.0 and the verdict reader with no verdict
// at all, so callers must go by the returned count. The script is created before the session so
// that it can record anything the session sends.
TEST(OndrisRxqSimulation, ValuesAreOneZeroAndVerdictsNone) {
    scripted::Script script;
    Session session("Simulate=1");
    ViReal64 values[3] = {kUntouched, kUntouched, kUntouched};
    ViInt32 verdicts[3] = {-99, -99, -99}, reliability = -1, returned = -1;
    EXPECT_EQ(ondris_ReadRXQBERValues(session.handle(), 1, 3, &reliability, values, &returned),
              VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(returned, 1);
    EXPECT_THAT(values, ElementsAre(0.0, kUntouched, kUntouched));
    EXPECT_EQ(ondris_QueryRXQBERLimitCheckResults(session.handle(), 1, 3, &reliability, verdicts,
                                                  &returned),
              VI_SUCCESS);
    EXPECT_EQ(returned, 0);
    EXPECT_TRUE(script.calls().empty());
}

} // namespace
