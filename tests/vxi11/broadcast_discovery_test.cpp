// The resource search's UDP broadcast: zarnemu's portmapper answers a GETPORT broadcast on
// the loopback network, and scripted UDP portmappers on loopback addresses of their own show
// which replies list a host (the exact call, then wrong ids, ports, statuses and senders).
#include "vxi11_fixture.h"

#include <oncrpc/rpc_message.h>
#include <oncrpc/vxi11.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vxi11test {
namespace {

using namespace std::string_literals;

// The resource search is steered through environment variables and its result compared with the
// hosts that ought to be listed. `BroadcastEnvironment` sets the targets and collecting time for a
// scope, `findInstr` runs the search, and `UdpResponder` plays a portmapper on a loopback address
// in a thread of its own. The responders share one port number, which must be given to the library
// before the search. Their recorded calls may be read after `finish`.
std::vector<std::string> findInstr(ViSession rm) {
    std::vector<std::string> names;
    ViFindList list = VI_NULL;
    ViUInt32 count = 0;
    ViChar name[VI_FIND_BUFLEN] = {};
    // Any other status, such as no match, is returned as an empty list; the tests compare lists
    // and need no separate error case.
    if (viFindRsrc(rm, "TCPIP?*::INSTR", &list, &count, name) != VI_SUCCESS) return names;
    names.emplace_back(name);
    // The search itself already delivered the first name, so the loop starts at 1 and fetches
    // count - 1 more.
    for (ViUInt32 i = 1; i < count; ++i) {
        if (viFindNext(list, name) == VI_SUCCESS) names.emplace_back(name);
    }
    viClose(list);
    return names;
}

class BroadcastEnvironment {
public:
    // Removes the configured host list as well, so that a host found can come from the broadcast
    // alone until a test sets the list again.
    BroadcastEnvironment(const std::string &targets, const char *collectMs = "200") {
        ::setenv("ONDRI_VISA_VXI11_BROADCAST", targets.c_str(), 1);
        ::setenv("ONDRI_VISA_VXI11_BROADCAST_MS", collectMs, 1);
        ::unsetenv("ONDRI_VISA_VXI11_HOSTS");
    }
    // Unsets the variables and does not restore earlier values, so later tests start without any
    // targets.
    ~BroadcastEnvironment() {
        ::unsetenv("ONDRI_VISA_VXI11_BROADCAST");
        ::unsetenv("ONDRI_VISA_VXI11_BROADCAST_MS");
        ::unsetenv("ONDRI_VISA_VXI11_HOSTS");
    }
};

class BroadcastEmulatorTest : public EmulatorTest {};

TEST_F(BroadcastEmulatorTest, LoopbackBroadcastFindsTheEmulatorOnceBesideTheHostList) {
    // The same search is made with the loopback network's broadcast address and with the
    // emulator's own address as target.
    for (const char *target : {"127.255.255.255", "127.0.0.1"}) {
        BroadcastEnvironment broadcast(target);
        EXPECT_EQ(findInstr(rm_), std::vector<std::string>{"TCPIP0::127.0.0.1::inst0::INSTR"})
            << target;
        ::setenv("ONDRI_VISA_VXI11_HOSTS", "127.0.0.1", 1);
        // The host is now reachable through both the list and the broadcast, and must still appear
        // once.
        EXPECT_EQ(findInstr(rm_), std::vector<std::string>{"TCPIP0::127.0.0.1::inst0::INSTR"})
            << target;
    }
    ::unsetenv("ONDRI_VISA_VXI11_HOSTS");
    // The loop's environment object is gone and the host list is unset, so the search has no
    // source left.
    EXPECT_TRUE(findInstr(rm_).empty()); // nothing asked for, nothing found
}

// A UDP portmapper on one loopback address: it records the call it gets and answers with
// the reply its script makes (from its own port, or from `replyPort` when given).
class UdpResponder {
public:
    using Reply = std::function<std::string(std::uint32_t xid)>;

