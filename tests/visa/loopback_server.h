// A one-connection TCP server on 127.0.0.1 that runs a test's script in its own thread.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace ondri::visa::test {

// The accepted connection as the script sees it. Every wait is bounded.
class Peer {
public:
    explicit Peer(int fd) : fd_(fd) {}
    int fd() const { return fd_; }

    void send(const std::string &bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    // Reads until `terminator` arrives, the peer closes, or `timeout` passes.
    std::string
    receiveUntil(char terminator,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) const {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            char c = 0;
            if (::recv(fd_, &c, 1, 0) != 1) break;
            text += c;
            if (c == terminator) break;
        }
        return text;
    }

    // Everything that arrives within `window`.
    std::string receiveFor(std::chrono::milliseconds window) const {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + window;
        char buf[65536];
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) break;
            text.append(buf, static_cast<std::size_t>(n));
        }
        return text;
    }

    // Waits (bounded) until the client closes its end.
    void awaitClose(std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) const {
        receiveFor(timeout);
    }

private:
    int fd_;
};

// A listening socket on 127.0.0.1 and a free port, which `port` receives.
inline int listenOnLoopback(int &port, int backlog = 8) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::listen(fd, backlog);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

class LoopbackServer {
public:
    using Script = std::function<void(Peer &)>;

    // With accept == false the listener never accepts: connections wait in its backlog.
    // The script serves the first `connections` connections, one after the other.
    explicit LoopbackServer(Script script, bool accept = true, int connections = 1) {
        listener_ = listenOnLoopback(port_);
        if (accept)
            thread_ = std::thread([this, connections, script = std::move(script)] {
                for (int i = 0; i < connections && serve(script); ++i) {
                }
            });
    }
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;
    ~LoopbackServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string resource() const {
        return "TCPIP0::127.0.0.1::" + std::to_string(port_) + "::SOCKET";
    }

private:
    // False when no connection came.
    bool serve(const Script &script) {
        // Accept within 5 s at most; the script then owns the connection until it returns.
        // A connection already queued when the test ends is still served.
        for (int i = 0; i < 500; ++i) {
            const bool stopping = stop_;
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, stopping ? 0 : 10) <= 0) {
                if (stopping) return false;
                continue;
            }
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return false;
            Peer peer(fd);
            script(peer);
            ::close(fd);
            return true;
        }
        return false;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A port on 127.0.0.1 that nobody listens on (bound, never listening, then released).
inline int unusedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

} // namespace ondri::visa::test
