/*
 * Finds VXI-11 instruments by sending one portmapper query to each configured address and
 * listening for answers over a limited time. The environment setting is turned into IPv4 targets,
 * and without a usable one no socket is opened. Every target gets the same encoded call with the
 * same transaction id, so a single receive loop can match replies from all of them. Replies pass
 * size, source port and content checks before the sender's address is added to the result.
 */
#include "vxi11_broadcast.h"

#include "deadline.h"
#include "lan_hosts.h"
#include "resource_fields.h"
#include "unique_fd.h"

#include <oncrpc/rpc_message.h>
#include <oncrpc/vxi11.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace ondri::visa {
namespace {

constexpr std::size_t kMaxTargets = 16;
constexpr std::size_t kMaxHosts = 64;
// Datagrams read at most in one collection, answers or not: a flood cannot hold the search.
constexpr std::size_t kMaxDatagrams = 256;
// A GETPORT reply is 28 bytes; a longer datagram is no such reply.
constexpr std::size_t kMaxReply = 512;
constexpr unsigned kDefaultCollectMs = 250;
constexpr unsigned kLongestCollectMs = 10000;

std::vector<in_addr> interfaceBroadcastAddresses() {
    std::vector<in_addr> found;
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0) return found;
    for (const ifaddrs *entry = list; entry && found.size() < kMaxTargets;
         entry = entry->ifa_next) {
        // An entry may have no address at all, so the null test must come first. The broadcast
        // flag must be tested too, because on Linux ifa_broadaddr shares its storage with the peer
        // address of point-to-point links.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET ||
            !(entry->ifa_flags & IFF_UP) || !(entry->ifa_flags & IFF_BROADCAST) ||
            !entry->ifa_broadaddr)
            continue;
        const in_addr address =
            reinterpret_cast<const sockaddr_in *>(entry->ifa_broadaddr)->sin_addr;
        // Two interfaces on one subnet share a broadcast address; sending to it once is enough.
        if (std::none_of(found.begin(), found.end(),
                         [&](const in_addr &a) { return a.s_addr == address.s_addr; }))
            found.push_back(address);
    }
    ::freeifaddrs(list);
    return found;
}

std::string addressText(const in_addr &address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

std::uint32_t callId() {
    // The cast keeps the low 32 bits of the clock count, so successive searches normally carry
    // different ids and a late reply to an earlier one does not match.
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

std::vector<in_addr> broadcastTargets(std::string_view setting) {
    if (setting == "auto") return interfaceBroadcastAddresses();
    std::vector<in_addr> targets;
    for (const std::string &item : commaSeparated(setting, kMaxTargets)) {
        in_addr address{};
        if (::inet_pton(AF_INET, item.c_str(), &address) == 1) targets.push_back(address);
    }
    return targets;
}

unsigned broadcastCollectMs() {
    const char *text = std::getenv("ONDRI_VISA_VXI11_BROADCAST_MS");
    unsigned long value = 0;
    if (text && parseNumber(text, 1, kLongestCollectMs, value)) return static_cast<unsigned>(value);
    return kDefaultCollectMs;
}

std::optional<std::uint16_t> corePortOfReply(std::string_view datagram, std::uint32_t xid) {
    const std::optional<std::uint32_t> port = oncrpc::parseSingleResultReply(datagram, xid);
    // The range is checked before narrowing: 65537 would otherwise turn into port 1. Port 0 is the
    // portmapper's way of saying that the program is not registered.
    if (!port || *port == 0 || *port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(*port);
}

std::vector<std::string> broadcastVxi11Hosts(std::uint16_t portmapperPort) {
    const char *setting = std::getenv("ONDRI_VISA_VXI11_BROADCAST");
    if (!setting || !*setting) return {};
    const std::vector<in_addr> targets = broadcastTargets(setting);
    if (targets.empty()) return {};
    UniqueFd fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) return {};
    // Without this option the kernel refuses a send to a broadcast address.
    const int on = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on);

    const std::uint32_t xid = callId();
    oncrpc::XdrWriter arguments;
    vxi11::PortMapping{vxi11::kCoreProgram, vxi11::kVersion, vxi11::kProtocolTcp, 0}.encode(
        arguments);
    const std::string call = oncrpc::encodeCall(
        {xid, vxi11::kPortmapperProgram, vxi11::kPortmapperVersion, vxi11::kPortmapperGetPort},
        arguments.bytes());
    // Send results are ignored so that one unreachable target does not keep the others from being
    // asked.
    for (const in_addr &target : targets) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr = target;
        to.sin_port = htons(portmapperPort);
        (void)::sendto(fd.get(), call.data(), call.size(), MSG_DONTWAIT,
                       reinterpret_cast<const sockaddr *>(&to), sizeof to);
    }

    std::vector<std::string> hosts;
    // One deadline covers the whole collection and is not renewed by a datagram, so steady traffic
    // cannot prolong it.
    const Deadline deadline = Deadline::afterMs(broadcastCollectMs());
    char buffer[kMaxReply];
    for (std::size_t datagrams = 0; datagrams < kMaxDatagrams && hosts.size() < kMaxHosts;) {
        pollfd p{fd.get(), POLLIN, 0};
        const int left = deadline.pollTimeoutMs();
        // A timeout or a failed poll ends the collection, and the hosts found so far are still
        // returned.
        if (left == 0 || ::poll(&p, 1, left) <= 0) break;
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        // MSG_TRUNC makes the call return the datagram's real length: 600 bytes arriving give n =
        // 600 with 512 stored, which the size check below rejects. MSG_DONTWAIT keeps a datagram
        // that vanishes after poll from blocking past the deadline.
        const ssize_t n = ::recvfrom(fd.get(), buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC,
                                     reinterpret_cast<sockaddr *>(&from), &fromLength);
        ++datagrams; // an error (an ICMP refusal of a unicast target) counts too
        if (n < 0) continue;
        if (static_cast<std::size_t>(n) > sizeof buffer || from.sin_family != AF_INET ||
            ntohs(from.sin_port) != portmapperPort)
            continue;
        // The port only proves that the core program is registered; its value is not kept.
        if (!corePortOfReply(std::string_view(buffer, static_cast<std::size_t>(n)), xid)) continue;
        std::string host = addressText(from.sin_addr);
        // A host reached through several targets answers several times but is listed once per
        // source address.
        if (std::find(hosts.begin(), hosts.end(), host) == hosts.end())
            hosts.push_back(std::move(host));
    }
    return hosts;
}

} // namespace ondri::visa