    // `port` is input and output: 0 lets the system choose, and the choice is written back so that
    // the next responder binds the same number on its own address.
    UdpResponder(const char *address, int &port, Reply reply, int replyPort = -1, int copies = 1)
        : reply_(std::move(reply)), copies_(copies) {
        fd_ = bindUdp(address, port);
        if (port == 0) port = boundPort(fd_);
        // -1 replies from the receiving socket. A `replyPort` of 0 binds a second socket to a free
        // port, so the reply comes from a port the library did not ask.
        replyFd_ = replyPort >= 0 ? bindUdp(address, replyPort) : fd_;
        // Started last, because `serve` uses both descriptors at once.
        thread_ = std::thread([this] { serve(); });
    }
    ~UdpResponder() {
        // The thread has to end before its sockets are closed.
        finish();
        if (replyFd_ != fd_) ::close(replyFd_);
        ::close(fd_);
    }
    // Can be called repeatedly, since a joined thread is no longer joinable. Joining also makes
    // `call` ready to be read by the test's thread.
    void finish() {
        if (thread_.joinable()) thread_.join();
    }
    std::string call; // the datagram received

private:
    static int bindUdp(const char *address, int port) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, address, &a.sin_addr);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0) << address;
        return fd;
    }
    static int boundPort(int fd) {
        sockaddr_in a{};
        socklen_t length = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &length);
        return ntohs(a.sin_port);
    }
    void serve() {
        pollfd p{fd_, POLLIN, 0};
        // Gives up after one second, leaving `call` empty; this is how a responder that is not
        // asked ends.
        if (::poll(&p, 1, 1000) <= 0) return;
        char buffer[2048];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n =
            ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &length);
        // A datagram this short is ignored and not recorded, which also guarantees the four bytes
        // read for the id below.
        if (n < 28) return;
        call.assign(buffer, static_cast<std::size_t>(n));
        // The id is in network byte order: bytes 12 34 56 78 (hex) give 0x12345678. Going through
        // unsigned char keeps bytes from 0x80 up from being sign-extended into the higher ones.
        const std::uint32_t xid = (std::uint32_t{static_cast<unsigned char>(buffer[0])} << 24) |
                                  (std::uint32_t{static_cast<unsigned char>(buffer[1])} << 16) |
                                  (std::uint32_t{static_cast<unsigned char>(buffer[2])} << 8) |
                                  std::uint32_t{static_cast<unsigned char>(buffer[3])};
        // The script gets the real id and can return it, alter it, or return an empty string for
        // no answer at all.
        const std::string datagram = reply_(xid);
        for (int i = 0; i < copies_ && !datagram.empty(); ++i)
            ::sendto(replyFd_, datagram.data(), datagram.size(), 0,
                     reinterpret_cast<sockaddr *>(&from), length);
    }

    Reply reply_;
    const int copies_;
    int fd_ = -1;
    int replyFd_ = -1;
    std::thread thread_;
};

// Builds a well-formed successful reply with the port as its result; the test cases spoil it from
// there.
std::string portReply(std::uint32_t xid, std::uint32_t port) {
    oncrpc::XdrWriter w;
    w.putU32(port);
    return oncrpc::encodeAcceptedReply(xid, oncrpc::AcceptStatus::Success, w.bytes());
}

class BroadcastScriptedTest : public ondri::visa::test::VisaTest {};

