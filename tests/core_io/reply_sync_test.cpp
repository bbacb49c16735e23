// Replies in step with their queries: after a query whose reply was not read whole, or a
// command with several queries, the next command is preceded on a termination-character
// session by the marker query, every message up to its reply dropped, and on an
// END-delimited session by a device clear; otherwise only input that arrived before a query
// on a termination-character session is dropped, and nothing more is sent.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "io_fixture.h"

namespace {

using iotest::Instrument;
using testing::ElementsAre;

// How the session is brought back in step before the next command. A session without
// identification: the marker is "*OPC?" and its reply "1".
enum class Resync { None, Marker, DeviceClear };

struct StepCase {
    const char *name;
    const char *resource;
    std::function<void(Instrument &)> before; // programs and runs the earlier exchange
    Resync expected;
};

// The bytes a command goes out as: with a line feed on termination-character sessions.
std::string sent(const Instrument &in, const char *command) {
    return std::string(command) + (in.record().assureWriteWithLf ? "\n" : "");
}

void queryAndRead(Instrument &in, const char *command, const std::string &reply) {
    in.script.write(sent(in, command)).read(reply);
    char buffer[64];
    (void)KvCore_Query(in.io(), command, VI_TRUE, sizeof buffer, buffer, nullptr);
}

void queryTimesOut(Instrument &in) {
    in.script.write(sent(in, "A?")).readStatus(VI_ERROR_TMO);
    char buffer[64];
    (void)KvCore_Query(in.io(), "A?", VI_TRUE, sizeof buffer, buffer, nullptr);
}

void writeOnly(Instrument &in, const char *command) {
    in.script.write(sent(in, command));
    (void)KvCore_Write(in.io(), command);
}

// clang-format off
const StepCase kStepCases[] = {
    {"QueryReadWhole", iotest::kSocket, [](Instrument &in) { queryAndRead(in, "A?", "1\n"); }, Resync::None},
    {"QuestionMarkInQuotedTextIsNoQuery", iotest::kSocket, [](Instrument &in) { writeOnly(in, "MMEM:DEL 'a?b'"); }, Resync::None},
    {"QueryWrittenButNotRead", iotest::kSocket, [](Instrument &in) { writeOnly(in, "A?"); }, Resync::Marker},
    {"TwoQueryMessagesInOneCommand", iotest::kSocket, [](Instrument &in) { queryAndRead(in, "A?\nB?", "1\n"); }, Resync::Marker},
    {"QueryTimedOut", iotest::kSocket, queryTimesOut, Resync::Marker},
    {"ReplyLongerThanTheBuffer", iotest::kSocket, [](Instrument &in) { queryAndRead(in, "A?", std::string(100, '1') + "\n"); }, Resync::Marker},
    {"EndDelimitedSessionSendsNoMarker", iotest::kInstr, queryTimesOut, Resync::DeviceClear},
    {"EndDelimitedQueryReadWhole", iotest::kInstr, [](Instrument &in) { queryAndRead(in, "A?", "1\n"); }, Resync::None},
    {"EndDelimitedQueryWrittenButNotRead", iotest::kInstr, [](Instrument &in) { writeOnly(in, "A?"); }, Resync::DeviceClear},
    {"EndDelimitedTwoQueryMessagesInOneCommand", iotest::kInstr, [](Instrument &in) { queryAndRead(in, "A?\nB?", "1\n"); }, Resync::DeviceClear},
    {"EndDelimitedReplyLongerThanTheBuffer", iotest::kInstr, [](Instrument &in) { queryAndRead(in, "A?", std::string(100, '1') + "\n"); }, Resync::DeviceClear},
    {"EndDelimitedReplyRefused", iotest::kInstr, [](Instrument &in) { queryAndRead(in, "A?", "1\n"); KvCore_NoteReplyRefused(in.io()); }, Resync::DeviceClear},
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
    if (c.expected == Resync::Marker) in.script.write("*OPC?\n").read("stale\n").read("1\n");
    if (c.expected == Resync::DeviceClear) in.script.clear();
    in.script.write(sent(in, "N?")).read("5\n");
    ViInt32 value = 0;
    EXPECT_EQ(KvCore_QueryViInt32(in.io(), "N?", &value), VI_SUCCESS) << in.elaboration();
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(in.script.pending().empty());
    // Before a query on a socket, input that already arrived is dropped (one viFlush).
    EXPECT_EQ(in.script.calls("viFlush").size(), socket ? 1u : 0u);
    EXPECT_EQ(in.script.calls("viClear").size(), c.expected == Resync::DeviceClear ? 1u : 0u);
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

// The device clear comes before the next command; when it fails, the command is not sent,
// the call fails with the clear's status, and the next command clears again and goes out.
TEST(RepliesInStep, FailedDeviceClearFailsTheCommandAndTheNextCommandClearsAgain) {
    Instrument in(iotest::kInstr);
    queryTimesOut(in);
    in.script.resetLog();
    in.script.clear(VI_ERROR_TMO);
    EXPECT_EQ(KvCore_Write(in.io(), "N?"), VI_ERROR_TMO);
    EXPECT_THAT(in.elaboration(), testing::HasSubstr("device clear"));
    EXPECT_THAT(in.script.writes(), testing::IsEmpty());

    in.script.resetLog();
    in.script.clear().write("N?").read("5\n");
    ViInt32 value = 0;
    EXPECT_EQ(KvCore_QueryViInt32(in.io(), "N?", &value), VI_SUCCESS) << in.elaboration();
    EXPECT_EQ(value, 5);
    std::vector<std::string> traffic;
    for (const std::string &line : in.script.calls())
        if (line.starts_with("viClear") || line.starts_with("viWrite") ||
            line.starts_with("viRead"))
            traffic.push_back(line);
    EXPECT_THAT(traffic,
                ElementsAre("viClear", "viWrite \"N?\" END", testing::StartsWith("viRead")));
    EXPECT_TRUE(in.script.pending().empty());
}

// A device clear the caller asked for brings the session in step as well: no second one.
TEST(RepliesInStep, DeviceClearOfTheCallerBringsAnEndDelimitedSessionInStep) {
    Instrument in(iotest::kInstr);
    queryTimesOut(in);
    in.script.resetLog();
    in.script.clear().write("N?").read("5\n");
    ASSERT_EQ(KvCore_DeviceClear(in.io()), VI_SUCCESS);
    ViInt32 value = 0;
    EXPECT_EQ(KvCore_QueryViInt32(in.io(), "N?", &value), VI_SUCCESS) << in.elaboration();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(in.script.calls("viClear").size(), 1u);
    EXPECT_TRUE(in.script.pending().empty());
}

} // namespace
