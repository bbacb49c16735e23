/*
 * Serves RPC calls that arrive as UDP datagrams by handing each to a callback and sending back
 * what it returns. start() opens one socket on the given address and, where IPv4 allows, a second
 * on the network's broadcast address, then launches the thread that waits on both and on the wake
 * descriptor. The descriptors are set before the thread starts, so no lock guards them. join() has
 * to run before the object is destroyed, because a std::thread that is still joinable ends the
 * process in its destructor.
 */
#include "udp_rpc_service.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

namespace zarnemu::vxi11server {
namespace {

// The largest call datagram read; a portmapper call is a few dozen bytes, a longer datagram
// is no call of ours and is dropped.
constexpr std::size_t kMaxDatagram = 1024;

int bindUdp(const sockaddr *address, socklen_t length) {
    const int fd = ::socket(address->sa_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::bind(fd, address, length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The broadcast address of the network the local IPv4 address belongs to: the interface's
// own, or for a network without one (the loopback network) its highest address.
std::optional<in_addr> broadcastAddressOf(in_addr address) {
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    std::optional<in_addr> found;
    for (const ifaddrs *entry = list; entry && !found; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !entry->ifa_netmask)
            continue;
        const auto *own = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr);
        if (own->sin_addr.s_addr != address.s_addr) continue;
        const auto *mask = reinterpret_cast<const sockaddr_in *>(entry->ifa_netmask);
        in_addr broadcast{};
        if ((entry->ifa_flags & IFF_BROADCAST) && entry->ifa_broadaddr)
            broadcast = reinterpret_cast<const sockaddr_in *>(entry->ifa_broadaddr)->sin_addr;
        else
            broadcast.s_addr = address.s_addr | ~mask->sin_addr.s_addr;
        if (broadcast.s_addr != address.s_addr) found = broadcast; // not a /32 network
    }
    ::freeifaddrs(list);
    return found;
}

} // namespace

UdpRpcService::~UdpRpcService() {
    if (unicastFd_ >= 0) ::close(unicastFd_);
    if (broadcastFd_ >= 0) ::close(broadcastFd_);
}

void UdpRpcService::start(const std::string &address, std::uint16_t port, int wakeFd) {
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    if (::inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        unicastFd_ = bindUdp(reinterpret_cast<sockaddr *>(&v4), sizeof v4);
        // On Linux a socket bound to one unicast address gets no broadcasts, hence the second
        // socket; the wildcard address needs none. If that bind fails, broadcastFd_ stays -1 and
        // the service runs on unicast alone.
        if (unicastFd_ >= 0 && v4.sin_addr.s_addr != htonl(INADDR_ANY)) {
            if (std::optional<in_addr> broadcast = broadcastAddressOf(v4.sin_addr)) {
                sockaddr_in b = v4;
                b.sin_addr = *broadcast;
                broadcastFd_ = bindUdp(reinterpret_cast<sockaddr *>(&b), sizeof b);
            }
        }
    } else if (::inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        unicastFd_ = bindUdp(reinterpret_cast<sockaddr *>(&v6), sizeof v6);
    }
    // Also reached when the address is neither an IPv4 nor an IPv6 literal. The thread is not
    // running yet, so nothing has to be joined after the throw.
    if (unicastFd_ < 0)
        throw std::runtime_error("cannot bind UDP port " + std::to_string(port) + " on " + address);
    wakeFd_ = wakeFd;
    thread_ = std::thread([this] { serve(); });
}

void UdpRpcService::join() {
    if (thread_.joinable()) thread_.join();
}

// The callback goes on reading the arguments from the reader that parseCall took the header from.
// An empty result makes serve() send nothing.
std::string UdpRpcService::answerDatagram(std::string_view datagram) const {
    oncrpc::XdrReader reader(datagram);
    oncrpc::CallHeader call;
    switch (oncrpc::parseCall(reader, call)) {
    case oncrpc::CallParse::Ok:
        return answer_(call, reader);
    case oncrpc::CallParse::RpcMismatch:
        return oncrpc::encodeRpcMismatchReply(call.xid);
    default:
        return {};
    }
}

void UdpRpcService::serve() {
    char buffer[kMaxDatagram];
    for (;;) {
        // Built anew each turn, so revents is zero after an interrupted poll and the loop just
        // waits again. Without a broadcast socket the third entry holds -1 and is skipped below.
        pollfd fds[3] = {{wakeFd_, POLLIN, 0}, {unicastFd_, POLLIN, 0}, {broadcastFd_, POLLIN, 0}};
        if (::poll(fds, broadcastFd_ >= 0 ? 3 : 2, -1) < 0 && errno != EINTR) return;
        if (fds[0].revents != 0) return;
        for (int i = 1; i < 3; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & POLLIN)) continue;
            sockaddr_storage from{};
            socklen_t fromLength = sizeof from;
            const ssize_t n = ::recvfrom(fds[i].fd, buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC,
                                         reinterpret_cast<sockaddr *>(&from), &fromLength);
            // MSG_TRUNC makes recvfrom return the datagram's real length even when the buffer cut
            // it: 1024 bytes pass, 1025 are dropped instead of being parsed as a cut call.
            if (n <= 0 || static_cast<std::size_t>(n) > sizeof buffer) continue;
            const std::string reply =
                answerDatagram(std::string_view(buffer, static_cast<std::size_t>(n)));
            // The answer leaves from the service's own address, also for a broadcast call.
            if (!reply.empty())
                (void)::sendto(unicastFd_, reply.data(), reply.size(), MSG_DONTWAIT,
                               reinterpret_cast<sockaddr *>(&from), fromLength);
        }
    }
}

} // namespace zarnemu::vxi11server
