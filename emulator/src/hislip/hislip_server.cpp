/*
 * Serves HiSLIP clients over TCP, one thread for each connection, with a synchronous and an
 * asynchronous connection joined into one session. Commands pass from serveSync to the session's
 * link, and replies come back through takeReply and sendReadyReplies, called by the receiving
 * thread for its own queries and by the service request watcher for what is left over. Status,
 * device clear and locks are handled in serveAsync. Sessions, connections and locks each have a
 * mutex of their own. When either channel ends, dropSession takes down the whole session.
 */
#include "hislip_server.h"

#include "listen_socket.h"
#include "status_model.h"
#include "vxi11/link.h"

#include <oncrpc/vxi11.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zarnemu::hislipserver {

// A connection's input, read in large pieces: a short message costs one system call.
class Input {
public:
    explicit Input(int fd) : fd_(fd), buffer_(64 * 1024) {}

    // Copies exactly `count` bytes, refilling the buffer only when it is empty, so unread bytes
    // are not overwritten. On false some bytes may already have been consumed and the message
    // frame is lost, so the connection cannot be read further. A count of 0, as for an empty
    // payload, succeeds without touching the socket.
    bool read(char *out, std::size_t count) {
        while (count > 0) {
            if (begin_ == end_) {
                const ssize_t got = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
                if (got <= 0) return false;
                begin_ = 0;
                end_ = static_cast<std::size_t>(got);
            }
            const std::size_t take = std::min(count, end_ - begin_);
            std::memcpy(out, buffer_.data() + begin_, take);
            begin_ += take;
            out += take;
            count -= take;
        }
        return true;
    }

    // Bytes received and not yet read: the start of the next message.
    bool buffered() const { return begin_ != end_; }
    int fd() const { return fd_; }

private:
    const int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

namespace {

using hislip::Type;
using Clock = std::chrono::steady_clock;

constexpr std::uint16_t kVendorId = ('Z' << 8) | 'E';
// The pace of the watcher thread, and so roughly the longest a service request or a left-over
// reply waits to be noticed.
constexpr auto kServiceRequestPoll = std::chrono::milliseconds(5);
// The longest lock wait a client may ask for.
constexpr std::uint32_t kMaxLockWaitMs = 60000;

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
// connection into an error return; without it SIGPIPE would by default end the process.
bool sendAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t sent = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        done += static_cast<std::size_t>(sent);
    }
    return true;
}

