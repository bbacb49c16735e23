// A non-blocking file descriptor with deadline-bounded waits that another thread can cancel
// (closing a session wakes an operation blocked on it).
#pragma once

#include "deadline.h"
#include "unique_fd.h"

#include <visa/visa.h>

#include <cstddef>

namespace ondri::visa {

enum class WaitResult { Ready, TimedOut, Cancelled, Failed };

// Bytes moved and the status that ended the transfer.
struct IoResult {
    ViStatus status = VI_SUCCESS;
    std::size_t count = 0;
};

class FdChannel {
public:
    explicit FdChannel(UniqueFd fd);

    int fd() const { return fd_.get(); }

    // Waits until the descriptor is ready for `events` (POLLIN or POLLOUT), the deadline
    // passes or cancel() is called. Hang-up and error conditions count as ready so that the
    // following read or write reports them.
    WaitResult waitFor(short events, const Deadline &deadline) const;

    // Wakes every current and future wait with Cancelled.
    void cancel();

private:
    UniqueFd fd_;
    UniqueFd cancelFd_;
};

// The status of an operation whose wait ended without the descriptor becoming ready:
// VI_ERROR_TMO, VI_ERROR_ABORT (cancelled) or VI_ERROR_IO.
ViStatus statusOfWait(WaitResult result);

// Sets O_NONBLOCK and FD_CLOEXEC; false when fcntl fails.
bool makeNonBlocking(int fd);

} // namespace ondri::visa
