// Sessions: handles, opening and closing, open failures, and use from several threads.
#include "visa_fixture.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace ondri::visa::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Exercises session handles from opening to closing against loopback servers. Most server scripts
// only wait for the client to close, so a test normally closes its session before the server goes
// out of scope, whose destructor joins the script's thread. Several tests measure elapsed time,
// because a correct status that comes too late is also a failure. The threaded tests share one
// session between callers, for whole messages and for a close during a read.
class SessionTest : public VisaTest {};

TEST_F(SessionTest, UnknownHandlesAndWrongObjectsAreRefused) {
    const ViSession bogus = 0x0ABCDEF0;
    ViByte buf[8];
    // The count starts at 5 to show that a failed viRead resets it to 0.
    ViUInt32 count = 5;
    EXPECT_EQ(viRead(bogus, buf, sizeof buf, &count), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(viWrite(bogus, buf, 1, nullptr), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(viClear(bogus), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(viSetAttribute(bogus, VI_ATTR_TMO_VALUE, 1), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(viClose(bogus), VI_ERROR_INV_OBJECT);
    // Closing VI_NULL is only a warning, unlike closing an unknown handle.
    EXPECT_EQ(viClose(VI_NULL), VI_WARN_NULL_OBJECT);
    // The resource manager is a session, but no instrument.
    EXPECT_EQ(viRead(rm_, buf, sizeof buf, &count), VI_ERROR_NSUP_OPER);
    EXPECT_EQ(viFlush(rm_, VI_READ_BUF), VI_ERROR_NSUP_OPER);
    ViSession vi = VI_NULL;
    EXPECT_EQ(viOpen(bogus, "TCPIP::127.0.0.1::1::SOCKET", VI_NULL, 0, &vi), VI_ERROR_INV_OBJECT);
}

TEST_F(SessionTest, ClosingTheResourceManagerClosesItsSessions) {
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    const ViSession vi = open(server.resource());
    ViSession otherRm = VI_NULL;
    // The second resource manager is opened before the first is closed, so that it can show that
    // closing one leaves the other usable.
    ASSERT_EQ(viOpenDefaultRM(&otherRm), VI_SUCCESS);
    EXPECT_NE(otherRm, rm_);
    EXPECT_EQ(viClose(rm_), VI_SUCCESS);
    ViUInt16 type = 0;
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_INTF_TYPE, &type), VI_ERROR_INV_OBJECT);
    // The session went with its resource manager, so its handle is already unknown and cannot be
    // closed again.
    EXPECT_EQ(viClose(vi), VI_ERROR_INV_OBJECT);
    // Another resource manager session is not affected.
    ViUInt32 version = 0;
    EXPECT_EQ(viGetAttribute(otherRm, VI_ATTR_RSRC_SPEC_VERSION, &version), VI_SUCCESS);
    viClose(otherRm);
    // Gives the fixture a live resource manager again in place of the one closed above.
    ASSERT_EQ(viOpenDefaultRM(&rm_), VI_SUCCESS);
}

TEST_F(SessionTest, PortWithoutListenerIsNotFound) {
    const std::string name =
        "TCPIP::127.0.0.1::" + std::to_string(unusedLoopbackPort()) + "::SOCKET";
    ViSession vi = VI_NULL;
    const auto start = Clock::now();
    EXPECT_EQ(viOpen(rm_, name.c_str(), VI_NULL, 0, &vi), VI_ERROR_RSRC_NFOUND);
    // A refused connection has to be reported at once and not after a timeout has run out.
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_EQ(vi, VI_NULL);
}

TEST_F(SessionTest, HostNamesAndIpv6AddressesConnect) {
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    // localhost may resolve to ::1 first, where nobody listens: the next address is tried.
    const std::string byName = "TCPIP::localhost::" + std::to_string(server.port()) + "::SOCKET";
    ViSession vi = VI_NULL;
    ASSERT_EQ(viOpen(rm_, byName.c_str(), VI_NULL, 0, &vi), VI_SUCCESS);
    ViChar address[256] = {};
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_ADDR, address), VI_SUCCESS);
    EXPECT_STREQ(address, "127.0.0.1");
    viClose(vi);

    // The IPv6 half needs its own listener, since LoopbackServer is IPv4 only. The port is left at
    // 0 for the system to choose and read back with getsockname. Nothing accepts here: the kernel
    // completes the connection in the backlog.
    const int listener = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_addr = in6addr_loopback;
    socklen_t length = sizeof v6;
    // The conditions run in order and stop at the first failure, so the descriptor may or may not
    // be open when the test is skipped. The host name half has been checked by then.
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&v6), sizeof v6) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&v6), &length) != 0) {
        if (listener >= 0) ::close(listener);
        GTEST_SKIP() << "no IPv6 loopback on this machine";
    }
    const std::string v6Name = "TCPIP::[::1]::" + std::to_string(ntohs(v6.sin6_port)) + "::SOCKET";
    EXPECT_EQ(viOpen(rm_, v6Name.c_str(), VI_NULL, 0, &vi), VI_SUCCESS);
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_ADDR, address), VI_SUCCESS);
    EXPECT_STREQ(address, "::1");
    viClose(vi);
    ::close(listener);
}

