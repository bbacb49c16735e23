// A peer for benchmarks on 127.0.0.1: a listening socket and one thread per connection that
// answers each line it receives with what `answer` returns for it (nothing when empty; the
// text must outlive the call, e.g. a literal or a reply made once). It
// stops with the benchmark: the acceptor polls for a stop request, a connection thread ends
// when its client closes or stays silent for kIdleLimitMs.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace benchsupport {

class LoopbackServer {
public:
    using Answer = std::function<std::string_view(std::string_view line)>;

    // A positive `pacing` (bytes per second) makes the kernel send no faster, as a real
    // network link would.
    explicit LoopbackServer(Answer answer, unsigned pacing = 0)
        : answer_(std::move(answer)), pacing_(pacing) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptUntilStopped(); });
    }
    ~LoopbackServer() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stopping_ = true;
        }
        if (acceptor_.joinable()) acceptor_.join();
        for (std::thread &t : connections_) t.join();
        if (listener_ >= 0) ::close(listener_);
    }
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    bool ready() const { return port_ != 0; }
    std::string resource() const {
        return "TCPIP::127.0.0.1::" + std::to_string(port_) + "::SOCKET";
    }

private:
    // A connection idle this long is given up, so that no thread outlives a stalled run.
    static constexpr int kIdleLimitMs = 30000;

    static bool sendAll(int fd, const char *data, std::size_t size) {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0) return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    // Without TCP_NODELAY the last piece of a reply would wait for the client's delayed
    // acknowledgement.
    void serveConnection(int fd) {
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (pacing_ > 0) ::setsockopt(fd, SOL_SOCKET, SO_MAX_PACING_RATE, &pacing_, sizeof pacing_);
        std::string pending;
        char buf[4096];
        for (;;) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, kIdleLimitMs) <= 0) break;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            pending.append(buf, static_cast<std::size_t>(n));
            std::size_t end;
            bool ok = true;
            while (ok && (end = pending.find('\n')) != std::string::npos) {
                const std::string_view reply = answer_(std::string_view(pending).substr(0, end));
                if (!reply.empty()) ok = sendAll(fd, reply.data(), reply.size());
                pending.erase(0, end + 1);
            }
            if (!ok) break;
        }
        ::close(fd);
    }

    bool stopping() {
        std::lock_guard<std::mutex> guard(lock_);
        return stopping_;
    }
    void acceptUntilStopped() {
        while (!stopping()) {
            pollfd ready{listener_, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0) continue;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) connections_.emplace_back([this, fd] { serveConnection(fd); });
        }
    }

    Answer answer_;
    unsigned pacing_;
    int listener_ = -1;
    int port_ = 0;
    std::mutex lock_;
    bool stopping_ = false;
    std::thread acceptor_;
    std::list<std::thread> connections_;
};

} // namespace benchsupport
