// An ONC RPC service over UDP, as the portmapper also offers itself: each datagram is one
// call, answered to its sender from the service's own address. Beside that address it
// listens on the address's broadcast address, so that a GETPORT broadcast on the network
// (127.255.255.255 on the loopback network) reaches it.
#pragma once

#include <oncrpc/rpc_message.h>
#include <oncrpc/xdr.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace zarnemu::vxi11server {

class UdpRpcService {
public:
    using Answer = std::function<std::string(const oncrpc::CallHeader &, oncrpc::XdrReader &)>;

    explicit UdpRpcService(Answer answer) : answer_(std::move(answer)) {}
    ~UdpRpcService();
    UdpRpcService(const UdpRpcService &) = delete;
    UdpRpcService &operator=(const UdpRpcService &) = delete;

    // Binds address:port (IPv4 or IPv6 literal), and for IPv4 also the broadcast address of
    // the address's network where it has one; throws std::runtime_error.
    void start(const std::string &address, std::uint16_t port, int wakeFd);
    // Joins the service's thread; the wake descriptor must be readable.
    void join();

    // The answer to one datagram; empty when it is no call to answer.
    std::string answerDatagram(std::string_view datagram) const;

private:
    void serve();

    Answer answer_;
    int unicastFd_ = -1;
    int broadcastFd_ = -1;
    int wakeFd_ = -1;
    std::thread thread_;
};

} // namespace zarnemu::vxi11server
