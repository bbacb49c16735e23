// Signaling control: the command of each control and state function, the words of the
// state replies, the combined generator state and the event log.
#include <functional>
#include <string>
#include <vector>

#include "traffic_fixture.h"

using namespace ondristest;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using OndrisSignaling = TrafficTest;

// One call, the traffic it must send and what it must return.
struct ControlCase {
    const char *name;
    // The second argument is the output of a state query. The write rows ignore it, which lets
    // both kinds of call share one table.
    std::function<ViStatus(ViSession, ViInt32 *)> call;
    const char *command;
    const char *reply; // null: a write
    bool closingCheck; // a status check of the function's own follows the engine's
    ViInt32 expected;  // the output of a query
};

// The numbers are positions in lists that differ from query to query: CONN is 4 as an LE
// connection state but 6 as a generator sub-state further down. Action 20 is the last valid one,
// as the refusal of 21 shows. In the write rows the expected number is only a filler and is never
// compared.
const ControlCase kControls[] = {
    {"GeneratorOn",
     [](ViSession io, ViInt32 *) { return ondris_ConfigureGeneratorState(io, 3, VI_TRUE); },
     "SOUR:BLU:SIGN3:STAT ON", nullptr, true, 0},
    {"GeneratorOff",
     [](ViSession io, ViInt32 *) { return ondris_ConfigureGeneratorState(io, 3, VI_FALSE); },
     "SOUR:BLU:SIGN3:STAT OFF", nullptr, true, 0},
    {"ActionConnect", [](ViSession io, ViInt32 *) { return ondris_SignalingAction(io, 3, 2); },
     "CALL:BLU:SIGN3:CONN:ACT CONN", nullptr, false, 0},
    {"ActionLast", [](ViSession io, ViInt32 *) { return ondris_SignalingAction(io, 3, 20); },
     "CALL:BLU:SIGN3:CONN:ACT ADEN", nullptr, false, 0},
    {"RefreshDevices",
     [](ViSession io, ViInt32 *) { return ondris_RefreshConnectionDevices(io, 3); },
     "CALL:BLU:SIGN3:RDEV", nullptr, false, 0},
    {"CleanEventLogOfInstance3",
     [](ViSession io, ViInt32 *) { return ondris_CleanEventLog(io, 3); }, "CLE:BLU:SIGN3:ELOG",
     nullptr, false, 0},
    {"SignalingState",
     [](ViSession io, ViInt32 *s) { return ondris_QuerySignalingState(io, 3, s); },
     "ROUT:BLU:SIGN3:SCEN:STAT?", "A2SD\n", true, 42},
    {"BrEdrState",
     [](ViSession io, ViInt32 *s) { return ondris_QuerySignalingBREDRState(io, 3, s); },
     "FETC:BLU:SIGN3:CONN:STAT?", "AENM\n", false, 46},
    {"LeTestState", [](ViSession io, ViInt32 *s) { return ondris_QuerySignalingLEState(io, 3, s); },
     "FETC:BLU:SIGN3:LEN:STAT?", "RCOM\n", false, 11},
    {"LeConnectionState",
     [](ViSession io, ViInt32 *s) { return ondris_QueryConnectionSignalingLEState(io, 3, s); },
     "FETC:BLU:SIGN3:CONN:STAT:LES?", "CONN\n", false, 4},
};

class OndrisControlCalls : public TrafficTest, public testing::WithParamInterface<ControlCase> {};

// Builds the expected traffic from the row's fields, so a new control function needs only a new
// row. Calls must pass instance 3, as the commands name it.
TEST_P(OndrisControlCalls, SendItsCommandAndMapTheReply) {
    const ControlCase &c = GetParam();
    if (c.reply)
        expectAttributeQuery(c.command, c.reply);
    else
        expectAttributeWrite(c.command);
    // Must be scripted after the command's own traffic, because the function's check follows the
    // one the engine makes.
    if (c.closingCheck) statusCheck(script);
    ViInt32 state = -99;
    EXPECT_EQ(c.call(io(), &state), VI_SUCCESS) << error();
    // A write leaves the state at -99, so comparing it with the row's filler 0 would fail.
    if (c.reply) {
        EXPECT_EQ(state, c.expected);
    }
    EXPECT_TRUE(consumed());
}

