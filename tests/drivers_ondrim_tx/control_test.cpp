// Measurement control and states: the event each start, abort and stop function sends, the
// state words and their indexes, and the failures of unexpected state replies.
#include "tx_fixture.h"

using namespace ondrimtx;
using testing::HasSubstr;

namespace {

// Pairs a command with the function that must send it. The instance is passed by the test, so the
// commands here have to name the same one, MEAS3.
struct EventCase {
    const char *command;
    ViStatus (*call)(ViSession, ViInt32);
};

// Each measurement has an INIT, ABOR and STOP row. The PER search differs from plain PER only by
// the SEAR node in its command.
const EventCase kEvents[] = {
    {"INIT:BLU:MEAS3:MEV", ondrim_MEvalMeasInit},
    {"ABOR:BLU:MEAS3:MEV", ondrim_MEvalMeasAbort},
    {"STOP:BLU:MEAS3:MEV", ondrim_MEvalMeasStop},
    {"INIT:BLU:MEAS3:TRX", ondrim_TRXMeasInit},
    {"ABOR:BLU:MEAS3:TRX", ondrim_TRXMeasAbort},
    {"STOP:BLU:MEAS3:TRX", ondrim_TRXMeasStop},
    {"INIT:BLU:MEAS3:RXQ", ondrim_RXQualityMeasInit},
    {"ABOR:BLU:MEAS3:RXQ", ondrim_RXQualityMeasAbort},
    {"STOP:BLU:MEAS3:RXQ", ondrim_RXQualityMeasStop},
    {"INIT:BLU:MEAS3:DTM:RXQ:PER", ondrim_PERMeasInit},
    {"ABOR:BLU:MEAS3:DTM:RXQ:PER", ondrim_PERMeasAbort},
    {"STOP:BLU:MEAS3:DTM:RXQ:PER", ondrim_PERMeasStop},
    {"INIT:BLU:MEAS3:DTM:RXQ:SEAR:PER", ondrim_PERMeasSearchInit},
    {"ABOR:BLU:MEAS3:DTM:RXQ:SEAR:PER", ondrim_PERMeasSearchAbort},
    {"STOP:BLU:MEAS3:DTM:RXQ:SEAR:PER", ondrim_PERMeasSearchStop},
};

using OndrimControl = TxTest;

// All rows run in one test on one session, so SCOPED_TRACE adds the command to a failure message
// to tell which row broke. An event is followed by the same status check as an attribute write.
TEST_F(OndrimControl, EachFunctionSendsItsEventOnce) {
    for (const EventCase &c : kEvents) {
        SCOPED_TRACE(c.command);
        expectAttributeWrite(c.command);
        EXPECT_EQ(c.call(io(), 3), VI_SUCCESS) << error();
    }
    EXPECT_TRUE(consumed());
}

// Instances run from 1 to 16, so 17 and 0 lie just outside either end. The empty log shows that
// the instance is checked before the event is sent.
TEST_F(OndrimControl, Instance17IsRefusedBeforeAnythingIsSent) {
    EXPECT_EQ(ondrim_MEvalMeasInit(io(), 17), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 2 - 'Instance'"));
    EXPECT_EQ(ondrim_PERMeasInit(io(), 0), KV_ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(script.writes().empty());
}

// Both calls return the connection error unchanged, but the error text differs. The MEV function
// reports a parameter no. 3, although it takes only a session and an instance; the PER function
// adds no parameter. The second text check also shows that nothing of the first call's message
// remains. No status check is queued, since the send itself fails.
TEST_F(OndrimControl, AFailedSendNamesTheFunctionOnlyForMevTrxAndRxq) {
    script.write("INIT:BLU:MEAS1:MEV", true, VI_ERROR_CONN_LOST);
    script.write("INIT:BLU:MEAS1:DTM:RXQ:PER", true, VI_ERROR_CONN_LOST);
    EXPECT_EQ(ondrim_MEvalMeasInit(io(), 1), VI_ERROR_CONN_LOST);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Multi Eval Measurement Init'"));
    EXPECT_EQ(ondrim_PERMeasInit(io(), 1), VI_ERROR_CONN_LOST);
    EXPECT_THAT(error(), testing::Not(HasSubstr("parameter no.")));
}

using StateQuery = ViStatus (*)(ViSession, ViInt32, ViInt32 *, ViInt32 *, ViInt32 *);

struct StateCase {
    const char *name;
    StateQuery call;
    const char *command;
    const char *reply;
    // False for rows whose reply cannot be parsed, because the error returns before the check, and
    // for the RXQ list function, which makes none even on success.
    bool closingCheck;
    ViStatus status;
    // Expected indexes, with -1 for an unknown word and 9 for an output that was not written.
    ViInt32 main, sync, resources;
};

class OndrimStates : public TxTest, public testing::WithParamInterface<StateCase> {};

// The outputs start at 9, which no state word maps to, so the words handled before a failure can
// be told from those after it.
TEST_P(OndrimStates, ReadTheThreeWords) {
    const StateCase &c = GetParam();
    script.write(c.command).read(c.reply);
    if (c.closingCheck) expectStatusCheck(script);
    ViInt32 main = 9, sync = 9, resources = 9;
    EXPECT_EQ(c.call(io(), 4, &main, &sync, &resources), c.status);
    EXPECT_EQ(main, c.main);
    EXPECT_EQ(sync, c.sync);
    EXPECT_EQ(resources, c.resources);
    EXPECT_TRUE(consumed());
}

// The words map to indexes by position: OFF, RDY, RUN to 0, 1, 2; PEND, ADJ, INV to 0, 1, 2; QUE,
// ACT, INV to 0, 1, 2. Both PER queries send the MEV state command. Outputs are filled from left
// to right: "BUSY,ADJ,ACT" sets the main state to -1 and leaves the others at 9, while "RDY,ADJ"
// stores two values and then fails. The comparison is case-sensitive, so adj is unknown.
const StateCase kStates[] = {
    {"ReadyAdjustedActive", ondrim_QueryMEvalMeasurementStatus, "FETC:BLU:MEAS4:MEV:STAT:ALL?",
     "RDY,ADJ,ACT\n", true, VI_SUCCESS, 1, 1, 1},
    {"RunningInvalid", ondrim_QueryTRXMeasurementStatus, "FETC:BLU:MEAS4:TRX:STAT:ALL?",
     "RUN,INV,INV\n", true, VI_SUCCESS, 2, 2, 2},
    {"PerReadsTheMevState", ondrim_QueryPERMeasurementStatus, "FETC:BLU:MEAS4:MEV:STAT:ALL?",
     "OFF,PEND,QUE\n", true, VI_SUCCESS, 0, 0, 0},
    {"PerSearchReadsTheMevState", ondrim_QueryPERSearchMeasurementStatus,
     "FETC:BLU:MEAS4:MEV:STAT:ALL?", "OFF,PEND,QUE\n", true, VI_SUCCESS, 0, 0, 0},
    {"RxqListHasNoClosingCheck", ondrim_FetchRXQualityStateList, "FETC:BLU:MEAS4:RXQ:STAT:ALL?",
     "RDY,ADJ,QUE\n", false, VI_SUCCESS, 1, 1, 0},
    {"TwoWords", ondrim_QueryMEvalMeasurementStatus, "FETC:BLU:MEAS4:MEV:STAT:ALL?", "RDY,ADJ\n",
     false, ONDRIM_ERROR_INSTRUMENT_STATE, 1, 1, 9},
    {"UnknownMainState", ondrim_QueryMEvalMeasurementStatus, "FETC:BLU:MEAS4:MEV:STAT:ALL?",
     "BUSY,ADJ,ACT\n", false, ONDRIM_ERROR_INSTRUMENT_STATE, -1, 9, 9},
    {"CaseMatters", ondrim_QueryTRXMeasurementStatus, "FETC:BLU:MEAS4:TRX:STAT:ALL?",
     "RDY,adj,ACT\n", false, ONDRIM_ERROR_INSTRUMENT_STATE, 1, -1, 9},
};
INSTANTIATE_TEST_SUITE_P(Rows, OndrimStates, testing::ValuesIn(kStates),
                         [](const auto &test) { return std::string(test.param.name); });

// The check follows the reply even when that is empty or unknown, unlike in the three-word
// queries. An unknown word is also no error here: "WAIT,1" returns success with -1, so callers
// must test the value too.
TEST_F(OndrimControl, RxqStateChecksStatusBeforeParsing) {
    script.write("FETC:BLU:MEAS1:RXQ:STAT?").read("RUN\n");
    expectStatusCheck(script);
    script.write("FETC:BLU:MEAS1:RXQ:STAT?").read("WAIT,1\n");
    expectStatusCheck(script);
    script.write("FETC:BLU:MEAS1:RXQ:STAT?").read("\n");
    expectStatusCheck(script);
    ViInt32 state = 9;
    EXPECT_EQ(ondrim_FetchRXQualityState(io(), 1, &state), VI_SUCCESS);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(ondrim_FetchRXQualityState(io(), 1, &state), VI_SUCCESS);
    EXPECT_EQ(state, -1);
    // The previous call left -1, so the start value is set again to show that an empty reply
    // leaves the output unchanged.
    state = 9;
    EXPECT_EQ(ondrim_FetchRXQualityState(io(), 1, &state), ONDRIM_ERROR_INCORRECT_RESPONSE);
    EXPECT_EQ(state, 9);
    EXPECT_TRUE(consumed());
}

// A non-zero reply to the status check turns the call into an instrument error. The state keeps
// its 9 although RUN is a valid word, because parsing comes after the check.
TEST_F(OndrimControl, RxqStateKeepsTheInstrumentErrorOfTheCheck) {
    script.write("FETC:BLU:MEAS1:RXQ:STAT?").read("RUN\n");
    expectStatusCheck(script, "4\n");
    ViInt32 state = 9;
    EXPECT_EQ(ondrim_FetchRXQualityState(io(), 1, &state), KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(state, 9);
    EXPECT_THAT(error(), HasSubstr("Instrument reports error(s) in the error queue"));
}

} // namespace
