/*
 * Answers VXI-11 calls by decoding their arguments, finding the link they name, checking the
 * device lock and then acting on the link or the instrument. Each connection gets a session, a
 * table of procedures whose lambdas share one Client; links live in a common map and remember the
 * Client that created them. linksMutex_ guards that map, lockMutex_ the exclusive lock, and a
 * Client's own mutex its interrupt channel. A separate thread polls the instrument's status and
 * sends service requests. stop() first wakes whatever may be waiting, then joins the threads, then
 * clears the map.
 */
#include "vxi11_server.h"

#include "remote_local.h"
#include "tcp_client.h"

#include <oncrpc/record_marking.h>
#include <oncrpc/vxi11.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace zarnemu::vxi11server {
namespace {

using oncrpc::XdrReader;
using oncrpc::XdrWriter;

constexpr std::size_t kRecordOverhead = 1024; // RPC and argument headers around the data
constexpr std::uint32_t kMaxReadSize = 16u << 20;
constexpr std::size_t kMaxClients = 16;
constexpr int kInterruptConnectTimeoutMs = 1000;
constexpr auto kServiceRequestPoll = std::chrono::milliseconds(5);

// Decodes the arguments of type Args, runs `body` and encodes what it returns.
template <class Args, class Body> auto procedure(std::uint32_t number, Body body) {
    // When the arguments do not decode, false is returned before the body runs, so a malformed
    // call has no effect and nothing is written to the reply.
    return Procedure{number, [body](XdrReader &r, XdrWriter &w) {
                         Args args;
                         if (!args.decode(r)) return false;
                         body(args).encode(w);
                         return true;
                     }};
}

vxi11::Int32Value errorOnly(std::int32_t error) { return {error}; }

} // namespace

// Held by the session's lambdas, by each of its links' entries and for a moment by the service
// request thread, so the interrupt descriptor is closed only when the last of them lets go. The
// mutex guards interruptFd and interruptXid; peerAddress never changes.
struct Vxi11Server::Client {
    explicit Client(std::uint32_t address) : peerAddress(address) {}
    ~Client() {
        if (interruptFd >= 0) ::close(interruptFd);
    }

