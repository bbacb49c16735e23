// Writing commands: where the line feed goes, END, the recorded last command, refusals.
#include <string>

#include "io_fixture.h"

namespace {

using iotest::Instrument;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// One command under one line feed setting, with the calls it must cause.
struct WriteCase {
    const char *name;
    bool assureLf;
    std::string command;
    std::vector<std::string> writes; // call lines of viWrite and of END switching
};

// These lengths sit around the limit for sending command and line feed together: 4091 plus the
// line feed makes 4092 bytes in one write, while 4092 already needs a second write.
const std::string k4091(4091, 'A');
const std::string k4092(4092, 'B');
const std::string k5000(5000, 'C');

const WriteCase kWrites[] = {
    {"AsGivenWithoutLfRule", false, "*RST", {"viWrite \"*RST\" END"}},
    {"LfAppendedInOneWrite", true, "*RST", {"viWrite \"*RST\\n\" END"}},
    {"EndingLfKept", true, "*RST\n", {"viWrite \"*RST\\n\" END"}},
    {"LongestInlineCommand", true, k4091, {"viWrite <4092 bytes> END"}},
    {"ShortestSeparateLf",
     true,
     k4092,
     {"viSetAttribute VI_ATTR_SEND_END_EN 0", "viWrite <4092 bytes> NOEND",
      "viSetAttribute VI_ATTR_SEND_END_EN 1", "viWrite \"\\n\" END"}},
    {"LongCommandSeparateLf",
     true,
     k5000,
     {"viSetAttribute VI_ATTR_SEND_END_EN 0", "viWrite <5000 bytes> NOEND",
      "viSetAttribute VI_ATTR_SEND_END_EN 1", "viWrite \"\\n\" END"}},
    {"LongCommandWithoutLfRule", false, k5000, {"viWrite <5000 bytes> END"}},
};

class WriteRules : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteRules, SendExactBytesAndEnd) {
    const WriteCase &c = GetParam();
    Instrument in;
    in.record().assureWriteWithLf = c.assureLf;
    // Four call lines are expected when the line feed goes out by itself, and one otherwise, so
    // the expected lines also decide how the instrument is scripted.
    const bool separateLf = c.writes.size() > 1;
    // A command that already ends with a line feed must not get a second one.
    const bool appended = c.assureLf && !c.command.ends_with('\n');
    if (separateLf) {
        // END is held back on the command and given with the line feed, so that the instrument
        // takes both writes as one message.
        in.script.write(c.command, false).write("\n", true);
    } else {
        in.script.write(appended ? c.command + "\n" : c.command, true);
    }
    EXPECT_EQ(KvCore_Write(in.io(), c.command.c_str()), VI_SUCCESS);
    std::vector<std::string> traffic;
    // Keeps the END switching between the writes, because its order relative to them is part of
    // what is checked; other calls are left out.
    for (const std::string &line : in.script.calls())
        if (line.starts_with("viWrite") || line.starts_with("viSetAttribute VI_ATTR_SEND_END_EN"))
            traffic.push_back(line);
    EXPECT_THAT(traffic, ElementsAreArray(c.writes));
}

INSTANTIATE_TEST_SUITE_P(Commands, WriteRules, testing::ValuesIn(kWrites),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(Write, RecordsTheTextWrittenWhenAsked) {
    Instrument in;
    in.record().assureWriteWithLf = VI_TRUE;
    in.record().recordLastCommand = VI_TRUE;
    // The second command is long enough for the line feed to be a write of its own.
    in.script.write("FREQ 1E9\n").write(k5000, false).write("\n");
    ASSERT_EQ(KvCore_Write(in.io(), "FREQ 1E9"), VI_SUCCESS);
    EXPECT_STREQ(in.record().lastCommand, "FREQ 1E9\n");
    ASSERT_EQ(KvCore_Write(in.io(), k5000.c_str()), VI_SUCCESS);
    // The record keeps the first 4095 characters, and the separate line feed does not overwrite
    // it.
    EXPECT_EQ(std::string(in.record().lastCommand), k5000.substr(0, 4095));
}

TEST(Write, LeavesLastCommandAloneUnlessAsked) {
    Instrument in;
    in.script.write("*CLS");
    ASSERT_EQ(KvCore_Write(in.io(), "*CLS"), VI_SUCCESS);
    EXPECT_STREQ(in.record().lastCommand, "");
}

// This refusal returns its status without entering it in the session's error record, so a caller
// cannot find it there afterwards.
TEST(Write, RefusesNullAndEmptyCommandsWithoutTrafficOrElaboration) {
    Instrument in;
    EXPECT_EQ(KvCore_Write(in.io(), nullptr), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(KvCore_Write(in.io(), ""), KV_ERROR_INVALID_VALUE);
    EXPECT_THAT(in.script.calls(), IsEmpty());
    EXPECT_EQ(in.primary(), VI_SUCCESS);
    EXPECT_STREQ(in.record().errorElaboration, "");
}

TEST(Write, ReturnsTheStatusOfTheFailingWrite) {
    Instrument in;
    // The VISA status must reach the caller as it is, not turned into a library error.
    in.script.write("*RST", true, VI_ERROR_CONN_LOST);
    EXPECT_EQ(KvCore_Write(in.io(), "*RST"), VI_ERROR_CONN_LOST);
}

// A long command whose write fails must not leave END switched off for later writes.
TEST(Write, SwitchesEndBackOnWhenTheLongWriteFails) {
    Instrument in;
    in.record().assureWriteWithLf = VI_TRUE;
    // No write of the line feed is scripted after the failure: the rest of the long command is
    // given up, and the next write must be the following command, with END.
    in.script.write(k5000, false, VI_ERROR_CONN_LOST).write("*CLS\n", true);
    EXPECT_EQ(KvCore_Write(in.io(), k5000.c_str()), VI_ERROR_CONN_LOST);
    EXPECT_EQ(in.script.attributeSet(VI_ATTR_SEND_END_EN), 1u);
    EXPECT_EQ(KvCore_Write(in.io(), "*CLS"), VI_SUCCESS);
}

// No session or instrument exists here, so the handle must be refused before anything is looked up
// in a session.
TEST(Write, RefusesUnknownHandles) {
    EXPECT_EQ(KvCore_Write(0x12345, "*RST"), KV_ERROR_INVALID_SESSION_HANDLE);
}

} // namespace
