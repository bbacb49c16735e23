#include "connection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "client_presence.h"
#include "error_codes.h"
#include "faults.h"
#include "input_framer.h"
#include "memory_return.h"
#include "send_all.h"
#include "session.h"

namespace zarnemu {

namespace {
constexpr std::size_t kReadChunk = 64 * 1024;

// A reply held back by the delay fault until its time has come.
struct DelayedReply {
    std::string bytes;
    int64_t dropAfterBytes;
    Clock::time_point due;
};

class Connection {
public:
    Connection(int fd, const ConnectionContext &context)
        : fd_(fd), context_(context), framer_(clientInputFramer(context.instrument.options())),
          session_(context.instrument, context.tree, context.stop) {}
    ~Connection() {
        ::shutdown(fd_, SHUT_WR); // a FIN after the last byte, so a cut reply arrives intact
        ::close(fd_);
    }

    void run();

private:
    int pollTimeout() const;
    std::optional<Clock::time_point> idleDeadline() const;
    bool handleMessage(const ProgramMessage &message);
    bool sendReply(const std::string &bytes, int64_t dropAfterBytes);
    bool sendAll(const char *data, std::size_t size);

    int fd_;
    const ConnectionContext &context_;
    InputFramer framer_;
    Session session_;
    std::optional<DelayedReply> delayed_;
    Clock::time_point lastActivity_ = Clock::now(); // last input handled or reply sent
};

void Connection::run() {
    std::vector<char> buffer(kReadChunk);
    std::vector<ProgramMessage> messages;
    while (!context_.stop.load()) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {context_.wakeFd, POLLIN, 0}};
        int ready = ::poll(fds, 2, pollTimeout());
        if (ready < 0 && errno != EINTR) return;
        if (fds[1].revents != 0) return;
        if (delayed_ && Clock::now() >= delayed_->due) {
            DelayedReply reply = std::move(*delayed_);
            delayed_.reset();
            if (!sendReply(reply.bytes, reply.dropAfterBytes)) return;
            lastActivity_ = Clock::now();
        }
        if (auto deadline = idleDeadline(); deadline && Clock::now() >= *deadline) return;
        if (ready <= 0 || fds[0].revents == 0) continue;
        ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return; // the client went away, possibly mid-message
        messages.clear();
        framer_.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)), messages);
        for (const ProgramMessage &message : messages)
            if (!handleMessage(message)) return;
        lastActivity_ = Clock::now(); // after the replies, however long they took
    }
}

// Until the delayed reply is due, or else until the connection counts as idle.
int Connection::pollTimeout() const {
    std::optional<Clock::time_point> wake = delayed_ ? delayed_->due : idleDeadline();
    if (!wake) return -1;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*wake - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<int64_t>(left + 1, INT32_MAX));
}

// A pending delayed reply keeps the connection busy; otherwise it is idle once it has been
// silent for the idle timeout (none when the timeout is zero).
std::optional<Clock::time_point> Connection::idleDeadline() const {
    auto timeout = context_.instrument.options().idleTimeout;
    if (delayed_ || timeout.count() <= 0) return std::nullopt;
    return lastActivity_ + timeout;
}

bool Connection::handleMessage(const ProgramMessage &message) {
    std::unique_lock<std::mutex> lock(context_.instrument.mutex());
    if (delayed_) {
        // A new message while a reply is still unread: the reply is discarded.
        delayed_.reset();
        context_.instrument.status().pushError(err::kQueryInterrupted);
    }
    session_.setUnreadOutput(false);
    Reply reply = session_.execute(message, lock);
    if (reply.empty()) return true;
    ReplyPlan plan = context_.instrument.faults().takeReplyPlan();
    lock.unlock();
    mangleReply(plan, reply);
    if (plan.delay.count() > 0) {
        delayed_ =
            DelayedReply{std::move(reply.bytes), plan.dropAfterBytes, Clock::now() + plan.delay};
        session_.setUnreadOutput(true);
        return true;
    }
    return sendReply(reply.bytes, plan.dropAfterBytes);
}

bool Connection::sendReply(const std::string &bytes, int64_t dropAfterBytes) {
    if (dropAfterBytes < 0) return sendAll(bytes.data(), bytes.size());
    std::size_t keep = std::min(bytes.size(), static_cast<std::size_t>(dropAfterBytes));
    sendAll(bytes.data(), keep);
    return false; // the connection is dropped
}

bool Connection::sendAll(const char *data, std::size_t size) {
    return zarnemu::sendAll(fd_, data, size, context_.wakeFd);
}
} // namespace

void serveConnection(int fd, const ConnectionContext &context) {
    {
        const ClientPresence presence(context.instrument);
        Connection connection(fd, context);
        try {
            connection.run();
        } catch (const std::exception &) {
            // Out of memory for one client's input or reply: that client loses its
            // connection, the server and the other clients go on.
        }
    }
    returnFreedMemory();
}

} // namespace zarnemu
