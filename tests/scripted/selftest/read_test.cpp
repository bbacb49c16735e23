// Count, termination-character and END rules of replies read with viRead.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <optional>

#include "session_fixture.h"

namespace {

using scripted_test::OpenedSession;
using scripted_test::readText;

struct Delivery {
    std::string bytes;
    ViStatus status;
};

// One programmed reply and the reads that take it apart: counts[i] is the size requested by read i
// and expected[i] is what that read must return, so both vectors need the same length.
struct ReadCase {
    const char *name;
    std::vector<std::string> pieces; // one piece: read(); several: readPieces()
    std::optional<char> termChar;    // enabled termination character, if any
    std::vector<ViUInt32> counts;
    std::vector<Delivery> expected;
};

// Lets googletest print the case name in its messages instead of a dump of the structure.
void PrintTo(const ReadCase &c, std::ostream *out) { *out << c.name; }

class ReadRules : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadRules, DeliversBytesAndStatusPerRead) {
    const ReadCase &c = GetParam();
    scripted::Script script;
    if (c.pieces.size() == 1)
        script.read(c.pieces.front());
    else
        script.readPieces(c.pieces);
    OpenedSession s;
    if (c.termChar) {
        // The cast to unsigned char keeps a character above 0x7F from being sign-extended into a
        // huge attribute value.
        ASSERT_EQ(viSetAttribute(s.vi, VI_ATTR_TERMCHAR, static_cast<unsigned char>(*c.termChar)),
                  VI_SUCCESS);
        ASSERT_EQ(viSetAttribute(s.vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    }
    // Fatal on purpose, since the loop indexes expected with the positions of counts.
    ASSERT_EQ(c.counts.size(), c.expected.size());
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
        const auto got = readText(s.vi, c.counts[i]);
        EXPECT_EQ(got.bytes, c.expected[i].bytes) << "read " << i;
        EXPECT_EQ(got.status, c.expected[i].status) << "read " << i;
    }
    // Together these two checks show that each listed count caused exactly one viRead and that the
    // last one finished the reply.
    EXPECT_EQ(script.readSizes(), c.counts);
    EXPECT_THAT(script.pending(), testing::IsEmpty());
}

const ViStatus kEnd = VI_SUCCESS, kMax = VI_SUCCESS_MAX_CNT, kTerm = VI_SUCCESS_TERM_CHAR;

// PieceLongerThanCount shows how the limits combine: with count 3, "ABCD" gives "ABC" and then
// only "D", because a read does not run on into the next piece; both return kMax, and "EF" ends
// the reply with kEnd. A count equal to the reply's length gives kEnd, not kMax. ZeroByteKept
// passes an explicit length because a plain literal would be cut at its zero byte. Case names
// become part of the test names, so they must be unique and contain only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReadRules,
    testing::Values(
        ReadCase{"WholeReplyInOneRead", {"ABC\n"}, {}, {64}, {{"ABC\n", kEnd}}},
        ReadCase{"CountEqualsReplyGivesEnd", {"ABCD"}, {}, {4}, {{"ABCD", kEnd}}},
        ReadCase{
            "CountEndsReadBeforeReply", {"ABCDEF"}, {}, {4, 4}, {{"ABCD", kMax}, {"EF", kEnd}}},
        ReadCase{"LineFeedsIgnoredWithoutTermChar", {"A\nB\n"}, {}, {64}, {{"A\nB\n", kEnd}}},
        ReadCase{"TermCharEndsEachMessage",
                 {"A\nB\n"},
                 '\n',
                 {64, 64},
                 {{"A\n", kTerm}, {"B\n", kTerm}}},
        ReadCase{"TermCharOnLastByteWins", {"OK\n"}, '\n', {3}, {{"OK\n", kTerm}}},
        ReadCase{"CountBeforeTermChar", {"ABCD\n"}, '\n', {2, 64}, {{"AB", kMax}, {"CD\n", kTerm}}},
        ReadCase{"OtherTermChar", {"abc#def"}, '#', {64, 64}, {{"abc#", kTerm}, {"def", kEnd}}},
        ReadCase{"EmptyReplyIsEndOnly", {""}, {}, {16}, {{"", kEnd}}},
        ReadCase{
            "ZeroByteKept", {std::string("A\0B", 3)}, {}, {8}, {{std::string("A\0B", 3), kEnd}}},
        ReadCase{"PiecesEndWithoutEnd",
                 {"AB", "CD", "E"},
                 {},
                 {64, 64, 64},
                 {{"AB", kMax}, {"CD", kMax}, {"E", kEnd}}},
        ReadCase{"PieceLongerThanCount",
                 {"ABCD", "EF"},
                 {},
                 {3, 3, 3},
                 {{"ABC", kMax}, {"D", kMax}, {"EF", kEnd}}},
        ReadCase{"TermCharInsidePiece",
                 {"A\nB", "C\n"},
                 '\n',
                 {64, 64, 64},
                 {{"A\n", kTerm}, {"B", kMax}, {"C\n", kTerm}}}),
    [](const testing::TestParamInfo<ReadCase> &test) { return test.param.name; });

