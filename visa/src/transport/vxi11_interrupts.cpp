/*
 * Runs a small TCP server on which an instrument reports service requests. A listening socket is
 * opened first and its address and port recorded; a thread then accepts connections one after
 * another, cuts the byte stream into RPC records and runs the callback for each matching call.
 * listen() must succeed before start(), since the thread uses the listener unchecked. The mutex
 * covers the stop flag and the current connection, through which stop() wakes a waiting thread.
 */
#include "vxi11_interrupts.h"

#include "tcp_connect.h"

#include <oncrpc/record_marking.h>
#include <oncrpc/rpc_message.h>
#include <oncrpc/vxi11.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <string>
#include <vector>

namespace ondri::visa {
namespace {

constexpr std::size_t kMaxInterruptRecord = 1024; // a device_intr_srq call is ~80 bytes

} // namespace

bool Vxi11Interrupts::listen(int coreFd) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    // The core connection's own local address is used because the instrument is already in contact
    // with this host through it.
    if (::getsockname(coreFd, reinterpret_cast<sockaddr *>(&local), &length) != 0 ||
        local.sin_family != AF_INET)
        return false;
    UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid()) return false;
    // Port 0 lets the kernel pick a free port, which the second getsockname then reads back.
    local.sin_port = 0;
    if (::bind(fd.get(), reinterpret_cast<sockaddr *>(&local), sizeof local) != 0 ||
        ::listen(fd.get(), 4) != 0)
        return false;
    length = sizeof local;
    if (::getsockname(fd.get(), reinterpret_cast<sockaddr *>(&local), &length) != 0) return false;
    address_ = ntohl(local.sin_addr.s_addr);
    port_ = ntohs(local.sin_port);
    // Set only once everything has succeeded, so after a failed listen() on a new object stop()
    // returns at once.
    listener_ = std::make_unique<FdChannel>(std::move(fd));
    return true;
}

void Vxi11Interrupts::start(Callback onServiceRequest) {
    // The callback is stored before the thread exists, so the thread can read it without the lock.
    callback_ = std::move(onServiceRequest);
    thread_ = std::thread([this] { serve(); });
}

void Vxi11Interrupts::stop() {
    if (!listener_) return;
    {
        // Flag and cancellation share one critical section with the hand-over in serve(): either
        // serve() sees the flag, or stop() sees the new connection and cancels it.
        std::lock_guard lock(mutex_);
        stopped_ = true;
        listener_->cancel();
        if (connection_) connection_->cancel();
    }
    if (!thread_.joinable()) return;
    if (thread_.get_id() == std::this_thread::get_id())
        thread_.detach(); // a handler closing its own session
    else
        thread_.join();
}

// One instrument connection at a time: accept, then read its calls until it closes. The
// calls are one-way; nothing is answered.
void Vxi11Interrupts::serve() {
    const Deadline never = Deadline::afterMs(VI_TMO_INFINITE);
    for (;;) {
        if (listener_->waitFor(POLLIN, never) != WaitResult::Ready) return;
        UniqueFd accepted(::accept4(listener_->fd(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!accepted.valid()) continue;
        auto connection = std::make_shared<FdChannel>(std::move(accepted));
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            connection_ = connection;
        }
        readCalls(*connection, never);
    }
}

void Vxi11Interrupts::readCalls(FdChannel &connection, const Deadline &never) {
    oncrpc::RecordDecoder decoder(kMaxInterruptRecord);
    std::vector<std::string> records;
    char buffer[4096];
    for (;;) {
        if (connection.waitFor(POLLIN, never) != WaitResult::Ready) return;
        const ssize_t n = ::recv(connection.fd(), buffer, sizeof buffer, MSG_DONTWAIT);
        // Zero means the peer closed; EINTR and EAGAIN merely lead back to waiting.
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return;
        if (n < 0) continue;
        records.clear();
        // The decoder outlives each recv, so a record split across reads is completed by a later
        // one. Any result but Ok gives up the connection, and serve() accepts the next.
        if (decoder.feed(std::string_view(buffer, static_cast<std::size_t>(n)), records) !=
            oncrpc::RecordDecoder::Result::Ok)
            return;
        for (const std::string &record : records) {
            oncrpc::XdrReader reader(record);
            oncrpc::CallHeader call;
            // Other calls are skipped without ending the connection. The callback runs without the
            // mutex held, so it may itself call stop().
            if (oncrpc::parseCall(reader, call) == oncrpc::CallParse::Ok &&
                call.program == vxi11::kInterruptProgram && call.procedure == vxi11::proc::kIntrSrq)
                callback_();
        }
    }
}

} // namespace ondri::visa
