// Read-ahead of a VXI-11 query's reply, when the session asks for it: the device_read goes
// out in the same send as the last chunk of the query's device_write, so that a query costs
// each side one wake-up. Its reply waits here for the next read. Any other call on the core
// channel first settles it: a reply that has not come is ended with device_abort and
// collected; what came is kept for the next read, or dropped when new input or a clear
// makes a device drop an unread reply.
#pragma once

#include "deadline.h"
#include "rpc_client.h"
#include "session_settings.h"

#include <visa/visa.h>

#include <cstdint>
#include <functional>

namespace ondri::visa {

// ONDRI_VISA_VXI11_READ_AHEAD=1: sessions opened from then on read ahead.
bool readAheadFromEnvironment();

// What a read took from the read-ahead: `ended` when the read is complete with `result`;
// otherwise the read goes on with ordinary device_reads after `result.count` bytes.
struct ReadAheadStep {
    IoResult result;
    bool ended = false;
};

class Vxi11ReadAhead {
public:
    // What a read-ahead asks for before the session's first read.
    static constexpr std::uint32_t kFirstRequestSize = 64 * 1024;

    // What a read-ahead's reply that no read takes does at settle().
    enum class Unread { Keep, Drop };

    // `abortDeviceRead` sends device_abort on the abort channel and waits for its answer.
    Vxi11ReadAhead(RpcClient &core, std::function<void()> abortDeviceRead)
        : core_(core), abortDeviceRead_(std::move(abortDeviceRead)) {}

    // A read-ahead asks for what the last read asked for in its first device_read.
    void noteReadSize(std::uint32_t size) { nextRequestSize_ = size; }
    std::uint32_t nextRequestSize() const { return nextRequestSize_; }

    // The device_read `xid`, asking `requestSize` bytes, went out behind a query.
    void posted(std::uint32_t xid, std::uint32_t requestSize);
    bool active() const { return state_ != State::None; }

    // The next read: waits for the reply until `replyBy`, then hands out its data as an
    // ordinary read would. A reply still not come leaves the read-ahead pending (the read
    // reports VI_ERROR_TMO); a device time-out lets the read go on with ordinary reads.
    ReadAheadStep take(ViByte *buf, std::size_t count, const SessionSettings &settings,
                       const Deadline &replyBy);

    // Before any other call on the core channel.
    void settle(Unread unread);

private:
    enum class State { None, Pending, Held };

    ViStatus accept(RpcResults &&reply);
    void collectPending();
    ReadAheadStep serveHeld(ViByte *buf, std::size_t count, const SessionSettings &settings);
    void clear();

    RpcClient &core_;
    std::function<void()> abortDeviceRead_;
    State state_ = State::None;
    std::uint32_t xid_ = 0;
    std::uint32_t requestSize_ = 0;
    std::uint32_t nextRequestSize_ = kFirstRequestSize;
    // The held reply: its record, where its data lie in it, how far they are read, why the
    // device ended it.
    RpcResults reply_;
    std::size_t dataBegin_ = 0, dataEnd_ = 0;
    std::uint32_t reason_ = 0;
};

} // namespace ondri::visa
