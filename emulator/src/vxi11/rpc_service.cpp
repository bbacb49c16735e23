/*
 * Accepts connections in one thread and gives each a thread of its own, which cuts the byte stream
 * into records, parses each as a call, has the session answer it and sends the reply before taking
 * the next. Waits for input also watch a shared wake descriptor, which ends the acceptor and the
 * connections together. The acceptor alone changes the connection list while it runs, so the list
 * has no lock. Stopping means making the wake descriptor readable, then calling join(), then
 * destroying the listener.
 */
#include "rpc_service.h"

#include "listen_socket.h"
#include "send_all.h"

#include <oncrpc/record_marking.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <vector>

namespace zarnemu::vxi11server {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

// Returns 0 when the peer's address cannot be read or is not IPv4, so 0 must be taken as
// "unknown".
std::uint32_t peerIpv4(int fd) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getpeername(fd, reinterpret_cast<sockaddr *>(&storage), &length) != 0 ||
        storage.ss_family != AF_INET)
        return 0;
    return ntohl(reinterpret_cast<sockaddr_in *>(&storage)->sin_addr.s_addr);
}

void setSocketOptions(int fd) {
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
}

} // namespace

RpcReply answerCall(const oncrpc::CallHeader &call, oncrpc::XdrReader &arguments,
                    std::uint32_t program, std::uint32_t version,
                    std::span<const Procedure> procedures) {
    using oncrpc::AcceptStatus;
    if (call.program != program)
        return {oncrpc::encodeAcceptedReply(call.xid, AcceptStatus::ProgramUnavailable, {}), {}};
    if (call.version != version) {
        oncrpc::XdrWriter range;
        // A mismatch reply carries the lowest and the highest supported version; with a single
        // version served, both are the same.
        range.putU32(version);
        range.putU32(version);
        return {oncrpc::encodeAcceptedReply(call.xid, AcceptStatus::ProgramMismatch, range.bytes()),
                {}};
    }
    // Checked after program and version, so a NULL call with the wrong version still gets the
    // mismatch reply.
    if (call.procedure == 0)
        return {oncrpc::encodeAcceptedReply(call.xid, AcceptStatus::Success, {}), {}};
    for (const Procedure &procedure : procedures) {
        if (procedure.number != call.procedure) continue;
        oncrpc::XdrWriter results; // the results follow the header in the same buffer
        oncrpc::beginAcceptedReply(results, call.xid, AcceptStatus::Success);
        RpcReply reply;
        // runWithData wins when both functions are set. The data stay in `reply.data`, apart from
        // the head.
        const bool decoded = procedure.runWithData
                                 ? procedure.runWithData(arguments, results, reply.data)
                                 : procedure.run(arguments, results);
        // Results written before the failure are dropped with their buffer, and the error reply is
        // encoded afresh.
        if (!decoded)
            return {oncrpc::encodeAcceptedReply(call.xid, AcceptStatus::GarbageArguments, {}), {}};
        reply.head = results.take();
        return reply;
    }
    return {oncrpc::encodeAcceptedReply(call.xid, AcceptStatus::ProcedureUnavailable, {}), {}};
}

// One fragment: its mark, the head, the data and their padding in one system call where
// the socket takes them, so that a long reply is neither copied to be framed nor split.
bool sendRecord(int fd, const RpcReply &reply, int wakeFd) {
    static constexpr char kPadding[4] = {};
    const std::size_t padding = oncrpc::xdrPadding(reply.data.size());
    // The mark holds the fragment length in its low 31 bits and the last-fragment flag in the top
    // bit. A head of 24 bytes with 5 bytes of data needs 3 of padding: length 32, sent as 80 00 00
    // 20.
    const std::uint32_t mark =
        static_cast<std::uint32_t>(reply.head.size() + reply.data.size() + padding) |
        oncrpc::kLastFragment;
    const char header[4] = {static_cast<char>(mark >> 24), static_cast<char>(mark >> 16),
                            static_cast<char>(mark >> 8), static_cast<char>(mark)};
    std::string_view parts[] = {
        {header, sizeof header}, reply.head, reply.data, {kPadding, padding}};
    return sendAll(fd, parts, wakeFd);
}

