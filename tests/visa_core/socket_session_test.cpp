// A core session on a raw socket: the core detects the interface as a termination-character
// interface and talks to the instrument with line-feed-terminated messages.
#include "kvcore/kvcore.h"
#include "loopback_server.h"
#include "testsupport/test_driver.h"

#include <gtest/gtest.h>
#include <visa/visa.h>

#include <cstring>
#include <string>

namespace {

using ondri::visa::test::LoopbackServer;
using ondri::visa::test::Peer;

// A core session is opened on a raw socket resource and queried once against a scripted server.
// The checks go from the settings the core derived for the interface, through the terminator
// attributes on the underlying VISA session, to the bytes exchanged. A second test covers an
// address where nothing listens.
TEST(VisaCoreSocketTest, SocketSessionUsesLineFeedTermination) {
    // Written by the server's script and compared after the block, when the server object no
    // longer exists.
    std::string received;
    {
        LoopbackServer server([&](Peer &peer) {
            received = peer.receiveUntil('\n');
            // A query without its line feed, or with a different text, gets no reply and so makes
            // `KvCore_Query` fail.
            if (received == "*IDN?\n") peer.send("Vexholm,ZARN42,100001,1.23\n");
            peer.awaitClose();
        });
        const std::string resource =
            "TCPIP::127.0.0.1::" + std::to_string(server.port()) + "::SOCKET";
        ViSession handle = 0;
        ASSERT_EQ(testsupport::open(resource.c_str(), "", &handle), VI_SUCCESS);
        KvSession *session = nullptr;
        ASSERT_EQ(KvCore_GetSession(handle, &session), VI_SUCCESS);
        EXPECT_EQ(session->interfaceType, 8);
        EXPECT_EQ(session->vxiCapable, VI_FALSE);
        EXPECT_EQ(session->assureWriteWithLf, VI_TRUE);
        EXPECT_EQ(session->addTermCharToWriteBinBlock, VI_TRUE);

        // Both variables start with values other than the expected ones, so the checks depend on
        // what the session reports.
        ViUInt8 termChar = 0;
        ViBoolean termCharEnabled = VI_FALSE;
        ASSERT_EQ(viGetAttribute(handle, VI_ATTR_TERMCHAR, &termChar), VI_SUCCESS);
        // These attributes were not set by the test; the core has switched the terminator on while
        // opening.
        ASSERT_EQ(viGetAttribute(handle, VI_ATTR_TERMCHAR_EN, &termCharEnabled), VI_SUCCESS);
        EXPECT_EQ(termChar, '\n');
        EXPECT_EQ(termCharEnabled, VI_TRUE);

        // The core appends the line feed; the reply ends on it.
        char reply[64] = {};
        ViInt32 length = 0;
        // The query is passed without a line feed and the reply comes back without one: the core
        // adds it on the way out and strips it on the way in.
        EXPECT_EQ(KvCore_Query(handle, "*IDN?", VI_TRUE, sizeof reply, reply, &length), VI_SUCCESS);
        EXPECT_STREQ(reply, "Vexholm,ZARN42,100001,1.23");
        EXPECT_EQ(KvCore_CloseSession(handle), VI_SUCCESS);
    }
    // Shows the bytes on the wire, with exactly one line feed at the end.
    EXPECT_EQ(received, "*IDN?\n");
}

TEST(VisaCoreSocketTest, MissingInstrumentIsReportedAsNotFound) {
    // A port with no listener makes the connection fail, which the core has to report as a missing
    // resource.
    const std::string resource =
        "TCPIP::127.0.0.1::" + std::to_string(ondri::visa::test::unusedLoopbackPort()) + "::SOCKET";
    ViSession handle = 0;
    EXPECT_EQ(testsupport::open(resource.c_str(), "", &handle), VI_ERROR_RSRC_NFOUND);
    // After a failed open the caller's handle holds no session, so there is nothing to close.
    EXPECT_EQ(handle, 0u);
}

} // namespace
