// zarnemu registering its VXI-11 core port with the machine's portmapper: a scripted
// portmapper on a free loopback port stands for rpcbind and sees the exact SET and UNSET.
#include "raw_rpc.h"
#include "scripted_device.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vxi11test {
namespace {

using ondri::visa::test::Peer;

// Serves one call per connection until destroyed; `answer` replies to each (or not).
class ScriptedPortmapper {
public:
    using Answer = std::function<void(RpcWire &, const Call &)>;

    // The socket is listening and port_ is filled in before the thread starts, so port() is valid
    // once the constructor returns, and an early connection waits in the listen queue until
    // serve() accepts it.
    explicit ScriptedPortmapper(Answer answer) : answer_(std::move(answer)) {
        listener_ = ondri::visa::test::listenOnLoopback(port_);
        thread_ = std::thread([this] { serve(); });
    }
    // The order matters: serve() polls the listener until it sees stop_, so the descriptor may be
    // closed only after the thread has been joined.
    ~ScriptedPortmapper() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }
    // Returns a copy made under the lock, because the serving thread may append while a test looks
    // at the list.
    std::vector<Call> calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 10 ms limit lets the loop look at stop_ regularly; an endless poll would keep
            // the destructor waiting in join().
            if (::poll(&p, 1, 10) <= 0) continue;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return;
            Peer peer(fd);
            RpcWire wire(peer);
            Call call;
            if (wire.next(call, 2000)) {
                {
                    // Recorded before the answer goes out, so a client that has its reply can rely
                    // on calls() containing the call. The lock is released before answer_, which
                    // may take over a second in the silent case.
                    std::lock_guard lock(mutex_);
                    calls_.push_back(call);
                }
                answer_(wire, call);
            }
            ::close(fd);
        }
    }

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Call> calls_;
    std::thread thread_;
};

// Port 0 lets the system choose a free port for the server. start() has finished the registration
// attempt when it returns, and the tests rely on this by reading the note and the portmapper's
// calls straight away.
std::unique_ptr<zarnemu::Server> startWithRpcbindAt(int port) {
    zarnemu::Options options;
    options.port = 0;
    options.vxi11 = true;
    options.vxi11PortmapperPort = 0;
    options.vxi11RpcbindPort = port;
    auto server = std::make_unique<zarnemu::Server>(options);
    server->start();
    return server;
}

// The expected SET arguments: program, version, protocol and port, four XDR integers of 4 bytes
// each, 16 bytes together.
std::string mappingBytes(std::uint32_t port) {
    return encoded(
        vxi11::PortMapping{vxi11::kCoreProgram, vxi11::kVersion, vxi11::kProtocolTcp, port});
}

// An XDR boolean travels as a 4-byte integer, 0 or 1, so the Int32Value encoding serves for it.
void replyBoolean(RpcWire &wire, const Call &call, bool value) {
    wire.reply(call, vxi11::Int32Value{value ? 1 : 0});
}

TEST(RpcbindRegistrationTest, CorePortIsSetAtStartAndUnsetAtStop) {
    ScriptedPortmapper portmapper(
        [](RpcWire &wire, const Call &call) { replyBoolean(wire, call, true); });
    auto server = startWithRpcbindAt(portmapper.port());
    // rfind with start position 0 can match only at the beginning, so this checks the prefix; the
    // port number that follows is not known yet.
    EXPECT_EQ(server->vxi11RegistrationNote().rfind("VXI-11 core port ", 0), 0u);
    EXPECT_NE(server->vxi11RegistrationNote().find("registered with the portmapper on 127.0.0.1:" +
                                                   std::to_string(portmapper.port())),
              std::string::npos)
        << server->vxi11RegistrationNote();
    // stop() has sent the UNSET by the time it returns, so the calls can be counted right after
    // it.
    server->stop();
    const std::vector<Call> calls = portmapper.calls();
    ASSERT_EQ(calls.size(), 2u);
    for (const Call &call : calls) {
        EXPECT_EQ(call.header.program, vxi11::kPortmapperProgram);
        EXPECT_EQ(call.header.version, vxi11::kPortmapperVersion);
    }
    EXPECT_EQ(calls[0].header.procedure, vxi11::kPortmapperSet);
    EXPECT_EQ(calls[1].header.procedure, vxi11::kPortmapperUnset);
    EXPECT_EQ(calls[1].arguments, calls[0].arguments);
    ASSERT_EQ(calls[0].arguments.size(), 16u);
    oncrpc::XdrReader r(calls[0].arguments);
    vxi11::PortMapping mapping;
    ASSERT_TRUE(mapping.decode(r));
    // The port is chosen at run time, so it is taken from the decoded mapping and the whole
    // argument is rebuilt with it. Equality then proves that program, version and protocol are
    // right too.
    EXPECT_EQ(calls[0].arguments, mappingBytes(mapping.port));
    EXPECT_EQ(server->vxi11RegistrationNote().rfind(
                  "VXI-11 core port " + std::to_string(mapping.port) + " registered", 0),
              0u);
}

