// A scripted VXI-11 device on loopback: a portmapper that names the core port, a core
// channel that answers create_link (link 7), refuses the interrupt channel, and then runs
// the test's script, which sees each call's procedure and argument bytes and answers it,
// and an abort channel that counts the device_abort calls of its first connections.
#pragma once

#include "loopback_server.h"
#include "vxi11_fixture.h"

#include <oncrpc/record_marking.h>
#include <oncrpc/rpc_message.h>
#include <oncrpc/vxi11.h>

#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vxi11test {

struct Call {
    oncrpc::CallHeader header;
    std::string arguments;
    std::size_t segment =
        0; // which receive brought the call's last bytes: calls sent together share it
};

// The device's side of one RPC connection.
class RpcWire {
public:
    explicit RpcWire(const ondri::visa::test::Peer &peer) : peer_(peer) {}

    // The next call, or false when none comes within `timeoutMs` or the client closes.
    bool next(Call &call, int timeoutMs = 3000) {
        for (int waited = 0; records_.empty(); waited += 10) {
            if (waited >= timeoutMs) return false;
            pollfd p{peer_.fd(), POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            char buffer[65536];
            const ssize_t n = ::recv(peer_.fd(), buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            ++receives_;
            decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), records_);
            segments_.resize(records_.size(), receives_);
        }
        const std::string record = records_.front();
        records_.erase(records_.begin());
        call.segment = segments_.front();
        segments_.erase(segments_.begin());
        oncrpc::XdrReader reader(record);
        if (oncrpc::parseCall(reader, call.header) != oncrpc::CallParse::Ok) return false;
        call.arguments.assign(reader.rest());
        return true;
    }

    template <class Result> void reply(const Call &call, const Result &result) {
        oncrpc::XdrWriter w;
        result.encode(w);
        send(
            oncrpc::encodeAcceptedReply(call.header.xid, oncrpc::AcceptStatus::Success, w.bytes()));
    }
    void send(const std::string &message) { peer_.send(oncrpc::frameRecord(message)); }
    void sendRaw(const std::string &bytes) { peer_.send(bytes); }
    // Ends the connection here, in the middle of whatever was sent.
    void close() { ::shutdown(peer_.fd(), SHUT_RDWR); }

private:
    const ondri::visa::test::Peer &peer_;
    oncrpc::RecordDecoder decoder_{1 << 24};
    std::vector<std::string> records_;
    std::vector<std::size_t> segments_;
    std::size_t receives_ = 0;
};

inline std::string encoded(const auto &value) {
    oncrpc::XdrWriter w;
    value.encode(w);
    return w.take();
}

class ScriptedDevice {
public:
    static constexpr int kAbortConnections = 8;
    using Script = std::function<void(RpcWire &)>;

    explicit ScriptedDevice(Script script, std::uint32_t maxRecvSize = 1024)
        : core_([this, script, maxRecvSize](ondri::visa::test::Peer &peer) {
              RpcWire wire(peer);
              Call call;
              if (!wire.next(call) || call.header.procedure != vxi11::proc::kCreateLink) return;
              createLinkArguments = call.arguments;
              wire.reply(call, vxi11::CreateLinkResult{
                                   0, 7, static_cast<std::uint16_t>(abort_.port()), maxRecvSize});
              if (!wire.next(call) || call.header.procedure != vxi11::proc::kCreateIntrChan) return;
              wire.reply(call, vxi11::Int32Value{vxi11::error::kNotSupported});
              script(wire);
              // The client's destroy_link at close, when it comes.
              if (wire.next(call, 1000) && call.header.procedure == vxi11::proc::kDestroyLink)
                  wire.reply(call, vxi11::Int32Value{0});
          }),
          portmapper_([this](ondri::visa::test::Peer &peer) {
              RpcWire wire(peer);
              Call call;
              if (!wire.next(call)) return;
              getPortArguments = call.arguments;
              wire.reply(call, vxi11::Int32Value{core_.port()});
          }),
          abort_(
              [this](ondri::visa::test::Peer &peer) {
                  RpcWire wire(peer);
                  Call call;
                  while (wire.next(call, 2000)) {
                      if (call.header.procedure == vxi11::proc::kAbort)
                          abortArguments = call.arguments;
                      aborts.fetch_add(1);
                      wire.reply(call, vxi11::Int32Value{0});
                  }
              },
              true, kAbortConnections) {
        usePortmapperPort(portmapper_.port());
    }

    std::string createLinkArguments;
    std::string getPortArguments;
    std::string abortArguments; // of the last device_abort
    std::atomic<int> aborts{0};

private:
    ondri::visa::test::LoopbackServer core_;
    ondri::visa::test::LoopbackServer portmapper_;
    ondri::visa::test::LoopbackServer abort_;
};

} // namespace vxi11test
