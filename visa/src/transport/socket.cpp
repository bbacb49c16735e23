// Raw TCP socket transport (TCPIP::host::port::SOCKET): no framing, no END on the wire; a
// write with END off is held back with MSG_MORE so it leaves with the next write.
#include "open_failure.h"
#include "resource_fields.h"
#include "transport.h"
#include "transport_table.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <string>

namespace ondri::visa {
namespace {

// With these three values a silent peer is given up about 360 s after the last traffic: the first
// probe goes out after 60 s idle, and five unanswered probes take 60 s each.
constexpr int kKeepAliveIdleSeconds = 60;
constexpr int kKeepAliveIntervalSeconds = 60;
constexpr int kKeepAliveProbes = 5;

bool setIntOption(int fd, int level, int name, int value) {
    return ::setsockopt(fd, level, name, &value, sizeof value) == 0;
}

// TCP_NODELAY at 1 turns Nagle's algorithm off, so a small write does not wait for the
// acknowledgement of the one before it.
ViStatus applyNoDelay(int fd, const SessionSettings &s) {
    return setIntOption(fd, IPPROTO_TCP, TCP_NODELAY, s.tcpNoDelay ? 1 : 0) ? VI_SUCCESS
                                                                            : VI_ERROR_SYSTEM_ERROR;
}

ViStatus applyKeepAlive(int fd, const SessionSettings &s) {
    bool ok = setIntOption(fd, SOL_SOCKET, SO_KEEPALIVE, s.tcpKeepAlive ? 1 : 0);
    // The timings matter only while keep-alive is on, so switching it off leaves them as they are.
    // The && chain stops at the first option the system refuses.
    if (ok && s.tcpKeepAlive) {
        ok = setIntOption(fd, IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds) &&
             setIntOption(fd, IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds) &&
             setIntOption(fd, IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
    }
    return ok ? VI_SUCCESS : VI_ERROR_SYSTEM_ERROR;
}

// The split decides more than the returned code: markLost makes VI_ERROR_CONN_LOST permanent for
// the transport, while VI_ERROR_IO lets the next transfer try again. ECONNRESET gives the first,
// an unlisted error such as ENOMEM the second.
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

class SocketTransport final : public Transport {
public:
    SocketTransport(UniqueFd fd, std::string peer)
        : channel_(std::move(fd)), peer_(std::move(peer)) {}

    // The socket blocks on receive with SO_RCVTIMEO as the time left: a reply costs one
    // system call, as it does for a plain blocking client. A read that only its count can end
    // (`wanted` bytes) waits for all of them in one call (MSG_WAITALL): the kernel wakes it
    // on every arriving segment, so it never waits longer than the data take to arrive, and a
    // time-out still returns what came.
    IoResult readSome(ViByte *buf, std::size_t max, const Deadline &deadline,
                      std::size_t wanted) override {
        if (lost_) return {VI_ERROR_CONN_LOST, 0};
        for (;;) {
            // Tested on every pass, so a receive that restarts after EINTR or an early wake-up
            // does not block again once cancel() has run.
            if (cancelled_) return {VI_ERROR_ABORT, 0};
            const int leftMs = deadline.pollTimeoutMs();
            // A time left of 0 needs no socket time-out, because MSG_DONTWAIT below makes the call
            // return at once; SO_RCVTIMEO at 0 would mean waiting without limit.
            if (leftMs != 0) setReceiveTimeout(leftMs);
            const bool waitAll = wanted > 1 && leftMs != 0;
            // MSG_WAITALL waits for the full length, so the length is cut to what the caller
            // needs: with max 4096 and wanted 100 it asks for 100 bytes. Without it, recv returns
            // whatever is there, up to max.
            const std::size_t length = waitAll ? std::min(max, wanted) : max;
            const int flags = leftMs == 0 ? MSG_DONTWAIT : waitAll ? MSG_WAITALL : 0;
            const ssize_t n = ::recv(channel_.fd(), buf, length, flags);
            if (n > 0) return {VI_SUCCESS, static_cast<std::size_t>(n)};
            // Must come before the test for 0: the shutdown in cancel() also makes recv return 0,
            // which would otherwise be reported as a connection the peer closed.
            if (cancelled_) return {VI_ERROR_ABORT, 0};
            if (n == 0) return {markLost(VI_ERROR_CONN_LOST), 0};
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return {markLost(statusOfSocketError(errno)), 0};
            // EAGAIN means that SO_RCVTIMEO ran out or that a non-blocking call found nothing. If
            // the deadline still has time left, the loop goes round with a freshly computed
            // time-out.
            if (leftMs == 0 || deadline.expired()) return {VI_ERROR_TMO, 0};
        }
    }

    IoResult write(const ViByte *buf, std::size_t count, bool end, const SessionSettings &,
                   const Deadline &deadline) override {
        if (lost_) return {VI_ERROR_CONN_LOST, 0};
        // The socket itself blocks, so MSG_DONTWAIT moves the waiting to waitFor below, where the
        // deadline and cancel() apply. MSG_NOSIGNAL turns the SIGPIPE of a closed connection into
        // EPIPE.
        const int flags = MSG_NOSIGNAL | MSG_DONTWAIT | (end ? 0 : MSG_MORE);
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = ::send(channel_.fd(), buf + done, count - done, flags);
            if (n > 0) {
                // send may take only part of the data: if 3000 of 10000 bytes fit, the next pass
                // sends from offset 3000.
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // Tested before the error is classified, because sending after the shutdown in
            // cancel() fails with EPIPE and would look like a lost connection.
            if (cancelled_) return {VI_ERROR_ABORT, done};
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return {markLost(statusOfSocketError(errno)), done};
            // Reached when the send buffer is full. A wait that ends without room returns the
            // count sent so far, so the caller knows where the message broke off.
            const WaitResult waited = channel_.waitFor(POLLOUT, deadline);
            if (waited != WaitResult::Ready) return {statusOfWait(waited), done};
        }
        return {VI_SUCCESS, done};
    }

    EndRule endRule(const SessionSettings &) const override { return {}; }

    ViStatus discardInput() override {
        std::array<ViByte, 65536> scratch;
        // Bounded: a peer that keeps sending cannot hold the caller here.
        for (int i = 0; i < 1024; ++i) {
            const ssize_t n = ::recv(channel_.fd(), scratch.data(), scratch.size(), MSG_DONTWAIT);
            if (n > 0) continue;
            if (n < 0 && errno == EINTR) continue;
            // Nothing left, end of stream and errors all end the loop, and none is recorded here;
            // after an end of stream the next readSome gets 0 from recv again and marks the
            // connection lost.
            break;
        }
        return VI_SUCCESS;
    }

    // write keeps no bytes in this object: what it reports as done is already with the kernel, so
    // there is nothing to flush or drop here.
    ViStatus drainOutput(bool) override { return VI_SUCCESS; }
    ViStatus deviceClear() override { return discardInput(); }

    ViStatus apply(ViAttr attribute, const SessionSettings &settings) override {
        if (attribute == VI_ATTR_TCPIP_NODELAY) return applyNoDelay(channel_.fd(), settings);
        if (attribute == VI_ATTR_TCPIP_KEEPALIVE) return applyKeepAlive(channel_.fd(), settings);
        // Other attributes have no socket option to change, so they succeed without touching the
        // descriptor.
        return VI_SUCCESS;
    }

    const char *peerAddress() const override { return peer_.c_str(); }
    // Wakes a blocked receive (shutdown) and a blocked send (the channel's wait).
    void cancel() override {
        // Set before the shutdown, so that a thread woken by it finds the flag and returns
        // VI_ERROR_ABORT.
        cancelled_ = true;
        ::shutdown(channel_.fd(), SHUT_RDWR);
        channel_.cancel();
    }

private:
    // A peer that closed or reset the connection stays lost: every later transfer says so.
    ViStatus markLost(ViStatus status) {
        if (status == VI_ERROR_CONN_LOST) lost_ = true;
        return status;
    }

    // -1 (no limit) becomes SO_RCVTIMEO's 0; set only when it changes.
    void setReceiveTimeout(int ms) {
        const int wanted = ms < 0 ? 0 : ms;
        if (wanted == receiveTimeoutMs_) return;
        // Splits milliseconds into seconds and microseconds: 2500 becomes 2 s and 500000 µs.
        timeval tv{wanted / 1000, (wanted % 1000) * 1000};
        if (::setsockopt(channel_.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0)
            receiveTimeoutMs_ = wanted;
    }

    bool lost_ = false;
    // Atomic because cancel() sets it from another thread while readSome or write is running.
    std::atomic<bool> cancelled_{false};
    // The time-out last set on the socket, in ms. It starts at -1, which setReceiveTimeout never
    // computes, so the first call always reaches setsockopt.
    int receiveTimeoutMs_ = -1;
    FdChannel channel_;
    std::string peer_;
};

// NI_NUMERICHOST avoids a reverse name lookup. A failure gives an empty string, and the open still
// succeeds.
std::string numericAddress(const sockaddr *address, socklen_t length) {
    std::array<char, NI_MAXHOST> host{};
    if (::getnameinfo(address, length, host.data(), host.size(), nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    return host.data();
}

// The system's reason why the last address did not answer (see open_failure.h).
thread_local std::string gConnectReason;
// The text is kept per thread, so opens running in parallel do not mix their reasons.
void noteReason(int error) { gConnectReason = systemReason(error); }

// Connects one address within the deadline; returns the status and the connected socket.
ViStatus connectOne(const addrinfo &candidate, const SessionSettings &settings,
                    const Deadline &deadline, UniqueFd &out) {
    // Non-blocking from the start, so that connect returns with EINPROGRESS and the wait below can
    // follow the deadline instead of the kernel's own connect time-out.
    UniqueFd fd(::socket(candidate.ai_family, candidate.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                         candidate.ai_protocol));
    if (!fd.valid()) return VI_ERROR_SYSTEM_ERROR;
    if (applyNoDelay(fd.get(), settings) != VI_SUCCESS) return VI_ERROR_SYSTEM_ERROR;
    if (::connect(fd.get(), candidate.ai_addr, candidate.ai_addrlen) != 0) {
        if (errno != EINPROGRESS) {
            noteReason(errno);
            return VI_ERROR_RSRC_NFOUND;
        }
        for (;;) {
            pollfd p{fd.get(), POLLOUT, 0};
            // The time left is computed anew on each pass, so interruptions by signals do not
            // lengthen the wait.
            const int ready = ::poll(&p, 1, deadline.pollTimeoutMs());
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                noteReason(ETIMEDOUT);
                return VI_ERROR_TMO;
            }
            if (ready < 0) return VI_ERROR_SYSTEM_ERROR;
            break;
        }
        // poll reports the socket writable for a failed connect as well as a successful one; only
        // SO_ERROR tells them apart.
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            noteReason(error != 0 ? error : errno);
            // The two codes steer the caller's loop: a refused connection lets it try the next
            // address, a time-out ends it.
            return error == ETIMEDOUT ? VI_ERROR_TMO : VI_ERROR_RSRC_NFOUND;
        }
    }
    // Connected: receives block (bounded by SO_RCVTIMEO); sends say MSG_DONTWAIT themselves.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    // Clears O_NONBLOCK alone and keeps the other status flags.
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return VI_ERROR_SYSTEM_ERROR;
    out = std::move(fd);
    return VI_SUCCESS;
}

struct AddrInfoDeleter {
    void operator()(addrinfo *list) const { ::freeaddrinfo(list); }
};

} // namespace

// host::port::SOCKET after TCPIP[board].
ViStatus parseSocketName(const NameFields &name, ParsedResource &out) {
    unsigned long port = 0;
    if (name.rest.size() != 3 || !name.endsWithClass ||
        !parseTcpipBoardAndHost(name.afterKeyword, name.rest[0], out) ||
        !parseNumber(name.rest[1], 1, 65535, port))
        return VI_ERROR_INV_RSRC_NAME;
    out.port = static_cast<std::uint16_t>(port);
    out.canonicalName += "::" + std::to_string(port);
    return VI_SUCCESS;
}

ViStatus openSocketTransport(const ParsedResource &resource, const SessionSettings &settings,
                             const Deadline &deadline, std::unique_ptr<Transport> &out) {
    addrinfo hints{};
    hints.ai_family = resource.hostIsIpv6 ? AF_INET6 : AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The port is always a decimal number, so no service lookup is needed; an IPv6 host is taken
    // as a literal address and never goes to a name server.
    hints.ai_flags = AI_NUMERICSERV | (resource.hostIsIpv6 ? AI_NUMERICHOST : 0);
    addrinfo *raw = nullptr;
    const std::string port = std::to_string(resource.port);
    if (const int error = ::getaddrinfo(resource.host.c_str(), port.c_str(), &hints, &raw);
        error != 0) {
        setOpenFailure("the host '" + resource.host + "' is not found (" + ::gai_strerror(error) +
                       ")");
        return VI_ERROR_RSRC_NFOUND;
    }
    // Takes ownership at once, so every return below frees the whole list.
    std::unique_ptr<addrinfo, AddrInfoDeleter> list(raw);

    ViStatus status = VI_ERROR_RSRC_NFOUND;
    for (const addrinfo *candidate = list.get(); candidate; candidate = candidate->ai_next) {
        UniqueFd fd;
        status = connectOne(*candidate, settings, deadline, fd);
        if (status == VI_SUCCESS) {
            // Failing to set keep-alive ends the open even if other addresses remain.
            if (applyKeepAlive(fd.get(), settings) != VI_SUCCESS) return VI_ERROR_SYSTEM_ERROR;
            std::string peer = numericAddress(candidate->ai_addr, candidate->ai_addrlen);
            out = std::make_unique<SocketTransport>(std::move(fd), std::move(peer));
            return VI_SUCCESS;
        }
        // All addresses share one deadline, so after a time-out the rest are not tried.
        if (status == VI_ERROR_TMO) break;
    }
    setOpenFailure("nothing answers at " + resource.host + " port " + port + " (" + gConnectReason +
                   ")");
    return status;
}

} // namespace ondri::visa
