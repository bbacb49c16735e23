// One TCP connection of a HiSLIP session: messages sent whole within a deadline, and
// received as a header and then its payload, which a reader may take in parts straight
// into its own buffer. The payload is bounded; a time-out keeps the place in the stream.
#pragma once

#include "deadline.h"
#include "fd_channel.h"

#include <hislip/message.h>

#include <visa/visa.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ondri::visa {

class HislipChannel {
public:
    HislipChannel(UniqueFd fd, std::uint64_t maxPayload);

    int fd() const { return channel_.fd(); }

    // The header and `payload` as one message; VI_ERROR_TMO, VI_ERROR_ABORT (cancelled) or
    // VI_ERROR_CONN_LOST with the connection marked lost.
    ViStatus send(hislip::Type type, std::uint8_t control, std::uint32_t parameter,
                  std::string_view payload, const Deadline &deadline);

    // The next header; what is left of the previous message's payload is skipped. A header
    // without "HS" or over the payload bound is VI_ERROR_IO and the connection is lost.
    ViStatus receiveHeader(hislip::Header &out, const Deadline &deadline);
    // Up to `count` bytes of the current payload (all of them unless the deadline or an error
    // comes first), and the status.
    IoResult receivePayload(char *out, std::size_t count, const Deadline &deadline);
    std::uint64_t payloadLeft() const { return payloadLeft_; }
    // A whole message: its header and all of its payload.
    ViStatus receive(hislip::Message &out, const Deadline &deadline);

    // Waits until the socket has bytes (or its end) to read, without reading them: a reader
    // in another thread may then take the channel and read. VI_ERROR_TMO or VI_ERROR_ABORT.
    ViStatus waitForInput(const Deadline &deadline) const;
    // Whether a receive would find bytes now: buffered, or in the socket.
    bool inputWaiting() const;
    // Whether the buffer holds a whole message (or a header that breaks the frame).
    bool holdsWholeMessage() const;

    bool lost() const { return lost_; }
    void cancel() { channel_.cancel(); }

private:
    ViStatus sendBytes(const char *data, std::size_t count, const Deadline &deadline);
    // Reads what the socket holds into the buffer (after waiting for it).
    ViStatus fill(const Deadline &deadline);
    ViStatus markLost(ViStatus status) {
        lost_ = true;
        return status;
    }

    FdChannel channel_;
    const std::uint64_t maxPayload_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::uint64_t payloadLeft_ = 0;
    bool lost_ = false;
};

} // namespace ondri::visa
