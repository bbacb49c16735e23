// One TCP connection of a HiSLIP session: whole messages sent and received within a
// deadline, cut from the stream by the shared message decoder with a bounded payload.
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
    // The next message. A time-out keeps the part received for the next call; a header
    // without "HS" or over the payload bound is VI_ERROR_IO and the connection is lost.
    ViStatus receive(hislip::Message &out, const Deadline &deadline);

    bool lost() const { return lost_; }
    void cancel() { channel_.cancel(); }

private:
    ViStatus sendBytes(const char *data, std::size_t count, const Deadline &deadline);
    ViStatus markLost(ViStatus status) {
        lost_ = true;
        return status;
    }

    FdChannel channel_;
    hislip::StreamDecoder decoder_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool lost_ = false;
};

} // namespace ondri::visa
