/*
 * Moves framed messages over one TCP socket. In buffer_, begin_ and end_ bound the bytes read but
 * not yet consumed: fill adds to them, receiveHeader takes a header and sets payloadLeft_, and
 * receivePayload hands out that payload, first from the buffer and then straight from the socket.
 * A header can be read only once payloadLeft_ is zero, as begin_ otherwise stands inside a
 * payload. Fatal socket errors, end of stream and broken headers set lost_, after which sends and
 * receives return VI_ERROR_CONN_LOST; a time-out does not.
 */
#include "hislip_channel.h"

#include "tcp_connect.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ondri::visa {
namespace {

constexpr std::size_t kReceiveChunk = 256 * 1024;

} // namespace

HislipChannel::HislipChannel(UniqueFd fd, std::uint64_t maxPayload)
    : channel_(std::move(fd)), maxPayload_(maxPayload), buffer_(kReceiveChunk) {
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
    // Header and payload go out in one call, so a short message usually needs no second one. A
    // full socket buffer or a signal counts as nothing sent, and sendBytes then does the waiting.
    const ssize_t sent = ::sendmsg(channel_.fd(), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    std::size_t done = sent > 0 ? static_cast<std::size_t>(sent) : 0;
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return markLost(statusOfSocketError(errno));
    // With a 16-byte header, 10 bytes sent leave 6 header bytes to go before the whole payload;
    // 100 bytes sent leave the payload from its byte 84.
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

ViStatus HislipChannel::fill(const Deadline &deadline) {
    // Moves the unread bytes to the front so that recv has room after end_. The caller has less
    // than a header unread; with a full buffer recv would be asked for zero bytes and return 0,
    // which reads as end of stream.
    if (begin_ == end_) {
        begin_ = end_ = 0;
    } else if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    for (;;) {
        // Waiting first: a reply is rarely there yet, and poll then recv is two calls.
        const WaitResult waited = channel_.waitFor(POLLIN, deadline);
        if (waited != WaitResult::Ready) return statusOfWait(waited);
        const ssize_t n =
            ::recv(channel_.fd(), buffer_.data() + end_, buffer_.size() - end_, MSG_DONTWAIT);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
            return VI_SUCCESS;
        }
        if (n == 0) return markLost(VI_ERROR_CONN_LOST);
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return markLost(statusOfSocketError(errno));
    }
}

ViStatus HislipChannel::receiveHeader(hislip::Header &out, const Deadline &deadline) {
    if (lost_) return VI_ERROR_CONN_LOST;
    // Skips in pieces of at most 64 KiB: 150000 bytes left go as 65536, 65536 and 18928.
    // payloadLeft_ falls with each piece, so after a time-out the next call goes on from the same
    // place.
    std::string skipped(static_cast<std::size_t>(std::min<std::uint64_t>(payloadLeft_, 65536)),
                        '\0');
    while (payloadLeft_ > 0) {
        const IoResult part = receivePayload(skipped.data(), skipped.size(), deadline);
        if (part.status != VI_SUCCESS) return part.status;
    }
    while (end_ - begin_ < hislip::kHeaderSize) {
        if (ViStatus status = fill(deadline); status != VI_SUCCESS) return status;
    }
    const hislip::HeaderCheck check = hislip::decodeHeader(
        reinterpret_cast<const unsigned char *>(buffer_.data() + begin_), maxPayload_, out);
    if (check != hislip::HeaderCheck::Ok) return markLost(VI_ERROR_IO);
    begin_ += hislip::kHeaderSize;
    payloadLeft_ = out.payloadLength;
    return VI_SUCCESS;
}

IoResult HislipChannel::receivePayload(char *out, std::size_t count, const Deadline &deadline) {
    if (lost_) return {VI_ERROR_CONN_LOST, 0};
    // Stops at the end of the current payload: count 1000 with 300 left reads 300, and the next
    // header stays unread.
    std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, payloadLeft_));
    std::size_t done = std::min(want, end_ - begin_);
    std::memcpy(out, buffer_.data() + begin_, done);
    begin_ += done;
    // The rest straight from the socket into the reader's buffer.
    while (done < want) {
        const ssize_t n = ::recv(channel_.fd(), out + done, want - done, MSG_DONTWAIT);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        ViStatus status = VI_SUCCESS;
        if (n == 0) {
            status = markLost(VI_ERROR_CONN_LOST);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            const WaitResult waited = channel_.waitFor(POLLIN, deadline);
            if (waited != WaitResult::Ready) status = statusOfWait(waited);
        } else if (errno != EINTR) {
            status = markLost(statusOfSocketError(errno));
        }
        if (status != VI_SUCCESS) {
            // Bytes already handed over count even on failure, so after a time-out a later call
            // resumes right behind them.
            payloadLeft_ -= done;
            return {status, done};
        }
    }
    payloadLeft_ -= done;
    return {VI_SUCCESS, done};
}

ViStatus HislipChannel::receive(hislip::Message &out, const Deadline &deadline) {
    if (ViStatus status = receiveHeader(out.header, deadline); status != VI_SUCCESS) return status;
    // decodeHeader has checked the length against maxPayload_, which bounds this allocation.
    out.payload.resize(static_cast<std::size_t>(out.header.payloadLength));
    return receivePayload(out.payload.data(), out.payload.size(), deadline).status;
}

} // namespace ondri::visa

namespace ondri::visa {

// Looks at the socket only: bytes already in buffer_ do not end this wait.
ViStatus HislipChannel::waitForInput(const Deadline &deadline) const {
    const WaitResult waited = channel_.waitFor(POLLIN, deadline);
    return waited == WaitResult::Ready ? VI_SUCCESS : statusOfWait(waited);
}

bool HislipChannel::inputWaiting() const {
    // A lost channel counts as input, since a receive then returns its error at once instead of
    // waiting.
    if (lost_ || begin_ != end_) return true;
    pollfd readable{channel_.fd(), POLLIN, 0};
    return ::poll(&readable, 1, 0) > 0;
}

bool HislipChannel::holdsWholeMessage() const {
    if (payloadLeft_ > 0 || end_ - begin_ < hislip::kHeaderSize) return false;
    hislip::Header header;
    // A broken header counts as whole because receiveHeader can reject it without more bytes. A
    // message larger than buffer_ never counts.
    if (hislip::decodeHeader(reinterpret_cast<const unsigned char *>(buffer_.data() + begin_),
                             maxPayload_, header) != hislip::HeaderCheck::Ok)
        return true;
    return end_ - begin_ - hislip::kHeaderSize >= header.payloadLength;
}

} // namespace ondri::visa
