// Measurement control: the OFF/RUN/RDY state machine of each measurement with its state
// queries, operation complete waiting for a run in simulated time, continuous
// repetition, and the event log the control commands write.
#include <gtest/gtest.h>

#include <string>

#include "scpi_client.h"

namespace zarnemu::test {
namespace {

// Tests drive the measurements purely through SCPI text: set the run length, start, stop or abort,
// then compare the state replies. Where a test ends by expecting an empty error list, a command
// that was refused without a visible effect still fails it.
class MeasurementControl : public EmulatorTest {};

struct Node {
    const char *path; // below MEAS<n>
};

// The order matters at one place: StopKeepsReadyAndAbortTurnsOff takes entry 0 as the
// multi-evaluation, so MEV has to stay first.
const Node kMeasurements[] = {{"MEV"}, {"TRX"}, {"RXQ"}, {"DTM:RXQ:PER"}, {"DTM:RXQ:SEAR:PER"}};

// The tail brings its own colon and question mark. command("FETC", 2, {"TRX"}, ":STAT?") gives
// "FETC:BLU:MEAS2:TRX:STAT?", and with the default tail command("INIT", 2, {"TRX"}) gives
// "INIT:BLU:MEAS2:TRX".
std::string command(const char *root, int instance, const Node &node, const char *tail = "") {
    return std::string(root) + ":BLU:MEAS" + std::to_string(instance) + ":" + node.path + tail;
}

// The measurements take turns on instance 2 without a reset between them, so the OFF check at the
// top of each pass also shows that the run of the previous node did not change this one's state.
TEST_F(MeasurementControl, InitRunsUntilOperationCompleteThenIsReady) {
    auto client = connect();
    for (const Node &node : kMeasurements) {
        EXPECT_EQ(client->query(command("FETC", 2, node, ":STAT?")), "OFF") << node.path;
        EXPECT_EQ(client->query(command("FETC", 2, node, ":STAT:ALL?")), "OFF,INV,INV")
            << node.path;
        client->write("EMUL:TIME:MEAS 30");
        // Start and state query travel in one message, so the query is executed right behind the
        // start and not after another round trip. The colon after the semicolon makes the second
        // header start again from the root.
        std::string running =
            client->query(command("INIT", 2, node) + ";:" + command("FETC", 2, node, ":STAT:ALL?"));
        // Either substate is accepted because the query may find the run still queued or already
        // active; only the main state RUN is certain.
        EXPECT_TRUE(running == "RUN,PEND,QUE" || running == "RUN,ADJ,ACT")
            << node.path << ": " << running;
        // The reply to *OPC? is held back until the pending run has ended, so the RDY checks below
        // need no sleep or polling.
        EXPECT_EQ(client->query("*OPC?"), "1");
        EXPECT_EQ(client->query(command("FETC", 2, node, ":STAT?")), "RDY") << node.path;
        EXPECT_EQ(client->query(command("FETC", 2, node, ":STAT:ALL?")), "RDY,INV,INV")
            << node.path;
        // Instance 3 is never started here, so anything but OFF would mean that INIT leaked across
        // instances.
        EXPECT_EQ(client->query(command("FETC", 3, node, ":STAT?")), "OFF")
            << "other instance, " << node.path;
    }
    EXPECT_EQ(client->errors(), "");
}

// One measurement goes through the transitions in order, and each step relies on the state the one
// before it left. STOP leaves RDY, from which INIT starts again, while ABOR leaves OFF.
TEST_F(MeasurementControl, StopKeepsReadyAndAbortTurnsOff) {
    auto client = connect();
    client->write("EMUL:TIME:MEAS 600000"); // runs that do not end while the test looks
    const Node &mev = kMeasurements[0];
    client->write(command("INIT", 1, mev));
    EXPECT_EQ(client->query(command("FETC", 1, mev, ":STAT?")), "RUN");
    client->write(command("STOP", 1, mev));
    EXPECT_EQ(client->query(command("FETC", 1, mev, ":STAT:ALL?")), "RDY,INV,INV");
    client->write(command("INIT", 1, mev));
    client->write(command("ABOR", 1, mev));
    EXPECT_EQ(client->query(command("FETC", 1, mev, ":STAT:ALL?")), "OFF,INV,INV");
    client->write(command("STOP", 1, mev)); // stopping a measurement that is off changes nothing
    EXPECT_EQ(client->query(command("FETC", 1, mev, ":STAT?")), "OFF");
    // The run is far too long to end by itself, so OFF can come only from the reset. *RST is a
    // common command and therefore needs no colon after the semicolon.
    client->write(command("INIT", 1, mev) + ";*RST"); // a reset ends every run
    EXPECT_EQ(client->query(command("FETC", 1, mev, ":STAT?")), "OFF");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(MeasurementControl, OperationCompleteEventFollowsTheRun) {
    auto client = connect();
    // Reading *ESR? clears the event register. Without this, a bit left from before the test would
    // make the expected 0 below fail; the value itself is of no interest and is only read off the
    // line.
    client->write("EMUL:TIME:MEAS 200;*ESR?");
    ASSERT_TRUE(client->readLine().has_value());
    // *OPC sets its bit when the pending run ends, not when the command is executed. The run of
    // 200 has to outlast the rest of this message for the register to still read 0.
    EXPECT_EQ(client->query("INIT:BLU:MEAS5:MEV;*OPC;*ESR?"), "0"); // the run is still pending
    // *WAI holds back the commands behind it until the run is over, so the state query already
    // sees RDY.
    EXPECT_EQ(client->query("*WAI;:FETC:BLU:MEAS5:MEV:STAT?"), "RDY");
    // Operation complete is bit 0, with the value 1. An exact 1 also shows that no error bit was
    // set along the way.
    EXPECT_EQ(client->query("*ESR?"), "1");
}

TEST_F(MeasurementControl, ContinuousRepetitionRunsOnUntilStopped) {
    auto client = connect();
    client->write("EMUL:TIME:MEAS 20;:CONF:BLU:MEAS1:MEV:REP CONT;:INIT:BLU:MEAS1:MEV");
    EXPECT_EQ(client->query("*OPC?"), "1"); // the first run completes the operation
    // Unlike a single shot, the measurement does not turn RDY after *OPC? has answered. It is past
    // its start by now, so the substates are fixed here.
    EXPECT_EQ(client->query("FETC:BLU:MEAS1:MEV:STAT:ALL?"), "RUN,ADJ,ACT");
    // The leading 0 is the reliability indicator: the values of the finished run can be read while
    // the repetition goes on. The EDR results fit because EDR is the default burst type.
    EXPECT_EQ(client->query("FETC:BLU:MEAS1:MEV:MOD:EDR:CURR?").substr(0, 2), "0,");
    client->write("STOP:BLU:MEAS1:MEV");
    EXPECT_EQ(client->query("FETC:BLU:MEAS1:MEV:STAT?"), "RDY");
    EXPECT_EQ(client->query("EMUL:TIME:MEAS?"), "20");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(MeasurementControl, ControlHeadersAreCheckedLikeAnyOther) {
    auto client = connect();
    // Four refusals with different causes: instance 17 lies beyond the 16 there are, INIT takes no
    // parameter, PER exists only below DTM:RXQ, and the state is a query without a set form.
    client->write("INIT:BLU:MEAS17:MEV");
    client->write("INIT:BLU:MEAS1:MEV 1");
    client->write("INIT:BLU:MEAS1:PER");
    client->write("FETC:BLU:MEAS1:MEV:STAT");
    // The errors come back oldest first, joined by a bar. Each text ends with the header as it was
    // sent, without its parameter.
    EXPECT_EQ(client->errors(),
              "-114,\"Header suffix out of range;INIT:BLU:MEAS17:MEV\"|-108,\"Parameter not "
              "allowed;INIT:BLU:MEAS1:MEV\"|"
              "-113,\"Undefined header;INIT:BLU:MEAS1:PER\"|-113,\"Undefined "
              "header;FETC:BLU:MEAS1:MEV:STAT\"");
}

TEST_F(MeasurementControl, EventLogRecordsControlAndEutCallsUntilCleaned) {
    auto client = connect();
    EXPECT_EQ(client->query("SENS:BLU:SIGN6:ELOG:ALL?"), "\"\"");
    // The EUT reset is called last and before an interface is chosen, so its failure must be the
    // newest log entry. With a run length of 0 the start and the abort are both logged without
    // waiting for anything.
    client->write(
        "EMUL:TIME:MEAS 0;:INIT:BLU:MEAS6:MEV;:ABOR:BLU:MEAS6:MEV;:CALL:BLU:MEAS6:DTM:LEN:RES");
    std::string all = client->query("SENS:BLU:SIGN6:ELOG:ALL?");
    EXPECT_NE(all.find(",INFO,\"Multi-evaluation started\","), std::string::npos) << all;
    EXPECT_NE(all.find(",INFO,\"Multi-evaluation aborted\","), std::string::npos) << all;
    std::string last = client->query("SENS:BLU:SIGN6:ELOG:LAST?");
    EXPECT_NE(last.find(",ERR,\"EUT reset: no interface\""), std::string::npos) << last;
    // The failed reset shows up in the log and in this result, but not in the SCPI error queue,
    // which the test expects to be empty at its end.
    EXPECT_EQ(client->query("CALL:BLU:MEAS6:DTM:LEN:RRES?"), "FAIL");
    // The same call passes once a hardware interface is configured, so the interface setting alone
    // decides the outcome here.
    client->write("CONF:BLU:MEAS6:HWIN USB;:CALL:BLU:MEAS6:DTM:LEN:RES");
    EXPECT_EQ(client->query("CALL:BLU:MEAS6:DTM:LEN:RRES?"), "PASS");
    // The log is read below SIGN<n> but written and cleaned below MEAS<n>; equal numbers mean the
    // same log. Instance 7 made no calls, so its log has stayed empty.
    EXPECT_EQ(client->query("SENS:BLU:SIGN7:ELOG:ALL?"), "\"\"");
    client->write("CLE:BLU:MEAS6:ELOG");
    EXPECT_EQ(client->query("SENS:BLU:SIGN6:ELOG:ALL?"), "\"\"");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(MeasurementControl, RoutingSummaryFollowsTheLastScenario) {
    auto client = connect();
    EXPECT_EQ(client->query("ROUT:BLU:MEAS1?"), "SAL,NAV,RF1C,RX1");
    client->write("ROUT:BLU:MEAS1:SCEN:CSP 'Bluetooth Sig1'");
    // The summary has four fields whatever the scenario, and those that do not apply read NAV:
    // here the two connector fields, under SAL the name. The replies to the two queries share one
    // line, separated by a semicolon.
    EXPECT_EQ(client->query("ROUT:BLU:MEAS1?;:ROUT:BLU:MEAS1:SCEN?"),
              "CSP,\"Bluetooth Sig1\",NAV,NAV;CSP");
    client->write("ROUT:BLU:MEAS1:SCEN:SAL R44C,RX44");
    EXPECT_EQ(client->query("ROUT:BLU:MEAS1?;:ROUT:BLU:MEAS1:SCEN?"), "SAL,NAV,R44C,RX44;SAL");
    EXPECT_EQ(client->errors(), "");
}

} // namespace
} // namespace zarnemu::test
