/*
 * Pushes bytes out until all are sent, and sleeps in `poll` whenever the socket is full. Both
 * variants share `waitForRoom`, which also watches the wake descriptor, so a client that stops
 * reading cannot hold up a shutdown.
 */
#include "send_all.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <vector>

namespace zarnemu {
namespace {

// Waits until the socket has room; false when the client is gone or the server stops.
bool waitForRoom(int fd, int wakeFd) {
    pollfd fds[2] = {{fd, POLLOUT, 0}, {wakeFd, POLLIN, 0}};
    // An interrupted poll leaves both `revents` at 0, so the result is true and the caller simply
    // tries to send again.
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) return false;
    return fds[1].revents == 0 && (fds[0].revents & (POLLERR | POLLHUP)) == 0;
}

// Drops the first `sent` bytes from the pieces.
void advance(std::span<std::string_view> &parts, std::size_t sent) {
    // With pieces of 4 and 10 bytes and 6 sent, the first is dropped and the second loses 2.
    while (!parts.empty() && sent >= parts.front().size()) {
        sent -= parts.front().size();
        parts = parts.subspan(1);
    }
    if (!parts.empty()) parts.front().remove_prefix(sent);
}

} // namespace

bool sendAll(int fd, const char *data, std::size_t size, int wakeFd, int extraFlags) {
    while (size > 0) {
        // MSG_DONTWAIT keeps this call from blocking even on a blocking socket, so all waiting
        // happens in `waitForRoom`.
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT | extraFlags);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        // The client is not reading: wait for room, or for the server to stop.
        if (!waitForRoom(fd, wakeFd)) return false;
    }
    return true;
}

// Shortens the caller's own views as bytes go out, so they must not be used afterwards as the
// original pieces.
bool sendAll(int fd, std::span<std::string_view> parts, int wakeFd, int extraFlags) {
    std::vector<iovec> vectors;
    for (;;) {
        while (!parts.empty() && parts.front().empty()) parts = parts.subspan(1);
        if (parts.empty()) return true;
        // Rebuilt for each call, because a partial send changes where the first piece starts.
        vectors.clear();
        for (std::string_view part : parts)
            vectors.push_back({const_cast<char *>(part.data()), part.size()});
        msghdr message{};
        message.msg_iov = vectors.data();
        message.msg_iovlen = vectors.size();
        const ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT | extraFlags);
        if (n > 0) {
            advance(parts, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        if (!waitForRoom(fd, wakeFd)) return false;
    }
}

} // namespace zarnemu
