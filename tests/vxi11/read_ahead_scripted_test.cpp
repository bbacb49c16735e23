// Read-ahead of query replies against scripted RPC peers: which writes carry a device_read in
// the same send, what it asks for, how the next read takes its reply, and how other calls
// end a read-ahead that has not been answered (device_abort) or drop one not read.
#include "scripted_device.h"

#include <visa/ondri_visa_ext.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <thread>

using namespace std::string_literals;

namespace vxi11test {
namespace {

using Clock = std::chrono::steady_clock;
using Script = ScriptedDevice::Script;

// Each test runs a ScriptedDevice whose script plays the instrument: it takes calls off the wire,
// answers them in a chosen order and records what the checks need. The test then drives a VISA
// session against it and compares both sides, the statuses and text VISA returned and the
// procedures and arguments the device saw. Two calls with the same segment number arrived in one
// send, which is how a read-ahead is told from an ordinary round trip. Records are examined after
// viClose, when the session makes no more calls.
class ReadAheadScriptedTest : public ondri::visa::test::VisaTest {
protected:
    // Uses EXPECT, not ASSERT, because gtest's fatal checks cannot stand in a function that
    // returns a value; if the attribute is refused, the failure is recorded and the test goes on
    // with the session as it is.
    ViSession openReadingAhead(ViUInt32 timeoutMs = 1000) {
        ViSession vi = open(kResource, timeoutMs);
        EXPECT_EQ(viSetAttribute(vi, ONDRI_VISA_ATTR_VXI11_READ_AHEAD, VI_TRUE), VI_SUCCESS);
        return vi;
    }
};

// Decodes the XDR arguments of a recorded device_read so that a test can check single fields. A
// decoding failure is recorded through EXPECT and the partly filled parameters are still returned,
// so look at that failure first when later field checks fail too.
vxi11::ReadParams readParamsOf(const Call &call) {
    vxi11::ReadParams params;
    oncrpc::XdrReader r(call.arguments);
    EXPECT_TRUE(params.decode(r));
    return params;
}

// The scripts put this size in their WriteResult, telling the client that the whole message was
// accepted. It is taken from the decoded data, not from the length of the arguments, which also
// hold the link, time-outs and flags.
std::uint32_t writtenSize(const Call &call) {
    vxi11::WriteParams params;
    oncrpc::XdrReader r(call.arguments);
    EXPECT_TRUE(params.decode(r, 1 << 20));
    return static_cast<std::uint32_t>(params.data.size());
}

// Answers every write whole and every read with "x\n" and END; records the calls.
Script answerAll(std::vector<Call> &calls) {
    // The script keeps a reference to the caller's vector, so the vector must outlive the device.
    // The tests declare it before the device, which makes it the later of the two to be destroyed.
    return [&calls](RpcWire &wire) {
        Call call;
        // Ends at destroy_link or after 500 ms without a call. Any other procedure not named
        // below, device_clear for example, gets a bare error code of 0.
        while (wire.next(call, 500) && call.header.procedure != vxi11::proc::kDestroyLink) {
            calls.push_back(call);
            if (call.header.procedure == vxi11::proc::kWrite)
                wire.reply(call, vxi11::WriteResult{0, writtenSize(call)});
            else if (call.header.procedure == vxi11::proc::kRead)
                wire.reply(call, vxi11::ReadResult{0, vxi11::reason::kEnd, "x\n"});
            else if (call.header.procedure == vxi11::proc::kReadStb)
                wire.reply(call, vxi11::ReadStbResult{0, 0});
            else
                wire.reply(call, vxi11::Int32Value{0});
        }
        // The destroy_link that ended the loop is still in `call`. It is answered here but was not
        // recorded, so the tests count their own calls without the one viClose makes.
        if (call.header.procedure == vxi11::proc::kDestroyLink)
            wire.reply(call, vxi11::Int32Value{0});
    };
}

// Checks the default with a query too: the attribute reads VI_FALSE, and write and read then
// travel in separate segments.
TEST_F(ReadAheadScriptedTest, AttributeIsOffByDefaultAndOnlyOnVxi11) {
    std::vector<Call> calls;
    ScriptedDevice device(answerAll(calls));
    ViSession vi = open(kResource);
    ViBoolean on = VI_TRUE;
    ASSERT_EQ(viGetAttribute(vi, ONDRI_VISA_ATTR_VXI11_READ_AHEAD, &on), VI_SUCCESS);
    EXPECT_EQ(on, VI_FALSE);
    // 2 is neither VI_FALSE nor VI_TRUE. The refusal must also leave the setting as it was, which
    // the two round trips below confirm.
    EXPECT_EQ(viSetAttribute(vi, ONDRI_VISA_ATTR_VXI11_READ_AHEAD, 2), VI_ERROR_NSUP_ATTR_STATE);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "x\n");
    viClose(vi);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].segment, calls[1].segment); // two round trips

    // A raw socket session does not know the attribute at all, so reading and setting it both give
    // VI_ERROR_NSUP_ATTR, not the status for a bad value.
    ondri::visa::test::LoopbackServer socket([](ondri::visa::test::Peer &) {});
    ViSession raw = open(socket.resource());
    EXPECT_EQ(viGetAttribute(raw, ONDRI_VISA_ATTR_VXI11_READ_AHEAD, &on), VI_ERROR_NSUP_ATTR);
    EXPECT_EQ(viSetAttribute(raw, ONDRI_VISA_ATTR_VXI11_READ_AHEAD, VI_TRUE), VI_ERROR_NSUP_ATTR);
    viClose(raw);
}

