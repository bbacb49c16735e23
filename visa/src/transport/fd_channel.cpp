/*
 * Polls a descriptor together with an eventfd, so that cancel() from another thread ends a wait at
 * once. Nothing here reads the eventfd back, so it stays readable and later waits end as cancelled
 * too. A wait that did not end in Ready becomes a VISA status through statusOfWait.
 */
#include "fd_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <cerrno>
#include <cstdint>

namespace ondri::visa {

FdChannel::FdChannel(UniqueFd fd)
    : fd_(std::move(fd)), cancelFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WaitResult FdChannel::waitFor(short events, const Deadline &deadline) const {
    for (;;) {
        pollfd fds[2] = {{fd_.get(), events, 0}, {cancelFd_.get(), POLLIN, 0}};
        const int ready = ::poll(fds, cancelFd_.valid() ? 2 : 1, deadline.pollTimeoutMs());
        if (ready < 0) {
            // A signal restarts the poll with a timeout taken afresh from the deadline.
            if (errno == EINTR) continue;
            return WaitResult::Failed;
        }
        // Tested before readiness, so cancellation wins when both arrive together.
        if (cancelFd_.valid() && (fds[1].revents & POLLIN)) return WaitResult::Cancelled;
        if (fds[0].revents != 0) return WaitResult::Ready;
        if (ready == 0 || deadline.expired()) return WaitResult::TimedOut;
    }
}

void FdChannel::cancel() {
    if (!cancelFd_.valid()) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(cancelFd_.get(), &one, sizeof one);
}

ViStatus statusOfWait(WaitResult result) {
    switch (result) {
    case WaitResult::TimedOut:
        return VI_ERROR_TMO;
    case WaitResult::Cancelled:
        return VI_ERROR_ABORT;
    default:
        return VI_ERROR_IO;
    }
}

bool makeNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return false;
    return ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

} // namespace ondri::visa
