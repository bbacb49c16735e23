/*
 * Sends framed calls over one socket and matches the replies to them by transaction id. call() is
 * post() followed by the wait that receive() also uses; whole records wait in a queue until a
 * caller asks, and those with another id are discarded. A timeout while waiting for a reply keeps
 * the connection usable, whereas a broken stream sets a lasting lost flag that post() and
 * receive() test first. Cancelling is lasting too, and its flag is atomic so that another thread
 * can set it.
 */
#include "rpc_client.h"

#include "tcp_connect.h"

#include <oncrpc/rpc_message.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <chrono>
#include <vector>

namespace ondri::visa {
namespace {

constexpr std::size_t kReceiveChunk = 256 * 1024;

// Transaction ids start from the clock, so that a new connection's first calls do not take
// the ids of an earlier one.
std::uint32_t firstXid() {
    // The mask keeps the low 31 bits of the clock count, which fit the 32-bit id.
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() &
                                      0x7FFFFFFF);
}

ViStatus statusOfAccept(oncrpc::AcceptStatus status) {
    switch (status) {
    case oncrpc::AcceptStatus::Success:
        return VI_SUCCESS;
    case oncrpc::AcceptStatus::ProgramUnavailable:
    case oncrpc::AcceptStatus::ProgramMismatch:
    case oncrpc::AcceptStatus::ProcedureUnavailable:
        return VI_ERROR_NSUP_OPER;
    default:
        return VI_ERROR_IO;
    }
}

} // namespace

RpcClient::RpcClient(UniqueFd fd, std::size_t maxRecord)
    : channel_(std::move(fd)), maxRecord_(maxRecord), decoder_(maxRecord), nextXid_(firstXid()) {
    scratch_.resize(kReceiveChunk);
}

// Wakes a blocked receive (shutdown) and a blocked send (the channel's wait).
void RpcClient::cancel() {
    // The flag is set before the shutdown: a receive woken by it gets 0 bytes, and must find the
    // flag set to report an abort instead of a lost connection.
    cancelled_ = true;
    ::shutdown(channel_.fd(), SHUT_RDWR);
    channel_.cancel();
}

