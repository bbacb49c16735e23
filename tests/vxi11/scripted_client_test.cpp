// The exact calls of the VISA library's VXI-11 client, and how it meets a device that
// misbehaves, against scripted RPC peers.
#include "scripted_device.h"

#include <unistd.h>

#include <chrono>
#include <thread>

using namespace std::string_literals;

namespace vxi11test {
namespace {

using Clock = std::chrono::steady_clock;
using Script = ScriptedDevice::Script;

// A test keeps its ScriptedDevice on the stack and builds it before the session, because the
// device's constructor sets the portmapper port that the open uses. It calls viClose while the
// device still lives, so that there is a peer to take destroy_link.
class ScriptedClientTest : public ondri::visa::test::VisaTest {
protected:
    // The device parameter is not read. It makes the caller have a ScriptedDevice at hand before
    // kResource is opened.
    ViSession openScripted(ScriptedDevice &, ViUInt32 timeoutMs = 1000) {
        return open(kResource, timeoutMs);
    }
};

// The generic parameters minus the time-outs, which are what is left of the deadline.
void expectTimeouts(std::uint32_t ioTimeout, std::uint32_t lockTimeout, std::uint32_t limit) {
    // The client sends the time left, so the value may be a little under the limit. For a limit of
    // 1000, values from 801 to 1000 pass.
    EXPECT_LE(ioTimeout, limit);
    // The 200 is added on the left because the values are unsigned: limit - 200 would wrap for a
    // limit below 200.
    EXPECT_GT(ioTimeout + 200, limit);
    EXPECT_EQ(ioTimeout, lockTimeout);
}

TEST_F(ScriptedClientTest, OpenAsksThePortmapperThenCreatesTheLink) {
    // The script does nothing, so after the open the device goes straight on to wait for
    // destroy_link.
    ScriptedDevice device([](RpcWire &) {});
    ViSession vi = openScripted(device);
    // Four big-endian XDR words: program 0x000607AF (395183, the VXI-11 core channel), version 1,
    // protocol 6 (TCP) and port 0. The s suffix keeps the zero bytes, at which a plain C string
    // would end.
    EXPECT_EQ(device.getPortArguments, "\0\x06\x07\xAF\0\0\0\x01\0\0\0\x06\0\0\0\0"s);
    oncrpc::XdrWriter expected;
    // The client id is the process id with its top bit cleared, so it stays non-negative as a
    // signed XDR integer.
    expected.putI32(static_cast<std::int32_t>(::getpid() & 0x7FFFFFFF));
    expected.putU32(0); // no lock at create_link
    expected.putU32(0);
    expected.putOpaque("inst0");
    // The device stores the argument bytes before it replies, so they are complete once the open
    // has returned.
    EXPECT_EQ(device.createLinkArguments, expected.bytes());
    viClose(vi);
}

TEST_F(ScriptedClientTest, LongWriteGoesInChunksOfMaxRecvSizeWithEndOnTheLast) {
    std::vector<vxi11::WriteParams> writes;
    std::vector<std::string> data; // the views of `writes` point into records gone by then
    ScriptedDevice device([&](RpcWire &wire) {
        Call call;
        // The loop ends at the first call that is not a device_write, or after 500 ms without a
        // call.
        while (wire.next(call, 500) && call.header.procedure == vxi11::proc::kWrite) {
            oncrpc::XdrReader r(call.arguments);
            vxi11::WriteParams params;
            // A failed ASSERT leaves only this lambda; the test body goes on and meets the fault
            // in its own checks.
            ASSERT_TRUE(params.decode(r, 1 << 20));
            writes.push_back(params);
            data.emplace_back(params.data);
            // The reply accepts the whole chunk, so the client's next chunk starts right after it.
            wire.reply(call, vxi11::WriteResult{0, static_cast<std::uint32_t>(params.data.size())});
        }
    });
    ViSession vi = openScripted(device);
    // 2500 letters and the newline make 2501 bytes. With the device's default maxRecvSize of 1024
    // that is 1024 + 1024 + 453.
    const std::string text = std::string(2500, 'a') + "\n";
    EXPECT_EQ(writeText(vi, text), VI_SUCCESS);
    // With END switched off, even the last chunk of a write must go without the END flag, which
    // the fourth record shows.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_SEND_END_EN, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(writeText(vi, "*CLS"), VI_SUCCESS);
    viClose(vi);

    ASSERT_EQ(writes.size(), 4u);
    // 9 is wait-lock (1) together with END (8). The last entry is the "*CLS" write, sent with END
    // disabled.
    const std::uint32_t flags[] = {1, 1, 9, 1}; // wait-lock; END only on the last chunk
    const std::size_t sizes[] = {1024, 1024, 453, 4};
    std::string joined;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].link, 7);
        EXPECT_EQ(writes[i].flags, flags[i]) << i;
        EXPECT_EQ(data[i].size(), sizes[i]) << i;
        expectTimeouts(writes[i].ioTimeout, writes[i].lockTimeout, 1000);
        // The first three records belong to the long text; the fourth is "*CLS" and stays out of
        // the comparison.
        if (i < 3) joined += data[i];
    }
    EXPECT_EQ(joined, text);
}

