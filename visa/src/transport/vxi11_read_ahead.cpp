#include "vxi11_read_ahead.h"

#include "operation_notes.h"
#include "vxi11_status.h"

#include <oncrpc/vxi11.h>
#include <visa/ondri_visa_ext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ondri::visa {
namespace {

// How long settling waits for a pending reply in all, and how long after each device_abort
// (an abort that reaches the device before it has begun the read ends nothing, so it is
// sent again).
constexpr ViUInt32 kSettleMs = 500;
constexpr ViUInt32 kAbortRetryMs = 50;
// A reply on its way is awaited this long before the device is asked to end the read: the
// device answers the write and then the read, and an abort costs a connection.
constexpr ViUInt32 kReplyOnItsWayMs = 2;

} // namespace

bool readAheadFromEnvironment() {
    const char *value = std::getenv(ONDRI_VISA_VXI11_READ_AHEAD_ENV);
    return value && std::strcmp(value, "1") == 0;
}

void Vxi11ReadAhead::posted(std::uint32_t xid, std::uint32_t requestSize) {
    clear();
    state_ = State::Pending;
    xid_ = xid;
    requestSize_ = requestSize;
    if (trace::collectingOperationNotes())
        trace::noteOperation("read-ahead of " + std::to_string(requestSize) + " bytes");
}

void Vxi11ReadAhead::clear() {
    state_ = State::None;
    reply_ = {};
    dataBegin_ = dataEnd_ = 0;
    reason_ = 0;
}

// Takes the reply to the read-ahead: held when it carries data, otherwise its status.
ViStatus Vxi11ReadAhead::accept(RpcResults &&reply) {
    clear();
    vxi11::ReadResult result;
    oncrpc::XdrReader reader(reply.bytes());
    if (!result.decode(reader, requestSize_)) return VI_ERROR_IO;
    if (ViStatus status = statusOfDeviceError(result.error); status != VI_SUCCESS) return status;
    if (result.data.empty() && result.reason == 0) return VI_ERROR_IO; // would read for ever
    // The data's place in the record: a view into it would not survive the move of a short
    // record.
    dataBegin_ = static_cast<std::size_t>(result.data.data() - reply.record.data());
    dataEnd_ = dataBegin_ + result.data.size();
    reply_ = std::move(reply);
    reason_ = result.reason;
    state_ = State::Held;
    return VI_SUCCESS;
}

ReadAheadStep Vxi11ReadAhead::take(ViByte *buf, std::size_t count, const SessionSettings &settings,
                                   const Deadline &replyBy) {
    trace::noteOperation("from read-ahead");
    if (state_ == State::Pending) {
        RpcResults reply;
        ViStatus status = core_.receive(xid_, replyBy, reply);
        if (status == VI_ERROR_TMO) return {{VI_ERROR_TMO, 0}, true}; // still pending
        status = status == VI_SUCCESS ? accept(std::move(reply)) : (clear(), status);
        // The device's own time-out began before this read did: the read goes on.
        if (status == VI_ERROR_TMO) return {{VI_SUCCESS, 0}, false};
        if (status != VI_SUCCESS) return {{status, 0}, true};
    }
    return serveHeld(buf, count, settings);
}

// The held data as an ordinary read hands out a reply: up to the count, or to the
// termination character when it is enabled; END or the character when the data end.
ReadAheadStep Vxi11ReadAhead::serveHeld(ViByte *buf, std::size_t count,
                                        const SessionSettings &settings) {
    const char *data = reply_.record.data() + dataBegin_;
    std::size_t take = std::min(count, dataEnd_ - dataBegin_);
    bool termChar = false;
    if (settings.termCharEnabled) {
        if (const void *hit = std::memchr(data, settings.termChar, take)) {
            take = static_cast<std::size_t>(static_cast<const char *>(hit) - data) + 1;
            termChar = true;
        }
    }
    std::memcpy(buf, data, take);
    dataBegin_ += take;
    if (dataBegin_ < dataEnd_) {
        const ViStatus status = termChar ? VI_SUCCESS_TERM_CHAR : VI_SUCCESS_MAX_CNT;
        return {{status, take}, true};
    }
    const std::uint32_t reason = reason_;
    clear();
    ViStatus status = VI_SUCCESS;
    if (readEndsFor(reason, settings, status)) return {{status, take}, true};
    if (termChar) return {{VI_SUCCESS_TERM_CHAR, take}, true};
    if (take == count) return {{VI_SUCCESS_MAX_CNT, take}, true};
    return {{VI_SUCCESS, take}, false};
}

void Vxi11ReadAhead::settle(Unread unread) {
    if (state_ == State::Pending) collectPending();
    if (state_ == State::Held && unread == Unread::Drop) {
        trace::noteOperation("unread read-ahead reply dropped");
        clear();
    }
}

// A reply here or on its way is taken as it is; otherwise the device is asked to end the read.
// A reply that does not come at all is dropped later by its transaction id.
void Vxi11ReadAhead::collectPending() {
    RpcResults reply;
    ViStatus status = core_.receive(xid_, Deadline::afterMs(kReplyOnItsWayMs), reply);
    const Deadline settled = Deadline::afterMs(kSettleMs);
    while (status == VI_ERROR_TMO && !settled.expired()) {
        trace::noteOperation("read-ahead aborted");
        abortDeviceRead_();
        const Deadline retry = Deadline::afterMs(kAbortRetryMs);
        status = core_.receive(xid_, retry.at() < settled.at() ? retry : settled, reply);
    }
    if (status == VI_SUCCESS)
        (void)accept(std::move(reply));
    else
        clear();
}

} // namespace ondri::visa
