// Formatted I/O buffers: viSetBuf, viBufWrite, viBufRead and viFlush.
#include "visa_fixture.h"

#include <chrono>
#include <thread>

namespace ondri::visa::test {
namespace {

using namespace std::chrono_literals;

// Each test opens a session on a loopback peer that runs a small script, sets up or flushes the
// session's buffers, and checks the returned status or the bytes that cross the connection. Script
// and test body run at the same time, so sleeps and receive windows decide which bytes land in
// which capture. Very small buffer sizes make buffering visible: they force a write out early or
// make one read refill the buffer several times.
class BuffersTest : public VisaTest {};

TEST_F(BuffersTest, MasksAreValidated) {
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    const ViSession vi = open(server.resource());
    EXPECT_EQ(viSetBuf(vi, VI_READ_BUF | VI_WRITE_BUF, 4000), VI_SUCCESS);
    ViUInt32 size = 0;
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_RD_BUF_SIZE, &size), VI_SUCCESS);
    EXPECT_EQ(size, 4000u);
    // An empty mask names no buffer and a discard flag is a flush action, so both are errors. The
    // low-level output buffer is a valid name whose size cannot be set here, which gives only a
    // warning.
    EXPECT_EQ(viSetBuf(vi, 0, 4000), VI_ERROR_INV_MASK);
    EXPECT_EQ(viSetBuf(vi, VI_READ_BUF_DISCARD, 4000), VI_ERROR_INV_MASK);
    EXPECT_EQ(viSetBuf(vi, VI_IO_OUT_BUF, 4000), VI_WARN_NSUP_BUF);
    EXPECT_EQ(viFlush(vi, 0), VI_ERROR_INV_MASK);
    // A buffer can be flushed or discarded in one call, not both, so each pair of flags for the
    // same buffer is refused.
    EXPECT_EQ(viFlush(vi, VI_READ_BUF | VI_READ_BUF_DISCARD), VI_ERROR_INV_MASK);
    EXPECT_EQ(viFlush(vi, VI_WRITE_BUF | VI_WRITE_BUF_DISCARD), VI_ERROR_INV_MASK);
    EXPECT_EQ(viFlush(vi, 0x100), VI_ERROR_INV_MASK);
    viClose(vi);
}

// Buffers are bounded at 64 MiB: a larger request is refused and changes nothing.
TEST_F(BuffersTest, BufferSizesAreBounded) {
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    const ViSession vi = open(server.resource());
    constexpr ViUInt32 kLimit = 64u << 20;
    ASSERT_EQ(viSetBuf(vi, VI_READ_BUF | VI_WRITE_BUF, 4000), VI_SUCCESS);
    for (ViUInt16 mask : {VI_READ_BUF, VI_WRITE_BUF, VI_IO_IN_BUF}) {
        SCOPED_TRACE(mask);
        // One byte over the limit catches an off-by-one in the bound. 0xF0000000 has its top bit
        // set, so a size handled as signed would turn negative and slip under the limit.
        EXPECT_EQ(viSetBuf(vi, mask, kLimit + 1), VI_ERROR_ALLOC);
        EXPECT_EQ(viSetBuf(vi, mask, 0xF0000000u), VI_ERROR_ALLOC);
    }
    ViUInt32 size = 0;
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_RD_BUF_SIZE, &size), VI_SUCCESS);
    EXPECT_EQ(size, 4000u);
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_WR_BUF_SIZE, &size), VI_SUCCESS);
    EXPECT_EQ(size, 4000u);
    // The limit itself, 67108864 bytes, is accepted for all three buffers in one call: the bound
    // is inclusive.
    EXPECT_EQ(viSetBuf(vi, VI_READ_BUF | VI_WRITE_BUF | VI_IO_IN_BUF, kLimit), VI_SUCCESS);
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_RD_BUF_SIZE, &size), VI_SUCCESS);
    EXPECT_EQ(size, kLimit);
    viClose(vi);
}