TEST_F(ScriptedClientTest, ReadRepeatsDeviceReadUntilEnd) {
    std::vector<vxi11::ReadParams> reads;
    ScriptedDevice device([&](RpcWire &wire) {
        // The first reply gives no reason for ending, so the client has to ask again. The second
        // carries END and completes the read.
        const vxi11::ReadResult replies[] = {{0, 0, "1,2"}, {0, vxi11::reason::kEnd, ",3\n"}};
        for (const auto &reply : replies) {
            Call call;
            ASSERT_TRUE(wire.next(call));
            ASSERT_EQ(call.header.procedure, vxi11::proc::kRead);
            oncrpc::XdrReader r(call.arguments);
            reads.emplace_back();
            ASSERT_TRUE(reads.back().decode(r));
            wire.reply(call, reply);
        }
    });
    ViSession vi = openScripted(device);
    const ReadResult got = readText(vi, 100);
    viClose(vi);
    EXPECT_EQ(got.status, VI_SUCCESS);
    EXPECT_EQ(got.text, "1,2,3\n");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].requestSize, 100u);
    // The second request asks for what still fits the caller's buffer: 100 less the 3 bytes of
    // "1,2".
    EXPECT_EQ(reads[1].requestSize, 97u);
    EXPECT_EQ(reads[0].flags, vxi11::flag::kWaitLock); // no termination character
    expectTimeouts(reads[0].ioTimeout, reads[0].lockTimeout, 1000);
}

// A long reply comes in one record: the read asks for the whole count at once, and the
// reply record is let in up to the size asked for.
TEST_F(ScriptedClientTest, LongReadAsksForTheWholeCountInOneDeviceRead) {
    // 10 MiB, or 10485760 bytes, far above the 1024 bytes the device names as its maxRecvSize.
    // That limit applies to writes and must not cut the size of a read.
    constexpr std::size_t kCount = 10u << 20;
    const std::string block(kCount, 'b');
    std::vector<vxi11::ReadParams> reads;
    ScriptedDevice device([&](RpcWire &wire) {
        Call call;
        ASSERT_TRUE(wire.next(call));
        oncrpc::XdrReader r(call.arguments);
        reads.emplace_back();
        ASSERT_TRUE(reads.back().decode(r));
        wire.reply(call, vxi11::ReadResult{0, vxi11::reason::kEnd, block});
    });
    ViSession vi = openScripted(device);
    const ReadResult got = readText(vi, static_cast<ViUInt32>(kCount));
    viClose(vi);
    EXPECT_EQ(got.status, VI_SUCCESS);
    EXPECT_EQ(got.text.size(), kCount);
    // Compared as a bool, so that a mismatch does not print two strings of 10 MiB.
    EXPECT_TRUE(got.text == block);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].requestSize, kCount);
}

TEST_F(ScriptedClientTest, EnabledTerminationCharacterTravelsWithTheRead) {
    vxi11::ReadParams read;
    ScriptedDevice device([&](RpcWire &wire) {
        Call call;
        ASSERT_TRUE(wire.next(call));
        oncrpc::XdrReader r(call.arguments);
        ASSERT_TRUE(read.decode(r));
        // The reason is the termination character and not END, which is what turns the status into
        // VI_SUCCESS_TERM_CHAR although 2 of the 10 bytes asked for came.
        wire.reply(call, vxi11::ReadResult{0, vxi11::reason::kTermChar, "1;"});
    });
    ViSession vi = openScripted(device);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR, ';'), VI_SUCCESS);
    // Setting the character alone does not put it to use; the enable attribute is what the flag
    // checked below stands for.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    const ReadResult got = readText(vi, 10);
    viClose(vi);
    EXPECT_EQ(got.status, VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(got.text, "1;");
    EXPECT_EQ(read.flags, vxi11::flag::kWaitLock | vxi11::flag::kTermCharSet);
    EXPECT_EQ(read.termChar, ';');
}

