// zarnemu's HiSLIP service: sessions of a synchronous and an asynchronous connection each,
// in front of the same instrument the raw socket serves. A session's program messages run
// on a VXI-11 style link of its own; its replies go back as Data/DataEnd messages carrying
// the id of the message that ended the query. In synchronised mode new input interrupts a
// response not yet sent whole; in overlapped mode every response is sent in turn.
#pragma once

#include "command_tree.h"
#include "instrument.h"

#include <hislip/message.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zarnemu::hislipserver {

class Input;

// The largest payload the server takes in one message (its AsyncMaximumMessageSize answer).
inline constexpr std::uint64_t kServerMaxMessage = 8u << 20;

class HislipServer {
public:
    // `preferOverlapped`: the mode the service offers at initialisation and device clear.
    HislipServer(Instrument &instrument, const CommandTree &tree, bool preferOverlapped);
    ~HislipServer();

    // Listens on `address` and `port`, or with a negative port on 4880 when it may be bound
    // and on a free port otherwise. Throws std::runtime_error.
    void start(const std::string &address, int port, int wakeFd);
    // Call once the wake descriptor is readable: closes every connection, joins the threads.
    void stop();

    std::uint16_t port() const { return port_; }

    struct Session;

private:
    struct Connection {
        int fd = -1;
        std::thread thread;
        std::atomic<bool> done{false};
    };

    void acceptLoop();
    void serveConnection(Connection &connection);
    void serveSync(int fd, Input &in, const std::shared_ptr<Session> &session);
    void serveAsync(int fd, Input &in, const std::shared_ptr<Session> &session);
    // Sends the replies the session's link holds. The synchronous channel's thread passes
    // its input, which it may not read meanwhile; without it (another thread) nothing is
    // sent while that thread sends. In synchronised mode the sending stops before the next
    // message once new input is there: the response is then interrupted.
    void sendReadyReplies(Session &session, const Input *input);
    bool takeReply(Session &session);
    // Synchronised mode, new Data, DataEnd or Trigger `id`: a response not yet sent whole is
    // dropped, and AsyncInterrupted and Interrupted carry `id`.
    void interruptPendingResponse(Session &session, std::uint32_t id);
    // Control bit 0 of InitializeResponse and AsyncDeviceClearAcknowledge: the mode offered.
    std::uint8_t preferredFeatures() const;
    void dropSession(const std::shared_ptr<Session> &session);
    void reapConnections();

    // Locks across sessions: exclusive (an empty key) or shared under one key.
    std::uint8_t requestLock(Session &session, const std::string &key, std::uint32_t timeoutMs);
    std::uint8_t releaseLock(Session &session);
    void lockInfo(bool &exclusive, std::uint32_t &holders);

    void watchServiceRequests();

    Instrument &instrument_;
    const CommandTree &tree_;
    const bool preferOverlapped_;
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::thread srqWatcher_;

    std::mutex connectionsMutex_;
    std::list<Connection> connections_;

    std::mutex sessionsMutex_;
    std::map<std::uint16_t, std::shared_ptr<Session>> sessions_;
    std::uint16_t nextSessionId_ = 1;

    std::mutex lockMutex_;
    std::condition_variable lockChanged_;
    std::optional<std::uint16_t> exclusiveOwner_;
    std::map<std::uint16_t, std::string> sharedHolders_; // session id -> lock key
};

} // namespace zarnemu::hislipserver
