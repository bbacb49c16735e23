// How reads of a SOCKET session end: termination character, count, timeout, lost peer.
#include "visa_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace ondri::visa::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Reads from a raw TCP socket session are driven against a scripted in-process peer, and the
// status and bytes of the read are compared with what the peer sent. A script runs with a `Peer`;
// `awaitClose` after sending keeps the connection up, so a read ends for the reason under test and
// not because the peer left. The session is opened on the server's resource, given the line feed
// terminator where the test needs one, then read through `readText`. That helper trims its text to
// the count the library reported, so comparing text also checks the count, on failing reads too.
class SocketReadTest : public VisaTest {};

// Sets the character before switching it on, so the session does not run with some other
// terminator enabled. ASSERT macros need a void function and leave just this helper, so the
// calling test goes on after a failure here.
void enableLineFeed(ViSession vi) {
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR, '\n'), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
}

TEST_F(SocketReadTest, EndsOnTerminationCharacterAndKeepsTheNextMessage) {
    // Two replies in one segment: each read returns exactly one.
    LoopbackServer server([](Peer &peer) {
        // 25 bytes and then 2, so both replies fit into one read of 256; the terminator alone can
        // separate them.
        peer.send("Vexholm,ZARN42,1234,1.23\n0\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    enableLineFeed(vi);
    EXPECT_EQ(readText(vi, 256).status, VI_SUCCESS_TERM_CHAR);
    // This reply may already have been taken from the socket together with the first one; bytes
    // behind the terminator have to be kept for this read.
    const ReadResult second = readText(vi, 256);
    EXPECT_EQ(second.status, VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(second.text, "0\n");
    viClose(vi);
}

TEST_F(SocketReadTest, TerminationCharacterInTheLastByteOfTheCountWins) {
    // The reply fills the buffer exactly: the message end must not be lost.
    LoopbackServer server([](Peer &peer) {
        peer.send("abc\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    enableLineFeed(vi);
    // With count 4 and four bytes sent, both end conditions hold at once. VI_SUCCESS_MAX_CNT would
    // tell the caller that more of the message may follow, so the terminator takes precedence.
    const ReadResult got = readText(vi, 4);
    EXPECT_EQ(got.status, VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(got.text, "abc\n");
    viClose(vi);
}

TEST_F(SocketReadTest, CountEndsTheReadAndTheRestFollows) {
    // Large enough for the direct path into the caller's buffer, with a remainder to keep.
    const std::string reply = std::string(10000, 'x') + "\n";
    LoopbackServer server([&](Peer &peer) {
        peer.send(reply);
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    enableLineFeed(vi);
    // Of 10001 bytes, the first read takes 6000 and stops on the count; 4001 remain, which fit the
    // second read and end on the line feed.
    ReadResult first = readText(vi, 6000);
    EXPECT_EQ(first.status, VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(first.text.size(), 6000u);
    ReadResult rest = readText(vi, 6000);
    EXPECT_EQ(rest.status, VI_SUCCESS_TERM_CHAR);
    // Joining both parts shows a byte lost, doubled or moved at the boundary between the two
    // reads, which the sizes alone might hide.
    EXPECT_EQ(first.text + rest.text, reply);
    viClose(vi);
}

TEST_F(SocketReadTest, ByteBurstsAreAssembledIntoOneMessage) {
    LoopbackServer server([](Peer &peer) {
        // Eleven bytes about 2 ms apart take some 22 ms in total, far below the session's default
        // timeout of 1000 ms, so the read has to go on collecting and must not return after the
        // first arrival.
        for (char c : std::string("*IDN reply\n")) {
            peer.send(std::string(1, c));
            std::this_thread::sleep_for(2ms);
        }
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    enableLineFeed(vi);
    const ReadResult got = readText(vi, 64);
    EXPECT_EQ(got.status, VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(got.text, "*IDN reply\n");
    viClose(vi);
}

TEST_F(SocketReadTest, ReplyWithoutTerminatorTimesOutWithTheBytesSoFar) {
    LoopbackServer server([](Peer &peer) {
        peer.send("partial");
        peer.awaitClose();
    });
    // A short timeout keeps the test quick, since this read is meant to run into it.
    const ViSession vi = open(server.resource(), 200);
    enableLineFeed(vi);
    const auto start = Clock::now();
    const ReadResult got = readText(vi, 64);
    const auto elapsed = Clock::now() - start;
    EXPECT_EQ(got.status, VI_ERROR_TMO);
    // A timeout is an error status, yet the bytes received before it are still delivered and
    // counted.
    EXPECT_EQ(got.text, "partial");
    // The lower bound leaves 10 ms of slack for timer rounding below the 200 ms timeout; the wide
    // upper bound allows for a loaded machine.
    EXPECT_GE(elapsed, 190ms);
    EXPECT_LT(elapsed, 2s);
    viClose(vi);
}

TEST_F(SocketReadTest, WithoutTerminationCharacterOnlyCountOrTimeoutEnds) {
    // A raw socket has no END: a line feed alone does not end the read.
    LoopbackServer server([](Peer &peer) {
        peer.send("12\n34\n");
        peer.awaitClose();
    });
    // `enableLineFeed` is left out on purpose here: the test relies on a new session having its
    // termination character disabled.
    const ViSession vi = open(server.resource(), 200);
    // The count of 3 ends this read right behind the line feed, so the status is the one for the
    // count although the last byte is '\n'.
    ReadResult counted = readText(vi, 3);
    EXPECT_EQ(counted.status, VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(counted.text, "12\n");
    // Three bytes are left and ten are asked for; the line feed among them does not help, so the
    // read waits out its 200 ms.
    ReadResult timed = readText(vi, 10);
    EXPECT_EQ(timed.status, VI_ERROR_TMO);
    EXPECT_EQ(timed.text, "34\n");
    viClose(vi);
}

TEST_F(SocketReadTest, LongReadThatTimesOutReportsEveryByteThatArrived) {
    // A large count waits for many bytes at once; a short transfer must still be reported.
    LoopbackServer server([](Peer &peer) {
        peer.send(std::string(5000, 'b'));
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource(), 200);
    // 5000 of 100000 requested bytes arrive, so the wait for the full amount fails, and the count
    // must come from what was transferred.
    const ReadResult got = readText(vi, 100000);
    EXPECT_EQ(got.status, VI_ERROR_TMO);
    EXPECT_EQ(got.text.size(), 5000u);
    viClose(vi);
}

TEST_F(SocketReadTest, SilentPeerTimesOutAndTheSessionStaysUsable) {
    LoopbackServer server([](Peer &peer) {
        // The first query has to be consumed separately, or the second `receiveUntil` would return
        // it in place of the one that gets an answer.
        const std::string first = peer.receiveUntil('\n'); // never answered
        const std::string second = peer.receiveUntil('\n');
        // The answer depends on the exact second query, so it also shows that writing still works
        // after the timed-out read.
        if (second == "*IDN?\n") peer.send("late answer\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource(), 150);
    enableLineFeed(vi);
    ASSERT_EQ(writeText(vi, "*OPC?\n"), VI_SUCCESS);
    // Fails after 150 ms with nothing received; the session must not be marked as lost, as the
    // next write and read use it again.
    EXPECT_EQ(readText(vi, 64).status, VI_ERROR_TMO);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    const ReadResult got = readText(vi, 64);
    EXPECT_EQ(got.status, VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(got.text, "late answer\n");
    viClose(vi);
}

TEST_F(SocketReadTest, PeerClosingMidReplyReportsConnectionLost) {
    // There is no `awaitClose` here: the script ends straight after sending, and the connection
    // goes down in the middle of a message.
    LoopbackServer server([](Peer &peer) { peer.send("half a rep"); });
    const ViSession vi = open(server.resource());
    enableLineFeed(vi);
    const ReadResult got = readText(vi, 64);
    EXPECT_EQ(got.status, VI_ERROR_CONN_LOST);
    // Bytes that came in before the loss are handed over together with the error.
    EXPECT_EQ(got.text, "half a rep");
    // The loss is permanent for the session: later reads and writes report it again, while closing
    // still succeeds and releases the session.
    EXPECT_EQ(readText(vi, 64).status, VI_ERROR_CONN_LOST);
    EXPECT_EQ(writeText(vi, "*IDN?\n"), VI_ERROR_CONN_LOST);
    EXPECT_EQ(viClose(vi), VI_SUCCESS);
}

TEST_F(SocketReadTest, ImmediateTimeoutReturnsWhatIsAlreadyThere) {
    LoopbackServer server([](Peer &peer) {
        peer.send("ready\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource(), VI_TMO_IMMEDIATE);
    enableLineFeed(vi);
    // Starting with the timeout status lets the loop below run its first read.
    ReadResult got{VI_ERROR_TMO, {}};
    // An immediate timeout does not wait for data, and the reply may not have crossed the loopback
    // yet. Up to 100 attempts 10 ms apart give it about a second to arrive.
    for (int i = 0; i < 100 && got.status == VI_ERROR_TMO; ++i) {
        got = readText(vi, 64);
        if (got.status == VI_ERROR_TMO) std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(got.status, VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(got.text, "ready\n");
    // The single message has been consumed, so a further read finds nothing and reports the
    // timeout.
    EXPECT_EQ(readText(vi, 64).status, VI_ERROR_TMO);
    viClose(vi);
}

TEST_F(SocketReadTest, ClearDiscardsUnreadInput) {
    LoopbackServer server([](Peer &peer) {
        peer.send("stale reply\nmore stale\n");
        // The fresh reply is held back until the query arrives, which is written after the clear.
        // Otherwise the clear could discard it with the stale lines.
        peer.receiveUntil('\n');
        peer.send("fresh\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    enableLineFeed(vi);
    ASSERT_EQ(readText(vi, 3).status, VI_SUCCESS_MAX_CNT); // input now partly buffered
    // Gives the rest of the stale input time to arrive. After the 3-byte read, unread bytes may
    // sit in the library's buffer as well as in the system's, and the clear has to empty both.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(viClear(vi), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "fresh\n");
    viClose(vi);
}

TEST_F(SocketReadTest, FileTransfersMoveWholeMessages) {
    // `mkstemp` replaces the X characters in place, so the path must be a writable array. Only the
    // unique name is needed, hence the descriptor is closed at once and the library opens the file
    // itself.
    char path[] = "/tmp/ondri-visa-file-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // Declared outside the block so that it outlives the server, whose script fills it; it is
    // compared after the server has been destroyed.
    std::string uploaded;
    {
        LoopbackServer server([&](Peer &peer) {
            peer.send("0123456789\nnext\n");
            uploaded = peer.receiveUntil('\n');
            peer.awaitClose();
        });
        const ViSession vi = open(server.resource());
        enableLineFeed(vi);
        ViUInt32 count = 0;
        EXPECT_EQ(viReadToFile(vi, path, 1000, &count), VI_SUCCESS_TERM_CHAR);
        // Ten digits and the line feed: the read stops at the first message although 1000 bytes
        // were allowed.
        EXPECT_EQ(count, 11u);
        // Without append mode the second transfer would replace the first message. With it the
        // file holds 11 + 5 = 16 bytes, the count that is checked after sending the file back.
        ASSERT_EQ(viSetAttribute(vi, VI_ATTR_FILE_APPEND_EN, VI_TRUE), VI_SUCCESS);
        EXPECT_EQ(viReadToFile(vi, path, 1000, &count), VI_SUCCESS_TERM_CHAR);
        EXPECT_EQ(viWriteFromFile(vi, path, 1000, &count), VI_SUCCESS);
        EXPECT_EQ(count, 16u);
        EXPECT_EQ(viReadToFile(vi, "/nonexistent-dir/file", 10, &count), VI_ERROR_FILE_ACCESS);
        viClose(vi);
    }
    ::unlink(path);
    // The script's `receiveUntil` stops at the first line feed, so it returns the first 11 of the
    // 16 bytes sent.
    EXPECT_EQ(uploaded, "0123456789\n");
}

TEST_F(SocketReadTest, StatusByteAndServiceRequestsAreNotSupportedOnRawSockets) {
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    const ViSession vi = open(server.resource());
    ViUInt16 stb = 0;
    EXPECT_EQ(viReadSTB(vi, &stb), VI_ERROR_NSUP_OPER);
    // An event type the session does not offer has its own error code, unlike the unsupported
    // operations around it.
    EXPECT_EQ(viEnableEvent(vi, VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL), VI_ERROR_INV_EVENT);
    EXPECT_EQ(viAssertTrigger(vi, VI_TRIG_PROT_DEFAULT), VI_ERROR_NSUP_OPER);
    EXPECT_EQ(viGpibControlREN(vi, VI_GPIB_REN_ASSERT_ADDRESS), VI_ERROR_NSUP_OPER);
    viClose(vi);
}

TEST_F(SocketReadTest, StringProtocolReadsTheStatusByteAsAQuery) {
    LoopbackServer server([](Peer &peer) {
        // With the string protocol, `viReadSTB` sends this query and parses the decimal answer.
        // The termination character is not enabled in this test, so the status reply is read to
        // its line feed regardless of that attribute.
        if (peer.receiveUntil('\n') == "*STB?\n") peer.send("80\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_IO_PROT, VI_PROT_4882_STRS), VI_SUCCESS);
    ViUInt16 stb = 0;
    EXPECT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb, 80);
    viClose(vi);
}

// A status reply longer than a status byte can need is read to its line feed, so that the
// next reply read is the instrument's answer to the next query.
TEST_F(SocketReadTest, StringProtocolDropsTheRestOfALongStatusByteReply) {
    const std::string padding(5000, 'x');
    LoopbackServer server([&](Peer &peer) {
        if (peer.receiveUntil('\n') == "*STB?\n") {
            // 2003 bytes go out first and 3001 later, the last one being the line feed. The number
            // is complete after two digits, but the reading must continue into the second part.
            peer.send("80;" + padding.substr(0, 2000));
            std::this_thread::sleep_for(50ms); // the rest comes in a later segment
            peer.send(padding.substr(2000) + "\n");
        }
        if (peer.receiveUntil('\n') == "*IDN?\n") peer.send("ZARN\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    enableLineFeed(vi);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_IO_PROT, VI_PROT_4882_STRS), VI_SUCCESS);
    ViUInt16 stb = 0;
    EXPECT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb, 80);
    ViUInt32 count = 0;
    ASSERT_EQ(viWrite(vi, reinterpret_cast<ViConstBuf>("*IDN?\n"), 6, &count), VI_SUCCESS);
    char reply[64] = {};
    // Any padding left behind would be returned here in place of the answer, as this read also
    // ends on the first line feed.
    EXPECT_EQ(viRead(vi, reinterpret_cast<ViPBuf>(reply), sizeof reply, &count),
              VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(std::string(reply, count), "ZARN\n");
    viClose(vi);
}

TEST_F(SocketReadTest, StringProtocolTimesOutOnAStatusReplyThatNeverEnds) {
    LoopbackServer server([](Peer &peer) {
        // The digits are readable, but no line feed follows the 100 spaces, so the reply is
        // incomplete and must not be taken as status 80.
        if (peer.receiveUntil('\n') == "*STB?\n") peer.send("80" + std::string(100, ' '));
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource(), 300);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_IO_PROT, VI_PROT_4882_STRS), VI_SUCCESS);
    ViUInt16 stb = 0;
    EXPECT_EQ(viReadSTB(vi, &stb), VI_ERROR_TMO);
    viClose(vi);
}

} // namespace
} // namespace ondri::visa::test
