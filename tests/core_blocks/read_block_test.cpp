// Whole block responses into memory: definite and indefinite blocks, the text and empty
// fallbacks, segments, the termination character around the data, and the failures.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "io_fixture.h"

namespace {

using iotest::Instrument;
using iotest::kInstr;
using iotest::kSocket;
using testing::ElementsAre;

// The blocks are released with free, so the owning pointer needs this deleter in place of its
// default delete.
struct FreeBlock {
    void operator()(ViChar *p) const { std::free(p); }
};

struct Block {
    ViStatus status = VI_SUCCESS;
    ViInt32 kind = 0;
    std::unique_ptr<ViChar, FreeBlock> data;
    // Starts at -1 so that a length of 0 after a failure is known to have been written by the
    // call.
    ViInt32 length = -1;
    // Uses the length, not the terminator, so zero bytes inside the data would be kept. The
    // "<null>" text keeps a missing buffer distinct from an empty block.
    std::string bytes() const { return data ? std::string(data.get(), length) : "<null>"; }
};

// Runs the read and takes ownership of whatever came back, even on failure, so a buffer wrongly
// left behind is visible to the test and still freed.
Block readBlock(const Instrument &in, ViBoolean strict = VI_FALSE) {
    Block b;
    ViChar *raw = nullptr;
    b.status = ReadBinaryDataBlock(in.io(), strict, &b.kind, &raw, &b.length);
    b.data.reset(raw);
    return b;
}

struct Response {
    const char *name;
    const char *resource;
    std::string reply;
    ViInt32 kind;
    std::string bytes;
};

// The line feed that ends the message is not part of definite, indefinite or text data, while line
// feeds inside the data are kept: "#16" covers the six bytes of "a\nb\n\nc". The empty response is
// the exception and returns its line feed as the one byte of content.
const Response kResponses[] = {
    {"Definite", kInstr, "#15HELLO\n", KV_BLOCK_DEFINITE, "HELLO"},
    {"DefiniteOnLineFeedSession", kSocket, "#15HELLO\n", KV_BLOCK_DEFINITE, "HELLO"},
    {"LineFeedsInsideData", kSocket, std::string("#16a\nb\n\nc\n"), KV_BLOCK_DEFINITE, "a\nb\n\nc"},
    {"Parenthesised", kInstr, "#(12)abcdefghijkl\n", KV_BLOCK_DEFINITE, "abcdefghijkl"},
    {"IndefiniteToMessageEnd", kInstr, "#0abc\ndef\n", KV_BLOCK_INDEFINITE, "abc\ndef"},
    {"TextFallback", kInstr, "1.5,2.5\n", KV_BLOCK_TEXT, "1.5,2.5"},
    {"EmptyResponse", kSocket, "\n", KV_BLOCK_EMPTY, "\n"},
};

class BlockResponses : public testing::TestWithParam<Response> {};

TEST_P(BlockResponses, AreReadWholeAndZeroTerminated) {
    const Response &c = GetParam();
    Instrument in(c.resource);
    in.script.read(c.reply);
    Block b = readBlock(in);
    ASSERT_EQ(b.status, VI_SUCCESS) << in.elaboration();
    EXPECT_EQ(b.kind, c.kind);
    EXPECT_EQ(b.bytes(), c.bytes);
    // The terminator sits just past the counted bytes, so the buffer holds at least length + 1
    // bytes.
    EXPECT_EQ(b.data.get()[b.length], '\0');
    // The message end must be consumed too, or it would be taken for the start of the next
    // response.
    EXPECT_TRUE(in.script.pending().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockResponses, testing::ValuesIn(kResponses),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(ReadBinaryDataBlock, ReadsTheDataInOneCallThenTheMessageEnd) {
    Instrument in;
    in.script.read("#15HELLO\n");
    ASSERT_EQ(readBlock(in).status, VI_SUCCESS);
    // Three one-byte reads take "#15", one read takes the five data bytes, and a last read asking
    // for 8 takes the message end, here a single line feed.
    EXPECT_THAT(in.script.readSizes(), ElementsAre(1u, 1u, 1u, 5u, 8u));
}

TEST(ReadBinaryDataBlock, SuspendsTheTerminationCharacterOnlyWhereItIsUsed) {
    {
        Instrument socket(kSocket);
        socket.script.read("#15HELLO\n");
        ASSERT_EQ(readBlock(socket).status, VI_SUCCESS);
        // Switched off so that a line feed in the data cannot end the read early, on again to read
        // the message end, and on once more when the operation finishes. The last call repeats the
        // second on this path, but it is the one that restores the setting when the data read
        // fails.
        EXPECT_THAT(socket.lines("viSetAttribute VI_ATTR_TERMCHAR_EN"),
                    ElementsAre("viSetAttribute VI_ATTR_TERMCHAR_EN 0",
                                "viSetAttribute VI_ATTR_TERMCHAR_EN 1",
                                "viSetAttribute VI_ATTR_TERMCHAR_EN 1"));
    }
    Instrument instr(kInstr);
    instr.script.read("#15HELLO\n");
    ASSERT_EQ(readBlock(instr).status, VI_SUCCESS);
    // The other kind of session needs no switching, so no such call may be made.
    EXPECT_TRUE(instr.lines("viSetAttribute VI_ATTR_TERMCHAR_EN").empty());
}

TEST(ReadBinaryDataBlock, LargeBlocksAreReadInSegments) {
    Instrument in;
    // A segment size of 4 splits the ten data bytes into reads of 4, 4 and 2. The "10" before them
    // is the two-digit length, fetched in one read of 2.
    in.record().ioSegmentSize = 4;
    in.script.read("#210abcdefghij\n");
    Block b = readBlock(in);
    ASSERT_EQ(b.status, VI_SUCCESS);
    EXPECT_EQ(b.bytes(), "abcdefghij");
    EXPECT_THAT(in.script.readSizes(), ElementsAre(1u, 1u, 2u, 4u, 4u, 2u, 8u));
}

// An empty block is empty: its message end is consumed, no byte of it reported as data.
TEST(ReadBinaryDataBlock, EmptyDefiniteBlock) {
    // "#10" means one length digit with value 0. Success still hands out a buffer, holding just
    // the terminator, so callers can tell an empty block from a failure.
    for (const char *resource : {kInstr, kSocket}) {
        SCOPED_TRACE(resource);
        Instrument in(resource);
        // the status byte is read while the line feed still waits
        if (resource == kInstr)
            in.script.read("#10").stb(16).read("\n");
        else
            in.script.read("#10\n");
        Block b = readBlock(in);
        ASSERT_EQ(b.status, VI_SUCCESS);
        EXPECT_EQ(b.length, 0);
        EXPECT_STREQ(b.data.get(), "");
        EXPECT_TRUE(in.script.pending().empty());
    }
}

struct Failure {
    const char *name;
    const char *resource;
    std::string reply;
    ViStatus status;
    std::string elaboration;
};

// The length limit is 2147483646, one below the Int32 maximum, so 2147483647 is the smallest
// length refused. These rows use parentheses because the digit form ends at nine digits,
// 999999999, which is under the limit. The 26-digit length saturates at 21474836460, ten times the
// limit, so it is refused and does not wrap round to a small value.
const Failure kFailures[] = {
    {"ShortData", kInstr, "#3100" + std::string(60, 'd'), KV_ERROR_UNEXPECTED_RESPONSE,
     "Unexpected number of bytes read. Expected 100 bytes, read 60 bytes"},
    {"LengthAboveInt32", kInstr, "#(2147483647)", KV_ERROR_DATA_TOO_LONG,
     "ReadBinaryDataBlock: parsed length 2147483647 is bigger than maximum supported length of "
     "Int32 Max 2147483646 bytes"},
    {"HugeLengthSaturates", kInstr, "#(99999999999999999999999999)", KV_ERROR_DATA_TOO_LONG,
     "ReadBinaryDataBlock: parsed length 21474836460 is bigger than maximum supported length "
     "of Int32 Max 2147483646 bytes"},
    {"IndefiniteOnLineFeedSession", kSocket, "#0abc\n", KV_ERROR_SESSION_TYPE_NOT_SUPPORTED,
     "ReadBinaryDataBlock: Binary data block with unknown length is not supported on non-VXI11 "
     "interfaces"},
};

class BlockFailures : public testing::TestWithParam<Failure> {};

// Whatever the cause, a failure returns a null buffer and length 0, so a caller has nothing to
// free.
TEST_P(BlockFailures, LeaveNoBuffer) {
    const Failure &c = GetParam();
    Instrument in(c.resource);
    in.script.read(c.reply);
    Block b = readBlock(in);
    EXPECT_EQ(b.status, c.status);
    EXPECT_EQ(b.data, nullptr);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(in.elaboration(), c.elaboration);
    // A failed read must leave the termination character enabled, or later line-based reads on
    // this session would not stop at the line feed.
    if (std::string_view(c.resource) == kSocket) {
        EXPECT_EQ(in.script.attributeSet(VI_ATTR_TERMCHAR_EN), 1u);
    }
    if (!in.script.pending().empty()) (void)FlushJunkData(in.io(), VI_TRUE);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockFailures, testing::ValuesIn(kFailures),
                         [](const auto &test) { return std::string(test.param.name); });

// The termination character's switches on a line-feed session are VISA calls whose failure
// is reported; a failing switch back on does not mask a failure of the read itself.
struct SwitchFailure {
    const char *name;
    std::string reply;
    ViStatus readStatus;                // of the data read; VI_SUCCESS reads `reply` whole
    std::vector<ViStatus> switchStatus; // of the successive TERMCHAR_EN sets
    ViStatus status;
    // The expected calls in order, failed ones included, which shows how far each row got and
    // whether the switch back on was still tried.
    std::vector<std::string> switches;
};

// A good read makes three sets: 0, 1, 1. If the first fails, the read stops there with nothing to
// restore. If the second fails, the third is still attempted. If the data read times out, the set
// at the message end is skipped, leaving 0, 1, and the timeout is returned although the restoring
// set fails as well.
const SwitchFailure kSwitchFailures[] = {
    {"SwitchingOffFailsBeforeAnyDataRead",
     "#15",
     VI_SUCCESS,
     {VI_ERROR_CONN_LOST},
     VI_ERROR_CONN_LOST,
     {"viSetAttribute VI_ATTR_TERMCHAR_EN 0"}},
    {"SwitchingOnAtTheMessageEndFails",
     "#15HELLO\n",
     VI_SUCCESS,
     {VI_SUCCESS, VI_ERROR_CONN_LOST},
     VI_ERROR_CONN_LOST,
     {"viSetAttribute VI_ATTR_TERMCHAR_EN 0", "viSetAttribute VI_ATTR_TERMCHAR_EN 1",
      "viSetAttribute VI_ATTR_TERMCHAR_EN 1"}},
    {"SwitchingBackOnFailsAfterAGoodRead",
     "#15HELLO\n",
     VI_SUCCESS,
     {VI_SUCCESS, VI_SUCCESS, VI_ERROR_CONN_LOST},
     VI_ERROR_CONN_LOST,
     {"viSetAttribute VI_ATTR_TERMCHAR_EN 0", "viSetAttribute VI_ATTR_TERMCHAR_EN 1",
      "viSetAttribute VI_ATTR_TERMCHAR_EN 1"}},
    {"ReadFailureIsKeptOverTheSwitchBackOn",
     "#15",
     VI_ERROR_TMO,
     {VI_SUCCESS, VI_ERROR_CONN_LOST},
     VI_ERROR_TMO,
     {"viSetAttribute VI_ATTR_TERMCHAR_EN 0", "viSetAttribute VI_ATTR_TERMCHAR_EN 1"}},
};

class TermCharSwitchFailures : public testing::TestWithParam<SwitchFailure> {};

TEST_P(TermCharSwitchFailures, AreReportedAndLeaveNoBuffer) {
    const SwitchFailure &c = GetParam();
    Instrument in(kSocket);
    in.script.read(c.reply);
    // Queued behind the reply "#15", so the header is parsed normally and it is the data read that
    // fails.
    if (c.readStatus != VI_SUCCESS) in.script.readStatus(c.readStatus);
    // Each queued status answers one set in turn. The row whose second set fails queues nothing
    // for the third.
    for (ViStatus status : c.switchStatus) in.script.setAttributeStatus(status);
    Block b = readBlock(in);
    EXPECT_EQ(b.status, c.status);
    EXPECT_EQ(b.data, nullptr);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(in.lines("viSetAttribute VI_ATTR_TERMCHAR_EN"), c.switches);
    in.script.discardPending();
}

INSTANTIATE_TEST_SUITE_P(Blocks, TermCharSwitchFailures, testing::ValuesIn(kSwitchFailures),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(ReadBinaryDataBlock, StrictRefusesText) {
    Instrument in;
    in.script.read("NAN\n");
    ViInt32 kind = 0;
    ViChar *raw = nullptr;
    ViInt32 length = 0;
    EXPECT_EQ(ReadBinaryDataBlock(in.io(), VI_TRUE, &kind, &raw, &length),
              KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(raw, nullptr);
    // The kind is reported even though the text is refused, so a caller can see what arrived in
    // place of a block.
    EXPECT_EQ(kind, KV_BLOCK_TEXT);
    EXPECT_EQ(in.elaboration(),
              "Expected Binary data header starting with #(hash), received data 'NAN'");
}

TEST(ReadBinaryDataBlock, DataTimeoutIsElaborated) {
    Instrument in;
    in.script.read("#15").readStatus(VI_ERROR_TMO);
    Block b = readBlock(in);
    EXPECT_EQ(b.status, VI_ERROR_TMO);
    EXPECT_EQ(b.data, nullptr);
    // The text names the function that reads the data, which sets this timeout apart from one
    // during the header.
    EXPECT_EQ(in.elaboration(), iotest::timeoutText("KvCoreInt_ReadDataKnownLength"));
}

TEST(ReadDataKnownLength, SimulationReadsNothing) {
    testsupport::Session s;
    // Prefilled so that the zero found in the first byte must come from the call: simulation
    // leaves an empty string, not stale content.
    char buffer[4] = "abc";
    EXPECT_EQ(KvCoreInt_ReadDataKnownLength(s.handle(), 3, buffer), VI_SUCCESS);
    EXPECT_EQ(buffer[0], '\0');
}

} // namespace