// Each responder stands for one host; only a checked reply lists it.
TEST_F(BroadcastScriptedTest, OnlyValidRepliesFromThePortmapperPortListAHost) {
    // One valid reply stands beside faulty ones: an id off by one, port 0, port 70000 (above
    // 65535), an error status, four surplus bytes, a reply cut to 20 bytes, 600 bytes too many, a
    // different sender port, and silence.
    const struct {
        const char *address;
        UdpResponder::Reply reply;
        bool listed;
        bool otherSender = false; // the reply leaves from another port
        bool named = true;        // the address is among the targets
    } cases[] = {
        {"127.0.0.2", [](std::uint32_t xid) { return portReply(xid, 1234); }, true},
        {"127.0.0.3", [](std::uint32_t xid) { return portReply(xid + 1, 1234); }, false},
        {"127.0.0.4", [](std::uint32_t xid) { return portReply(xid, 0); }, false},
        {"127.0.0.5", [](std::uint32_t xid) { return portReply(xid, 70000); }, false},
        {"127.0.0.6",
         [](std::uint32_t xid) {
             return oncrpc::encodeAcceptedReply(xid, oncrpc::AcceptStatus::ProgramUnavailable, {});
         },
         false},
        {"127.0.0.7", [](std::uint32_t xid) { return portReply(xid, 1234) + "\0\0\0\0"s; }, false},
        {"127.0.0.8", [](std::uint32_t xid) { return portReply(xid, 1234).substr(0, 20); }, false},
        {"127.0.0.9",
         [](std::uint32_t xid) { return portReply(xid, 1234) + std::string(600, 'x'); }, false},
        {"127.0.0.10", [](std::uint32_t xid) { return portReply(xid, 1234); }, false, true},
        {"127.0.0.11", [](std::uint32_t) { return std::string(); }, false},
        // Named only as "localhost": names are not looked up, so it is not asked.
        {"127.0.0.1", [](std::uint32_t xid) { return portReply(xid, 1234); }, false, false, false},
    };
    // The first responder picks the port and the others reuse it, as the library asks a single
    // portmapper port on every target.
    int port = 0;
    std::string targets;
    // Held by pointer because the running thread keeps `this`; a responder must not move when the
    // vector grows.
    std::vector<std::unique_ptr<UdpResponder>> responders;
    for (const auto &c : cases) {
        responders.push_back(
            std::make_unique<UdpResponder>(c.address, port, c.reply, c.otherSender ? 0 : -1));
        if (c.named) targets += std::string(targets.empty() ? "" : ",") + c.address;
    }
    // Must come before the search, which would otherwise ask the usual portmapper port.
    usePortmapperPort(port);
    // A host name, a leading space and an address with an octet above 255 are added; they must not
    // disturb the valid targets.
    BroadcastEnvironment broadcast(targets + ",localhost, 300.1.1.1");
    const std::vector<std::string> found = findInstr(rm_);
    // The calls are read from here on, so the threads have to be finished. The responder that was
    // not named runs into its one-second limit.
    for (auto &responder : responders) responder->finish();
    EXPECT_EQ(found, std::vector<std::string>{"TCPIP0::127.0.0.2::inst0::INSTR"});
    for (std::size_t i = 0; i < responders.size(); ++i)
        EXPECT_EQ(responders[i]->call.empty(), !cases[i].named) << cases[i].address;
    // The exact GETPORT call of the core program, AUTH_NULL, to every target.
    const std::string &call = responders[0]->call;
    ASSERT_GE(call.size(), 4u);
    // The library chooses the id, so it is read from the first word and used to build the expected
    // call; the remaining bytes then have to match exactly.
    oncrpc::XdrReader r(call);
    std::uint32_t xid = 0;
    ASSERT_TRUE(r.getU32(xid));
    oncrpc::XdrWriter mapping;
    // Asks for version 1 of the core program over protocol 6, which is TCP; the port field is 0 in
    // a request.
    vxi11::PortMapping{vxi11::kCoreProgram, 1, 6, 0}.encode(mapping);
    EXPECT_EQ(call, oncrpc::encodeCall({xid, 100000, 2, 3}, mapping.bytes()));
    for (auto &responder : responders) {
        if (!responder->call.empty()) {
            // One and the same datagram goes to the targets, id included.
            EXPECT_EQ(responder->call, call);
        }
    }
}

// Answers collected for the configured time only, and each host once however often it
// answers.
TEST_F(BroadcastScriptedTest, CollectionEndsInTimeAndListsARepeatedHostOnce) {
    int port = 0;
    // Sends its reply three times, from the port that was asked, so that the repeats are valid
    // too.
    UdpResponder twice(
        "127.0.0.2", port, [](std::uint32_t xid) { return portReply(xid, 1234); }, -1, 3);
    // Receives the call but returns nothing, so the search cannot know that no further answer will
    // come.
    UdpResponder silent("127.0.0.3", port, [](std::uint32_t) { return std::string(); });
    usePortmapperPort(port);
    BroadcastEnvironment broadcast("127.0.0.2,127.0.0.3", "300");
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> found = findInstr(rm_);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(found, std::vector<std::string>{"TCPIP0::127.0.0.2::inst0::INSTR"});
    // The search uses its whole 300 ms even though one answer is there at once; 10 ms are allowed
    // for rounding. The upper bound shows that repeated answers do not extend the time.
    EXPECT_GE(took, std::chrono::milliseconds(290));
    EXPECT_LT(took, std::chrono::milliseconds(800));
}

} // namespace
} // namespace vxi11test