// -1 (no limit) becomes SO_RCVTIMEO's 0; set only when it changes.
void RpcClient::setReceiveTimeout(int ms) {
    // The time is split into seconds and microseconds: 1500 ms becomes 1 s and 500000 us. The
    // remembered value changes only on success, so a failed setsockopt is tried again at the next
    // wait.
    const int wanted = ms < 0 ? 0 : ms;
    if (wanted == receiveTimeoutMs_) return;
    timeval tv{wanted / 1000, (wanted % 1000) * 1000};
    if (::setsockopt(channel_.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0)
        receiveTimeoutMs_ = wanted;
}

ViStatus RpcClient::lose(ViStatus status) {
    lost_ = true;
    return status;
}

ViStatus RpcClient::call(std::uint32_t program, std::uint32_t version, std::uint32_t procedure,
                         std::string_view arguments, const Deadline &deadline,
                         RpcResults &results) {
    std::uint32_t xid = 0;
    if (ViStatus status = post({{program, version, procedure, arguments}}, deadline, &xid);
        status != VI_SUCCESS)
        return status;
    return receiveReply(xid, deadline, results);
}

ViStatus RpcClient::post(std::initializer_list<RpcCall> calls, const Deadline &deadline,
                         std::uint32_t *xids) {
    if (lost_) return VI_ERROR_CONN_LOST;
    if (cancelled_) return VI_ERROR_ABORT;
    std::string records;
    for (const RpcCall &each : calls) {
        // Ids are used up even when the send fails, so a later call cannot be mistaken for the
        // failed one.
        const std::uint32_t xid = nextXid_++;
        *xids++ = xid;
        std::string record = oncrpc::frameRecord(
            oncrpc::encodeCall({xid, each.program, each.version, each.procedure}, each.arguments));
        if (records.empty())
            records = std::move(record); // a single call is not copied
        else
            records += record;
    }
    return send(records, deadline);
}

ViStatus RpcClient::receive(std::uint32_t xid, const Deadline &deadline, RpcResults &results) {
    if (lost_) return VI_ERROR_CONN_LOST;
    if (cancelled_) return VI_ERROR_ABORT;
    return receiveReply(xid, deadline, results);
}

ViStatus RpcClient::send(const std::string &record, const Deadline &deadline) {
    std::size_t done = 0;
    while (done < record.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that could end the process. MSG_DONTWAIT leaves the waiting to the channel, which knows
        // the deadline and can be cancelled.
        const ssize_t n = ::send(channel_.fd(), record.data() + done, record.size() - done,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return lose(VI_ERROR_CONN_LOST);
        const WaitResult waited = channel_.waitFor(POLLOUT, deadline);
        if (waited != WaitResult::Ready) {
            // Part of a record is out: the stream cannot carry another call.
            if (done > 0) lost_ = true;
            // When nothing has gone out yet, a timeout here leaves the connection usable.
            return statusOfWait(waited);
        }
    }
    return VI_SUCCESS;
}

ViStatus RpcClient::receiveReply(std::uint32_t xid, const Deadline &deadline, RpcResults &results) {
    for (;;) {
        // The queue comes before the socket, because an earlier receive may have brought this
        // reply along with another one; waiting for new bytes first could then time out.
        while (!records_.empty()) {
            // Stale records pass through `results` as well, so its content has meaning only after
            // VI_SUCCESS.
            results.record = std::move(records_.front());
            records_.pop_front();
            oncrpc::XdrReader reader(results.record);
            oncrpc::ReplyHeader header;
            if (!oncrpc::parseReply(reader, header)) return lose(VI_ERROR_IO);
            if (header.xid != xid) continue; // the late reply to an earlier call
            if (!header.accepted) return VI_ERROR_NSUP_OPER;
            if (ViStatus status = statusOfAccept(header.status); status != VI_SUCCESS)
                return status;
            // The reader stands just behind the reply header: with 40 bytes in the record and 16
            // remaining, the results start at offset 24.
            results.offset = results.record.size() - reader.remaining();
            return VI_SUCCESS;
        }
        // The socket blocks with SO_RCVTIMEO as the time left: a reply costs one system call.
        if (cancelled_) return VI_ERROR_ABORT;
        // With no time left the socket is still read once without blocking, so a reply that has
        // already arrived is taken. A 0 must not reach SO_RCVTIMEO, where it means no limit.
        const int leftMs = deadline.pollTimeoutMs();
        if (leftMs != 0) setReceiveTimeout(leftMs);
        const ssize_t n =
            ::recv(channel_.fd(), scratch_.data(), scratch_.size(), leftMs == 0 ? MSG_DONTWAIT : 0);
        // Tested before the result of recv, since the shutdown done by cancel() looks like the end
        // of the connection.
        if (cancelled_) return VI_ERROR_ABORT;
        if (n == 0) return lose(VI_ERROR_CONN_LOST);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // The socket's timer may end slightly before the deadline; the loop then waits for
                // the rest.
                if (leftMs == 0 || deadline.expired()) return VI_ERROR_TMO;
                continue;
            }
            if (errno == EINTR) continue;
            return lose(statusOfSocketError(errno) == VI_ERROR_CONN_LOST ? VI_ERROR_CONN_LOST
                                                                         : VI_ERROR_IO);
        }
        // One chunk can complete several records or none. The decoder keeps an unfinished record
        // for the next round.
        std::vector<std::string> completed;
        if (decoder_.feed(std::string_view(scratch_.data(), static_cast<std::size_t>(n)),
                          completed) != oncrpc::RecordDecoder::Result::Ok)
            return lose(VI_ERROR_IO);
        for (std::string &each : completed) records_.push_back(std::move(each));
    }
}

} // namespace ondri::visa
