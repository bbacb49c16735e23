// Queries with operation-complete synchronisation: the ";*OPC" riding on the query on
// END-delimited interfaces, the raised VISA timeout and "*OPC?" elsewhere.
#include <cstdlib>
#include <memory>
#include <string>

#include "sync_fixture.h"

namespace {

using namespace synctest;
using synctest::PrintTo; // found by argument lookup for the case rows
using testing::ElementsAre;

// Releases with std::free, the counterpart of the C allocation behind the raw pointer that the
// query hands out.
struct FreeBuffer {
    void operator()(ViChar *p) const { std::free(p); }
};
using Buffer = std::unique_ptr<ViChar, FreeBuffer>;

// Runs the unknown-length query and takes ownership of its reply, so the tests can't leak it when
// an assertion returns early. The pointer starts out null, so a call that hands out nothing yields
// an empty Buffer.
Buffer queryUnknownLength(ViSession io, const char *command, ViStatus *status, ViInt32 *length) {
    ViChar *raw = nullptr;
    *status = KvCoreInt_QueryUnknownLengthWithOpc(io, command, VI_TRUE, 0, &raw, length);
    return Buffer(raw);
}

TEST(QueryWithOpc, InstrPollingSendsOpcWithTheQuery) {
    Instrument in(kInstr);
    // The "*STB?" exchange queued by clearStatusRead comes before the command. The ";*OPC" travels
    // in the same message as the query.
    in.clearStatusRead().write("FETC:BLU:MEAS:RFS:POW?;*OPC");
    // The first status byte, 0, keeps the poll going. 0x30 has bit 5 (0x20, event summary) set,
    // which ends the wait, and bit 4 (0x10, message available). Only then is the response read.
    in.script.stb(0).stb(0x30).read(" 0,-12.5 \n");
    in.statusCheck().query("*ESR?", "1\n");
    char buffer[64];
    ViInt32 length = -1;
    EXPECT_EQ(QueryWithOpc(in.io(), "FETC:BLU:MEAS:RFS:POW?", VI_TRUE, 0, VI_TRUE, sizeof buffer,
                           buffer, &length),
              VI_SUCCESS);
    // Trimming takes the space at either end and the line feed, so 10 received bytes become 7, and
    // the length counts the trimmed text.
    EXPECT_STREQ(buffer, "0,-12.5");
    EXPECT_EQ(length, 7);
}

TEST(QueryWithOpc, SocketRaisesTimeoutForResponseAndOpcQuery) {
    Instrument in(kSocket);
    in.clearStatusRead().write("READ:BLU:MEAS:RFS?");
    in.script.read("0,1,2\n");
    // Here "*OPC?" is a message of its own and is sent only after the response has been read.
    in.query("*OPC?", "1\n").statusCheck();
    ViStatus status = 0;
    ViInt32 length = 0;
    Buffer reply = queryUnknownLength(in.io(), "READ:BLU:MEAS:RFS?", &status, &length);
    EXPECT_EQ(status, VI_SUCCESS);
    ASSERT_NE(reply, nullptr);
    // Unlike the trimmed fixed-buffer query, this reply keeps its line feed, which is why the
    // length is 6 and not 5.
    EXPECT_STREQ(reply.get(), "0,1,2\n");
    EXPECT_EQ(length, 6);
    // Reads are not listed in the traffic. The 5000 ms OPC timeout is set once the query is
    // written, covers both the response and the "*OPC?" answer, and gives way to the session's
    // 15000 ms before the closing status check.
    EXPECT_THAT(in.traffic(),
                ElementsAre(in.written("*CLS"), in.written("*OPC?"), in.written("*STB?"),
                            in.written("READ:BLU:MEAS:RFS?"), timeoutLine(5000),
                            in.written("*OPC?"), timeoutLine(15000), in.written("*STB?")));
}

TEST(QueryWithOpc, ResponseTimeoutIsAnOpcTimeoutAndLeavesNoBuffer) {
    Instrument in(kSocket);
    in.clearStatusRead().write("READ:BLU:MEAS:RFS?");
    // The response itself times out, so no "*OPC?" is scripted after it. The failure must still be
    // explained as an OPC timeout, with the 5000 ms that applied.
    in.script.readStatus(VI_ERROR_TMO);
    ViStatus status = 0;
    ViInt32 length = 0;
    Buffer reply = queryUnknownLength(in.io(), "READ:BLU:MEAS:RFS?", &status, &length);
    EXPECT_EQ(status, VI_ERROR_TMO);
    EXPECT_EQ(reply, nullptr);
    EXPECT_EQ(in.elaboration(),
              "Waiting for OPC resulted in timeout. OPC timeout is set to 5000 ms. Change it "
              "with kvtest_SetTimeout / kvtest_SetOpcTimeout. Note, that the OPC Timeout is not "
              "the same as VISA Timeout.");
    // The session's own timeout has to be back even though the read failed, or later calls would
    // run with the OPC timeout.
    EXPECT_EQ(in.visaTimeout(), kSessionVisaTimeout);
}

TEST(QueryWithOpc, InstrOpcQueryModeTakesTheTimeoutPath) {
    Instrument in(kInstr);
    // The mode decides the path, not just the interface: with OPC query selected, even this
    // END-delimited session sends the command without ";*OPC" and asks "*OPC?" after the response.
    in.record().opcWaitMode = KV_OPC_WAIT_OPC_QUERY;
    in.clearStatusRead().write("CALL:BLU:SIGN:CONN:STAT?");
    in.script.read("CONN\n");
    in.query("*OPC?", "1\n");
    char buffer[16];
    EXPECT_EQ(QueryWithOpc(in.io(), "CALL:BLU:SIGN:CONN:STAT?", VI_FALSE, 0, VI_FALSE,
                           sizeof buffer, buffer, nullptr),
              VI_SUCCESS);
    EXPECT_STREQ(buffer, "CONN");
}

TEST(QueryWithOpc, InvalidVisaSessionIsElaboratedWithTheCommand) {
    Instrument in(kInstr);
    in.clearStatusRead().write("SENS:BLU:SIGN:EUT:NAME?;*OPC");
    // Status byte 32 ends the wait at the first poll, so the error comes from reading the
    // response.
    in.script.stb(32).readStatus(VI_ERROR_INV_OBJECT);
    char buffer[16];
    EXPECT_EQ(QueryWithOpc(in.io(), "SENS:BLU:SIGN:EUT:NAME?", VI_FALSE, 0, VI_TRUE, sizeof buffer,
                           buffer, nullptr),
              VI_ERROR_INV_OBJECT);
    EXPECT_THAT(in.elaboration(), testing::StartsWith("QueryWithOpc Invalid VISA session"));
    EXPECT_THAT(in.elaboration(), testing::HasSubstr("SENS:BLU:SIGN:EUT:NAME?"));
}

struct Termination {
    const char *name;
    std::string reply;
    ViInt32 bufferSize;
    std::string text;
};

// A read may fill the whole buffer, and the terminator then replaces the last byte. With "12345"
// and 4 bytes, "1234" is read, the text becomes "123" and "5" stays unread. A final line feed is
// dropped, but a reply without one must not lose a real character.
const Termination kTerminations[] = {
    {"LineFeedGivesWayToTerminator", "1.5\n", 16, "1.5"},
    {"ReplyWithoutLineFeedKeepsItsLastByte", "1.5", 16, "1.5"},
    {"FilledBufferLosesLastByte", "12345", 4, "123"},
    {"WhiteSpaceKeptWithoutTrim", " 7 \n", 16, " 7 "},
};

class QueryWithOpcBuffer : public testing::TestWithParam<Termination> {};

TEST_P(QueryWithOpcBuffer, TerminatesTheResponse) {
    const Termination &c = GetParam();
    Instrument in(kInstr);
    in.clearStatusRead().write("SENS:BLU:SIGN:EUT:PCL?;*OPC");
    in.script.stb(32).read(c.reply);
    std::string buffer(static_cast<size_t>(c.bufferSize), '#');
    ViInt32 length = -1;
    // Any non-negative status passes, because a read that stops at a full buffer may complete with
    // a positive VISA code.
    EXPECT_GE(QueryWithOpc(in.io(), "SENS:BLU:SIGN:EUT:PCL?", VI_FALSE, 0, VI_FALSE, c.bufferSize,
                           buffer.data(), &length),
              VI_SUCCESS);
    EXPECT_EQ(std::string(buffer.c_str()), c.text);
    EXPECT_EQ(length, static_cast<ViInt32>(c.text.size()));
    // What did not fit stays in the instrument's output queue.
    const size_t unread = c.reply.size() > static_cast<size_t>(c.bufferSize)
                              ? c.reply.size() - static_cast<size_t>(c.bufferSize)
                              : 0;
    // Only the 4-byte row gets here: 5 - 4 leaves one byte, and a direct viRead has to return
    // exactly that one.
    if (unread) {
        ViByte rest[16];
        ViUInt32 count = 0;
        EXPECT_EQ(viRead(in.io(), rest, sizeof rest, &count), VI_SUCCESS);
        EXPECT_EQ(count, unread);
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, QueryWithOpcBuffer, testing::ValuesIn(kTerminations),
                         [](const auto &test) { return std::string(test.param.name); });

struct StringCase {
    const char *name;
    ViInt32 bufferSize;
    ViStatus status;
    std::string text;
};

// The trimmed label has 37 characters and needs 38 bytes with its terminator. A buffer of 38
// therefore succeeds, while 37 loses one character and returns 38, the size needed, as a positive
// status.
const StringCase kStringCases[] = {
    {"Fits", 64, VI_SUCCESS, "Golden DUT, rev 2.01, long label text"},
    {"CutToBuffer", 10, 38, "Golden DU"},
    {"ExactFit", 38, VI_SUCCESS, "Golden DUT, rev 2.01, long label text"},
    {"OneShort", 37, 38, "Golden DUT, rev 2.01, long label tex"},
};

class QueryViStringWithOpc : public testing::TestWithParam<StringCase> {};

TEST_P(QueryViStringWithOpc, TrimsAndReportsNeededSize) {
    const StringCase &c = GetParam();
    Instrument in(kInstr);
    in.clearStatusRead().write("SENS:BLU:SIGN:EUT:NAME?;*OPC");
    // The two leading spaces, the tab and the line feed must all go before the text is measured
    // against the buffer.
    in.script.stb(32).read("  Golden DUT, rev 2.01, long label text\t\n");
    in.statusCheck().query("*ESR?", "1\n");
    std::string buffer(static_cast<size_t>(c.bufferSize), '#');
    ViInt32 length = 0;
    EXPECT_EQ(KvCore_QueryViStringWithOpc(in.io(), "SENS:BLU:SIGN:EUT:NAME?", 0, c.bufferSize,
                                          buffer.data(), &length),
              c.status);
    EXPECT_EQ(std::string(buffer.c_str()), c.text);
    // The length is that of the full trimmed text, even in the rows where the buffer holds only
    // part of it.
    EXPECT_EQ(length, 37);
}

INSTANTIATE_TEST_SUITE_P(Buffers, QueryViStringWithOpc, testing::ValuesIn(kStringCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(QueryWithOpcSimulated, AnswersWithoutTraffic) {
    scripted::Script script;
    testsupport::Session session("Simulate=1");
    ViStatus status = 0;
    ViInt32 length = 0;
    Buffer reply = queryUnknownLength(session.handle(), "FETC:BLU:MEAS?", &status, &length);
    EXPECT_EQ(status, VI_SUCCESS);
    ASSERT_NE(reply, nullptr);
    // The simulated answer depends on the kind of query: "0,0,0" for the allocated reply, a single
    // "0" for the fixed buffer below.
    EXPECT_STREQ(reply.get(), "0,0,0");
    EXPECT_EQ(length, 5);
    char buffer[8];
    EXPECT_EQ(QueryWithOpc(session.handle(), "FETC:BLU:MEAS?", VI_TRUE, 0, VI_TRUE, sizeof buffer,
                           buffer, nullptr),
              VI_SUCCESS);
    EXPECT_STREQ(buffer, "0");
    EXPECT_TRUE(script.calls().empty());
}

} // namespace
