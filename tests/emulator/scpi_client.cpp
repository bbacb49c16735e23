/*
 * Drives the server over a blocking loopback socket and restarts it for the fixture. Outgoing
 * bytes go straight to the socket; incoming ones pass through fill() into buffer_, from which the
 * readers cut lines, counts or blocks. What one reader leaves is there for the next, so an unread
 * reply shifts the answers of later queries. Failures show as empty or missing results, not
 * exceptions.
 */
#include "scpi_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace zarnemu::test {

using Clock = std::chrono::steady_clock;

// A refused connection leaves fd_ at -1, which turns sending into a no-op and makes reads fail at
// once.
ScpiClient::ScpiClient(uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) close();
}

ScpiClient::~ScpiClient() { close(); }

// May be called repeatedly, and the destructor relies on that. Lines already in buffer_ can still
// be read afterwards.
void ScpiClient::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void ScpiClient::send(const std::string &bytes) {
    std::size_t sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error; SIGPIPE would end the
        // process, which also runs the server.
        ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Waits for data once and appends up to 64 KB. False means time-out, close or error, and only the
// last two set peerClosed_.
bool ScpiClient::fill(Clock::time_point deadline) {
    if (fd_ < 0 || peerClosed_) return false;
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A negative time would make poll wait forever.
    if (left <= 0) return false;
    pollfd pfd{fd_, POLLIN, 0};
    if (::poll(&pfd, 1, static_cast<int>(left)) <= 0) return false;
    char chunk[65536];
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) {
        peerClosed_ = true;
        return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> ScpiClient::readLine(std::chrono::milliseconds timeout) {
    // Fixed once, so a peer that trickles bytes cannot stretch the wait.
    auto deadline = Clock::now() + timeout;
    while (true) {
        if (auto end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        if (!fill(deadline)) return std::nullopt;
    }
}

std::string ScpiClient::query(const std::string &line) {
    write(line);
    return readLine().value_or("");
}

std::string ScpiClient::readBytes(std::size_t count, std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    while (buffer_.size() < count && fill(deadline)) {
    }
    std::string out = buffer_.substr(0, count);
    buffer_.erase(0, out.size());
    return out;
}

// For "#14abcd" and a line feed it reads "#1", then "4", then four bytes, then the terminator.
// Each step has its own timeout, and bytes read before a failure are not put back.
std::optional<std::string> ScpiClient::readBlock(std::chrono::milliseconds timeout) {
    std::string head = readBytes(2, timeout);
    if (head.size() != 2 || head[0] != '#' || head[1] < '1' || head[1] > '9') return std::nullopt;
    std::string digits = readBytes(static_cast<std::size_t>(head[1] - '0'), timeout);
    if (digits.size() != static_cast<std::size_t>(head[1] - '0') ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    std::size_t length = std::stoul(digits);
    std::string data = readBytes(length, timeout);
    if (data.size() != length || readBytes(1, timeout) != "\n") return std::nullopt;
    return data;
}

std::string ScpiClient::readUntilClosed(bool &closed, std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    while (fill(deadline)) {
    }
    closed = peerClosed_;
    std::string out = std::move(buffer_);
    buffer_.clear();
    return out;
}

std::string ScpiClient::errors() {
    std::string all;
    for (int i = 0; i < 64; ++i) {
        std::string entry = query("SYST:ERR?");
        // An empty entry means no reply came, so a dead connection ends the loop too.
        if (entry.empty() || entry.rfind("0,", 0) == 0) break;
        all += (all.empty() ? "" : "|") + entry;
    }
    return all;
}

// The old server stops before the new one is built. Port 0 lets the system pick a free port, and
// start() returns it for connect().
void EmulatorTest::startServer(Options options) {
    if (server_) server_->stop();
    options.port = 0;
    options.listenAddress = "127.0.0.1";
    server_ = std::make_unique<Server>(std::move(options));
    port_ = server_->start();
}

} // namespace zarnemu::test
