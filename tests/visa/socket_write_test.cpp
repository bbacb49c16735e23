// Writes of a SOCKET session: what reaches the peer, END handling, timeouts, delays.
#include "visa_fixture.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

namespace ondri::visa::test {
namespace {

using namespace std::chrono_literals;

// Writes through a raw socket session are checked from both sides: by what the scripted peer
// received, and by the status and count the caller gets when the peer stalls or has gone. One test
// looks beneath the library instead, finding the session's descriptor in this process and reading
// its socket options after attributes change. That works because client and server share one
// process.
class SocketWriteTest : public VisaTest {};

TEST_F(SocketWriteTest, MessageSplitByEndSuppressionArrivesWhole) {
    // A long command with END suppressed, then its line feed alone with END.
    const std::string command(5000, 'C');
    // Lives outside the block because the script fills it; the comparison comes after session and
    // server are finished with.
    std::string received;
    {
        LoopbackServer server([&](Peer &peer) { received = peer.receiveUntil('\n'); });
        const ViSession vi = open(server.resource());
        // With END suppressed the first write must not add or signal a message end, so the peer
        // sees one line of 5001 bytes made from two writes.
        ASSERT_EQ(viSetAttribute(vi, VI_ATTR_SEND_END_EN, VI_FALSE), VI_SUCCESS);
        ASSERT_EQ(writeText(vi, command), VI_SUCCESS);
        ASSERT_EQ(viSetAttribute(vi, VI_ATTR_SEND_END_EN, VI_TRUE), VI_SUCCESS);
        ASSERT_EQ(writeText(vi, "\n"), VI_SUCCESS);
    }
    EXPECT_TRUE(received == command + "\n") << received.size() << " bytes received";
}

TEST_F(SocketWriteTest, PeerThatStopsReadingTimesOutTheWriteWithTheCountSent) {
    LoopbackServer server([](Peer &peer) { peer.receiveFor(1500ms); }, /*accept=*/false);
    const ViSession vi = open(server.resource(), 200);
    // 64 << 20 is 67108864 bytes, meant to exceed what the socket buffers on both ends hold, so
    // the write has to block until its 200 ms are over.
    std::string big(64 << 20, 'x');
    ViUInt32 written = 0;
    const ViStatus status = viWrite(vi, reinterpret_cast<ViConstBuf>(big.data()),
                                    static_cast<ViUInt32>(big.size()), &written);
    EXPECT_EQ(status, VI_ERROR_TMO);
    // The count is filled in on the error path too, and lies strictly between nothing and the full
    // size.
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, big.size());
    viClose(vi);
}

TEST_F(SocketWriteTest, WriteToAClosedPeerReportsConnectionLost) {
    LoopbackServer server([](Peer &) {});
    const ViSession vi = open(server.resource());
    // Gives the peer's close time to reach this end before the first write.
    std::this_thread::sleep_for(100ms);
    ViStatus status = VI_SUCCESS;
    // The first write may still be accepted by the system; a reset follows within a few.
    for (int i = 0; i < 20 && status == VI_SUCCESS; ++i) {
        status = writeText(vi, "*IDN?\n");
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(status, VI_ERROR_CONN_LOST);
    viClose(vi);
}

// The session's own socket, found among this process's descriptors by its peer port.
int clientSocketTo(int port) {
    // Descriptors that are closed, not sockets or not connected make `getpeername` fail and are
    // skipped; the scan covers 0 to 1023.
    for (int fd = 0; fd < 1024; ++fd) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0) continue;
        if (peer.sin_family != AF_INET || ntohs(peer.sin_port) != port) continue;
        sockaddr_in local{};
        // `length` is both input and output, so it has to be set again after the call above.
        length = sizeof local;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length);
        if (ntohs(local.sin_port) != port) return fd; // not the server's accepted end
    }
    return -1;
}

int socketOption(int fd, int level, int name) {
    // Stays -1 when the call fails, so a comparison with 0, 5 or 60 cannot pass by accident.
    int value = -1;
    socklen_t length = sizeof value;
    ::getsockopt(fd, level, name, &value, &length);
    return value;
}

TEST_F(SocketWriteTest, SocketOptionsFollowTheAttributes) {
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    const ViSession vi = open(server.resource());
    const int fd = clientSocketTo(server.port());
    ASSERT_GE(fd, 0);
    // For on/off options the tests look for non-zero, not for 1, as the system may report another
    // value for "on".
    EXPECT_NE(socketOption(fd, IPPROTO_TCP, TCP_NODELAY), 0);
    EXPECT_EQ(socketOption(fd, SOL_SOCKET, SO_KEEPALIVE), 0);

    // Both attributes are changed on a connected session and must reach the existing socket.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TCPIP_NODELAY, VI_FALSE), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TCPIP_KEEPALIVE, VI_TRUE), VI_SUCCESS);
    EXPECT_EQ(socketOption(fd, IPPROTO_TCP, TCP_NODELAY), 0);
    EXPECT_NE(socketOption(fd, SOL_SOCKET, SO_KEEPALIVE), 0);
    // Turning keepalive on also sets its timing: a first probe after 60 idle seconds, then 5
    // probes 60 seconds apart, so a dead peer is noticed after about 60 + 5 * 60 = 360 seconds.
    EXPECT_EQ(socketOption(fd, IPPROTO_TCP, TCP_KEEPIDLE), 60);
    EXPECT_EQ(socketOption(fd, IPPROTO_TCP, TCP_KEEPINTVL), 60);
    EXPECT_EQ(socketOption(fd, IPPROTO_TCP, TCP_KEEPCNT), 5);
    viClose(vi);
}

} // namespace
} // namespace ondri::visa::test
