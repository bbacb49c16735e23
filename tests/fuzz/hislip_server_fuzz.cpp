// Bytes a client may send zarnemu's HiSLIP service, over loopback to one service for the
// whole run. The first byte chooses where they go: as the opening of a fresh connection, or
// after a proper opening on the synchronous or the asynchronous channel. Once the input has
// ended the service must end the session and close its connections within a bound, whatever
// it was sent; a service that keeps them open is a fault.
#include <hislip/message.h>

#include "zarnemu/options.h"
#include "zarnemu/server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kMaxInput = 1 << 16;
constexpr auto kCloseBound = std::chrono::seconds(10);

zarnemu::Server &service() {
    static std::unique_ptr<zarnemu::Server> server = [] {
        zarnemu::Options options;
        options.port = 0;
        options.hislip = true;
        options.hislipPort = 0;
        auto started = std::make_unique<zarnemu::Server>(options);
        started->start();
        return started;
    }();
    return *server;
}

class Connection {
public:
    explicit Connection(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            std::abort();
    }
    ~Connection() { ::close(fd_); }

    // Sends while reading what comes back (and dropping it, past `keep` bytes), so that a
    // service blocked on its answers never stops the sending; false past the deadline.
    bool send(std::string_view bytes, Clock::time_point deadline, std::size_t keep = 0) {
        while (!bytes.empty()) {
            if (Clock::now() >= deadline) return false;
            pollfd ready{fd_, POLLIN | POLLOUT, 0};
            if (::poll(&ready, 1, 50) <= 0) continue;
            if (ready.revents & POLLIN) {
                if (!receive(0)) return true; // the service closed first
                if (buffer_.size() > keep) buffer_.resize(keep);
            }
            if (!(ready.revents & POLLOUT)) continue;
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return true;
            if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    // The next whole message, within a second.
    std::optional<hislip::Message> next() {
        const auto deadline = Clock::now() + std::chrono::seconds(1);
        while (Clock::now() < deadline) {
            hislip::Message message;
            if (buffer_.size() >= hislip::kHeaderSize &&
                hislip::decodeHeader(reinterpret_cast<const unsigned char *>(buffer_.data()),
                                     1 << 20, message.header) == hislip::HeaderCheck::Ok &&
                buffer_.size() >= hislip::kHeaderSize + message.header.payloadLength) {
                buffer_.erase(0, hislip::kHeaderSize + message.header.payloadLength);
                return message;
            }
            if (!receive(10)) return std::nullopt;
        }
        return std::nullopt;
    }
    void endInput() const { ::shutdown(fd_, SHUT_WR); }
    // Reads what the service still sends until it closes; false past the bound.
    bool closedBy(Clock::time_point deadline) {
        while (Clock::now() < deadline) {
            if (!receive(50)) return true;
            buffer_.clear();
        }
        return false;
    }

private:
    // False once the connection ended; true after data or a quiet wait.
    bool receive(int waitMs) {
        pollfd readable{fd_, POLLIN, 0};
        if (::poll(&readable, 1, waitMs) <= 0) return true;
        char chunk[65536];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    const int fd_;
    std::string buffer_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0 || size > kMaxInput) return 0;
    const std::uint16_t port = service().hislipPort();
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    const auto deadline = Clock::now() + kCloseBound;
    Connection sync(port);
    if (data[0] % 3 == 0) {
        if (!sync.send(input, deadline)) std::abort();
        sync.endInput();
        if (!sync.closedBy(deadline)) std::abort();
        return 0;
    }
    const std::size_t whole = std::size_t(-1);
    if (!sync.send(hislip::encode(hislip::Type::Initialize, 0, 0x01015A56u, "hislip0"), deadline,
                   whole))
        std::abort();
    const std::optional<hislip::Message> opened = sync.next();
    if (!opened || opened->type() != hislip::Type::InitializeResponse) std::abort();
    Connection async(port);
    if (!async.send(hislip::encode(hislip::Type::AsyncInitialize, 0,
                                   static_cast<std::uint16_t>(opened->header.parameter)),
                    deadline, whole))
        std::abort();
    const std::optional<hislip::Message> joined = async.next();
    if (!joined || joined->type() != hislip::Type::AsyncInitializeResponse) std::abort();
    Connection &target = data[0] % 3 == 1 ? sync : async;
    if (!target.send(input, deadline)) std::abort();
    target.endInput();
    if (!target.closedBy(deadline)) std::abort();
    Connection &other = data[0] % 3 == 1 ? async : sync;
    if (!other.closedBy(deadline)) std::abort();
    return 0;
}