TEST_F(ReadAheadScriptedTest, EnvironmentTurnsItOnAtOpenAndTheAttributeWins) {
    std::vector<Call> calls;
    ScriptedDevice device(answerAll(calls));
    ::setenv(ONDRI_VISA_VXI11_READ_AHEAD_ENV, "1", 1);
    // The variable has to be set before this call and is removed straight after it, so that
    // sessions opened by later tests in the same process do not inherit it. The attribute read
    // below still gives VI_TRUE: the session took the value at open.
    ViSession vi = open(kResource);
    ::unsetenv(ONDRI_VISA_VXI11_READ_AHEAD_ENV);
    ViBoolean on = VI_FALSE;
    ASSERT_EQ(viGetAttribute(vi, ONDRI_VISA_ATTR_VXI11_READ_AHEAD, &on), VI_SUCCESS);
    EXPECT_EQ(on, VI_TRUE);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "x\n");
    // From here the attribute overrides what the environment chose. The first query's two calls
    // share a segment, the second query's do not.
    ASSERT_EQ(viSetAttribute(vi, ONDRI_VISA_ATTR_VXI11_READ_AHEAD, VI_FALSE), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "x\n");
    viClose(vi);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].segment, calls[1].segment);
    EXPECT_NE(calls[2].segment, calls[3].segment);
}