// Status byte, clear, trigger and lock: one call each, the generic parameters.
TEST_F(ScriptedClientTest, ServiceCallsSendTheirProcedures) {
    std::vector<Call> calls;
    ScriptedDevice device([&](RpcWire &wire) {
        Call call;
        // destroy_link ends the loop and is kept out of `calls`, so the list holds just the
        // service calls.
        while (wire.next(call, 500) && call.header.procedure != vxi11::proc::kDestroyLink) {
            calls.push_back(call);
            if (call.header.procedure == vxi11::proc::kReadStb)
                wire.reply(call, vxi11::ReadStbResult{0, 0x50});
            else
                wire.reply(call, vxi11::Int32Value{0});
        }
        // The loop has already taken destroy_link off the wire, so the device's own closing step
        // cannot see it and the script must answer it. After a time-out `call` is not a
        // destroy_link and nothing is sent.
        if (call.header.procedure == vxi11::proc::kDestroyLink)
            wire.reply(call, vxi11::Int32Value{0});
    });
    ViSession vi = openScripted(device);
    ViUInt16 stb = 0;
    EXPECT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb, 0x50);
    EXPECT_EQ(viClear(vi), VI_SUCCESS);
    EXPECT_EQ(viAssertTrigger(vi, VI_TRIG_PROT_DEFAULT), VI_SUCCESS);
    EXPECT_EQ(viLock(vi, VI_EXCLUSIVE_LOCK, 700, VI_NULL, VI_NULL), VI_SUCCESS);
    // The second lock and the first unlock change just the nesting count in the library. The seven
    // VISA calls here therefore make five device calls.
    EXPECT_EQ(viLock(vi, VI_EXCLUSIVE_LOCK, 700, VI_NULL, VI_NULL), VI_SUCCESS_NESTED_EXCLUSIVE);
    EXPECT_EQ(viUnlock(vi), VI_SUCCESS_NESTED_EXCLUSIVE);
    EXPECT_EQ(viUnlock(vi), VI_SUCCESS);
    viClose(vi);

    const std::uint32_t procedures[] = {13, 15, 14, 18, 19}; // one lock and unlock on the device
    ASSERT_EQ(calls.size(), std::size(procedures));
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].header.procedure, procedures[i]) << i;
    // The reads follow the order on the wire: link, flags, lock time-out, I/O time-out. Swapping
    // two of them would mix up the fields without a decoding error.
    oncrpc::XdrReader generic(calls[0].arguments);
    vxi11::GenericParams params;
    ASSERT_TRUE(generic.getI32(params.link) && generic.getU32(params.flags) &&
                generic.getU32(params.lockTimeout) && generic.getU32(params.ioTimeout));
    EXPECT_EQ(params.link, 7);
    EXPECT_EQ(params.flags, vxi11::flag::kWaitLock);
    expectTimeouts(params.ioTimeout, params.lockTimeout, 1000);
    // The lock time-out is the 700 given to viLock, not the session's 1000, and it is sent
    // unchanged, so the bytes can be compared exactly.
    EXPECT_EQ(calls[3].arguments, encoded(vxi11::LockParams{7, vxi11::flag::kWaitLock, 700}));
    EXPECT_EQ(calls[4].arguments, encoded(vxi11::Int32Value{7}));
}

TEST_F(ScriptedClientTest, DeviceErrorsBecomeVisaStatuses) {
    const struct {
        std::int32_t error;
        ViStatus expected;
    } cases[] = {
        {vxi11::error::kLocked, VI_ERROR_RSRC_LOCKED},
        {vxi11::error::kIoTimeout, VI_ERROR_TMO},
        {vxi11::error::kInvalidLink, VI_ERROR_CONN_LOST},
        {vxi11::error::kAbort, VI_ERROR_ABORT},
        {vxi11::error::kIoError, VI_ERROR_IO},
        {vxi11::error::kNotSupported, VI_ERROR_NSUP_OPER},
    };
    // Each row gets a new device and session, so a connection that one error ends cannot change
    // the result of the next row.
    for (const auto &c : cases) {
        ScriptedDevice device([&](RpcWire &wire) {
            Call call;
            if (wire.next(call)) wire.reply(call, vxi11::WriteResult{c.error, 0});
        });
        ViSession vi = openScripted(device);
        EXPECT_EQ(writeText(vi, "*RST\n"), c.expected) << c.error;
        viClose(vi);
    }
}

