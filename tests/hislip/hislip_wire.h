// Both ends of HiSLIP in tests: a wire that reads whole messages from a connected socket
// (every wait bounded), a client connection to a server, and a scripted device that
// accepts the synchronous and the asynchronous connection of one session.
#pragma once

#include "loopback_server.h"

#include <hislip/message.h>

#include "zarnemu/server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace hisliptest {

using namespace std::string_literals;

class Wire {
public:
    explicit Wire(int fd = -1) : fd_(fd) {}
    Wire(Wire &&other) noexcept : fd_(other.fd_), buffer_(std::move(other.buffer_)) {
        other.fd_ = -1;
    }
    Wire &operator=(Wire &&other) noexcept {
        std::swap(fd_, other.fd_);
        buffer_.swap(other.buffer_);
        return *this;
    }
    ~Wire() {
        if (fd_ >= 0) ::close(fd_);
    }

    // Connects to 127.0.0.1:port.
    static Wire connectTo(int port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(fd);
            return Wire();
        }
        return Wire(fd);
    }

    bool valid() const { return fd_ >= 0; }
    // A small receive window: a sender that is not read from soon blocks.
    void limitReceiveBuffer(int bytes) const {
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
    int fd() const { return fd_; }

    void send(const std::string &bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    void send(hislip::Type type, std::uint8_t control, std::uint32_t parameter,
              std::string_view payload = {}) const {
        send(hislip::encode(type, control, parameter, payload));
    }

    // The bytes of the next whole message (header and payload), or nullopt when none comes
    // within the timeout or the connection ends.
    std::optional<std::string> next(int timeoutMs = 3000) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (buffer_.size() >= hislip::kHeaderSize) {
                hislip::Header header;
                (void)hislip::decodeHeader(reinterpret_cast<const unsigned char *>(buffer_.data()),
                                           UINT64_MAX, header);
                const std::size_t size = hislip::kHeaderSize + header.payloadLength;
                if (buffer_.size() >= size) {
                    std::string message = buffer_.substr(0, size);
                    buffer_.erase(0, size);
                    return message;
                }
            }
            if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            char chunk[65536];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // True when the other end closes within the timeout (after what it still sends).
    bool closedWithin(int timeoutMs = 3000) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            char chunk[4096];
            if (::recv(fd_, chunk, sizeof chunk, 0) <= 0) return true;
        }
        return false;
    }

private:
    int fd_;
    std::string buffer_;
};

// The 16 header bytes of a message, for exact comparisons.
inline std::string header(hislip::Type type, std::uint8_t control, std::uint32_t parameter,
                          std::string_view payload = {}) {
    return hislip::encode(type, control, parameter, payload);
}

// A HiSLIP device on loopback for one session: it accepts the synchronous connection, checks
// the client's Initialize, answers with session id 0x0042 (and `features`, bit 0 preferring
// overlapped mode), accepts the asynchronous one and answers AsyncInitialize and
// AsyncMaximumMessageSize (server maximum `serverMax`), then runs the script with both wires.
// `opening` records whether the client's opening bytes were the expected ones.
class ScriptedDevice {
public:
    using Script = std::function<void(Wire &sync, Wire &async)>;

    explicit ScriptedDevice(Script script, std::uint64_t serverMax = 1u << 20,
                            std::uint8_t features = 0)
        : serverMax_(serverMax), features_(features) {
        listener_ = ondri::visa::test::listenOnLoopback(port_);
        thread_ = std::thread([this, script = std::move(script)] { serve(script); });
    }
    ~ScriptedDevice() {
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }

    std::string resource() const {
        return "TCPIP0::127.0.0.1::hislip0," + std::to_string(port_) + "::INSTR";
    }
    int port() const { return port_; }
    void finish() {
        if (thread_.joinable()) thread_.join();
    }

    std::string initialize;      // the client's Initialize message
    std::string asyncInitialize; // its AsyncInitialize message
    std::string maximumSize;     // its AsyncMaximumMessageSize message

private:
    Wire acceptOne() {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 3000) <= 0) return Wire();
        return Wire(::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
    }

    void serve(const Script &script) {
        Wire sync = acceptOne();
        if (!sync.valid()) return;
        initialize = sync.next().value_or("");
        sync.send(hislip::Type::InitializeResponse, features_, 0x01010042u);
        Wire async = acceptOne();
        if (!async.valid()) return;
        asyncInitialize = async.next().value_or("");
        async.send(hislip::Type::AsyncInitializeResponse, 0, 0x5845u);
        maximumSize = async.next().value_or("");
        async.send(hislip::Type::AsyncMaximumMessageSizeResponse, 0, 0,
                   hislip::encodeSize(serverMax_));
        script(sync, async);
    }

    const std::uint64_t serverMax_;
    const std::uint8_t features_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A zarnemu serving HiSLIP on a free loopback port, preferring synchronised or overlapped
// mode.
class HislipEmulator {
public:
    explicit HislipEmulator(bool overlapped = false) {
        zarnemu::Options options;
        options.port = 0;
        options.hislip = true;
        options.hislipPort = 0;
        options.hislipOverlapped = overlapped;
        server = std::make_unique<zarnemu::Server>(options);
        server->start();
    }
    ~HislipEmulator() { server->stop(); }

    std::unique_ptr<zarnemu::Server> server;
};

} // namespace hisliptest