// Only a message whose last unit is a query, whole in one write with END, reads ahead.
TEST_F(ReadAheadScriptedTest, OnlyAMessageEndingWithAQueryReadsAhead) {
    // A '?' counts when it ends the last unit, apart from white space, and is not inside a string
    // or block. In #15abcd? one digit gives the length 5, so "abcd?" is data; with ;*OPC? behind
    // it, the scan must resume after those five bytes. #0 starts a block that runs to the end of
    // the message, and #19 announces nine bytes where fewer follow. The doubled quotes in "a""b?"
    // stay inside the string, and 'open? is never closed.
    const struct {
        std::string message;
        bool query;
    } cases[] = {
        {"*IDN?\n", true},
        {"MEAS:POW? \t\r\n", true},
        {"*RST;*OPC?\n", true},
        {"*IDN?;*RST\n", false},
        {"SYST:ERR? ALL\n", false},
        {"DISP:TEXT 'why?'\n", false},
        {"DISP:TEXT \"a\"\"b?\"\n", false},
        {"DISP:TEXT 'open?\n", false},
        {"MMEM:DATA 'f',#15abcd?\n", false},
        {"MMEM:DATA 'f',#15abcd?;*OPC?\n", true},
        {"MMEM:DATA 'f',#0abc?\n", false},
        {"MMEM:DATA 'f',#19ab?\n", false},
    };
    std::vector<Call> calls;
    ScriptedDevice device(answerAll(calls));
    ViSession vi = openReadingAhead();
    for (const auto &c : cases) {
        ASSERT_EQ(writeText(vi, c.message), VI_SUCCESS) << c.message;
        // The other messages are not read back: a viRead without a held reply sends a device_read
        // of its own, which would upset the sequence checked below.
        if (c.query) {
            EXPECT_EQ(readText(vi, 64).text, "x\n") << c.message;
        }
    }
    // A message in two writes, the query's '?' in the second: no read-ahead.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_SEND_END_EN, VI_FALSE), VI_SUCCESS);
    // This part goes out without END, so the message is unfinished, and the write that follows
    // holds just "?\n". Neither write is a whole query.
    ASSERT_EQ(writeText(vi, "*IDN"), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_SEND_END_EN, VI_TRUE), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "?\n"), VI_SUCCESS);
    viClose(vi);

    // Walks the recorded calls in step with the table: one device_write for a plain message, a
    // device_write and a device_read for a query. The 12 messages with 4 queries take 16 calls,
    // and the two halves of the split message bring the total to 18.
    std::size_t at = 0;
    for (const auto &c : cases) {
        ASSERT_LT(at, calls.size()) << c.message;
        EXPECT_EQ(calls[at].header.procedure, vxi11::proc::kWrite) << c.message;
        ++at;
        if (!c.query) continue;
        // The bound is asserted before indexing, so a missing device_read fails with the message's
        // text instead of reading past the vector.
        ASSERT_LT(at, calls.size()) << c.message;
        EXPECT_EQ(calls[at].header.procedure, vxi11::proc::kRead) << c.message;
        EXPECT_EQ(calls[at].segment, calls[at - 1].segment) << c.message;
        ++at;
    }
    ASSERT_EQ(calls.size(), at + 2);
    EXPECT_EQ(calls[at].header.procedure, vxi11::proc::kWrite);
    EXPECT_EQ(calls[at + 1].header.procedure, vxi11::proc::kWrite);
}