// Faults of the device: each call ends within its time-out and 100 ms, with a status that
// says what happened; a stream that lost its frame reports the lost connection afterwards.
TEST_F(ScriptedClientTest, MisbehavingDeviceEndsTheCallInTime) {
    const struct {
        const char *what;
        std::function<void(RpcWire &, const Call &)> answer;
        ViStatus expected;
        // The status of a second read on the same session, which shows whether the connection
        // outlived the fault.
        ViStatus afterwards;
    } cases[] = {
        {"closes mid-reply",
         [](RpcWire &wire, const Call &) {
             // The record mark announces a last fragment of 0x40 = 64 bytes, but 2 follow before
             // the connection closes.
             wire.sendRaw("\x80\0\0\x40"
                          "\0\0"s);
             wire.close();
         },
         VI_ERROR_CONN_LOST, VI_ERROR_CONN_LOST},
        {"garbage record mark",
         [](RpcWire &wire, const Call &) {
             // The top bit is clear, so this is not the last fragment, and the length is
             // 0x7FFFFFFF, about 2 GiB. The client has to refuse it at once instead of waiting for
             // the bytes.
             wire.sendRaw("\x7F\xFF\xFF\xFF"
                          "garbage"s);
         },
         VI_ERROR_IO, VI_ERROR_CONN_LOST},
        {"reply that is no reply",
         [](RpcWire &wire, const Call &) { wire.send("\0\0\0\x01not an rpc message"s); },
         VI_ERROR_IO, VI_ERROR_CONN_LOST},
        {"wrong transaction id",
         [](RpcWire &wire, const Call &call) {
             Call other = call;
             // The record is well framed and differs just in its id. The client drops it and waits
             // on until the time-out, and the connection stays usable.
             other.header.xid += 1000;
             wire.reply(other, vxi11::ReadResult{0, vxi11::reason::kEnd, "stale\n"});
         },
         VI_ERROR_TMO, VI_ERROR_TMO},
        {"never answers", [](RpcWire &, const Call &) {}, VI_ERROR_TMO, VI_ERROR_TMO},
    };
    for (const auto &c : cases) {
        ScriptedDevice device([&](RpcWire &wire) {
            Call call;
            // Just the first read gets the faulty answer. The second meets silence, so a
            // connection still in use ends in VI_ERROR_TMO.
            if (wire.next(call)) c.answer(wire, call);
            // Silent from here on; the connection closes after the test's calls.
            while (wire.next(call, 800)) {
            }
        });
        ViSession vi = openScripted(device, 300);
        const auto start = Clock::now();
        const ReadResult got = readText(vi, 64);
        const auto elapsed = Clock::now() - start;
        EXPECT_EQ(got.status, c.expected) << c.what;
        // 400 is the session's 300 ms time-out plus the 100 ms allowed on top.
        EXPECT_LT(elapsed, std::chrono::milliseconds(400)) << c.what;
        const auto again = Clock::now();
        EXPECT_EQ(readText(vi, 64).status, c.afterwards) << c.what;
        EXPECT_LT(Clock::now() - again, std::chrono::milliseconds(400)) << c.what;
        viClose(vi);
    }
}

// A reply that comes after its call gave up is told apart by its transaction id: the next
// read returns its own reply, not the stale one.
TEST_F(ScriptedClientTest, LateReplyIsNotTakenForTheNextOne) {
    ScriptedDevice device([](RpcWire &wire) {
        Call first, second;
        if (!wire.next(first)) return;
        // The first read gives up at about 300 ms, this reply leaves at about 500 and the second
        // read starts at about 600. The stale record is then already waiting in front of the fresh
        // one.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        wire.reply(first, vxi11::ReadResult{0, vxi11::reason::kEnd, "stale\n"});
        if (wire.next(second))
            wire.reply(second, vxi11::ReadResult{0, vxi11::reason::kEnd, "fresh\n"});
    });
    ViSession vi = openScripted(device, 300);
    EXPECT_EQ(readText(vi, 64).status, VI_ERROR_TMO);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the stale reply arrives
    const ReadResult got = readText(vi, 64);
    EXPECT_EQ(got.status, VI_SUCCESS);
    EXPECT_EQ(got.text, "fresh\n");
    viClose(vi);
}

TEST_F(ScriptedClientTest, ReplyWithMoreDataThanAskedIsRefused) {
    ScriptedDevice device([](RpcWire &wire) {
        Call call;
        // Nine bytes for a read of 4: the client must neither overrun the caller's buffer nor pass
        // on a shortened reply as a success.
        if (wire.next(call))
            wire.reply(call, vxi11::ReadResult{0, vxi11::reason::kEnd, "12345678\n"});
    });
    ViSession vi = openScripted(device);
    EXPECT_EQ(readText(vi, 4).status, VI_ERROR_IO);
    viClose(vi);
}

TEST_F(ScriptedClientTest, NoPortmapperMeansNoResource) {
    // No ScriptedDevice is built here, so the test itself sets the port, to one where nothing
    // listens.
    usePortmapperPort(ondri::visa::test::unusedLoopbackPort());
    ViSession vi = VI_NULL;
    EXPECT_EQ(viOpen(rm_, kResource, VI_NULL, 0, &vi), VI_ERROR_RSRC_NFOUND);
}

} // namespace
} // namespace vxi11test
