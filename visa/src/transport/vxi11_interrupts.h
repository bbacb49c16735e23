// The DEVICE_INTR service a VXI-11 session offers its instrument: a listener on the local
// address of the core channel, to which the instrument connects after create_intr_chan and
// on which it calls device_intr_srq. Each call runs the session's service-request callback
// in the service's own thread.
#pragma once

#include "fd_channel.h"
#include "unique_fd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace ondri::visa {

class Vxi11Interrupts {
public:
    using Callback = std::function<void()>;

    // Listens on the IPv4 address the core channel `coreFd` is bound to; false when the
    // core channel is no IPv4 connection or no socket can be bound.
    bool listen(int coreFd);
    std::uint32_t address() const { return address_; } // host byte order
    std::uint16_t port() const { return port_; }

    // Starts serving; `onServiceRequest` runs for every device_intr_srq.
    void start(Callback onServiceRequest);
    // Ends the service and waits for its thread (unless called from that thread).
    void stop();
    ~Vxi11Interrupts() { stop(); }

private:
    void serve();
    void readCalls(FdChannel &connection, const Deadline &never);

    std::unique_ptr<FdChannel> listener_;
    std::uint32_t address_ = 0;
    std::uint16_t port_ = 0;
    Callback callback_;
    std::mutex mutex_; // guards the two below, which stop() reaches from another thread
    std::shared_ptr<FdChannel> connection_;
    bool stopped_ = false;
    std::thread thread_;
};

} // namespace ondri::visa
