// What an interface (raw socket, serial line, later the LAN instrument protocols) offers a
// session: moving bytes within a deadline and the interface's own services. A transport's
// row in transport_table.h says how its resources are named and opened.
#pragma once

#include "deadline.h"
#include "fd_channel.h"
#include "session_settings.h"

#include <visa/visa.h>

#include <cstddef>
#include <functional>
#include <string>

namespace ondri::visa {

// Which received bytes carry the END indicator on this interface.
struct EndRule {
    bool termCharIsEnd = false; // serial END_IN = termination character
    ViUInt8 lastBitMask = 0;    // serial END_IN = last bit: a byte with this bit set ends
};

class Transport {
public:
    virtual ~Transport() = default;

    // At least one byte (up to max), or an error status with count 0. `wanted` is how many
    // bytes the caller needs before anything can end its read; a transport may wait for that
    // many before it returns, to spare system calls on long transfers.
    virtual IoResult readSome(ViByte *buf, std::size_t max, const Deadline &deadline,
                              std::size_t wanted = 1) = 0;
    // All bytes, or the count written before the error. `end` marks the end of a message.
    virtual IoResult write(const ViByte *buf, std::size_t count, bool end,
                           const SessionSettings &settings, const Deadline &deadline) = 0;

    virtual EndRule endRule(const SessionSettings &settings) const = 0;
    // Drops input the system holds for us (not yet read from the device).
    virtual ViStatus discardInput() = 0;
    virtual ViStatus drainOutput(bool discard) = 0;
    virtual ViStatus deviceClear(const SessionSettings &settings) = 0;
    virtual ViStatus readStatusByte(ViUInt16 * /*status*/, const SessionSettings & /*settings*/) {
        return VI_ERROR_NSUP_OPER;
    }
    virtual ViStatus assertTrigger(ViUInt16 /*protocol*/, const SessionSettings & /*settings*/) {
        return VI_ERROR_NSUP_OPER;
    }
    // Remote/local control of the device (viGpibControlREN): `mode` is a VI_GPIB_REN_* value.
    virtual ViStatus controlRemoteLocal(ViUInt16 /*mode*/, const SessionSettings & /*settings*/) {
        return VI_ERROR_NSUP_OPER;
    }

    // An interface that delimits messages itself (END travels beside the data, not in a
    // byte) reads whole messages or parts of them with readDelimited instead of readSome:
    // VI_SUCCESS on END, VI_SUCCESS_TERM_CHAR, VI_SUCCESS_MAX_CNT or an error, as viRead.
    virtual bool delimitsMessages() const { return false; }
    virtual IoResult readDelimited(ViByte * /*buf*/, std::size_t /*count*/,
                                   const SessionSettings & /*settings*/,
                                   const Deadline & /*deadline*/) {
        return {VI_ERROR_NSUP_OPER, 0};
    }

    // The device's own locks, for its other clients: the exclusive one (an empty
    // `sharedKey`), taken when a session of this process takes its first exclusive lock and
    // released with its last, and a shared one under `sharedKey`, taken with the session's
    // first shared lock and released with its last. A device without locks of a kind grants
    // them here. VI_ERROR_TMO when another client holds the device past the time-out.
    virtual ViStatus lockDevice(ViUInt32 /*timeoutMs*/, const std::string & /*sharedKey*/) {
        return VI_SUCCESS;
    }
    virtual ViStatus unlockDevice(bool /*shared*/) { return VI_SUCCESS; }

    // Service requests of the device: false when the interface has none; otherwise
    // `onRequest` runs (in a thread of the transport) for each request until cancel().
    virtual bool startServiceRequests(std::function<void()> /*onRequest*/) { return false; }

    // Applies a changed attribute to the interface (socket options, line settings).
    virtual ViStatus apply(ViAttr attribute, const SessionSettings &settings) = 0;
    // Attributes read from the interface itself (line states, bytes available).
    virtual ViStatus readLiveAttribute(ViAttr /*attribute*/, ViAttrState & /*value*/) {
        return VI_ERROR_NSUP_ATTR;
    }
    // Lines the session drives itself (DTR, RTS).
    virtual ViStatus writeLiveAttribute(ViAttr /*attribute*/, ViAttrState /*value*/) {
        return VI_ERROR_NSUP_ATTR;
    }
    // Numeric address of the peer (TCPIP); empty elsewhere.
    virtual const char *peerAddress() const { return ""; }

    // Wakes a blocked operation, used when the session is closed from another thread.
    virtual void cancel() = 0;
};

// The modes viGpibControlREN knows, VI_GPIB_REN_DEASSERT to VI_GPIB_REN_ADDRESS_GTL.
constexpr bool isRemoteLocalMode(ViUInt16 mode) { return mode <= VI_GPIB_REN_ADDRESS_GTL; }

// A transport whose protocol carries END beside the data (VXI-11, HiSLIP): it reads only
// with readDelimited, and holds no input or output of its own to discard.
class DelimitingTransport : public Transport {
public:
    IoResult readSome(ViByte *, std::size_t, const Deadline &, std::size_t) override {
        return {VI_ERROR_NSUP_OPER, 0};
    }
    bool delimitsMessages() const override { return true; }
    EndRule endRule(const SessionSettings &) const override { return {}; }
    ViStatus discardInput() override { return VI_SUCCESS; }
    ViStatus drainOutput(bool) override { return VI_SUCCESS; }
};

} // namespace ondri::visa
