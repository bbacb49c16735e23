/*
 * Opens a TCP connection to a resource's host and hands back a blocking descriptor with the peer's
 * numeric address. connectTcp resolves the host and passes the addresses in turn to connectOne,
 * which connects a non-blocking socket, waits for it with poll and then makes it blocking. A
 * refused address leads to the next one, while a time-out ends the search. The reason of a failure
 * passes from connectOne to connectTcp's message through a thread-local string. The option setters
 * need only a descriptor, so they also serve a connection that is already open.
 */
#include "tcp_connect.h"

#include "open_failure.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <memory>

namespace ondri::visa {
namespace {

// Idle time, interval and probe count together let a dead peer go unnoticed for about 60 + 5 * 60
// = 360 s.
constexpr int kKeepAliveIdleSeconds = 60;
constexpr int kKeepAliveIntervalSeconds = 60;
constexpr int kKeepAliveProbes = 5;

bool setIntOption(int fd, int level, int name, int value) {
    return ::setsockopt(fd, level, name, &value, sizeof value) == 0;
}

} // namespace

ViStatus applyNoDelay(int fd, const SessionSettings &s) {
    return setIntOption(fd, IPPROTO_TCP, TCP_NODELAY, s.tcpNoDelay ? 1 : 0) ? VI_SUCCESS
                                                                            : VI_ERROR_SYSTEM_ERROR;
}

ViStatus applyKeepAlive(int fd, const SessionSettings &s) {
    bool ok = setIntOption(fd, SOL_SOCKET, SO_KEEPALIVE, s.tcpKeepAlive ? 1 : 0);
    // Switching keep-alive off skips the timings, which have no effect then.
    if (ok && s.tcpKeepAlive) {
        ok = setIntOption(fd, IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds) &&
             setIntOption(fd, IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds) &&
             setIntOption(fd, IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
    }
    return ok ? VI_SUCCESS : VI_ERROR_SYSTEM_ERROR;
}

// ETIMEDOUT counts as a lost connection here because on an established connection it means the
// peer stopped acknowledging; connectOne maps the same error to VI_ERROR_TMO while connecting.
ViStatus statusOfSocketError(int error) {
    switch (error) {
    case ECONNRESET:
    case EPIPE:
    case ETIMEDOUT:
    case ENOTCONN:
    case ECONNABORTED:
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ENETDOWN:
        return VI_ERROR_CONN_LOST;
    default:
        return VI_ERROR_IO;
    }
}

namespace {

// Gives the address as digits without asking a name server, or an empty string on failure.
std::string numericAddress(const sockaddr *address, socklen_t length) {
    std::array<char, NI_MAXHOST> host{};
    if (::getnameinfo(address, length, host.data(), host.size(), nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    return host.data();
}

// The system's reason why the last address did not answer (see open_failure.h).
thread_local std::string gConnectReason;
void noteReason(int error) { gConnectReason = systemReason(error); }

// Connects one address within the deadline; returns the status and the connected socket.
ViStatus connectOne(const addrinfo &candidate, const SessionSettings &settings,
                    const Deadline &deadline, UniqueFd &out) {
    UniqueFd fd(::socket(candidate.ai_family, candidate.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                         candidate.ai_protocol));
    if (!fd.valid()) return VI_ERROR_SYSTEM_ERROR;
    if (applyNoDelay(fd.get(), settings) != VI_SUCCESS) return VI_ERROR_SYSTEM_ERROR;
    // connect may succeed at once; the wait and the SO_ERROR check are then skipped.
    if (::connect(fd.get(), candidate.ai_addr, candidate.ai_addrlen) != 0) {
        if (errno != EINPROGRESS) {
            noteReason(errno);
            return VI_ERROR_RSRC_NFOUND;
        }
        for (;;) {
            pollfd p{fd.get(), POLLOUT, 0};
            // Uses what is left of the deadline on every pass, so a retry after EINTR gains no
            // extra time.
            const int ready = ::poll(&p, 1, deadline.pollTimeoutMs());
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                noteReason(ETIMEDOUT);
                return VI_ERROR_TMO;
            }
            if (ready < 0) return VI_ERROR_SYSTEM_ERROR;
            break;
        }
        int error = 0;
        socklen_t length = sizeof error;
        // A writable socket may also be one whose connect failed. Reading SO_ERROR yields the
        // outcome, for example ECONNREFUSED, which becomes VI_ERROR_RSRC_NFOUND.
        if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            noteReason(error != 0 ? error : errno);
            return error == ETIMEDOUT ? VI_ERROR_TMO : VI_ERROR_RSRC_NFOUND;
        }
    }
    // Connected: receives block (bounded by SO_RCVTIMEO); sends say MSG_DONTWAIT themselves.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return VI_ERROR_SYSTEM_ERROR;
    // `out` is assigned only here, so the caller's descriptor stays untouched on every failure.
    out = std::move(fd);
    return VI_SUCCESS;
}

// The list comes from getaddrinfo and must go back through freeaddrinfo, which frees all its
// entries together.
struct AddrInfoDeleter {
    void operator()(addrinfo *list) const { ::freeaddrinfo(list); }
};

} // namespace

ViStatus connectTcp(const ParsedResource &resource, std::uint16_t port,
                    const SessionSettings &settings, const Deadline &deadline, UniqueFd &out,
                    std::string &peer) {
    addrinfo hints{};
    // AF_UNSPEC lets a name yield both IPv4 and IPv6 addresses, which are tried in the order the
    // resolver gives.
    hints.ai_family = resource.hostIsIpv6 ? AF_INET6 : AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | (resource.hostIsIpv6 ? AI_NUMERICHOST : 0);
    addrinfo *raw = nullptr;
    const std::string service = std::to_string(port);
    if (const int error = ::getaddrinfo(resource.host.c_str(), service.c_str(), &hints, &raw);
        error != 0) {
        setOpenFailure("the host '" + resource.host + "' is not found (" + ::gai_strerror(error) +
                       ")");
        return VI_ERROR_RSRC_NFOUND;
    }
    std::unique_ptr<addrinfo, AddrInfoDeleter> list(raw);

    ViStatus status = VI_ERROR_RSRC_NFOUND;
    for (const addrinfo *candidate = list.get(); candidate; candidate = candidate->ai_next) {
        UniqueFd fd;
        status = connectOne(*candidate, settings, deadline, fd);
        if (status == VI_SUCCESS) {
            if (applyKeepAlive(fd.get(), settings) != VI_SUCCESS) return VI_ERROR_SYSTEM_ERROR;
            peer = numericAddress(candidate->ai_addr, candidate->ai_addrlen);
            out = std::move(fd);
            return VI_SUCCESS;
        }
        // The deadline covers all addresses together, so a time-out leaves nothing for the others.
        if (status == VI_ERROR_TMO) break;
    }
    setOpenFailure("nothing answers at " + resource.host + " port " + service + " (" +
                   gConnectReason + ")");
    // This is the status of the last address tried, matching the reason in the message.
    return status;
}

} // namespace ondri::visa