// The device_read goes out with the write and asks for what the session's last read asked;
// the reply is handed out as an ordinary read's: cut by the count, the rest for the next
// read, with END at its end.
TEST_F(ReadAheadScriptedTest, ReadTakesTheReplyThatCameWithTheWrite) {
    std::vector<Call> calls;
    ScriptedDevice device([&](RpcWire &wire) {
        const std::string replies[] = {"Vexholm,ZARN42\n", "1\n"};
        for (const std::string &reply : replies) {
            Call write, read;
            ASSERT_TRUE(wire.next(write));
            // Both calls are taken before either is answered. A client that waited for the write's
            // reply before sending its device_read would fail here.
            ASSERT_TRUE(wire.next(read));
            calls.push_back(write);
            calls.push_back(read);
            wire.reply(write, vxi11::WriteResult{0, writtenSize(write)});
            wire.reply(read, vxi11::ReadResult{0, vxi11::reason::kEnd, reply});
        }
    });
    ViSession vi = openReadingAhead(1000);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    // The reply has 15 bytes: this read takes 8 and the next one the remaining 7. The script
    // offers no further device_read for them, so the second part has to come from the reply
    // already held.
    const ReadResult first = readText(vi, 8);
    EXPECT_EQ(first.status, VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(first.text, "Vexholm,");
    const ReadResult rest = readText(vi, 7);
    EXPECT_EQ(rest.status, VI_SUCCESS); // the reply's last byte: END, though the count is full
    EXPECT_EQ(rest.text, "ZARN42\n");
    // Set between the two queries so that the second device_read shows the change: its flags gain
    // kTermCharSet and it carries '\n' as the termination character.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*OPC?\n"), VI_SUCCESS);
    const ReadResult opc = readText(vi, 100);
    EXPECT_EQ(opc.status, VI_SUCCESS);
    EXPECT_EQ(opc.text, "1\n");
    viClose(vi);

    // Three viRead calls but two device_reads: neither part of the first reply cost a call of its
    // own.
    ASSERT_EQ(calls.size(), 4u);
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(calls[i].header.procedure, vxi11::proc::kWrite);
        EXPECT_EQ(calls[i + 1].header.procedure, vxi11::proc::kRead);
        EXPECT_EQ(calls[i].segment, calls[i + 1].segment) << i;
        // The read-ahead takes the xid right after its write's, and the replies are matched to the
        // two calls by these numbers.
        EXPECT_EQ(calls[i + 1].header.xid, calls[i].header.xid + 1);
    }
    // calls[1] and calls[3] are the device_reads that went with the two queries. Both time-outs of
    // the first equal the session's full 1000 ms.
    const vxi11::ReadParams read1 = readParamsOf(calls[1]), read2 = readParamsOf(calls[3]);
    EXPECT_EQ(read1.link, 7);
    EXPECT_EQ(read1.requestSize, 64u * 1024); // before any read
    EXPECT_EQ(read1.flags, vxi11::flag::kWaitLock);
    EXPECT_EQ(read1.ioTimeout, 1000u);
    EXPECT_EQ(read1.lockTimeout, 1000u);
    EXPECT_EQ(read2.requestSize, 7u); // the last read's count
    EXPECT_EQ(read2.flags, vxi11::flag::kWaitLock | vxi11::flag::kTermCharSet);
    EXPECT_EQ(read2.termChar, '\n');
}

// A reply cut by the request size goes on with ordinary device_reads for the rest.
TEST_F(ReadAheadScriptedTest, ReplyCutByTheRequestSizeContinuesWithDeviceReads) {
    std::vector<vxi11::ReadParams> reads;
    ScriptedDevice device([&](RpcWire &wire) {
        Call write, read, more;
        // && evaluates from left to right, so `write` takes the first call and `read` the second.
        ASSERT_TRUE(wire.next(write) && wire.next(read));
        wire.reply(write, vxi11::WriteResult{0, writtenSize(write)});
        // The reason is kRequestCount without kEnd: the message is not complete, so viRead may not
        // finish with these three bytes although the read-ahead itself succeeded.
        wire.reply(read, vxi11::ReadResult{0, vxi11::reason::kRequestCount, "abc"});
        ASSERT_TRUE(wire.next(more));
        ASSERT_EQ(more.header.procedure, vxi11::proc::kRead);
        reads.push_back(readParamsOf(more));
        wire.reply(more, vxi11::ReadResult{0, vxi11::reason::kEnd, "def\n"});
    });
    ViSession vi = openReadingAhead();
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    const ReadResult got = readText(vi, 100);
    viClose(vi);
    EXPECT_EQ(got.status, VI_SUCCESS);
    EXPECT_EQ(got.text, "abcdef\n");
    ASSERT_EQ(reads.size(), 1u);
    // 100 bytes were asked for and "abc" has filled 3 of them, so the follow-up may ask for 97 at
    // most; a larger request could return more than the caller's buffer holds.
    EXPECT_EQ(reads[0].requestSize, 97u);
}

