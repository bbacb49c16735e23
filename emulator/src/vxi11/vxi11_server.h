// zarnemu's VXI-11 service: its own portmapper, the core channel with links, the abort
// channel and service requests over the clients' interrupt channels, all in front of the
// same instrument the raw socket serves.
#pragma once

#include "command_tree.h"
#include "instrument.h"
#include "link.h"
#include "portmapper_registration.h"
#include "rpc_service.h"
#include "udp_rpc_service.h"

#include <oncrpc/vxi11.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zarnemu::vxi11server {

// The largest device_write data a link takes in one call (maxRecvSize of create_link).
inline constexpr std::uint32_t kMaxRecvSize = 262144;

class Vxi11Server {
public:
    // maxWaitMs bounds the io_timeout and lock_timeout a client asks for; with 0, program
    // messages do not wait for operations either (a harness that must never wait).
    Vxi11Server(Instrument &instrument, const CommandTree &tree,
                std::uint32_t maxWaitMs = UINT32_MAX);
    ~Vxi11Server();

    // Starts the listeners on `address`; the portmapper on `portmapperPort`, or, when it is
    // negative, on 111 when that port may be bound and on a free port otherwise. Throws
    // std::runtime_error.
    void start(const std::string &address, int portmapperPort, int wakeFd);
    // Call once the wake descriptor is readable: ends every link and joins the threads; a
    // registration with the machine's portmapper is withdrawn first.
    void stop();
    // Registers the core port with the machine's portmapper on 127.0.0.1:port, unless that
    // port is this service's own portmapper. Returns a line saying what happened (empty
    // when no portmapper answers there); a failure is not fatal.
    std::string registerWithSystemPortmapper(std::uint16_t port);

    std::uint16_t portmapperPort() const { return portmapper_.port(); }
    std::uint16_t corePort() const { return core_.port(); }

    // The core channel's answers for one connection from `peer`: what the listener runs for
    // each connection, and what the fuzz target feeds records to directly.
    RpcListener::Session coreSession(const RpcPeer &peer);

private:
    struct Client; // one core-channel connection: its links and its interrupt channel
    struct LinkEntry {
        std::shared_ptr<Link> link;
        std::shared_ptr<Client> client;
    };

    RpcListener::Session abortSession(const RpcPeer &peer);
    RpcListener::Session portmapperSession(const RpcPeer &peer);

    std::shared_ptr<Link> findLink(std::int32_t id, const Client *owner);
    std::int32_t createLink(const std::shared_ptr<Client> &client,
                            const vxi11::CreateLinkParams &params, vxi11::CreateLinkResult &out);
    std::int32_t destroyLink(std::int32_t id, const Client *owner);
    void dropClient(const std::shared_ptr<Client> &client);

    // Exclusive locks across links: 0, or error 11 once lockTimeoutMs has passed.
    std::int32_t acquireLock(std::int32_t link, std::uint32_t lockTimeoutMs);
    std::int32_t releaseLock(std::int32_t link);
    // 0 when the link may operate; waits for another link's lock with the wait-lock flag.
    std::int32_t checkLock(std::int32_t link, std::uint32_t flags, std::uint32_t lockTimeoutMs);

    void watchServiceRequests();
    // device_remote and device_local on the instrument's remote/local state.
    std::int32_t applyRemoteLocal(std::uint8_t code);

    std::chrono::steady_clock::time_point deadlineAfter(std::uint32_t ms) const;

    Instrument &instrument_;
    const CommandTree &tree_;
    const std::uint32_t maxWaitMs_;
    RpcListener portmapper_;
    RpcListener core_;
    RpcListener abort_;
    UdpRpcService portmapperUdp_; // GETPORT over UDP on the portmapper's port number
    PortmapperRegistration registration_;
    int wakeFd_ = -1;

    std::mutex linksMutex_;
    std::map<std::int32_t, LinkEntry> links_;
    std::int32_t nextLinkId_ = 0;

    std::mutex lockMutex_;
    std::condition_variable lockChanged_;
    std::optional<std::int32_t> lockOwner_;

    std::atomic<bool> stopping_{false};
    std::thread srqWatcher_;
};

} // namespace zarnemu::vxi11server