// Each readStatus step answers one viRead. Unlike a failed status byte read, a failing read still
// delivers its programmed bytes, as "AB" with the lost connection shows.
TEST(ReadStatus, ReturnsProgrammedBytesAndStatus) {
    scripted::Script script;
    script.readStatus(VI_ERROR_TMO)
        .readStatus(VI_ERROR_CONN_LOST, "AB")
        .readStatus(VI_SUCCESS, "short");
    OpenedSession s;
    auto got = readText(s.vi, 16);
    EXPECT_EQ(got.status, VI_ERROR_TMO);
    EXPECT_EQ(got.bytes, "");
    got = readText(s.vi, 16);
    EXPECT_EQ(got.status, VI_ERROR_CONN_LOST);
    EXPECT_EQ(got.bytes, "AB");
    got = readText(s.vi, 16);
    EXPECT_EQ(got.status, VI_SUCCESS);
    EXPECT_EQ(got.bytes, "short");
}

TEST(ReadStatus, MoreBytesThanRequestedFailsTheTest) {
    scripted::Script script;
    script.readStatus(VI_SUCCESS, "ABCDEF");
    OpenedSession s;
    // Declared outside the macro so that the bytes can be checked after the expected failure: the
    // first 4 of the 6 still arrive.
    scripted_test::ReadResult got;
    EXPECT_NONFATAL_FAILURE(got = readText(s.vi, 4), "holds 6 bytes, but viRead asked for 4");
    EXPECT_EQ(got.bytes, "ABCD");
}

TEST(ReadReply, LargeReplyArrivesWhole) {
    std::string reply(10 * 1000 * 1000, 'x');
    // Marks every 4093rd byte with a changing value (0, 77, 154, 231, 57, ...), so each block of
    // 100000 bytes carries marks and a lost or swapped block would alter the checksum.
    for (std::size_t i = 0; i < reply.size(); i += 4093) reply[i] = static_cast<char>(i % 251);
    // Has to be computed before the reply is moved into the script.
    const auto expected = scripted::checksum(reply);
    scripted::Script script;
    script.read(std::move(reply));
    OpenedSession s;
    std::string received;
    ViStatus status = kMax;
    // Starts with kMax to enter the loop and goes on while the count ends the read. The limit of
    // 200 stops the test from looping forever if END does not come.
    for (int reads = 0; status == kMax && reads < 200; ++reads) {
        const auto got = readText(s.vi, 100000);
        received += got.bytes;
        status = got.status;
    }
    EXPECT_EQ(status, VI_SUCCESS);
    EXPECT_EQ(received.size(), 10u * 1000 * 1000);
    EXPECT_EQ(scripted::checksum(received), expected);
    // 10000000 / 100000 = 100: the last full block already carries END, so no extra empty read is
    // needed.
    EXPECT_EQ(script.readSizes().size(), 100u);
}

TEST(ReadReply, ReadWhenWriteExpectedFailsAndLeavesStep) {
    scripted::Script script;
    script.write("*IDN?\n");
    OpenedSession s;
    scripted_test::ReadResult got;
    EXPECT_NONFATAL_FAILURE(got = readText(s.vi, 16),
                            "unexpected call viRead 16; next step: write \"*IDN?\\n\" END");
    EXPECT_EQ(got.status, VI_ERROR_SYSTEM_ERROR);
    // Succeeds because a call of the wrong kind leaves the step in place; it also consumes the
    // step, which the script's destructor would otherwise report.
    EXPECT_EQ(scripted_test::writeText(s.vi, "*IDN?\n"), VI_SUCCESS);
}

} // namespace