// A call between the query and its read ends the unanswered read-ahead with device_abort on
// the abort channel; the device's answer (error 23) is collected, and the next read asks
// the device anew.
TEST_F(ReadAheadScriptedTest, UnansweredReadAheadIsAbortedBeforeTheNextCall) {
    std::vector<std::uint32_t> procedures;
    // The script must watch the abort count of the very device it belongs to, which does not exist
    // yet when the lambda is written. The pointer is filled in before the session is opened, and
    // the script first uses it after a query has arrived.
    ScriptedDevice *self = nullptr;
    ScriptedDevice device([&](RpcWire &wire) {
        Call write, read, stb, again;
        ASSERT_TRUE(wire.next(write) && wire.next(read));
        wire.reply(write, vxi11::WriteResult{0, writtenSize(write)});
        // Holds the device_read's answer back until the abort arrives, for at most 200 waits of 5
        // ms, about 1 s. With no abort the script still goes on, and the test fails on the abort
        // count instead of hanging.
        for (int i = 0; i < 200 && self->aborts == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        wire.reply(read, vxi11::ReadResult{vxi11::error::kAbort, 0, ""});
        ASSERT_TRUE(wire.next(stb));
        procedures.push_back(stb.header.procedure);
        // 0x10 is the message-available bit of the status byte. viReadSTB has to hand on this
        // value, not the answer to the aborted device_read that came before it on the same
        // connection.
        wire.reply(stb, vxi11::ReadStbResult{0, 0x10});
        ASSERT_TRUE(wire.next(again));
        procedures.push_back(again.header.procedure);
        wire.reply(again, vxi11::ReadResult{0, vxi11::reason::kEnd, "late\n"});
    });
    self = &device;
    ViSession vi = openReadingAhead();
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    ViUInt16 stb = 0;
    EXPECT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb, 0x10);
    // The abort left no reply to take, so this read sends a fresh device_read, the second entry in
    // `procedures`.
    const ReadResult got = readText(vi, 64);
    viClose(vi);
    EXPECT_EQ(got.status, VI_SUCCESS);
    EXPECT_EQ(got.text, "late\n");
    EXPECT_EQ(device.aborts.load(), 1);
    // device_abort takes the link id as its single argument, the same 7 that the session's
    // device_reads carry.
    EXPECT_EQ(device.abortArguments, encoded(vxi11::Int32Value{7}));
    EXPECT_EQ(procedures, (std::vector<std::uint32_t>{vxi11::proc::kReadStb, vxi11::proc::kRead}));
}

// A reply fetched but not read is dropped by the next write (a device drops an unread reply
// on new input) and by a clear; the status byte keeps it for the next read.
TEST_F(ReadAheadScriptedTest, UnreadReplyIsDroppedByNewInputAndClearKeptByStatusByte) {
    std::vector<Call> calls;
    ScriptedDevice device(answerAll(calls));
    ViSession vi = openReadingAhead();
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    ViUInt16 stb = 0;
    // The reply is still held after this call: the viRead that follows gets "x\n" without adding a
    // device_read to the record.
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    const ReadResult kept = readText(vi, 64);
    EXPECT_EQ(kept.status, VI_SUCCESS);
    EXPECT_EQ(kept.text, "x\n");
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    ASSERT_EQ(viClear(vi), VI_SUCCESS);
    // Nothing is held: the read asks the device (which answers again here).
    EXPECT_EQ(readText(vi, 64).text, "x\n");
    viClose(vi);
    // Procedure numbers: 11 device_write, 12 device_read, 13 device_readstb, 15 device_clear. The
    // first query and the status byte give 11, 12, 13, and the kept reply adds nothing. Two
    // queries in a row give 11, 12, 11, 12, the clear 15, and the last 12 is the device_read of a
    // viRead that found nothing held.
    const std::uint32_t expected[] = {11, 12, 13, 11, 12, 11, 12, 15, 12};
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].header.procedure, expected[i]) << i;
}

