// Replies in step with their queries on a termination-character session: after a query
// whose reply was not read whole, or a command with several queries, the next command is
// preceded by the marker query and every message up to its reply is dropped; otherwise only
// input that arrived before a query is dropped, and nothing more is sent.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "io_fixture.h"

namespace {

using iotest::Instrument;
using testing::ElementsAre;

// A session without identification: the marker is "*OPC?" and its reply "1".
struct StepCase {
    const char *name;
    const char *resource;
    std::function<void(Instrument &)> before; // programs and runs the earlier exchange
    bool markerExpected;
};

void queryAndRead(Instrument &in, const char *command, const std::string &reply) {
    in.script.write(std::string(command) + "\n").read(reply);
    char buffer[64];
    (void)KvCore_Query(in.io(), command, VI_TRUE, sizeof buffer, buffer, nullptr);
}

void queryTimesOut(Instrument &in) {
    in.script.write(in.record().assureWriteWithLf ? "A?\n" : "A?").readStatus(VI_ERROR_TMO);
    char buffer[64];
    (void)KvCore_Query(in.io(), "A?", VI_TRUE, sizeof buffer, buffer, nullptr);
}

void writeOnly(Instrument &in, const char *command) {
    in.script.write(std::string(command) + "\n");
    (void)KvCore_Write(in.io(), command);
}

// clang-format off
const StepCase kStepCases[] = {
    {"QueryReadWhole", iotest::kSocket, [](Instrument &in) { queryAndRead(in, "A?", "1\n"); }, false},
    {"QuestionMarkInQuotedTextIsNoQuery", iotest::kSocket, [](Instrument &in) { writeOnly(in, "MMEM:DEL 'a?b'"); }, false},
    {"QueryWrittenButNotRead", iotest::kSocket, [](Instrument &in) { writeOnly(in, "A?"); }, true},
    {"TwoQueryMessagesInOneCommand", iotest::kSocket, [](Instrument &in) { queryAndRead(in, "A?\nB?", "1\n"); }, true},
    {"QueryTimedOut", iotest::kSocket, queryTimesOut, true},
    {"ReplyLongerThanTheBuffer", iotest::kSocket, [](Instrument &in) { queryAndRead(in, "A?", std::string(100, '1') + "\n"); }, true},
    {"EndDelimitedSessionSendsNoMarker", iotest::kInstr, queryTimesOut, false},
};
// clang-format on

class RepliesInStep : public testing::TestWithParam<StepCase> {};

TEST_P(RepliesInStep, NextQueryIsPrecededByTheMarkerOnlyWhenRepliesMayBeOutOfStep) {
    const StepCase &c = GetParam();
    Instrument in(c.resource);
    c.before(in);
    in.script.discardPending(); // what the earlier exchange left unread
    in.script.resetLog();
    const bool socket = std::string_view(c.resource) == iotest::kSocket;
    if (c.markerExpected) in.script.write("*OPC?\n").read("stale\n").read("1\n");
    in.script.write(socket ? "N?\n" : "N?").read("5\n");
    ViInt32 value = 0;
    EXPECT_EQ(KvCore_QueryViInt32(in.io(), "N?", &value), VI_SUCCESS) << in.elaboration();
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(in.script.pending().empty());
    // Before a query on a socket, input that already arrived is dropped (one viFlush).
    EXPECT_EQ(in.script.calls("viFlush").size(), socket ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Exchanges, RepliesInStep, testing::ValuesIn(kStepCases),
                         [](const auto &param) { return std::string(param.param.name); });

// A marker that gets no reply fails the command unsent; the next command sends one more
// marker and reads up to the reply of the last one, so the first marker's late reply is
// not taken for the second's.
TEST(RepliesInStep, UnansweredMarkerFailsTheCommandAndTheNextCommandTriesAgain) {
    Instrument in(iotest::kSocket);
    writeOnly(in, "A?");
    in.script.resetLog();
    in.script.write("*OPC?\n").readStatus(VI_ERROR_TMO);
    EXPECT_EQ(KvCore_Write(in.io(), "N?"), VI_ERROR_TMO);
    EXPECT_THAT(in.elaboration(), testing::HasSubstr("waiting for the reply of '*OPC?'"));
    EXPECT_THAT(in.script.writes(), ElementsAre("*OPC?\n"));

    in.script.write("*OPC?\n").read("late\n").read("1\n").read("1\n");
    in.script.write("N?\n").read("5\n");
    ViInt32 value = 0;
    EXPECT_EQ(KvCore_QueryViInt32(in.io(), "N?", &value), VI_SUCCESS) << in.elaboration();
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(in.script.pending().empty());
}

} // namespace