// One message, its header and payload in one system call where the socket takes them.
bool sendMessage(int fd, Type type, std::uint8_t control, std::uint32_t parameter,
                 std::string_view payload) {
    std::string header = hislip::encodeHeader(type, control, parameter, payload.size());
    // iovec has no const form; sendmsg only reads the payload.
    iovec parts[2] = {{header.data(), header.size()},
                      {const_cast<char *>(payload.data()), payload.size()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    const ssize_t sent = ::sendmsg(fd, &message, MSG_NOSIGNAL);
    if (sent < 0) return false;
    const std::size_t done = static_cast<std::size_t>(sent);
    // A short send can end in either part. With a 16-byte header, 10 bytes sent leave 6 of the
    // header and the whole payload; 50 bytes sent mean the payload goes on from offset 34.
    if (done < header.size())
        return sendAll(fd, std::string_view(header).substr(done)) && sendAll(fd, payload);
    const std::size_t payloadDone = done - header.size();
    return payloadDone == payload.size() || sendAll(fd, payload.substr(payloadDone));
}

// Closed also covers a receive error and a connection that ends in the middle of a message.
enum class Received { Message, Closed, BadHeader, TooLarge };

// One whole message; a header that breaks the frame is told apart from a closed connection.
Received receiveMessage(Input &in, std::uint64_t maxPayload, hislip::Message &out) {
    unsigned char header[hislip::kHeaderSize];
    if (!in.read(reinterpret_cast<char *>(header), sizeof header)) return Received::Closed;
    // The announced length is checked before the payload is allocated, so a header cannot ask for
    // more memory than maxPayload.
    switch (hislip::decodeHeader(header, maxPayload, out.header)) {
    case hislip::HeaderCheck::BadPrologue:
        return Received::BadHeader;
    case hislip::HeaderCheck::TooLarge:
        return Received::TooLarge;
    case hislip::HeaderCheck::Ok:
        break;
    }
    out.payload.resize(static_cast<std::size_t>(out.header.payloadLength));
    return in.read(out.payload.data(), out.payload.size()) ? Received::Message : Received::Closed;
}

// Whether the client's next message has begun to arrive: in the input's buffer, or (where a
// system call is worth it) in the socket.
bool inputWaiting(const Input &in, bool askSocket) {
    // Buffered bytes have already left the socket, so poll alone would miss them.
    if (in.buffered()) return true;
    if (!askSocket) return false;
    pollfd readable{in.fd(), POLLIN, 0};
    // The zero timeout makes this a test and not a wait. A hang-up counts as input as well, since
    // poll reports it.
    return ::poll(&readable, 1, 0) > 0;
}

// Shuts the connection down but leaves the descriptor open, because closing it is up to its owner.
void sendFatal(int fd, std::uint8_t code, std::string_view text) {
    (void)sendAll(fd, hislip::encode(Type::FatalError, code, 0, text));
    ::shutdown(fd, SHUT_RDWR);
}

} // namespace

// One client's two channels and the link that runs its commands. It is shared by both channel
// threads, the watcher and stop(), and its descriptors are closed only when the last of them lets
// go, so no holder can meet a descriptor number already reused for another connection.
struct HislipServer::Session {
    Session(std::uint16_t sessionId, Instrument &instrument, const CommandTree &tree, int sync,
            bool overlappedMode)
        : id(sessionId),
          link(std::make_shared<vxi11server::Link>(sessionId, instrument, tree, true, false)),
          syncFd(sync), overlapped(overlappedMode) {}
    ~Session() {
        link->stop();
        if (syncFd >= 0) ::close(syncFd);
        if (asyncFd >= 0) ::close(asyncFd);
    }

    bool sendSync(const std::string &bytes) {
        std::lock_guard lock(syncWrite);
        return sendAll(syncFd, bytes);
    }
    // Fails quietly until the asynchronous channel has joined. The mutex keeps messages from
    // several threads from mixing on the wire.
    bool sendAsync(const std::string &bytes) {
        std::lock_guard lock(asyncWrite);
        return asyncFd >= 0 && sendAll(asyncFd, bytes);
    }

    const std::uint16_t id;
    std::shared_ptr<vxi11server::Link> link;
    const int syncFd;
    std::atomic<int> asyncFd{-1}; // set once, under the server's sessions mutex
    std::mutex syncWrite;
    std::mutex asyncWrite;
    // Until the client announces its own limit, the server's limit is assumed.
    std::atomic<std::uint64_t> clientMaxMessage{kServerMaxMessage};
    std::atomic<bool> messageAvailable{false}; // MAV: a reply sent, not yet delivered
    // Set by AsyncDeviceClear on one channel and reset by DeviceClearComplete on the other. In
    // between, arriving commands are discarded and replies dropped.
    std::atomic<bool> clearing{false};
    std::atomic<bool> closed{false};
    std::atomic<bool> overlapped;           // the mode in force: set at the opening and clear
    std::atomic<std::uint32_t> arrivals{0}; // numbered messages received: a sender stops
    // The reply being sent, taken whole from the link, and how much of it has left; guarded
    // by syncWrite.
    struct Unsent {
        std::string bytes;
        std::size_t sent = 0;
        std::uint32_t tag = 0;
        bool end = false; // its last part is DataEnd
        // The link's clear count belonging to this reply; once the link's current count differs,
        // the reply is stale.
        std::uint64_t clearCount = 0;
    };
    std::optional<Unsent> unsent;
    std::atomic<bool> replyUnsent{false}; // unsent holds a reply: read without the lock
    // Callers hold syncWrite. The flag is kept in step with `unsent` so that the watcher can look
    // at it without the lock.
    void dropUnsent() {
        unsent.reset();
        replyUnsent.store(false);
    }
};

HislipServer::HislipServer(Instrument &instrument, const CommandTree &tree, bool preferOverlapped)
    : instrument_(instrument), tree_(tree), preferOverlapped_(preferOverlapped) {}

HislipServer::~HislipServer() { stop(); }

// A port of 0 or more is used as given, and a failure to listen on it reaches the caller. A
// negative port means the default, with a port chosen by the system as the fallback. Both threads
// also watch wakeFd and end when it becomes readable.
void HislipServer::start(const std::string &address, int port, int wakeFd) {
    wakeFd_ = wakeFd;
    if (port >= 0) {
        listenFd_ = listenOn(address, static_cast<std::uint16_t>(port));
    } else {
        try {
            listenFd_ = listenOn(address, hislip::kDefaultPort);
        } catch (const std::runtime_error &) {
            listenFd_ = listenOn(address, 0); // 4880 is taken
        }
    }
    // Asked back from the socket, since port 0 leaves the choice to the system.
    port_ = boundPort(listenFd_);
    acceptor_ = std::thread([this] { acceptLoop(); });
    srqWatcher_ = std::thread([this] { watchServiceRequests(); });
}

// Runs its work once; later calls, or a call when nothing is listening, return at once. wakeFd
// must be readable by then, because the accept loop waits without a timeout and the join would not
// return otherwise.
void HislipServer::stop() {
    if (listenFd_ < 0 || stopping_.exchange(true)) return;
    // The acceptor goes first, so no connection is added while the rest are taken down.
    if (acceptor_.joinable()) acceptor_.join();
    if (srqWatcher_.joinable()) srqWatcher_.join();
    std::vector<std::shared_ptr<Session>> open;
    {
        std::lock_guard lock(sessionsMutex_);
        // Copied out because dropSession takes sessionsMutex_ itself and erases from the map.
        for (auto &[id, session] : sessions_) open.push_back(session);
    }
    for (auto &session : open) dropSession(session);
    {
        std::lock_guard lock(connectionsMutex_);
        // Reaches connections that have not yet opened or joined a session and still wait for
        // their first message. A descriptor of -1 belongs to a thread that has finished with it.
        for (Connection &connection : connections_)
            if (connection.fd >= 0) ::shutdown(connection.fd, SHUT_RDWR);
    }
    // Wakes threads waiting in requestLock, which then see stopping_ and give up.
    lockChanged_.notify_all();
    // Joined without connectionsMutex_, because each ending thread takes that mutex to clear its
    // descriptor and would otherwise block forever.
    for (Connection &connection : connections_) connection.thread.join();
    connections_.clear();
    ::close(listenFd_);
    listenFd_ = -1;
}

void HislipServer::acceptLoop() {
    while (!stopping_.load()) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        // The wake descriptor is tested but not read, so it stays readable for the watcher too.
        if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN) != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // HiSLIP exchanges many small messages; without TCP_NODELAY the system could hold one back
        // until an earlier one is acknowledged.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Finished threads are collected when a new client arrives. This must come before the lock
        // below, because reapConnections takes the same mutex.
        reapConnections();
        std::lock_guard lock(connectionsMutex_);
        // The new thread keeps a reference to this element, so connections_ must be a container
        // that leaves its elements in place when others are added or erased.
        Connection &connection = connections_.emplace_back();
        connection.fd = fd;
        connection.thread = std::thread([this, &connection] { serveConnection(connection); });
    }
}

