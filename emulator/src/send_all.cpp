#include "send_all.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace zarnemu {

bool sendAll(int fd, const char *data, std::size_t size, int wakeFd, int extraFlags) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT | extraFlags);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        // The client is not reading: wait for room, or for the server to stop.
        pollfd fds[2] = {{fd, POLLOUT, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return false;
        if (fds[1].revents != 0 || (fds[0].revents & (POLLERR | POLLHUP)) != 0) return false;
    }
    return true;
}

} // namespace zarnemu
