// Raw TCP socket transport (TCPIP::host::port::SOCKET): no framing, no END on the wire; a
// write with END off is held back with MSG_MORE so it leaves with the next write.
#include "resource_fields.h"
#include "tcp_connect.h"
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
            if (cancelled_) return {VI_ERROR_ABORT, 0};
            const int leftMs = deadline.pollTimeoutMs();
            if (leftMs != 0) setReceiveTimeout(leftMs);
            const bool waitAll = wanted > 1 && leftMs != 0;
            const std::size_t length = waitAll ? std::min(max, wanted) : max;
            const int flags = leftMs == 0 ? MSG_DONTWAIT : waitAll ? MSG_WAITALL : 0;
            const ssize_t n = ::recv(channel_.fd(), buf, length, flags);
            if (n > 0) return {VI_SUCCESS, static_cast<std::size_t>(n)};
            if (cancelled_) return {VI_ERROR_ABORT, 0};
            if (n == 0) return {markLost(VI_ERROR_CONN_LOST), 0};
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return {markLost(statusOfSocketError(errno)), 0};
            if (leftMs == 0 || deadline.expired()) return {VI_ERROR_TMO, 0};
        }
    }

    IoResult write(const ViByte *buf, std::size_t count, bool end, const SessionSettings &,
                   const Deadline &deadline) override {
        if (lost_) return {VI_ERROR_CONN_LOST, 0};
        const int flags = MSG_NOSIGNAL | MSG_DONTWAIT | (end ? 0 : MSG_MORE);
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = ::send(channel_.fd(), buf + done, count - done, flags);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (cancelled_) return {VI_ERROR_ABORT, done};
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return {markLost(statusOfSocketError(errno)), done};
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
            break;
        }
        return VI_SUCCESS;
    }

    ViStatus drainOutput(bool) override { return VI_SUCCESS; }
    ViStatus deviceClear(const SessionSettings &) override { return discardInput(); }

    ViStatus apply(ViAttr attribute, const SessionSettings &settings) override {
        if (attribute == VI_ATTR_TCPIP_NODELAY) return applyNoDelay(channel_.fd(), settings);
        if (attribute == VI_ATTR_TCPIP_KEEPALIVE) return applyKeepAlive(channel_.fd(), settings);
        return VI_SUCCESS;
    }

    const char *peerAddress() const override { return peer_.c_str(); }
    // Wakes a blocked receive (shutdown) and a blocked send (the channel's wait).
    void cancel() override {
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
        timeval tv{wanted / 1000, (wanted % 1000) * 1000};
        if (::setsockopt(channel_.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0)
            receiveTimeoutMs_ = wanted;
    }

    bool lost_ = false;
    std::atomic<bool> cancelled_{false};
    int receiveTimeoutMs_ = -1;
    FdChannel channel_;
    std::string peer_;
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
    UniqueFd fd;
    std::string peer;
    const ViStatus status = connectTcp(resource, resource.port, settings, deadline, fd, peer);
    if (status != VI_SUCCESS) return status;
    out = std::make_unique<SocketTransport>(std::move(fd), std::move(peer));
    return VI_SUCCESS;
}

} // namespace ondri::visa