INSTANTIATE_TEST_SUITE_P(Rows, OndrisControlCalls, testing::ValuesIn(kControls),
                         [](const auto &test) { return std::string(test.param.name); });

// The action is carried by an attribute and gives KV_ERROR_INVALID_VALUE, while a bad instance or
// a null output gives KV_ERROR_INVALID_PARAMETER. Instances 0 and 17 lie on either side of the
// accepted range.
TEST_F(OndrisSignaling, ValuesOutsideTheirTablesAreRefusedBeforeAnythingIsSent) {
    EXPECT_EQ(ondris_SignalingAction(io(), 1, 21), KV_ERROR_INVALID_VALUE);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'action'"));
    EXPECT_EQ(ondris_SignalingAction(io(), 1, -1), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(ondris_ConfigureGeneratorState(io(), 17, VI_TRUE), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 2 - 'Instance'"));
    EXPECT_EQ(ondris_CleanEventLog(io(), 0), KV_ERROR_INVALID_PARAMETER);
    ViInt32 state = 0;
    EXPECT_EQ(ondris_QuerySignalingState(io(), 1, nullptr), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'State'"));
    // Only the main state is null here. The valid sub-state pointer makes sure that one missing
    // output is enough for the refusal.
    EXPECT_EQ(ondris_QueryGeneratorState(io(), 1, nullptr, &state), KV_ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(script.writes().empty());
}

// Action 4 is valid and the connection fails, yet the message names the action. This differs from
// the RX-quality events, which carry no value and so name no parameter when the same transport
// error occurs.
TEST_F(OndrisSignaling, AFailedActionNamesItsParameter) {
    script.write("CALL:BLU:SIGN1:CONN:ACT DET", true, VI_ERROR_CONN_LOST);
    EXPECT_EQ(ondris_SignalingAction(io(), 1, 4), VI_ERROR_CONN_LOST);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'action'"));
}

// The expected outputs apply to failed calls too, because the driver stores both states even when
// it refuses the sub-state.
struct GeneratorCase {
    const char *name;
    const char *reply;
    ViStatus status;
    ViBoolean main;
    ViInt32 sub;
};

class OndrisGeneratorState : public TrafficTest,
                             public testing::WithParamInterface<GeneratorCase> {};

// Covers a composed query that the driver takes apart itself, so the handling of unknown words is
// its own and not that of an attribute table.
TEST_P(OndrisGeneratorState, MapsMainAndSubState) {
    const GeneratorCase &c = GetParam();
    // The line end is added here and kept out of the rows, so that the same text can be looked for
    // in the error message below.
    script.query("FETC:BLU:SIGN2:CONN:STAT:ALL?", std::string(c.reply) + "\n");
    // A refused reply ends the call before the status check, so scripting one for those rows would
    // leave it unused.
    if (c.status == VI_SUCCESS) statusCheck(script);
    // 7 is neither a truth value nor the driver's mark for an unknown main state, so it shows up
    // if the output is never written.
    ViBoolean main = 7;
    ViInt32 sub = -99;
    EXPECT_EQ(ondris_QueryGeneratorState(io(), 2, &main, &sub), c.status);
    // Checked for failed rows as well: for ON,WAIT the main state is stored as VI_TRUE and the
    // sub-state as -1, and the call still returns an error.
    EXPECT_EQ(main, c.main);
    EXPECT_EQ(sub, c.sub);
    if (c.status != VI_SUCCESS) {
        EXPECT_THAT(error(), HasSubstr(c.reply));
    }
    EXPECT_TRUE(consumed());
}

// The cast is needed because VISA's ViBoolean is an unsigned 16-bit type, in which -1 is held as
// 65535. The comparison must use the same converted value.
constexpr ViBoolean kNeither = static_cast<ViBoolean>(-1);

// An unknown main state is tolerated and an unknown sub-state is not: BUSY,SBY succeeds with
// sub-state 1, while ON,WAIT fails. The line is split at the first comma only, so ON,CONN,SBY
// gives the sub-state CONN,SBY, which matches no word.
const GeneratorCase kGeneratorReplies[] = {
    {"OnConnected", "ON,CONN", VI_SUCCESS, VI_TRUE, 6},
    {"OffLastSubState", "OFF,AENM", VI_SUCCESS, VI_FALSE, 46},
    {"UnknownMainStateIsMinusOne", "BUSY,SBY", VI_SUCCESS, kNeither, 1},
    {"UnknownSubState", "ON,WAIT", ONDRIS_ERROR_INSTRUMENT_STATE, VI_TRUE, -1},
    {"SubStateIsTheRestOfTheLine", "ON,CONN,SBY", ONDRIS_ERROR_INSTRUMENT_STATE, VI_TRUE, -1},
    {"NoSubState", "ON", ONDRIS_ERROR_INSTRUMENT_STATE, VI_TRUE, -1},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrisGeneratorState, testing::ValuesIn(kGeneratorReplies),
                         [](const auto &test) { return std::string(test.param.name); });

// A simulated instrument answers the combined generator state as off, as its state
// attributes read, instead of refusing the simulated reply; nothing is sent.
TEST(OndrisGeneratorStateSimulation, ReportsTheGeneratorOff) {
    // Declared before the session so that it is there to record traffic from the session's opening
    // onward; the check at the end includes those calls.
    scripted::Script script;
    Session session("Simulate=1");
    ViBoolean main = 7;
    ViInt32 sub = -99, brEdr = -99;
    EXPECT_EQ(ondris_QueryGeneratorState(session.handle(), 1, &main, &sub), VI_SUCCESS);
    EXPECT_EQ(main, VI_FALSE);
    EXPECT_EQ(ondris_QuerySignalingBREDRState(session.handle(), 1, &brEdr), VI_SUCCESS);
    // Compares the two functions with each other and not with a fixed number, so the rule under
    // test is that they agree.
    EXPECT_EQ(sub, brEdr) << "the sub-state reads as the BR/EDR state does";
    EXPECT_TRUE(script.calls().empty());
}

// The event log of three entries, separated by line ends.
constexpr char kThreeEntries[] = "\"12:00:01\",INFO,\"Connected\"\r\n\"12:00:02\",WARN,\"Level "
                                 "low\"\n\"12:00:03\",ERR,\"Lost\"\n";

// Holds copies of everything the call returned, so the checks can run after the buffers of readAll
// are gone.
struct LogResult {
    ViStatus status;
    std::string stamps, messages;
    std::vector<ViInt32> categories;
    ViInt32 entries;
};

// Reads the log of instance 1 with chosen limits. The arrays below have fixed sizes, so arraySize
// must not exceed 4 and bufferSize must not exceed 64, or the driver would be told of room that
// does not exist.
LogResult readAll(ViSession io, ViInt32 arraySize, ViInt32 bufferSize) {
    LogResult r;
    // Starts with a readable text, so a call that writes nothing shows as untouched and cannot be
    // mistaken for an empty log.
    char stamps[64] = "untouched", messages[64] = "untouched";
    ViInt32 categories[4] = {9, 9, 9, 9};
    r.entries = -1;
    r.status = ondris_QueryEventLogAllEntries(io, 1, arraySize, bufferSize, stamps, categories,
                                              messages, &r.entries);
    // Copies up to the terminating null, so the driver has to terminate the text even when it cuts
    // it.
    r.stamps = stamps;
    r.messages = messages;
    // Takes all four elements and not just the filled ones, so the tests can see that the rest
    // still hold 9.
    r.categories.assign(categories, categories + 4);
    return r;
}

// Three entries arrive and two are kept. The count reports the entries kept, and the kept texts
// are joined by commas with their quotes left on.
TEST_F(OndrisSignaling, EventLogKeepsAtMostArraySizeEntries) {
    script.query("SENS:BLU:SIGN1:ELOG:ALL?", kThreeEntries);
    statusCheck(script);
    const LogResult r = readAll(io(), 2, 64);
    EXPECT_EQ(r.status, VI_SUCCESS) << error();
    EXPECT_EQ(r.entries, 2);
    EXPECT_EQ(r.stamps, "\"12:00:01\",\"12:00:02\"");
    EXPECT_EQ(r.messages, "\"Connected\",\"Level low\"");
    EXPECT_THAT(r.categories, ElementsAre(0, 1, 9, 9));
    EXPECT_TRUE(consumed());
}

// The buffer size limits the texts alone: with room for four entries, the count and the categories
// cover all three entries however short the buffers are.
TEST_F(OndrisSignaling, EventLogCutsTheTextsAtTheirBuffers) {
    script.query("SENS:BLU:SIGN1:ELOG:ALL?", kThreeEntries);
    statusCheck(script);
    script.query("SENS:BLU:SIGN1:ELOG:ALL?", kThreeEntries);
    statusCheck(script);
    // A one-byte buffer holds the empty text; the categories are still filled.
    LogResult r = readAll(io(), 4, 1);
    EXPECT_EQ(r.status, VI_SUCCESS);
    EXPECT_EQ(r.stamps, "");
    EXPECT_EQ(r.messages, "");
    EXPECT_THAT(r.categories, ElementsAre(0, 1, 2, 9));
    EXPECT_EQ(r.entries, 3);
    // The piece that no longer fits is cut at the buffer's end, and nothing follows it.
    r = readAll(io(), 4, 16);
    // Sixteen bytes hold fifteen characters and the null. The first stamp takes 10 with its quotes
    // and the comma 1, which leaves 4 for the start of the second stamp. For the messages, 11 and
    // 1 leave 3.
    EXPECT_EQ(r.stamps, "\"12:00:01\",\"12:");
    EXPECT_EQ(r.messages, "\"Connected\",\"Le");
    EXPECT_EQ(r.entries, 3);
}

// An entry is three fields, and here a comma separates the entries too. Five fields make one full
// entry and two left over, so the second stamp and its category are not stored, and the call still
// succeeds.
TEST_F(OndrisSignaling, EventLogDropsAnIncompleteLastEntry) {
    script.query("SENS:BLU:SIGN1:ELOG:ALL?", "\"12:00:01\",INFO,\"Up\",\"12:00:02\",NOTE\n");
    statusCheck(script);
    const LogResult r = readAll(io(), 4, 64);
    EXPECT_EQ(r.status, VI_SUCCESS);
    EXPECT_EQ(r.entries, 1);
    EXPECT_EQ(r.stamps, "\"12:00:01\"");
    EXPECT_THAT(r.categories, ElementsAre(0, 9, 9, 9));
}

// Asks the same query twice, first with a full entry and then with one that has no event text.
// Unlike the reader of all entries, which drops an incomplete entry, this one refuses it.
TEST_F(OndrisSignaling, LastEventLogEntry) {
    script.query("SENS:BLU:SIGN5:ELOG:LAST?", "\"12:00:03\",CONT,\"Test mode, entered\"\n");
    statusCheck(script);
    // No status check is scripted after this reply, because the call fails on the missing field
    // first.
    script.query("SENS:BLU:SIGN5:ELOG:LAST?", "\"12:00:03\",CONT\n");
    char stamp[8] = {}, event[64] = {};
    ViInt32 category = -99;
    EXPECT_EQ(
        ondris_QueryEventLogLastEntry(io(), 5, sizeof stamp, sizeof event, stamp, &category, event),
        VI_SUCCESS);
    // The stamp buffer has 8 bytes, so 7 characters and the null fit. The cut is silent: the call
    // has returned success.
    EXPECT_STREQ(stamp, "\"12:00:");
    EXPECT_EQ(category, 3);
    // The comma inside the quotes belongs to the text and must not end the field.
    EXPECT_STREQ(event, "\"Test mode, entered\"");
    EXPECT_EQ(
        ondris_QueryEventLogLastEntry(io(), 5, sizeof stamp, sizeof event, stamp, &category, event),
        ONDRIS_ERROR_INSTRUMENT_STATE);
    EXPECT_TRUE(consumed());
}

// The attribute state queries map words through the attribute's table: a word outside it is
// refused by the engine as an invalid value, never a state.
TEST_F(OndrisSignaling, AttributeStateWordOutsideItsTableIsAnError) {
    // Only the query is scripted, as the engine refuses the word before a status check would
    // follow.
    script.query("FETC:BLU:SIGN1:LEN:STAT?", "WAIT\n");
    ViInt32 state = -99;
    EXPECT_EQ(ondris_QuerySignalingLEState(io(), 1, &state), KV_ERROR_INVALID_VALUE);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'State'"));
    // The output keeps its start value, unlike the combined generator state, which stores -1 for a
    // sub-state it does not know.
    EXPECT_EQ(state, -99);
}

} // namespace