TEST_F(BuffersTest, BufferedWritesLeaveOnFlushOrWhenFull) {
    // Declared outside the inner block because the script fills them by reference. They are
    // compared only after the block has destroyed the server.
    std::string beforeFlush, afterFlush, overflow;
    {
        LoopbackServer server([&](Peer &peer) {
            // This window has to close before the client's flush, about 200 ms in. It stays empty
            // because the 5 bytes fit in the 8-byte buffer and wait there.
            beforeFlush = peer.receiveFor(150ms);
            afterFlush = peer.receiveUntil('\n');
            overflow = peer.receiveFor(300ms);
        });
        const ViSession vi = open(server.resource());
        ASSERT_EQ(viSetBuf(vi, VI_WRITE_BUF, 8), VI_SUCCESS);
        ViUInt32 count = 0;
        ASSERT_EQ(viBufWrite(vi, reinterpret_cast<ViConstBuf>("*RST\n"), 5, &count), VI_SUCCESS);
        EXPECT_EQ(count, 5u);
        std::this_thread::sleep_for(200ms);
        ASSERT_EQ(viFlush(vi, VI_WRITE_BUF), VI_SUCCESS);
        // 20 bytes through an 8-byte buffer: two full buffers go out at once.
        ASSERT_EQ(viBufWrite(vi, reinterpret_cast<ViConstBuf>("0123456789abcdefghij"), 20, &count),
                  VI_SUCCESS);
        std::this_thread::sleep_for(100ms);
        viClose(vi);
    }
    EXPECT_EQ(beforeFlush, "");
    EXPECT_EQ(afterFlush, "*RST\n");
    // 20 bytes are 8 + 8 + 4: the last four, "ghij", are still held when the session closes, and
    // closing does not send them.
    EXPECT_EQ(overflow, "0123456789abcdef");
}

TEST_F(BuffersTest, BufferedReadEndsOnTheMessageEnd) {
    LoopbackServer server([](Peer &peer) {
        // Both replies go out in one send, so only the termination character separates them for
        // the reader.
        peer.send("first reply\nsecond\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    // The first reply has 12 bytes, so a 4-byte buffer must be refilled within a single viBufRead
    // before the line feed is found.
    ASSERT_EQ(viSetBuf(vi, VI_READ_BUF, 4), VI_SUCCESS);
    char buf[64] = {};
    ViUInt32 count = 0;
    EXPECT_EQ(viBufRead(vi, reinterpret_cast<ViPBuf>(buf), sizeof buf, &count),
              VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(std::string(buf, count), "first reply\n");
    // The count runs out before the line feed, which gives the maximum-count status. The next read
    // carries on at "ond" and loses nothing.
    EXPECT_EQ(viBufRead(vi, reinterpret_cast<ViPBuf>(buf), 3, &count), VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(std::string(buf, count), "sec");
    EXPECT_EQ(viBufRead(vi, reinterpret_cast<ViPBuf>(buf), sizeof buf, &count),
              VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(std::string(buf, count), "ond\n");
    viClose(vi);
}

TEST_F(BuffersTest, FlushingTheReadBufferDropsTheRestOfAPartlyReadReply) {
    // The cure for a stale reply: the unread tail of the first reply must not answer the next
    // query.
    LoopbackServer server([](Peer &peer) {
        peer.send("a long first reply\n");
        if (peer.receiveUntil('\n') == "*IDN?\n") peer.send("identity\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    // This takes "a lo" and leaves "ng first reply" with its line feed as the part the flush must
    // remove.
    ASSERT_EQ(readText(vi, 4).status, VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(viFlush(vi, VI_READ_BUF), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "identity\n");
    viClose(vi);
}

TEST_F(BuffersTest, DiscardingTheInputBufferDropsWhatArrived) {
    LoopbackServer server([](Peer &peer) {
        peer.send("junk\njunk\n");
        if (peer.receiveUntil('\n') == "*IDN?\n") peer.send("identity\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    // A discard can only drop what has already arrived, so both lines get time to come in. It must
    // remove them together, not stop at the first line feed.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(viFlush(vi, VI_IO_IN_BUF_DISCARD), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "identity\n");
    viClose(vi);
}

} // namespace
} // namespace ondri::visa::test
