#include "hislip_channel.h"

#include "tcp_connect.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>

namespace ondri::visa {
namespace {

constexpr std::size_t kReceiveChunk = 256 * 1024;

} // namespace

HislipChannel::HislipChannel(UniqueFd fd, std::uint64_t maxPayload)
    : channel_(std::move(fd)), decoder_(maxPayload), buffer_(kReceiveChunk) {
    (void)makeNonBlocking(channel_.fd()); // a failure shows on the first blocked call
}

ViStatus HislipChannel::send(hislip::Type type, std::uint8_t control, std::uint32_t parameter,
                             std::string_view payload, const Deadline &deadline) {
    if (lost_) return VI_ERROR_CONN_LOST;
    std::string headerWithLength = hislip::encodeHeader(type, control, parameter, payload.size());
    iovec parts[2] = {{headerWithLength.data(), headerWithLength.size()},
                      {const_cast<char *>(payload.data()), payload.size()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = payload.empty() ? 1 : 2;
    const ssize_t sent = ::sendmsg(channel_.fd(), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    std::size_t done = sent > 0 ? static_cast<std::size_t>(sent) : 0;
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return markLost(statusOfSocketError(errno));
    if (done < headerWithLength.size()) {
        if (ViStatus status =
                sendBytes(headerWithLength.data() + done, headerWithLength.size() - done, deadline);
            status != VI_SUCCESS)
            return status;
        done = headerWithLength.size();
    }
    done -= headerWithLength.size();
    return sendBytes(payload.data() + done, payload.size() - done, deadline);
}

ViStatus HislipChannel::sendBytes(const char *data, std::size_t count, const Deadline &deadline) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::send(channel_.fd(), data + done, count - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return markLost(statusOfSocketError(errno));
        const WaitResult waited = channel_.waitFor(POLLOUT, deadline);
        if (waited != WaitResult::Ready) return statusOfWait(waited);
    }
    return VI_SUCCESS;
}

ViStatus HislipChannel::receive(hislip::Message &out, const Deadline &deadline) {
    if (lost_) return VI_ERROR_CONN_LOST;
    for (;;) {
        if (begin_ < end_) {
            bool complete = false;
            begin_ += decoder_.feed(std::string_view(buffer_.data() + begin_, end_ - begin_), out,
                                    complete);
            if (decoder_.broken()) return markLost(VI_ERROR_IO);
            if (complete) return VI_SUCCESS;
        }
        begin_ = end_ = 0;
        // Waiting first: a reply is rarely there yet, and poll then recv is two calls.
        const WaitResult waited = channel_.waitFor(POLLIN, deadline);
        if (waited != WaitResult::Ready) return statusOfWait(waited);
        const ssize_t n = ::recv(channel_.fd(), buffer_.data(), buffer_.size(), MSG_DONTWAIT);
        if (n > 0) {
            end_ = static_cast<std::size_t>(n);
            continue;
        }
        if (n == 0) return markLost(VI_ERROR_CONN_LOST);
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        return markLost(statusOfSocketError(errno));
    }
}

} // namespace ondri::visa
