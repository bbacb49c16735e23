/*
 * Runs the raw socket server and, if the options ask for them, the VXI-11 and HiSLIP servers, all
 * on one instrument and one command tree. An acceptor thread takes connections and gives each
 * client its own thread. A pipe and the `stopping` flag end them: `stop` writes one byte that
 * stays in the pipe, then joins the threads before it closes the descriptors they poll. `start`
 * and `stop` use `listenFd` as the mark of a running server.
 */
#include "zarnemu/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "command_tree.h"
#include "connection.h"
#include "error_codes.h"
#include "error_queue.h"
#include "instrument.h"
#include "memory_return.h"
#include "listen_socket.h"
#include "subsystems/registry.h"
#include "hislip/hislip_server.h"
#include "vxi11/vxi11_server.h"

namespace zarnemu {

namespace {
// `done` is set as the last act of the thread, so joining a finished one takes practically no
// time.
struct ClientThread {
    std::thread thread;
    std::atomic<bool> done{false};
};

// Tells a client beyond the connection limit why, then closes. The line fits any socket
// buffer, so the non-blocking send never holds up the acceptor. Input the client already
// sent is drained first: closing over unread input would reset the connection and could
// discard the line before the client reads it.
void refuseClient(int fd, std::size_t maxClients) {
    const std::string detail =
        "connection refused, " + std::to_string(maxClients) + " clients already connected";
    const ErrorEntry entry{err::kSystemError,
                           std::string(errorText(err::kSystemError)) + ";" + detail};
    const std::string line = entry.formatted() + "\n";
    (void)!::send(fd, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(fd, SHUT_WR);
    // At most 16 reads of 4096 bytes, 65536 in all, are thrown away.
    char scratch[4096];
    for (int i = 0; i < 16 && ::recv(fd, scratch, sizeof scratch, MSG_DONTWAIT) > 0; ++i) {
        // bounded, so that a client that keeps sending cannot hold up the acceptor
    }
    ::close(fd);
}

} // namespace

struct Server::Impl {
    Options options;
    std::unique_ptr<Instrument> instrument;
    CommandTree tree = buildCommandTree();
    int listenFd = -1;
    int wakePipe[2] = {-1, -1};
    std::atomic<bool> stopping{false};
    uint16_t port = 0;
    std::thread acceptor;
    std::list<ClientThread> clients; // touched by the acceptor thread, and by stop() after it ended
    std::unique_ptr<vxi11server::Vxi11Server> vxi11;
    std::string vxi11RegistrationNote;
    std::unique_ptr<hislipserver::HislipServer> hislip;