TEST_F(SessionTest, OpenTimeoutBoundsAConnectThatGetsNoAnswer) {
    // A listener with a full accept queue drops further connection requests unanswered.
    LoopbackServer server([](Peer &) {}, /*accept=*/false);
    std::vector<ViSession> fillers;
    ViStatus status = VI_SUCCESS;
    Clock::duration elapsed{};
    // The listener's backlog is 8, so a handful of opens succeed before one gets no answer. The
    // limit of 32 leaves room for that and still ends the loop if the queue never fills.
    // Successful sessions are kept open, and elapsed holds the time of the last attempt only.
    for (int i = 0; i < 32 && status == VI_SUCCESS; ++i) {
        ViSession vi = VI_NULL;
        const auto start = Clock::now();
        status = viOpen(rm_, server.resource().c_str(), VI_NULL, 300, &vi);
        elapsed = Clock::now() - start;
        if (status == VI_SUCCESS) fillers.push_back(vi);
    }
    EXPECT_EQ(status, VI_ERROR_TMO);
    // The lower bound is 10 ms short of the requested 300 ms to allow for timer rounding.
    EXPECT_GE(elapsed, 290ms);
    EXPECT_LT(elapsed, 2s);
    for (ViSession vi : fillers) viClose(vi);
}

TEST_F(SessionTest, AccessModesAreChecked) {
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    ViSession vi = VI_NULL;
    EXPECT_EQ(viOpen(rm_, server.resource().c_str(), 0x80, 0, &vi), VI_ERROR_INV_ACC_MODE);
    // Exclusive and shared lock exclude each other, so asking for both is an invalid mode.
    EXPECT_EQ(viOpen(rm_, server.resource().c_str(), VI_EXCLUSIVE_LOCK | VI_SHARED_LOCK, 0, &vi),
              VI_ERROR_INV_ACC_MODE);
    // A warning still means success: the session is open and has to be closed.
    EXPECT_EQ(viOpen(rm_, server.resource().c_str(), VI_LOAD_CONFIG, 0, &vi),
              VI_WARN_CONFIG_NLOADED);
    EXPECT_NE(vi, VI_NULL);
    viClose(vi);
}

TEST_F(SessionTest, ThreadsSharingASessionGetWholeMessages) {
    constexpr int kThreads = 4;
    constexpr int kMessages = 50;
    // Echoes 4 * 50 = 200 lines in the order they arrive, then waits for the client to close.
    LoopbackServer server([](Peer &peer) {
        for (int i = 0; i < kThreads * kMessages; ++i) {
            const std::string line = peer.receiveUntil('\n');
            if (line.empty()) return;
            peer.send(line);
        }
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource(), 3000);
    // Without this a read would not stop at the newline and could take several echoed lines at
    // once.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    std::mutex mutex;
    std::vector<std::string> sent, received;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kMessages; ++i) {
                const std::string message =
                    "thread" + std::to_string(t) + " message" + std::to_string(i) + "\n";
                ViStatus written = writeText(vi, message);
                ReadResult reply = readText(vi, 128);
                // Locked only after the write and the read, so the mutex guards the two vectors
                // and does not serialize the calls on the session.
                std::lock_guard lock(mutex);
                if (written == VI_SUCCESS) sent.push_back(message);
                if (reply.status == VI_SUCCESS_TERM_CHAR) received.push_back(reply.text);
            }
        });
    }
    for (std::thread &thread : threads) thread.join();
    // A thread may receive the echo of another thread's message, so only the two sorted
    // collections are compared. A split or merged line would match nothing that was sent.
    std::sort(sent.begin(), sent.end());
    std::sort(received.begin(), received.end());
    // The count is checked as well, because two equally incomplete lists would compare equal.
    EXPECT_EQ(sent.size(), static_cast<std::size_t>(kThreads * kMessages));
    EXPECT_EQ(received, sent);
    viClose(vi);
}

TEST_F(SessionTest, CloseWakesAReadBlockedInAnotherThread) {
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    // With an infinite timeout and a silent server, only the close can end the read.
    const ViSession vi = open(server.resource(), VI_TMO_INFINITE);
    // The async policy forces a real thread. A deferred call would not start reading until get(),
    // after the close.
    auto reader = std::async(std::launch::async, [vi] { return readText(vi, 16).status; });
    // Gives the reader time to block inside viRead before the handle is closed.
    std::this_thread::sleep_for(100ms);
    const auto start = Clock::now();
    EXPECT_EQ(viClose(vi), VI_SUCCESS);
    ASSERT_EQ(reader.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(reader.get(), VI_ERROR_ABORT);
    EXPECT_LT(Clock::now() - start, 2s);
}

TEST_F(SessionTest, ClosedHandlesAreNotReusedAtOnce) {
    LoopbackServer server([](Peer &peer) {
        // Serves one connection only; later opens need the listener's backlog alone.
        peer.awaitClose(100ms);
    });
    std::vector<ViSession> handles;
    for (int i = 0; i < 5; ++i) {
        ViSession vi = VI_NULL;
        ASSERT_EQ(viOpen(rm_, server.resource().c_str(), VI_NULL, 0, &vi), VI_SUCCESS);
        // Each session is closed before the next open, which is when a freed handle value could
        // come back. The new handle is compared with all earlier ones, not just the last.
        EXPECT_EQ(std::count(handles.begin(), handles.end(), vi), 0);
        handles.push_back(vi);
        EXPECT_EQ(viClose(vi), VI_SUCCESS);
    }
}

} // namespace
} // namespace ondri::visa::test
