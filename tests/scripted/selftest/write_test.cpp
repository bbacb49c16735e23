// Writes against write, writeAny and writeBulk steps: bytes, END and failure reports.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "session_fixture.h"

namespace {

using scripted_test::OpenedSession;
using scripted_test::writeText;
using testing::ElementsAre;

TEST(Write, EndFollowsSendEndAttributeAtWriteTime) {
    scripted::Script script;
    // The second argument says whether the write is expected to carry END, which it is by default.
    // The middle step expects none, so the attribute is switched off just for that write.
    script.write("*RST\n").write(std::string(5000, 'C'), false).write("\n");
    OpenedSession s;
    ViUInt32 written = 0;
    EXPECT_EQ(writeText(s.vi, "*RST\n", &written), VI_SUCCESS);
    EXPECT_EQ(written, 5u);
    ASSERT_EQ(viSetAttribute(s.vi, VI_ATTR_SEND_END_EN, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(writeText(s.vi, std::string(5000, 'C')), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(s.vi, VI_ATTR_SEND_END_EN, VI_TRUE), VI_SUCCESS);
    EXPECT_EQ(writeText(s.vi, "\n"), VI_SUCCESS);
    // A long write is logged by its size instead of its bytes, and the size is also available from
    // writeSizes.
    EXPECT_THAT(script.calls("viWrite"),
                ElementsAre("viWrite \"*RST\\n\" END", "viWrite <5000 bytes> NOEND",
                            "viWrite \"\\n\" END"));
    EXPECT_THAT(script.writeSizes(), ElementsAre(5u, 5000u, 1u));
}

// The bytes match the step, yet the caller gets the programmed error. The count starts at 99 to
// show that it is set to 0 and not left alone.
TEST(Write, ProgrammedStatusIsReturnedWithNothingWritten) {
    scripted::Script script;
    script.write("MEAS?\n", true, VI_ERROR_TMO);
    OpenedSession s;
    ViUInt32 written = 99;
    EXPECT_EQ(writeText(s.vi, "MEAS?\n", &written), VI_ERROR_TMO);
    EXPECT_EQ(written, 0u);
}

// One write that disagrees with its step. The message is the part of the failure report that must
// appear, and the name becomes the suffix of the test name.
struct Mismatch {
    const char *name;
    const char *expected;
    bool expectedEnd;
    const char *sent;
    const char *message;
};

void PrintTo(const Mismatch &c, std::ostream *out) { *out << c.name; }

class WriteMismatch : public testing::TestWithParam<Mismatch> {};

// A mismatch uses up its step, so one wrong write does not make the following ones fail too:
// "NEXT\n" still meets its own step. The wrong bytes are recorded among the writes as well.
TEST_P(WriteMismatch, FailsTheTestAndConsumesTheStep) {
    const Mismatch &c = GetParam();
    scripted::Script script;
    script.write(c.expected, c.expectedEnd).write("NEXT\n");
    OpenedSession s;
    // Declared outside the macro, so that the status returned by the failing call can be checked
    // after it.
    ViStatus status = VI_SUCCESS;
    EXPECT_NONFATAL_FAILURE(status = writeText(s.vi, c.sent), c.message);
    EXPECT_EQ(status, VI_ERROR_SYSTEM_ERROR);
    EXPECT_THAT(script.pending(), ElementsAre("write \"NEXT\\n\" END"));
    EXPECT_EQ(writeText(s.vi, "NEXT\n"), VI_SUCCESS);
    EXPECT_THAT(script.writes(), ElementsAre(c.sent, "NEXT\n"));
}

// In the first case "*IDN?" agrees with the expected bytes at offsets 0 to 4 and ends where the
// newline should be, hence offset 5. In the second the bytes agree and only END differs, as a
// session sends END by default.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteMismatch,
    testing::Values(
        Mismatch{"OtherBytes", "*IDN?\n", true, "*IDN?",
                 "viWrite \"*IDN?\" END does not match step write \"*IDN?\\n\" END: bytes "
                 "differ from offset 5"},
        Mismatch{"EndNotExpected", "PART", false, "PART",
                 "does not match step write \"PART\" NOEND: sent with END"}),
    [](const testing::TestParamInfo<Mismatch> &test) { return test.param.name; });

TEST(Write, WriteWithoutStepFailsTheTest) {
    scripted::Script script;
    OpenedSession s;
    ViStatus status = VI_SUCCESS;
    EXPECT_NONFATAL_FAILURE(status = writeText(s.vi, "*CLS\n"),
                            "unexpected call viWrite \"*CLS\\n\" END; next step: none");
    EXPECT_EQ(status, VI_ERROR_SYSTEM_ERROR);
}

// An empty write is still a call: it uses up a step, returns that step's status and is recorded as
// an empty string.
TEST(Write, WriteAnyAcceptsAnyBytes) {
    scripted::Script script;
    script.writeAny().writeAny(VI_ERROR_CONN_LOST);
    OpenedSession s;
    EXPECT_EQ(writeText(s.vi, "whatever"), VI_SUCCESS);
    EXPECT_EQ(writeText(s.vi, ""), VI_ERROR_CONN_LOST);
    EXPECT_THAT(script.writes(), ElementsAre("whatever", ""));
}

// The transfer is a block header of 11 bytes without END, followed by 100,000,000 data bytes with
// END. The step holds just the length and checksum of the data.
TEST(WriteBulk, LargeWriteComparedByLengthAndChecksum) {
    std::string data(100 * 1000 * 1000, '\0');
    // A non-zero byte at intervals of 997 makes the data depend on position; at 997, for example,
    // the value is 997 % 253 = 238.
    for (std::size_t i = 0; i < data.size(); i += 997) data[i] = static_cast<char>(i % 253);
    scripted::Script script;
    script.write("#9100000000", false).writeBulk(data.size(), true, scripted::checksum(data));
    OpenedSession s;
    ASSERT_EQ(viSetAttribute(s.vi, VI_ATTR_SEND_END_EN, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(writeText(s.vi, "#9100000000"), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(s.vi, VI_ATTR_SEND_END_EN, VI_TRUE), VI_SUCCESS);
    EXPECT_EQ(writeText(s.vi, data), VI_SUCCESS);
    // Bulk data is not kept in writes, so only the header appears there, but its length is still
    // recorded in writeSizes.
    EXPECT_THAT(script.writes(), ElementsAre("#9100000000"));
    EXPECT_THAT(script.writeSizes(), ElementsAre(11u, 100u * 1000 * 1000));
}

// The first write has the right length and one changed byte, so only the checksum can tell. The
// second sends 1000 bytes to a step for 999, which gives no checksum. The first failure uses up
// its step, so the second write meets its own.
TEST(WriteBulk, WrongContentOrLengthFails) {
    const std::string data(1000, 'a');
    std::string changed = data;
    changed[500] = 'b';
    scripted::Script script;
    script.writeBulk(data.size(), true, scripted::checksum(data)).writeBulk(999);
    OpenedSession s;
    EXPECT_NONFATAL_FAILURE(writeText(s.vi, changed), "checksum differs");
    EXPECT_NONFATAL_FAILURE(writeText(s.vi, data), "length differs");
}

} // namespace