    // device_intr_srq, one way: nothing is waited for; what the client answers is dropped.
    void sendServiceRequest(const std::string &handle) {
        // Held until the send is done, so that destroy_intr_chan cannot close the descriptor in
        // between. The send does not block either: a client that stops reading loses requests
        // instead of holding up the polling thread.
        std::lock_guard lock(mutex);
        if (interruptFd < 0) return;
        char scratch[4096];
        // Empties the receive buffer of earlier replies, which would otherwise pile up. The loop
        // ends when nothing is left, on an error or when the peer has closed.
        while (::recv(interruptFd, scratch, sizeof scratch, MSG_DONTWAIT) > 0) {
        }
        XdrWriter arguments;
        vxi11::SrqParams{handle}.encode(arguments);
        const std::string call = oncrpc::encodeCall(
            {++interruptXid, vxi11::kInterruptProgram, vxi11::kVersion, vxi11::proc::kIntrSrq},
            arguments.bytes());
        const std::string record = oncrpc::frameRecord(call);
        (void)!::send(interruptFd, record.data(), record.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    const std::uint32_t peerAddress;
    std::mutex mutex;
    int interruptFd = -1;
    std::uint32_t interruptXid = 0;
};

// The lambdas only capture `this` and use the other members when a call comes in, which cannot
// happen before start(). The core listener is given 262144 + 1024 = 263168 bytes, room for the
// largest device_write data together with its headers. A UDP call has no connection, so a session
// is built for each one with a placeholder peer.
Vxi11Server::Vxi11Server(Instrument &instrument, const CommandTree &tree, std::uint32_t maxWaitMs)
    : instrument_(instrument), tree_(tree), maxWaitMs_(maxWaitMs),
      portmapper_("portmapper", 4096, kMaxClients,
                  [this](const RpcPeer &p) { return portmapperSession(p); }),
      core_("core", kMaxRecvSize + kRecordOverhead, kMaxClients,
            [this](const RpcPeer &p) { return coreSession(p); }),
      abort_("abort", 4096, kMaxClients, [this](const RpcPeer &p) { return abortSession(p); }),
      portmapperUdp_([this](const oncrpc::CallHeader &call, XdrReader &r) {
          // The portmapper's results carry no bulk data: the head is the whole reply.
          return portmapperSession(RpcPeer{-1, 0}).answer(call, r).head;
      }) {}

Vxi11Server::~Vxi11Server() { stop(); }

std::chrono::steady_clock::time_point Vxi11Server::deadlineAfter(std::uint32_t ms) const {
    // Takes the smaller of the client's wish and the server's bound: with maxWaitMs_ at 200, a
    // request for 5000 ms ends after 200 ms. With a bound of 0 the deadline is now, so waits only
    // test their condition once.
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(std::min(ms, maxWaitMs_));
}

// The core channel starts before the portmapper because GETPORT answers with its port. The polling
// thread comes last, as it reads wakeFd_ and locks the links.
void Vxi11Server::start(const std::string &address, int portmapperPort, int wakeFd) {
    wakeFd_ = wakeFd;
    core_.start(address, 0, wakeFd);
    abort_.start(address, 0, wakeFd);
    if (portmapperPort >= 0) {
        portmapper_.start(address, static_cast<std::uint16_t>(portmapperPort), wakeFd);
    } else {
        try {
            portmapper_.start(address, vxi11::kPortmapperPort, wakeFd);
        } catch (const std::runtime_error &) {
            portmapper_.start(address, 0, wakeFd); // 111 is taken or needs privileges
        }
    }
    try {
        // Uses the port the TCP listener reports, not the parameter, which may be negative or 0.
        portmapperUdp_.start(address, portmapper_.port(), wakeFd);
    } catch (const std::runtime_error &) {
        // The UDP port of that number is taken: the portmapper answers over TCP only.
    }
    srqWatcher_ = std::thread([this] { watchServiceRequests(); });
}

std::string Vxi11Server::registerWithSystemPortmapper(std::uint16_t port) {
    // Port 0 turns the registration off. The second test keeps the service from registering with
    // its own portmapper.
    if (port == 0 || port == portmapperPort()) return {};
    return registration_.announce(port, corePort());
}

void Vxi11Server::stop() {
    // Only the first caller goes on, so the destructor may follow an explicit stop(). The flag is
    // set before anything is woken, because the lock waits test it.
    if (stopping_.exchange(true)) return;
    registration_.withdraw();
    {
        // Released again before the joins: sessions that are ending call dropClient, which needs
        // this mutex, and holding it here would leave both sides waiting.
        std::lock_guard lock(linksMutex_);
        for (auto &[id, entry] : links_) entry.link->stop();
    }
    // Calls waiting for the device lock see stopping_ and return, so that the listener threads
    // they run on can be joined.
    lockChanged_.notify_all();
    if (srqWatcher_.joinable()) srqWatcher_.join();
    portmapper_.join();
    portmapperUdp_.join();
    core_.join();
    abort_.join();
    std::lock_guard lock(linksMutex_);
    links_.clear();
}

RpcListener::Session Vxi11Server::portmapperSession(const RpcPeer &) {
    const std::vector<Procedure> procedures = {
        procedure<vxi11::PortMapping>(vxi11::kPortmapperGetPort,
                                      [this](const vxi11::PortMapping &m) {
                                          // Any other program, version or protocol gets port 0,
                                          // the portmapper's way of saying that it is not
                                          // registered. A query for the core program over UDP
                                          // therefore yields 0.
                                          const bool core = m.program == vxi11::kCoreProgram &&
                                                            m.version == vxi11::kVersion &&
                                                            m.protocol == vxi11::kProtocolTcp;
                                          return vxi11::Int32Value{core ? corePort() : 0};
                                      }),
    };
    // The table is captured by copy, since the session outlives this function's local vector.
    return {[procedures](const oncrpc::CallHeader &call, XdrReader &r) {
                return answerCall(call, r, vxi11::kPortmapperProgram, vxi11::kPortmapperVersion,
                                  procedures);
            },
            {}};
}

RpcListener::Session Vxi11Server::abortSession(const RpcPeer &) {
    const std::vector<Procedure> procedures = {
        procedure<vxi11::Int32Value>(vxi11::proc::kAbort,
                                     [this](const vxi11::Int32Value &id) {
                                         // No owner is passed, because the abort call arrives on a
                                         // different connection from the one that created the
                                         // link. The device lock is not looked at either, so a
                                         // link can be aborted while another holds it.
                                         std::shared_ptr<Link> link = findLink(id.value, nullptr);
                                         if (!link) return errorOnly(vxi11::error::kInvalidLink);
                                         link->abort();
                                         return errorOnly(vxi11::error::kNone);
                                     }),
    };
    return {[procedures](const oncrpc::CallHeader &call, XdrReader &r) {
                return answerCall(call, r, vxi11::kAbortProgram, vxi11::kVersion, procedures);
            },
            {}};
}

RpcListener::Session Vxi11Server::coreSession(const RpcPeer &peer) {
    auto client = std::make_shared<Client>(peer.ipv4Address);
    // Used for comparing and never dereferenced. It stays valid because other lambdas of the same
    // session hold the shared pointer.
    const Client *owner = client.get();
    // The link of a call, once it exists, is this connection's and its lock allows it.
    auto usable = [this, owner](std::int32_t id, std::uint32_t flags, std::uint32_t lockTimeout,
                                std::shared_ptr<Link> &link) {
        // The caller's shared pointer keeps the link alive for the whole call, even if it is taken
        // out of the map meanwhile. An unknown link is reported before the lock is tested.
        link = findLink(id, owner);
        if (!link) return vxi11::error::kInvalidLink;
        return checkLock(id, flags, lockTimeout);
    };
    // Wraps the procedures that take the generic parameters and return just an error code. The
    // action runs only once the link is found and the lock allows it, and its return value becomes
    // the reply.
    auto generic = [usable](std::uint32_t number, auto action) {
        return procedure<vxi11::GenericParams>(
            number, [usable, action](const vxi11::GenericParams &p) {
                std::shared_ptr<Link> link;
                if (std::int32_t error = usable(p.link, p.flags, p.lockTimeout, link); error != 0)
                    return errorOnly(error);
                return errorOnly(action(*link));
            });
    };

    std::vector<Procedure> procedures = {
        procedure<vxi11::CreateLinkParams>(
            vxi11::proc::kCreateLink,
            [this, client](const vxi11::CreateLinkParams &p) {
                vxi11::CreateLinkResult result;
                result.error = createLink(client, p, result);
                return result;
            }),
        {vxi11::proc::kWrite,
         [usable](XdrReader &r, XdrWriter &w) {
             vxi11::WriteParams p;
             // The limit is the same kMaxRecvSize that create_link announces to the client.
             if (!p.decode(r, kMaxRecvSize)) return false;
             std::shared_ptr<Link> link;
             vxi11::WriteResult result;
             result.error = usable(p.link, p.flags, p.lockTimeout, link);
             if (result.error == 0 && !link->write(p.data, (p.flags & vxi11::flag::kEnd) != 0))
                 result.error = vxi11::error::kIoError; // the drop fault cut the link
             if (result.error == 0) result.size = static_cast<std::uint32_t>(p.data.size());
             result.encode(w);
             return true;
         }},
        {vxi11::proc::kRead, {},
         // The reply's bytes go out from the link's output as they are, not copied.
         [this, usable](XdrReader &r, XdrWriter &w, std::string &data) {
             vxi11::ReadParams p;
             if (!p.decode(r)) return false;
             std::shared_ptr<Link> link;
             vxi11::ReadResult result;
             result.error = usable(p.link, p.flags, p.lockTimeout, link);
             if (result.error == 0) {
                 std::optional<char> termChar;
                 // Without the flag the field's character is ignored and termChar stays empty, so
                 // no character ends the read.
                 if (p.flags & vxi11::flag::kTermCharSet) termChar = p.termChar;
                 // A request for more than 16 << 20 = 16777216 bytes is cut to that size. This
                 // bounds one reply whatever the client asks for.
                 LinkRead got = link->read(std::min(p.requestSize, kMaxReadSize), termChar,
                                           deadlineAfter(p.ioTimeout));
                 // The bytes move to the caller's string first, and the result is then built from
                 // that string, as got.data no longer holds them. Only the head is encoded here.
                 data = std::move(got.data);
                 result = {got.error, got.reason, data};
             }
             result.encodeHead(w);
             return true;
         }},
        procedure<vxi11::GenericParams>(
            vxi11::proc::kReadStb,
            [this, usable](const vxi11::GenericParams &p) {
                std::shared_ptr<Link> link;
                vxi11::ReadStbResult result;
                result.error = usable(p.link, p.flags, p.lockTimeout, link);
                if (result.error != 0) return result;
                // Called before the instrument's mutex is taken. The status byte is then worked
                // out under the mutex after settle(), in the same way as in
                // watchServiceRequests(), so a poll and a service request follow the same rule.
                link->catchUp();
                std::lock_guard lock(instrument_.mutex());
                instrument_.settle();
                result.stb = instrument_.status().statusByte(
                    link->hasOutput(), instrument_.faults().settings().stuckStatusBits);
                return result;
            }),
        generic(vxi11::proc::kTrigger,
                [](Link &link) {
                    // A trigger goes through the link as an ordinary program message with its end
                    // flag set, so a failed write shows up as an I/O error, as in device_write.
                    return link.write("*TRG\n", true) ? vxi11::error::kNone
                                                        : vxi11::error::kIoError;
                }),
        generic(vxi11::proc::kClear,
                [](Link &link) {
                    link.clear();
                    return vxi11::error::kNone;
                }),
        // device_remote enables remote and goes to remote (a lockout stays); device_local
        // returns the instrument to local with its lockout cleared.
        generic(vxi11::proc::kRemote,
                [this](Link &) { return applyRemoteLocal(remote::kEnableGoToRemote); }),
        generic(vxi11::proc::kLocal,
                [this](Link &) { return applyRemoteLocal(remote::kDisableGoToLocal); }),
        procedure<vxi11::LockParams>(
            vxi11::proc::kLock,
            [this, owner](const vxi11::LockParams &p) {
                if (!findLink(p.link, owner)) return errorOnly(vxi11::error::kInvalidLink);
                // Without the wait flag the client's timeout is replaced by 0, which makes
                // acquireLock test the lock once and return.
                const bool wait = (p.flags & vxi11::flag::kWaitLock) != 0;
                return errorOnly(acquireLock(p.link, wait ? p.lockTimeout : 0));
            }),
        procedure<vxi11::Int32Value>(vxi11::proc::kUnlock,
                                     [this, owner](const vxi11::Int32Value &id) {
                                         // The ownership test comes first, so a connection cannot
                                         // release a lock held by another connection's link.
                                         if (!findLink(id.value, owner))
                                             return errorOnly(vxi11::error::kInvalidLink);
                                         return errorOnly(releaseLock(id.value));
                                     }),
        procedure<vxi11::EnableSrqParams>(
            vxi11::proc::kEnableSrq,
            [this, owner](const vxi11::EnableSrqParams &p) {
                std::shared_ptr<Link> link = findLink(p.link, owner);
                if (!link) return errorOnly(vxi11::error::kInvalidLink);
                link->enableServiceRequest(p.enable, p.handle);
                return errorOnly(vxi11::error::kNone);
            }),
        {vxi11::proc::kDoCmd,
         [](XdrReader &, XdrWriter &w) {
             // The reply has a data field even when the call fails, so an empty opaque follows the
             // error code.
             w.putI32(vxi11::error::kNotSupported);
             w.putOpaque({});
             return true;
         }},
        procedure<vxi11::Int32Value>(vxi11::proc::kDestroyLink,
                                     [this, owner](const vxi11::Int32Value &id) {
                                         return errorOnly(destroyLink(id.value, owner));
                                     }),
        procedure<vxi11::CreateIntrChanParams>(
            vxi11::proc::kCreateIntrChan,
            [client](const vxi11::CreateIntrChanParams &p) {
                // The channel goes back to the client's own IPv4 address only: a client
                // cannot make the instrument connect elsewhere.
                if (p.family != 0) return errorOnly(vxi11::error::kNotSupported);
                // Address 0 stands for a peer without a usable IPv4 address and is refused, even
                // if the client names 0 itself.
                if (client->peerAddress == 0 || p.hostAddress != client->peerAddress)
                    return errorOnly(vxi11::error::kInvalidAddress);
                std::lock_guard lock(client->mutex);
                if (client->interruptFd >= 0)
                    return errorOnly(vxi11::error::kChannelAlreadyEstablished);
                client->interruptFd = connectIpv4(p.hostAddress, p.hostPort, kInterruptConnectTimeoutMs);
                return errorOnly(client->interruptFd >= 0
                                     ? vxi11::error::kNone
                                     : vxi11::error::kChannelNotEstablished);
            }),
        {vxi11::proc::kDestroyIntrChan,
         [client](XdrReader &, XdrWriter &w) {
             std::lock_guard lock(client->mutex);
             // Setting the descriptor to -1 after closing it keeps the destructor from closing it
             // again, makes sendServiceRequest() return early and lets the client create a new
             // channel.
             const bool open = client->interruptFd >= 0;
             if (open) ::close(client->interruptFd);
             client->interruptFd = -1;
             w.putI32(open ? vxi11::error::kNone : vxi11::error::kChannelNotEstablished);
             return true;
         }},
    };
    return {[procedures](const oncrpc::CallHeader &call, XdrReader &r) {
                return answerCall(call, r, vxi11::kCoreProgram, vxi11::kVersion, procedures);
            },
            [this, client] { dropClient(client); }};
}

std::int32_t Vxi11Server::applyRemoteLocal(std::uint8_t code) {
    std::lock_guard lock(instrument_.mutex());
    instrument_.remoteLocal().apply(code);
    return vxi11::error::kNone;
}

std::shared_ptr<Link> Vxi11Server::findLink(std::int32_t id, const Client *owner) {
    std::lock_guard lock(linksMutex_);
    auto it = links_.find(id);
    // A link of another connection looks the same as one that does not exist, so callers answer
    // kInvalidLink for both. A null owner skips that test.
    if (it == links_.end() || (owner && it->second.client.get() != owner)) return nullptr;
    return it->second.link;
}

std::int32_t Vxi11Server::createLink(const std::shared_ptr<Client> &client,
                                     const vxi11::CreateLinkParams &params,
                                     vxi11::CreateLinkResult &out) {
    if (params.device != "inst0") return vxi11::error::kDeviceNotAccessible;
    std::int32_t id = 0;
    {
        std::lock_guard lock(linksMutex_);
        // The limit is 4 * 16 = 64 links over all clients together. stopping_ is tested under the
        // mutex that stop() takes after setting it, so a new link is either refused here or found
        // and ended there.
        if (stopping_.load() || links_.size() >= 4 * kMaxClients)
            return vxi11::error::kOutOfResources;
        id = nextLinkId_;
        // Goes back to 0 after INT32_MAX, which avoids signed overflow and keeps ids from turning
        // negative.
        nextLinkId_ = nextLinkId_ == INT32_MAX ? 0 : nextLinkId_ + 1;
        links_.emplace(
            id, LinkEntry{std::make_shared<Link>(id, instrument_, tree_, maxWaitMs_ > 0), client});
    }
    // Waits outside linksMutex_, as other connections need that mutex to find their links,
    // including the one that must release the lock. If the lock is not obtained, the new link is
    // removed again and the client gets the error.
    if (params.lockDevice) {
        if (std::int32_t error = acquireLock(id, params.lockTimeout); error != 0) {
            destroyLink(id, client.get());
            return error;
        }
    }
    out.link = id;
    out.abortPort = abort_.port();
    out.maxRecvSize = kMaxRecvSize;
    return vxi11::error::kNone;
}

std::int32_t Vxi11Server::destroyLink(std::int32_t id, const Client *owner) {
    std::shared_ptr<Link> link;
    {
        std::lock_guard lock(linksMutex_);
        auto it = links_.find(id);
        if (it == links_.end() || it->second.client.get() != owner)
            return vxi11::error::kInvalidLink;
        // Taken out of the map under the mutex, so later calls no longer find it, but released and
        // stopped outside it. The result of releaseLock() is ignored because most likely the link
        // holds no lock.
        link = std::move(it->second.link);
        links_.erase(it);
    }
    releaseLock(id);
    link->stop();
    return vxi11::error::kNone; // the link's thread ends when the last holder lets it go
}

// A connection that ends takes its links and their locks with it.
void Vxi11Server::dropClient(const std::shared_ptr<Client> &client) {
    // The ids are collected first, since destroyLink() locks the same non-recursive mutex and
    // erases from the map being walked.
    std::vector<std::int32_t> ids;
    {
        std::lock_guard lock(linksMutex_);
        for (const auto &[id, entry] : links_)
            if (entry.client == client) ids.push_back(id);
    }
    for (std::int32_t id : ids) destroyLink(id, client.get());
}

// A link that already holds the lock gets it again at once; no count is kept, so one release frees
// it. During shutdown the wait ends early, but the result is still kLocked and the owner is left
// unchanged.
std::int32_t Vxi11Server::acquireLock(std::int32_t link, std::uint32_t lockTimeoutMs) {
    std::unique_lock lock(lockMutex_);
    const bool free = lockChanged_.wait_until(lock, deadlineAfter(lockTimeoutMs), [&] {
        return stopping_.load() || !lockOwner_ || *lockOwner_ == link;
    });
    if (!free || stopping_.load()) return vxi11::error::kLocked;
    lockOwner_ = link;
    return vxi11::error::kNone;
}

std::int32_t Vxi11Server::releaseLock(std::int32_t link) {
    std::lock_guard lock(lockMutex_);
    if (!lockOwner_ || *lockOwner_ != link) return vxi11::error::kNoLockHeld;
    lockOwner_.reset();
    // Wakes all waiters, because both acquireLock() and checkLock() wait here for different links,
    // and each has to test its own condition.
    lockChanged_.notify_all();
    return vxi11::error::kNone;
}

std::int32_t Vxi11Server::checkLock(std::int32_t link, std::uint32_t flags,
                                    std::uint32_t lockTimeoutMs) {
    std::unique_lock lock(lockMutex_);
    // Unlike acquireLock(), this takes nothing: it tells whether the link may operate at this
    // moment. Shutdown counts as allowed, so that waiting calls come to an end.
    auto allowed = [&] { return stopping_.load() || !lockOwner_ || *lockOwner_ == link; };
    if (allowed()) return vxi11::error::kNone;
    if (!(flags & vxi11::flag::kWaitLock)) return vxi11::error::kLocked;
    return lockChanged_.wait_until(lock, deadlineAfter(lockTimeoutMs), allowed)
               ? vxi11::error::kNone
               : vxi11::error::kLocked;
}

// The request-service condition (status byte bits enabled by *SRE) is checked for every
// link with service requests on; each time it arises, the link's client is called.
void Vxi11Server::watchServiceRequests() {
    struct Due {
        std::shared_ptr<Client> client;
        std::string handle;
    };
    while (!stopping_.load()) {
        pollfd wake{wakeFd_, POLLIN, 0};
        // Serves as the 5 ms pause between rounds and as the stop signal: 0 means the time passed,
        // and any other result ends the thread.
        if (::poll(&wake, 1, static_cast<int>(kServiceRequestPoll.count())) != 0) return;
        std::vector<LinkEntry> entries;
        {
            // Copies the entries so that linksMutex_ is free again before the instrument's mutex
            // is taken. The shared pointers keep links and clients alive if they are dropped
            // during the round.
            std::lock_guard lock(linksMutex_);
            for (const auto &[id, entry] : links_) entries.push_back(entry);
        }
        std::vector<Due> due;
        {
            std::lock_guard lock(instrument_.mutex());
            instrument_.settle();
            const std::uint8_t stuck = instrument_.faults().settings().stuckStatusBits;
            for (const LinkEntry &entry : entries) {
                // Worked out for each link separately, because whether output is waiting differs
                // between links while the rest of the status is shared.
                const std::uint8_t stb =
                    instrument_.status().statusByte(entry.link->hasOutput(), stuck);
                std::string handle;
                if (entry.link->serviceRequestRises((stb & stb::kRequestService) != 0, handle))
                    due.push_back({entry.client, std::move(handle)});
            }
        }
        // Sent after the instrument's mutex is released, so that network calls do not hold up
        // other users of the instrument.
        for (const Due &each : due) each.client->sendServiceRequest(each.handle);
    }
}

} // namespace zarnemu::vxi11server