RpcListener::RpcListener(std::string name, std::size_t maxRecord, std::size_t maxClients,
                         SessionFactory factory)
    : name_(std::move(name)), maxRecord_(maxRecord), maxClients_(maxClients),
      factory_(std::move(factory)) {}

// Closes only the listening socket. The threads must have been joined before, since destroying a
// joinable std::thread terminates the process.
RpcListener::~RpcListener() {
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::uint16_t RpcListener::start(const std::string &address, std::uint16_t port, int wakeFd) {
    listenFd_ = listenOn(address, port);
    port_ = boundPort(listenFd_);
    // Set before the thread starts, because acceptLoop() and the connection threads read it
    // without a lock.
    wakeFd_ = wakeFd;
    acceptor_ = std::thread([this] { acceptLoop(); });
    return port_;
}

void RpcListener::join() {
    // The acceptor goes first: once it has ended, no connection can be added or reaped while the
    // list is walked.
    if (acceptor_.joinable()) acceptor_.join();
    for (ConnectionThread &connection : connections_) connection.thread.join();
    connections_.clear();
}

void RpcListener::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
        // The descriptor is not read here, so it stays readable for the other threads that poll
        // it.
        if (fds[1].revents != 0) return;
        if (fds[0].revents == 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Finished connections are removed before the limit is checked, so that they do not take
        // up places.
        reap();
        if (connections_.size() >= maxClients_) {
            ::close(fd); // an RPC client sees the connection end and reports it
            continue;
        }
        setSocketOptions(fd);
        // The thread keeps a reference to its list element. A std::list leaves elements where they
        // are when others are added or erased, so the reference holds until the element itself is
        // reaped.
        ConnectionThread &connection = connections_.emplace_back();
        connection.thread = std::thread([this, fd, &connection] {
            serve(fd, RpcPeer{fd, peerIpv4(fd)});
            connection.done.store(true);
        });
    }
}

void RpcListener::reap() {
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (it->done.load()) {
            // `done` is the thread's last step, so this join hardly waits.
            it->thread.join();
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

void RpcListener::serve(int fd, const RpcPeer &peer) {
    // Declared outside the try block so that `closed` can still run after an exception.
    Session session;
    try {
        session = factory_(peer);
        oncrpc::RecordDecoder decoder(maxRecord_);
        std::vector<char> buffer(kReadChunk);
        std::vector<std::string> records;
        bool open = true;
        while (open) {
            pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
            if (fds[1].revents != 0) break;
            if (fds[0].revents == 0) continue;
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) break;
            records.clear();
            // One read may complete no record, one or several; the decoder keeps an unfinished one
            // for the next read.
            const auto fed =
                decoder.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)), records);
            for (const std::string &record : records) {
                oncrpc::XdrReader reader(record);
                oncrpc::CallHeader call;
                const oncrpc::CallParse parsed = oncrpc::parseCall(reader, call);
                if (parsed == oncrpc::CallParse::NotACall) continue;
                if (parsed == oncrpc::CallParse::Malformed) {
                    open = false;
                    break;
                }
                const RpcReply reply = parsed == oncrpc::CallParse::RpcMismatch
                                           ? RpcReply{oncrpc::encodeRpcMismatchReply(call.xid), {}}
                                           : session.answer(call, reader);
                if (!reply.empty() && !sendRecord(fd, reply, wakeFd_)) {
                    open = false;
                    break;
                }
            }
            // Tested after the loop, so records completed ahead of the oversized one are still
            // answered.
            if (fed == oncrpc::RecordDecoder::Result::Oversized) break;
        }
    } catch (const std::exception &) {
        // Out of memory for one connection: it is closed, the service goes on.
    }
    // Runs before the descriptor is closed, while `peer.fd` still means this connection. It is
    // unset if the factory threw.
    if (session.closed) session.closed();
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

} // namespace zarnemu::vxi11server