    void acceptLoop();
    void startClient(int fd);
    void reapFinishedClients();
    std::size_t activeClients() const;
};

// Runs on the acceptor thread until the wake pipe becomes readable or `poll` fails for a reason
// other than a signal.
void Server::Impl::acceptLoop() {
    while (!stopping.load()) {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
        // Looked at before the listening socket, so that a stop wins over a connection that
        // arrives at the same time.
        if (fds[1].revents != 0) return;
        if (fds[0].revents == 0) continue;
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Must come before the limit check: finished clients stay in the list until they are
        // joined here, and would still count as connected.
        reapFinishedClients();
        if (activeClients() >= options.maxClients) {
            refuseClient(fd, options.maxClients);
            continue;
        }
        startClient(fd);
    }
}

void Server::Impl::startClient(int fd) {
    // Without Nagle's algorithm a short reply goes out at once instead of waiting for an earlier
    // one to be acknowledged.
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // The thread keeps a reference to this element. A list does not move its elements when others
    // are added or erased, as a vector could.
    ClientThread &client = clients.emplace_back();
    client.thread = std::thread([this, fd, &client]() {
        serveConnection(fd, ConnectionContext{*instrument, tree, stopping, wakePipe[0]});
        client.done.store(true);
    });
}

void Server::Impl::reapFinishedClients() {
    for (auto it = clients.begin(); it != clients.end();) {
        if (it->done.load()) {
            it->thread.join();
            it = clients.erase(it);
        } else {
            ++it;
        }
    }
}

// Counts finished threads too until they are reaped, so it is exact only right after
// `reapFinishedClients`.
std::size_t Server::Impl::activeClients() const { return clients.size(); }

Server::Server(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

Server::~Server() { stop(); }

uint16_t Server::start() {
    // A second call while running changes nothing and returns the same port.
    if (impl_->listenFd >= 0) return impl_->port;
    mapLargeBuffersAlone();
    impl_->instrument = std::make_unique<Instrument>(impl_->options);
    impl_->listenFd = listenOn(impl_->options.listenAddress, impl_->options.port);
    // Asks the socket itself, since with port 0 in the options the system picks a free one.
    impl_->port = boundPort(impl_->listenFd);
    if (::pipe2(impl_->wakePipe, O_CLOEXEC) != 0) {
        ::close(impl_->listenFd);
        impl_->listenFd = -1;
        throw std::runtime_error("cannot create the wake pipe");
    }
    impl_->stopping.store(false);
    if (impl_->options.vxi11) {
        // Created after the wake pipe, because its `start` is handed the reading end, as that of
        // the HiSLIP server is.
        impl_->vxi11 = std::make_unique<vxi11server::Vxi11Server>(*impl_->instrument, impl_->tree);
        impl_->vxi11->start(impl_->options.listenAddress, impl_->options.vxi11PortmapperPort,
                            impl_->wakePipe[0]);
        impl_->vxi11RegistrationNote = impl_->vxi11->registerWithSystemPortmapper(
            static_cast<uint16_t>(impl_->options.vxi11RpcbindPort));
    }
    if (impl_->options.hislip) {
        impl_->hislip = std::make_unique<hislipserver::HislipServer>(
            *impl_->instrument, impl_->tree, impl_->options.hislipOverlapped);
        impl_->hislip->start(impl_->options.listenAddress, impl_->options.hislipPort,
                             impl_->wakePipe[0]);
    }
    // Started last, so that clients are accepted only once everything their threads use is in
    // place.
    impl_->acceptor = std::thread([impl = impl_.get()]() { impl->acceptLoop(); });
    return impl_->port;
}

// Does nothing unless the server is running, so the destructor may call it after an explicit stop.
void Server::stop() {
    if (impl_->listenFd < 0) return;
    impl_->stopping.store(true);
    char byte = 1;
    (void)!::write(impl_->wakePipe[1], &byte, 1); // never drained: wakes every poll for good
    {
        // The pipe reaches threads that sit in `poll`; those waiting on the instrument are woken
        // here, after `stopping` has been set.
        std::lock_guard<std::mutex> lock(impl_->instrument->mutex());
        impl_->instrument->wakeWaiters();
    }
    // Joined before the client list is walked: once the acceptor has ended, no other thread
    // changes that list, so it needs no lock.
    impl_->acceptor.join();
    if (impl_->vxi11) impl_->vxi11->stop();
    if (impl_->hislip) impl_->hislip->stop();
    for (auto &client : impl_->clients) client.thread.join();
    impl_->clients.clear();
    ::close(impl_->listenFd);
    ::close(impl_->wakePipe[0]);
    ::close(impl_->wakePipe[1]);
    impl_->listenFd = -1;
    // Both servers were built on the instrument, so they go before it does.
    impl_->vxi11.reset();
    impl_->hislip.reset();
    impl_->instrument.reset();
}

// 0 before the first start; after a stop it still gives the last port.
uint16_t Server::port() const { return impl_->port; }

namespace {
// An IPv6 literal is bracketed so that its colons do not read as field separators.
std::string resourceHost(const std::string &address) {
    return address.find(':') == std::string::npos ? address : "[" + address + "]";
}
} // namespace

std::string Server::resourceName() const {
    return "TCPIP::" + resourceHost(impl_->options.listenAddress) +
           "::" + std::to_string(impl_->port) + "::SOCKET";
}

uint16_t Server::vxi11PortmapperPort() const {
    return impl_->vxi11 ? impl_->vxi11->portmapperPort() : 0;
}

std::string Server::vxi11RegistrationNote() const { return impl_->vxi11RegistrationNote; }

std::string Server::vxi11ResourceName() const {
    return "TCPIP::" + resourceHost(impl_->options.listenAddress) + "::inst0::INSTR";
}

uint16_t Server::hislipPort() const { return impl_->hislip ? impl_->hislip->port() : 0; }

std::string Server::hislipResourceName() const {
    const uint16_t port = hislipPort();
    // The port is named only if it differs from the default: port 5000 gives "hislip0,5000", the
    // default just "hislip0".
    return "TCPIP::" + resourceHost(impl_->options.listenAddress) + "::hislip0" +
           (port == hislip::kDefaultPort ? "" : "," + std::to_string(port)) + "::INSTR";
}

// The instrument exists only between start and stop, so outside that time the result is empty.
std::string Server::storeRoot() const {
    return impl_->instrument ? impl_->instrument->files().root() : "";
}

} // namespace zarnemu
