// Reads into caller buffers: status mapping, line completion, time-outs, and byte-wise reads
// up to a stop character.
#include <algorithm>
#include <cstring>
#include <string>

#include "io_fixture.h"

namespace {

using iotest::Instrument;
using iotest::kInstr;
using iotest::kSocket;
using testing::ElementsAre;

// The response has 11 bytes. A read of 4 fills its count and returns VI_SUCCESS_MAX_CNT, which
// tells the caller that more may follow; the next read gets the other 7 with plain success. The
// strings are built with explicit lengths, so the test does not rely on a terminator.
TEST(Read, ReportsBytesAndPassesMaxCountOn) {
    Instrument in;
    in.script.read("0123456789\n");
    char buffer[8];
    ViInt32 count = -1;
    EXPECT_EQ(KvCoreInt_Read(in.io(), VI_TRUE, 4, buffer, &count), VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(KvCoreInt_Read(in.io(), VI_TRUE, 8, buffer, &count), VI_SUCCESS);
    EXPECT_EQ(std::string(buffer, 7), "456789\n");
    EXPECT_EQ(count, 7);
}

// On the socket resource the line feed ends the read. The caller sees VI_SUCCESS as on other
// interfaces, and the line feed counts among the 3 bytes.
TEST(Read, TerminationCharacterIsPlainSuccess) {
    Instrument in(kSocket);
    in.script.read("ON\n");
    char buffer[16];
    ViInt32 count = 0;
    EXPECT_EQ(KvCoreInt_Read(in.io(), VI_FALSE, sizeof buffer, buffer, &count), VI_SUCCESS);
    EXPECT_EQ(count, 3);
}

// A response delivered in pieces is completed by one more read only when both the caller
// and the session ask for whole lines.
struct Completion {
    // lineCompletion is the caller's argument and assureEnd the session's setting; count is what
    // the first call reports.
    const char *name;
    bool lineCompletion;
    bool assureEnd;
    std::vector<ViUInt32> readSizes;
    ViInt32 count;
};

// With both set, '1.5,' takes 4 of the 16 bytes, so the second read asks for the 12 that are left
// and the count becomes 4 + 4 = 8. With either one missing the call returns after the first piece.
const Completion kCompletions[] = {
    {"BothSet", true, true, {16, 12}, 8},
    {"OnlyCaller", true, false, {16}, 4},
    {"OnlySession", false, true, {16}, 4},
};

class LineCompletion : public testing::TestWithParam<Completion> {};

TEST_P(LineCompletion, ReadsTheRestOfTheLine) {
    const Completion &c = GetParam();
    Instrument in;
    in.record().assureResponseEndWithLf = c.assureEnd;
    // The first piece ends with success but without a line feed, which is the condition that line
    // completion acts on.
    in.script.readStatus(VI_SUCCESS, "1.5,").read("2.5\n");
    char buffer[16] = {};
    ViInt32 count = 0;
    EXPECT_EQ(KvCoreInt_Read(in.io(), c.lineCompletion, sizeof buffer, buffer, &count), VI_SUCCESS);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(in.script.readSizes(), c.readSizes);
    if (c.readSizes.size() == 1) {
        // the rest stays in the instrument; take it so that the script ends consumed
        EXPECT_EQ(KvCoreInt_Read(in.io(), VI_FALSE, sizeof buffer, buffer, &count), VI_SUCCESS);
    } else {
        // The second piece is appended behind the first and does not overwrite it.
        EXPECT_EQ(std::string(buffer, 8), "1.5,2.5\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, LineCompletion, testing::ValuesIn(kCompletions),
                         [](const auto &test) { return std::string(test.param.name); });

// Both flags are set here, but the line feed has already arrived; a further read would have
// nothing to fetch.
TEST(Read, LineCompletionStopsAtALineFeed) {
    Instrument in;
    in.record().assureResponseEndWithLf = VI_TRUE;
    in.script.read("1\n");
    char buffer[16];
    ViInt32 count = 0;
    EXPECT_EQ(KvCoreInt_Read(in.io(), VI_TRUE, sizeof buffer, buffer, &count), VI_SUCCESS);
    EXPECT_EQ(count, 2);
    EXPECT_THAT(in.script.readSizes(), ElementsAre(16u));
}

// The read does not know which command came before, so the text names the function alone. The
// count is set to 0 and does not keep its old -1.
TEST(Read, TimeoutIsElaboratedWithoutCommand) {
    Instrument in;
    in.script.readStatus(VI_ERROR_TMO);
    char buffer[16];
    ViInt32 count = -1;
    EXPECT_EQ(KvCoreInt_Read(in.io(), VI_TRUE, sizeof buffer, buffer, &count), VI_ERROR_TMO);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(in.primary(), VI_ERROR_TMO);
    EXPECT_EQ(in.elaboration(), iotest::timeoutText("KvCoreInt_Read"));
}

TEST(Read, OtherErrorsPassUnelaborated) {
    Instrument in;
    in.script.readStatus(VI_ERROR_CONN_LOST);
    char buffer[16];
    // A lost connection is returned as it is, with no error recorded in the session. The call also
    // accepts a null count pointer.
    EXPECT_EQ(KvCoreInt_Read(in.io(), VI_TRUE, sizeof buffer, buffer, nullptr), VI_ERROR_CONN_LOST);
    EXPECT_EQ(in.primary(), VI_SUCCESS);
}

// A negative count is treated like an empty request: success, count 0, the buffer untouched and no
// read sent.
TEST(Read, NonPositiveCountReadsNothing) {
    Instrument in;
    char buffer[4] = {'x', 'x', 'x', 'x'};
    ViInt32 count = -1;
    EXPECT_EQ(KvCoreInt_Read(in.io(), VI_TRUE, -5, buffer, &count), VI_SUCCESS);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_TRUE(in.script.readSizes().empty());
}

// Reading one byte at a time is what keeps 'def' and the line feed in the instrument for the next
// read, since nothing beyond the stop character is fetched.
TEST(ReadUpToCharacter, StopsAtTheStopCharacterAndZeroFillsTheRest) {
    Instrument in;
    in.script.read("abc#def\n");
    char buffer[12];
    std::memset(buffer, 'x', sizeof buffer);
    ViInt32 count = 0;
    EXPECT_EQ(KvCore_ReadUpToCharacter(in.io(), '#', sizeof buffer, buffer, &count), VI_SUCCESS);
    EXPECT_EQ(count, 4);
    // All 12 bytes are compared, because a C string comparison would stop at the first zero and
    // miss leftover 'x' bytes. The stop character is part of the result and of the count.
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("abc#") + std::string(8, '\0'));
    EXPECT_EQ(in.script.readSizes(), std::vector<ViUInt32>(4, 1));
    char rest[8];
    ViInt32 restCount = 0;
    EXPECT_EQ(KvCoreInt_Read(in.io(), VI_FALSE, sizeof rest, rest, &restCount), VI_SUCCESS);
    EXPECT_EQ(std::string(rest, restCount), "def\n");
}

struct Missing {
    const char *name;
    const char *reply;
    ViInt32 count;
};

// In the first case the message ends after 4 bytes although 10 were allowed; in the second the
// limit of 3 comes before the end of the 7 bytes.
const Missing kMissing[] = {
    {"MessageEnded", "abc\n", 10},
    {"CountReached", "abcdef\n", 3},
};

class StopCharacterMissing : public testing::TestWithParam<Missing> {};

TEST_P(StopCharacterMissing, IsAnUnexpectedResponse) {
    const Missing &c = GetParam();
    Instrument in;
    in.script.read(c.reply);
    char buffer[16];
    ViInt32 count = -1;
    EXPECT_EQ(KvCore_ReadUpToCharacter(in.io(), '#', c.count, buffer, &count),
              KV_ERROR_UNEXPECTED_RESPONSE);
    // Bytes did arrive, but without the stop character the reported count is 0.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(in.elaboration(),
              "KvCore_ReadUpToCharacter: The required stop character was not read");
    // One read per byte up to whichever limit comes first: min(10, 4) = 4 and min(3, 7) = 3.
    EXPECT_EQ(in.script.readSizes().size(),
              std::min<size_t>(static_cast<size_t>(c.count), std::strlen(c.reply)));
    // When the count ran out first, 'def' and the line feed are still queued and have to be taken
    // out.
    if (static_cast<size_t>(c.count) < std::strlen(c.reply)) (void)FlushJunkData(in.io(), VI_TRUE);
}

INSTANTIATE_TEST_SUITE_P(Cases, StopCharacterMissing, testing::ValuesIn(kMissing),
                         [](const auto &test) { return std::string(test.param.name); });

// A time-out keeps its own status and is not turned into the missing stop character error; the
// caller is left with an empty string and a count of 0.
TEST(ReadUpToCharacter, PassesReadErrorsOn) {
    Instrument in;
    in.script.readStatus(VI_ERROR_TMO);
    char buffer[8];
    ViInt32 count = -1;
    EXPECT_EQ(KvCore_ReadUpToCharacter(in.io(), ')', sizeof buffer, buffer, &count), VI_ERROR_TMO);
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(buffer, "");
}

} // namespace