void HislipServer::reapConnections() {
    std::lock_guard lock(connectionsMutex_);
    for (auto it = connections_.begin(); it != connections_.end();) {
        // `done` is the last thing a connection's thread sets, so the join hardly waits.
        if (it->done.load()) {
            it->thread.join();
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

// The first message decides the channel: Initialize opens a session on this connection,
// AsyncInitialize joins the asynchronous channel to the session it names.
void HislipServer::serveConnection(Connection &connection) {
    const int fd = connection.fd;
    std::shared_ptr<Session> session;
    bool owned = false; // the descriptor belongs to the session, which closes it
    hislip::Message first;
    Input in(fd);
    const Received received = receiveMessage(in, hislip::kMaxSubAddress, first);
    if (received == Received::BadHeader || received == Received::TooLarge) {
        sendFatal(fd, hislip::fatal::kPoorlyFormedHeader, "poorly formed header");
    } else if (received == Received::Message && first.type() == Type::Initialize) {
        std::uint16_t id = 0;
        {
            std::lock_guard lock(sessionsMutex_);
            do {
                // Passes over 0 and ids still in use, which matters once the counter has wrapped
                // round.
                id = nextSessionId_++;
            } while (id == 0 || sessions_.count(id) != 0);
            session = std::make_shared<Session>(id, instrument_, tree_, fd, preferOverlapped_);
            // Registered before the response goes out: once the client knows the id, its
            // AsyncInitialize must find the session.
            sessions_.emplace(id, session);
        }
        owned = true;
        // The upper half of the parameter is the client's protocol version. The response carries
        // the lower of the two versions there and the session id below: version 0x0100 and id 7
        // give 0x01000007.
        const std::uint16_t clientVersion =
            static_cast<std::uint16_t>(first.header.parameter >> 16);
        const std::uint16_t version = std::min(clientVersion, hislip::kVersion);
        session->sendSync(hislip::encode(Type::InitializeResponse, preferredFeatures(),
                                         std::uint32_t{version} << 16 | id));
        serveSync(fd, in, session);
        dropSession(session);
    } else if (received == Received::Message && first.type() == Type::AsyncInitialize) {
        {
            std::lock_guard lock(sessionsMutex_);
            auto found = sessions_.find(static_cast<std::uint16_t>(first.header.parameter));
            // A session takes one asynchronous channel. Test and assignment share the lock, so two
            // connections naming the same session cannot both join.
            if (found != sessions_.end() && found->second->asyncFd < 0) {
                session = found->second;
                session->asyncFd = fd;
            }
        }
        if (session) {
            owned = true;
            session->link->enableServiceRequest(true, {});
            session->sendAsync(hislip::encode(Type::AsyncInitializeResponse, 0, kVendorId));
            serveAsync(fd, in, session);
            dropSession(session);
        } else {
            sendFatal(fd, hislip::fatal::kInvalidInitialization, "no such session");
        }
    } else if (received == Received::Message) {
        sendFatal(fd, hislip::fatal::kInvalidInitialization, "invalid initialization sequence");
    }
    {
        std::lock_guard lock(connectionsMutex_);
        // Cleared before the descriptor can be closed here or by the session, so that stop() does
        // not shut down a number the system has given to another socket.
        connection.fd = -1;
    }
    if (!owned) ::close(fd);
    // Lets go of the session before the thread is marked as done, so a reaped connection no longer
    // keeps one alive.
    session.reset();
    connection.done.store(true);
}

// Reads until the connection ends or a header is refused. Commands run and their replies leave
// within the loop, so the next message is read only after that.
void HislipServer::serveSync(int fd, Input &in, const std::shared_ptr<Session> &session) {
    for (;;) {
        hislip::Message message;
        switch (receiveMessage(in, kServerMaxMessage, message)) {
        case Received::Closed:
            return;
        case Received::BadHeader:
            sendFatal(fd, hislip::fatal::kPoorlyFormedHeader, "poorly formed header");
            return;
        case Received::TooLarge:
            session->sendSync(hislip::encode(Type::FatalError, hislip::fatal::kPoorlyFormedHeader,
                                             0, "message too large"));
            ::shutdown(fd, SHUT_RDWR);
            return;
        case Received::Message:
            break;
        }
        switch (message.type()) {
        case Type::Data:
        case Type::DataEnd:
        case Type::Trigger: {
            if (session->clearing.load()) break; // input waits for DeviceClearComplete
            // In synchronized mode a new message cancels a reply still pending. This must come
            // before the link gets the message, or the new query's own reply could be dropped. In
            // overlapped mode replies are kept.
            if (!session->overlapped.load())
                interruptPendingResponse(*session, message.header.parameter);
            // The client reports that it has taken the last reply in full, so message available
            // falls.
            if (message.header.control & hislip::kRmtDelivered)
                session->messageAvailable.store(false);
            const bool end = message.type() != Type::Data;
            const std::uint32_t id = message.header.parameter;
            if (message.type() == Type::Trigger)
                session->link->write("*TRG\n", true, id);
            else
                session->link->write(message.payload, end, id);
            // The reply of a query leaves from this thread, a round trip without a hand-over.
            session->link->catchUp();
            // Passing the input marks this as the receiving thread: it waits for the write lock
            // and stops sending when the client's next message arrives.
            sendReadyReplies(*session, &in);
            break;
        }
        case Type::DeviceClearComplete: {
            // Both modes are served: the client's request is what is agreed.
            const std::uint8_t agreed = message.header.control & hislip::kOverlapped;
            // The mode is set before clearing ends, so a thread that sees clearing as false also
            // sees the mode just agreed.
            session->overlapped.store(agreed != 0);
            session->clearing.store(false);
            session->sendSync(hislip::encode(Type::DeviceClearAcknowledge, agreed, 0));
            break;
        }
        // An unknown type is answered with an error, and the session goes on.
        default:
            session->sendSync(hislip::encode(Type::Error, hislip::error::kUnknownMessageType, 0,
                                             "unknown message type on the synchronous channel"));
            break;
        }
    }
}

// Reads the asynchronous channel until it closes or a header is refused; an unknown message or
// control code only gets an error answer.
void HislipServer::serveAsync(int fd, Input &in, const std::shared_ptr<Session> &session) {
    for (;;) {
        hislip::Message message;
        const Received received = receiveMessage(in, hislip::kMaxSubAddress, message);
        if (received == Received::Closed) return;
        if (received != Received::Message) {
            {
                std::lock_guard lock(session->asyncWrite);
                (void)sendAll(fd,
                              hislip::encode(Type::FatalError, hislip::fatal::kPoorlyFormedHeader,
                                             0, "poorly formed header"));
            }
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
        const hislip::Header &h = message.header;
        switch (message.type()) {
        case Type::AsyncMaximumMessageSize: {
            // A payload that does not decode leaves the earlier limit in force, and the response
            // is sent either way.
            if (auto size = hislip::decodeSize(message.payload)) session->clientMaxMessage = *size;
            session->sendAsync(hislip::encode(Type::AsyncMaximumMessageSizeResponse, 0, 0,
                                              hislip::encodeSize(kServerMaxMessage)));
            break;
        }
        case Type::AsyncStatusQuery: {
            if (h.control & hislip::kRmtDelivered) session->messageAvailable.store(false);
            // Comes before the status is read, so that the byte reflects messages this call runs.
            session->link->catchUp();
            std::uint8_t stb = 0;
            {
                std::lock_guard lock(instrument_.mutex());
                instrument_.settle();
                // Message available is true for output still in the link as well as for a reply
                // sent but not yet reported as delivered.
                stb = instrument_.status().statusByte(
                    session->link->hasOutput() || session->messageAvailable.load(),
                    instrument_.faults().settings().stuckStatusBits);
            }
            session->sendAsync(hislip::encode(Type::AsyncStatusResponse, stb, 0));
            break;
        }
        case Type::AsyncDeviceClear:
            // Raised before the link is cleared, so commands and replies crossing with the clear
            // are discarded on the synchronous channel. It stays up until the client sends
            // DeviceClearComplete there.
            session->clearing.store(true);
            session->link->clear();
            session->messageAvailable.store(false);
            session->sendAsync(
                hislip::encode(Type::AsyncDeviceClearAcknowledge, preferredFeatures(), 0));
            break;
        // A request may block this thread until the lock is granted or its time runs out, and
        // later messages on this channel wait meanwhile. A control code that is neither request
        // nor release answers kError.
        case Type::AsyncLock: {
            std::uint8_t result = hislip::lock::kError;
            if (h.control == hislip::lock::kRequest)
                result = requestLock(*session, message.payload, h.parameter);
            else if (h.control == hislip::lock::kRelease)
                result = releaseLock(*session);
            session->sendAsync(hislip::encode(Type::AsyncLockResponse, result, 0));
            break;
        }
        case Type::AsyncLockInfo: {
            bool exclusive = false;
            std::uint32_t holders = 0;
            lockInfo(exclusive, holders);
            session->sendAsync(
                hislip::encode(Type::AsyncLockInfoResponse, exclusive ? 1 : 0, holders));
            break;
        }
        case Type::AsyncRemoteLocalControl: {
            bool known = false;
            {
                // The remote/local state belongs to the instrument, which all sessions share,
                // hence its mutex.
                std::lock_guard lock(instrument_.mutex());
                known = instrument_.remoteLocal().apply(h.control);
            }
            session->sendAsync(known
                                   ? hislip::encode(Type::AsyncRemoteLocalResponse, 0, 0)
                                   : hislip::encode(Type::Error, hislip::error::kUnknownControlCode,
                                                    0, "unknown remote/local control code"));
            break;
        }
        default:
            session->sendAsync(hislip::encode(Type::Error, hislip::error::kUnknownMessageType, 0,
                                              "unknown message type on the asynchronous channel"));
            break;
        }
    }
}

// Replies leave as they are made: Data for a part, DataEnd for the last one, each with the id
// of the message that ended the query. A reply made before a device clear is dropped. The
// sending is under the synchronous channel's write lock, so both senders keep the order.
void HislipServer::sendReadyReplies(Session &session, const Input *input) {
    // The receiving thread waits for the lock, while the watcher, which passes no input, only
    // tries it and so is not held up by a client that reads slowly.
    std::unique_lock lock(session.syncWrite, std::defer_lock);
    if (input)
        lock.lock();
    else if (!lock.try_lock())
        return; // the reply is on its way from the thread that holds the lock
    // interruptPendingResponse raises this count before it waits for the lock held here, so a
    // change seen in the loop means that the receiving thread wants the sending to stop.
    const std::uint32_t arrivals = session.arrivals.load();
    bool sentAny = false;
    for (;;) {
        // A reply left half sent is continued before the next one is taken.
        if (!session.unsent && !takeReply(session)) return;
        Session::Unsent &reply = *session.unsent;
        if (session.clearing.load() || reply.clearCount != session.link->clearCount()) {
            session.dropUnsent(); // made before a device clear
            continue;
        }
        // What is left stays for the receiving thread to interrupt.
        if (!session.overlapped.load() &&
            (session.arrivals.load() != arrivals || (input && inputWaiting(*input, sentAny))))
            return;
        // The lower bound of 1 keeps a client limit of 0 from producing empty parts without end.
        // With a limit of 1000, a reply of 2500 bytes leaves as 1000, 1000 and 500.
        const std::size_t chunk = static_cast<std::size_t>(
            std::clamp<std::uint64_t>(session.clientMaxMessage.load(), 1, kServerMaxMessage));
        const std::size_t part = std::min(chunk, reply.bytes.size() - reply.sent);
        const bool last = reply.sent + part == reply.bytes.size();
        // The last part is DataEnd only if the link marked the end of the reply; otherwise it
        // stays Data and more is to follow.
        const Type type = last && reply.end ? Type::DataEnd : Type::Data;
        // Set before sending. Set afterwards, it could undo a delivery report that the other
        // channel has already handled.
        session.messageAvailable.store(true);
        const std::string_view payload = std::string_view(reply.bytes).substr(reply.sent, part);
        if (!sendMessage(session.syncFd, type, 0, reply.tag, payload)) {
            session.dropUnsent();
            return;
        }
        reply.sent += part;
        // From the second part on, the socket is asked for input as well, so a reply that fits one
        // message is spared that system call.
        sentAny = true;
        if (last) session.dropUnsent();
    }
}

// The next reply the link holds, taken whole (handed over, not copied); false when none is
// due. Callers hold the synchronous channel's write lock.
bool HislipServer::takeReply(Session &session) {
    if (!session.link->hasOutput()) return false; // a read would wait for the next reply
    // The deadline is the present moment, so the read does not wait. A failed read counts as no
    // reply due.
    vxi11server::LinkRead read = session.link->read(UINT32_MAX, std::nullopt, Clock::now());
    if (read.error != 0) return false;
    // The clear count comes with the read itself, so a device clear that happens just afterwards
    // still shows as a difference.
    session.unsent = Session::Unsent{std::move(read.data), 0, read.tag,
                                     (read.reason & vxi11::reason::kEnd) != 0, read.clearCount};
    session.replyUnsent.store(true);
    return true;
}

// Drops whatever reply is pending when message `id` arrives in synchronized mode, and tells the
// client on both channels. With nothing pending it sends nothing.
void HislipServer::interruptPendingResponse(Session &session, std::uint32_t id) {
    // Raised before waiting for the lock, since this is what makes a sender holding it stop.
    session.arrivals.fetch_add(1);
    std::lock_guard lock(session.syncWrite); // a sender in progress stops at its next message
    if (!session.unsent && !session.link->hasUntakenOutput()) return;
    session.dropUnsent();
    session.link->dropOutput();
    session.messageAvailable.store(false);
    // The notice on the synchronous channel uses sendAll directly, because sendSync would lock
    // syncWrite a second time.
    session.sendAsync(hislip::encode(Type::AsyncInterrupted, 0, id));
    (void)sendAll(session.syncFd, hislip::encode(Type::Interrupted, 0, id));
}

std::uint8_t HislipServer::preferredFeatures() const {
    return preferOverlapped_ ? hislip::kOverlapped : 0;
}

// Either channel's thread or stop() may call this, and the exchange lets only the first through.
// Shutting down both sockets makes the other channel's blocked read return, so its thread ends
// too.
void HislipServer::dropSession(const std::shared_ptr<Session> &session) {
    if (session->closed.exchange(true)) return;
    {
        // asyncFd is set under this mutex, so a joining channel is either shut down here or no
        // longer finds the session.
        std::lock_guard lock(sessionsMutex_);
        sessions_.erase(session->id);
        ::shutdown(session->syncFd, SHUT_RDWR);
        if (session->asyncFd >= 0) ::shutdown(session->asyncFd, SHUT_RDWR);
    }
    {
        // Locks end with their session, and waiting sessions are then woken to try again.
        std::lock_guard lock(lockMutex_);
        if (exclusiveOwner_ == session->id) exclusiveOwner_.reset();
        sharedHolders_.erase(session->id);
    }
    lockChanged_.notify_all();
    session->link->stop();
}

// An empty key asks for the exclusive lock, any other key for a shared one. If session 1 holds key
// "A", session 2 is granted "A" at once but waits with "B" or an empty key. A session's own locks
// do not stand in its way. A timeout of 0 tries once without waiting.
std::uint8_t HislipServer::requestLock(Session &session, const std::string &key,
                                       std::uint32_t timeoutMs) {
    const auto deadline =
        Clock::now() + std::chrono::milliseconds(std::min(timeoutMs, kMaxLockWaitMs));
    std::unique_lock lock(lockMutex_);
    // A session that ends while it waits is granted nothing: its locks are gone with it.
    auto grantable = [&] {
        // True only ends the wait here; the check after it turns this case into a failure.
        if (stopping_.load() || session.closed.load()) return true;
        if (exclusiveOwner_ && *exclusiveOwner_ != session.id) return false;
        if (key.empty()) {
            for (const auto &[id, held] : sharedHolders_)
                if (id != session.id) return false;
            return true;
        }
        for (const auto &[id, held] : sharedHolders_)
            if (id != session.id && held != key) return false;
        return true;
    };
    if (!lockChanged_.wait_until(lock, deadline, grantable) || stopping_.load() ||
        session.closed.load())
        return hislip::lock::kFail;
    // dropSession marks the session closed before it takes lockMutex_, so a lock granted just
    // ahead of that is still erased.
    if (key.empty())
        exclusiveOwner_ = session.id;
    else
        sharedHolders_[session.id] = key;
    return hislip::lock::kSuccess;
}

// The exclusive lock goes first, so a session holding both kinds needs two releases. Holding
// neither gives kError.
std::uint8_t HislipServer::releaseLock(Session &session) {
    std::uint8_t result = hislip::lock::kError;
    {
        std::lock_guard lock(lockMutex_);
        if (exclusiveOwner_ == session.id) {
            exclusiveOwner_.reset();
            result = hislip::lock::kSuccess;
        } else if (sharedHolders_.erase(session.id) != 0) {
            result = hislip::lock::kReleasedShared;
        }
    }
    lockChanged_.notify_all();
    return result;
}

void HislipServer::lockInfo(bool &exclusive, std::uint32_t &holders) {
    std::lock_guard lock(lockMutex_);
    exclusive = exclusiveOwner_.has_value();
    holders = static_cast<std::uint32_t>(sharedHolders_.size());
    // An exclusive owner that also holds a shared lock is already in the count, so it adds one
    // only when it is missing there.
    if (exclusiveOwner_ && sharedHolders_.count(*exclusiveOwner_) == 0) ++holders;
}

// Every poll: each rising request-service condition of a session with an asynchronous
// channel sends AsyncServiceRequest with the status byte.
void HislipServer::watchServiceRequests() {
    while (!stopping_.load()) {
        pollfd wake{wakeFd_, POLLIN, 0};
        // The timeout sets the pace of the loop; a readable wake descriptor or a poll error ends
        // the thread.
        if (::poll(&wake, 1, static_cast<int>(kServiceRequestPoll.count())) != 0) return;
        std::vector<std::shared_ptr<Session>> open;
        {
            // The list is copied so that sessionsMutex_ is free during the slower work below, and
            // the shared pointers keep the sessions alive meanwhile.
            std::lock_guard lock(sessionsMutex_);
            for (const auto &[id, session] : sessions_)
                if (session->asyncFd >= 0) open.push_back(session);
        }
        std::vector<std::pair<std::shared_ptr<Session>, std::uint8_t>> due;
        {
            std::lock_guard lock(instrument_.mutex());
            instrument_.settle();
            const std::uint8_t stuck = instrument_.faults().settings().stuckStatusBits;
            for (const auto &session : open) {
                const std::uint8_t stb = instrument_.status().statusByte(
                    session->link->hasOutput() || session->messageAvailable.load(), stuck);
                std::string ignored;
                // Called in each round, also with the bit clear, so that the link sees it fall and
                // can report the next rise.
                if (session->link->serviceRequestRises((stb & stb::kRequestService) != 0, ignored))
                    due.emplace_back(session, stb);
            }
        }
        // Sent after the instrument's mutex is released, so a slow client does not hold up command
        // execution.
        for (const auto &[session, stb] : due)
            session->sendAsync(hislip::encode(Type::AsyncServiceRequest, stb, 0));
        // A reply its query's thread did not send (a message the link's own thread or a status
        // query ran, or the rest of one left for input that interrupted nothing) leaves from
        // here.
        for (const auto &session : open)
            if (session->replyUnsent.load() || session->link->hasOutput())
                sendReadyReplies(*session, nullptr);
    }
}

} // namespace zarnemu::hislipserver