// A write the device refuses is reported as such; its read-ahead is aborted, not taken.
TEST_F(ReadAheadScriptedTest, RefusedWriteCancelsItsReadAhead) {
    std::vector<std::uint32_t> after;
    ScriptedDevice *self = nullptr;
    ScriptedDevice device([&](RpcWire &wire) {
        Call write, read, next;
        ASSERT_TRUE(wire.next(write) && wire.next(read));
        EXPECT_EQ(write.segment, read.segment);
        // The device_read is already on the wire when the refusal reaches the client, so reporting
        // the error is not enough: the pending call must be ended as well.
        wire.reply(write, vxi11::WriteResult{vxi11::error::kLocked, 0});
        for (int i = 0; i < 200 && self->aborts == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        wire.reply(read, vxi11::ReadResult{vxi11::error::kAbort, 0, ""});
        // Collects whatever follows the refused write and answers it with a time-out, which the
        // session reports as VI_ERROR_TMO.
        while (wire.next(next, 300) && next.header.procedure != vxi11::proc::kDestroyLink) {
            after.push_back(next.header.procedure);
            wire.reply(next, vxi11::ReadResult{vxi11::error::kIoTimeout, 0, ""});
        }
        if (next.header.procedure == vxi11::proc::kDestroyLink)
            wire.reply(next, vxi11::Int32Value{0});
    });
    self = &device;
    ViSession vi = openReadingAhead(300);
    const auto start = Clock::now();
    EXPECT_EQ(writeText(vi, "*IDN?\n"), VI_ERROR_RSRC_LOCKED);
    // The script withholds the device_read's answer for up to about 1 s unless it is aborted; the
    // bound makes sure the refused write does not sit that out.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(600));
    EXPECT_EQ(readText(vi, 64).status, VI_ERROR_TMO);
    viClose(vi);
    EXPECT_EQ(device.aborts.load(), 1);
    // The later viRead asked the device once itself; it did not take the abort error left by the
    // cancelled read-ahead as its own result.
    EXPECT_EQ(after, std::vector<std::uint32_t>{vxi11::proc::kRead});
}

// The trace marks the write that carried a read-ahead, the read that took its reply, and
// the call that aborted one.
TEST_F(ReadAheadScriptedTest, TraceShowsTheReadAhead) {
    const std::string path = ::testing::TempDir() + "read_ahead_trace.log";
    // A log left by an earlier run would put old lines ahead of the new ones, and the checks go by
    // line number.
    std::remove(path.c_str());
    ScriptedDevice *self = nullptr;
    ScriptedDevice device([&](RpcWire &wire) {
        Call write, read, stb;
        // The first query is answered at once and gives the "from read-ahead" line. The second is
        // held back until viReadSTB aborts it, which gives the "aborted" line.
        for (int query = 0; query < 2; ++query) {
            ASSERT_TRUE(wire.next(write) && wire.next(read));
            wire.reply(write, vxi11::WriteResult{0, writtenSize(write)});
            if (query == 0) {
                wire.reply(read, vxi11::ReadResult{0, vxi11::reason::kEnd, "x\n"});
                continue;
            }
            for (int i = 0; i < 200 && self->aborts == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            wire.reply(read, vxi11::ReadResult{vxi11::error::kAbort, 0, ""});
        }
        ASSERT_TRUE(wire.next(stb));
        wire.reply(stb, vxi11::ReadStbResult{0, 0});
    });
    self = &device;
    ViSession vi = openReadingAhead();
    ASSERT_EQ(
        viSetAttribute(vi, ONDRI_VISA_ATTR_TRACE,
                       static_cast<ViAttrState>(reinterpret_cast<std::uintptr_t>(path.c_str()))),
        VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    ASSERT_EQ(readText(vi, 64).text, "x\n");
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    ViUInt16 stb = 0;
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    viClose(vi);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::remove(path.c_str());
    // At least four lines are required, not exactly four, since the close may be traced too.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_NE(lines[0].find("viWrite > \"*IDN?\\n\" 6 bytes (read-ahead of 65536 bytes)"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("viRead < \"x\\n\" 2 bytes (from read-ahead)"), std::string::npos)
        << lines[1];
    // The first write asked for the initial 64 * 1024 = 65536 bytes; this one asks for 64, the
    // count of the viRead in between.
    EXPECT_NE(lines[2].find("(read-ahead of 64 bytes)"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("viReadSTB"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("(read-ahead aborted)"), std::string::npos) << lines[3];
}

} // namespace
} // namespace vxi11test