// Connects to the port given in the SET and creates a link there, which shows that the registered
// number belongs to a working core channel and not to another of the server's ports.
TEST(RpcbindRegistrationTest, MappedPortIsTheCoreChannel) {
    ScriptedPortmapper portmapper(
        [](RpcWire &wire, const Call &call) { replyBoolean(wire, call, true); });
    auto server = startWithRpcbindAt(portmapper.port());
    const std::vector<Call> calls = portmapper.calls();
    // The server is still running, so the SET is there but no UNSET yet.
    ASSERT_EQ(calls.size(), 1u);
    oncrpc::XdrReader r(calls[0].arguments);
    vxi11::PortMapping mapping;
    ASSERT_TRUE(mapping.decode(r));
    RawRpc core(static_cast<std::uint16_t>(mapping.port));
    ASSERT_TRUE(core.connected());
    vxi11::CreateLinkParams link;
    link.device = "inst0";
    const RawRpc::Answer answer = core.core(vxi11::proc::kCreateLink, link);
    ASSERT_TRUE(answer.replied);
    EXPECT_EQ(RawRpc::error(answer), vxi11::error::kNone);
    server->stop();
}

// What the portmapper does, and the line zarnemu keeps for its operator; only a mapping
// that was made is withdrawn at the end.
TEST(RpcbindRegistrationTest, FailuresAreReportedAndNotFatal) {
    // The replies cover a proper refusal, a reply with the xid one too high, 7 where a boolean is
    // due, an RPC-level error, and a record mark of FF FF FF FF, which announces a last fragment
    // of 0x7FFFFFFF bytes. Such answers are reported as invalid, apart from the refusal. A
    // connection closed or left open without a reply counts as no answer in time.
    const struct {
        const char *what;
        ScriptedPortmapper::Answer answer;
        const char *note;
    } cases[] = {
        {"refuses", [](RpcWire &wire, const Call &call) { replyBoolean(wire, call, false); },
         "refused the mapping"},
        {"answers another call",
         [](RpcWire &wire, const Call &call) {
             Call other = call;
             ++other.header.xid;
             replyBoolean(wire, other, true);
         },
         "answered no valid reply"},
        {"answers no boolean",
         [](RpcWire &wire, const Call &call) { wire.reply(call, vxi11::Int32Value{7}); },
         "answered no valid reply"},
        {"refuses the procedure",
         [](RpcWire &wire, const Call &call) {
             wire.send(oncrpc::encodeAcceptedReply(call.header.xid,
                                                   oncrpc::AcceptStatus::ProcedureUnavailable, {}));
         },
         "answered no valid reply"},
        {"sends an oversized record",
         [](RpcWire &wire, const Call &) { wire.sendRaw("\xFF\xFF\xFF\xFF"); },
         "answered no valid reply"},
        {"closes", [](RpcWire &, const Call &) {}, "gave no answer in time"},
        {"stays silent",
         [](RpcWire &wire, const Call &) {
             // No second call is expected; waiting for one keeps the connection open without a
             // reply for up to 1500 ms. Returning at once would close it, which is the case above.
             Call ignored;
             (void)wire.next(ignored, 1500);
         },
         "gave no answer in time"},
    };
    for (const auto &c : cases) {
        ScriptedPortmapper portmapper(c.answer);
        const auto start = std::chrono::steady_clock::now();
        auto server = startWithRpcbindAt(portmapper.port());
        // start() has to give up by its own limit, before the silent portmapper lets go of the
        // connection after 1500 ms.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500))
            << c.what;
        EXPECT_NE(server->vxi11RegistrationNote().find(c.note), std::string::npos)
            << c.what << ": " << server->vxi11RegistrationNote();
        server->stop();
        // Counted after stop(), when a withdrawal would already have been recorded; the one call
        // is the SET.
        EXPECT_EQ(portmapper.calls().size(), 1u) << c.what; // no UNSET
    }
}

TEST(RpcbindRegistrationTest, NoPortmapperOrItsOwnMeansNoRegistration) {
    // With nobody listening the note stays empty, unlike the failures above, where a portmapper
    // was reached and the operator gets a line about it.
    const int nobody = ondri::visa::test::unusedLoopbackPort();
    auto server = startWithRpcbindAt(nobody);
    EXPECT_EQ(server->vxi11RegistrationNote(), "");
    server->stop();
    // zarnemu's own portmapper at the given port is not asked (it would refuse SET).
    zarnemu::Options options;
    options.port = 0;
    options.vxi11 = true;
    options.vxi11PortmapperPort = ondri::visa::test::unusedLoopbackPort();
    options.vxi11RpcbindPort = options.vxi11PortmapperPort;
    zarnemu::Server own(options);
    own.start();
    EXPECT_EQ(own.vxi11RegistrationNote(), "");
    own.stop();
}

} // namespace
} // namespace vxi11test
