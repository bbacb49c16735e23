// HiSLIP (TCPIP[board]::host::hislipN[,port]::INSTR): a synchronous channel that carries
// the data as Data/DataEnd messages with message ids, and an asynchronous channel for the
// status byte, device clear, locks and the device's service requests. A session runs in the
// mode the device prefers at the opening, and in the one agreed at each device clear: in
// synchronised mode a reply whose message id is not that of the last query is stale and
// dropped; in overlapped mode the replies of every query sent are read in turn, and one
// older than the last reply read is dropped.
#include "hislip_channel.h"
#include "hislip_interrupts.h"
#include "lan_hosts.h"
#include "resource_fields.h"
#include "tcp_connect.h"
#include "transport.h"
#include "transport_table.h"

#include <hislip/message.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ondri::visa {
namespace {

using hislip::Type;

constexpr std::uint16_t kVendorId = ('Z' << 8) | 'V';
// The largest message the device may send us (AsyncMaximumMessageSize).
constexpr std::uint64_t kClientMaxMessage = 8u << 20;
// What we send in one Data message at most, whatever the device takes.
constexpr std::uint64_t kLargestChunk = 16u << 20;
constexpr std::uint64_t kSmallestChunk = 256;
// Answers on the asynchronous channel are short; anything longer breaks the frame.
constexpr std::uint64_t kAsyncMaxPayload = 4096;
// How much longer than the lock time-out the device's answer may take.
constexpr ViUInt32 kLockGraceMs = 100;
constexpr ViUInt32 kCloseTimeoutMs = 200;
// The resource search waits this long for each listed host.
constexpr ViUInt32 kDiscoveryTimeoutMs = 300;

// A FatalError or an Error message as the status of the call it ended.
ViStatus statusOfErrorMessage(const hislip::Header &header) {
    if (header.type == static_cast<std::uint8_t>(Type::FatalError)) return VI_ERROR_CONN_LOST;
    return header.control == hislip::error::kMessageTooLarge ? VI_ERROR_INV_LENGTH : VI_ERROR_IO;
}

class HislipTransport final : public DelimitingTransport {
public:
    HislipTransport(std::unique_ptr<HislipChannel> sync, std::unique_ptr<HislipChannel> async,
                    std::uint16_t version, bool overlapped, std::uint64_t serverMax,
                    std::string peer)
        : sync_(std::move(sync)), async_(std::move(async)), version_(version),
          chunk_(std::clamp(serverMax, kSmallestChunk, kLargestChunk)), peer_(std::move(peer)),
          overlapped_(overlapped) {
        asyncReader_ = std::thread([this] { readAsyncChannel(); });
    }

    ~HislipTransport() override {
        cancel();
        asyncReader_.join();
    }

    // The payload of the current reply message up to the count, the termination character
    // (when enabled) or the end of a DataEnd (END, unless suppressed). Payload goes from the
    // socket straight into the caller's buffer; bytes read past a termination character are
    // held for the next read.
    IoResult readDelimited(ViByte *buf, std::size_t count, const SessionSettings &settings,
                           const Deadline &deadline) override {
        std::lock_guard io(ioMutex_);
        std::size_t done = 0;
        while (done < count) {
            if (!current_) {
                if (ViStatus status = nextReplyHeader(deadline); status != VI_SUCCESS)
                    return {status, done};
            }
            ViByte *at = buf + done;
            const std::size_t room = count - done;
            std::size_t got = 0;
            ViStatus partStatus = VI_SUCCESS;
            const bool fromHeld = heldOffset_ < held_.size();
            if (fromHeld) {
                got = std::min(room, held_.size() - heldOffset_);
                std::memcpy(at, held_.data() + heldOffset_, got);
                heldOffset_ += got;
            } else if (sync_->payloadLeft() > 0) {
                const IoResult part =
                    sync_->receivePayload(reinterpret_cast<char *>(at), room, deadline);
                got = part.count;
                partStatus = part.status;
            }
            bool termChar = false;
            if (settings.termCharEnabled && got > 0) {
                if (const void *found = std::memchr(at, settings.termChar, got)) {
                    const std::size_t keep = static_cast<const ViByte *>(found) - at + 1;
                    if (fromHeld)
                        heldOffset_ -= got - keep;
                    else
                        held_.assign(reinterpret_cast<const char *>(at) + keep, got - keep);
                    got = keep;
                    termChar = true;
                }
            }
            done += got;
            if (heldOffset_ >= held_.size()) {
                held_.clear();
                heldOffset_ = 0;
            }
            if (partStatus != VI_SUCCESS) return {partStatus, done};
            if (held_.empty() && sync_->payloadLeft() == 0) {
                const bool end = current_->type == static_cast<std::uint8_t>(Type::DataEnd);
                current_.reset();
                if (end) {
                    rmtDelivered_.store(true);
                    if (!settings.suppressEndEnabled) return {VI_SUCCESS, done};
                }
            }
            if (termChar) return {VI_SUCCESS_TERM_CHAR, done};
        }
        return {VI_SUCCESS_MAX_CNT, done};
    }

    // Data messages of at most the device's maximum size; DataEnd carries the last part when
    // the write ends the message.
    IoResult write(const ViByte *buf, std::size_t count, bool end, const SessionSettings &,
                   const Deadline &deadline) override {
        std::lock_guard io(ioMutex_);
        std::size_t done = 0;
        do {
            const std::size_t part =
                static_cast<std::size_t>(std::min<std::uint64_t>(count - done, chunk_));
            const bool last = done + part == count;
            const Type type = last && end ? Type::DataEnd : Type::Data;
            const std::string_view payload(reinterpret_cast<const char *>(buf + done), part);
            if (ViStatus status = sendNumbered(type, payload, deadline); status != VI_SUCCESS)
                return {status, done};
            done += part;
        } while (done < count);
        return {VI_SUCCESS, done};
    }

    // AsyncDeviceClear, then the synchronous channel is read up to DeviceClearAcknowledge
    // after DeviceClearComplete: every reply pending is dropped, the ids start again. The
    // client asks for the mode the device prefers and runs in the one it agrees to.
    ViStatus deviceClear(const SessionSettings &settings) override {
        std::lock_guard io(ioMutex_);
        const Deadline deadline = Deadline::afterMs(settings.timeoutMs);
        hislip::Message answer;
        if (ViStatus status = asyncCall(Type::AsyncDeviceClear, 0, 0, {},
                                        Type::AsyncDeviceClearAcknowledge, deadline, answer);
            status != VI_SUCCESS)
            return status;
        current_.reset();
        held_.clear();
        heldOffset_ = 0;
        const std::uint8_t requested = answer.header.control & hislip::kOverlapped;
        if (ViStatus status = sync_->send(Type::DeviceClearComplete, requested, 0, {}, deadline);
            status != VI_SUCCESS)
            return status;
        for (;;) {
            hislip::Message message;
            if (ViStatus status = sync_->receive(message, deadline); status != VI_SUCCESS)
                return status;
            if (message.type() == Type::DeviceClearAcknowledge) {
                overlapped_.store((message.header.control & hislip::kOverlapped) != 0);
                break;
            }
            if (message.type() == Type::FatalError) return statusOfErrorMessage(message.header);
        }
        messageId_ = hislip::kFirstMessageId;
        lastSentId_.store(hislip::kNoMessageId);
        expectedId_.reset();
        lastAnsweredId_ = hislip::kNoMessageId;
        interrupts_.reset();
        rmtDelivered_.store(false);
        return VI_SUCCESS;
    }

    // AsyncStatusQuery: one round trip on the asynchronous channel.
    ViStatus readStatusByte(ViUInt16 *status, const SessionSettings &settings) override {
        hislip::Message answer;
        const ViStatus result =
            asyncCall(Type::AsyncStatusQuery, takeRmtDelivered(), lastSentId_.load(), {},
                      Type::AsyncStatusResponse, Deadline::afterMs(settings.timeoutMs), answer);
        if (result == VI_SUCCESS) *status = answer.header.control;
        return result;
    }

    ViStatus assertTrigger(ViUInt16, const SessionSettings &settings) override {
        std::lock_guard io(ioMutex_);
        return sendNumbered(Type::Trigger, {}, Deadline::afterMs(settings.timeoutMs));
    }

    // AsyncRemoteLocalControl with the mode as its control code and the last message id; a
    // device that refuses the code (Error, unknown control code) does not support the mode.
    ViStatus controlRemoteLocal(ViUInt16 mode, const SessionSettings &settings) override {
        if (!isRemoteLocalMode(mode)) return VI_ERROR_INV_MODE;
        hislip::Message answer;
        const ViStatus status = asyncCall(
            Type::AsyncRemoteLocalControl, static_cast<std::uint8_t>(mode), lastSentId_.load(), {},
            Type::AsyncRemoteLocalResponse, Deadline::afterMs(settings.timeoutMs), answer);
        if (status != VI_SUCCESS && answer.type() == Type::Error &&
            answer.header.control == hislip::error::kUnknownControlCode)
            return VI_ERROR_NSUP_MODE;
        return status;
    }

    // AsyncLock request, the lock string empty for the exclusive lock and the key for a
    // shared one: success, or the time-out once the device's wait for another client's lock
    // ran out; a request the device calls an error is an invalid key or a lock it cannot
    // grant.
    ViStatus lockDevice(ViUInt32 timeoutMs, const std::string &sharedKey) override {
        const Deadline deadline = timeoutMs == VI_TMO_INFINITE
                                      ? Deadline::afterMs(VI_TMO_INFINITE)
                                      : Deadline::afterMs(timeoutMs + kLockGraceMs);
        hislip::Message answer;
        const ViStatus status =
            asyncCall(Type::AsyncLock, hislip::lock::kRequest,
                      timeoutMs == VI_TMO_INFINITE ? 0xFFFFFFFFu : timeoutMs, sharedKey,
                      Type::AsyncLockResponse, deadline, answer, Delivery::HandedOver);
        if (status != VI_SUCCESS) return status;
        switch (answer.header.control) {
        case hislip::lock::kSuccess:
            return VI_SUCCESS;
        case hislip::lock::kFail:
            return VI_ERROR_TMO;
        default:
            return sharedKey.empty() ? VI_ERROR_RSRC_LOCKED : VI_ERROR_INV_ACCESS_KEY;
        }
    }

    // AsyncLock release: the device lets go of the exclusive lock first, as the session does.
    ViStatus unlockDevice(bool) override {
        hislip::Message answer;
        const ViStatus status =
            asyncCall(Type::AsyncLock, hislip::lock::kRelease, lastSentId_.load(), {},
                      Type::AsyncLockResponse, Deadline::afterMs(kCloseTimeoutMs * 5), answer);
        if (status != VI_SUCCESS) return status;
        return answer.header.control == hislip::lock::kError ? VI_ERROR_SESN_NLOCKED : VI_SUCCESS;
    }

    // The device sends AsyncServiceRequest unasked; the reader of the asynchronous channel
    // passes each on.
    bool startServiceRequests(std::function<void()> onRequest) override {
        std::lock_guard lock(asyncMutex_);
        onServiceRequest_ = std::move(onRequest);
        return true;
    }

    ViStatus apply(ViAttr attribute, const SessionSettings &settings) override {
        for (HislipChannel *channel : {sync_.get(), async_.get()}) {
            ViStatus status = VI_SUCCESS;
            if (attribute == VI_ATTR_TCPIP_NODELAY) status = applyNoDelay(channel->fd(), settings);
            if (attribute == VI_ATTR_TCPIP_KEEPALIVE)
                status = applyKeepAlive(channel->fd(), settings);
            if (status != VI_SUCCESS) return status;
        }
        return VI_SUCCESS;
    }

    ViStatus readLiveAttribute(ViAttr attribute, ViAttrState &value) override {
        if (attribute == VI_ATTR_TCPIP_HISLIP_VERSION) {
            value = (ViAttrState{version_} >> 8) << 16 | (version_ & 0xFF);
            return VI_SUCCESS;
        }
        if (attribute == VI_ATTR_TCPIP_HISLIP_MAX_MESSAGE_KB) {
            value = kClientMaxMessage / 1024;
            return VI_SUCCESS;
        }
        if (attribute == VI_ATTR_TCPIP_HISLIP_OVERLAP_EN) {
            value = overlapped_.load() ? VI_TRUE : VI_FALSE;
            return VI_SUCCESS;
        }
        return VI_ERROR_NSUP_ATTR;
    }

    const char *peerAddress() const override { return peer_.c_str(); }

    void cancel() override {
        cancelled_.store(true);
        sync_->cancel();
        async_->cancel();
        asyncChanged_.notify_all();
    }

private:
    // Data, DataEnd or Trigger with the next message id; callers hold ioMutex_.
    ViStatus sendNumbered(Type type, std::string_view payload, const Deadline &deadline) {
        const std::uint32_t id = messageId_;
        const ViStatus status = sync_->send(type, takeRmtDelivered(), id, payload, deadline);
        if (status != VI_SUCCESS) return status;
        messageId_ = hislip::nextMessageId(id);
        lastSentId_.store(id);
        if (type == Type::DataEnd) expectedId_ = id;
        return VI_SUCCESS;
    }

    // RMT-delivered goes with the first message after a reply's END reached the caller.
    std::uint8_t takeRmtDelivered() {
        return rmtDelivered_.exchange(false) ? hislip::kRmtDelivered : 0;
    }

    // The header of the next Data or DataEnd of a reply still awaited; callers hold
    // ioMutex_.
    ViStatus nextReplyHeader(const Deadline &deadline) {
        for (;;) {
            hislip::Header header;
            if (ViStatus status = sync_->receiveHeader(header, deadline); status != VI_SUCCESS)
                return status;
            switch (static_cast<Type>(header.type)) {
            case Type::Data:
            case Type::DataEnd:
                if (interrupts_.discarding() || !awaited(header.parameter)) continue;
                current_ = header;
                if (header.type == static_cast<std::uint8_t>(Type::DataEnd))
                    lastAnsweredId_ = header.parameter;
                return VI_SUCCESS;
            case Type::Interrupted:
                interrupts_.seenOnSync(header.parameter);
                continue;
            case Type::FatalError:
            case Type::Error:
                return statusOfErrorMessage(header);
            default:
                continue;
            }
        }
    }

    // Synchronised mode: the reply of the last query only. Overlapped mode: a reply newer
    // than the last one read and not newer than the last message sent (ids wrap).
    bool awaited(std::uint32_t id) const {
        if (!overlapped_.load()) return !expectedId_ || id == *expectedId_;
        const auto newer = [](std::uint32_t a, std::uint32_t b) {
            return static_cast<std::int32_t>(a - b) > 0;
        };
        return newer(id, lastAnsweredId_) && !newer(id, lastSentId_.load());
    }

    // The turn of one thread to read the asynchronous channel, within a deadline; given
    // back when it goes out of scope.
    class ChannelTurn {
    public:
        explicit ChannelTurn(HislipTransport &transport) : transport_(transport) {}
        ~ChannelTurn() { release(); }
        bool take(const Deadline &deadline) {
            std::unique_lock lock(transport_.asyncMutex_);
            auto free = [this] { return !transport_.channelTaken_; };
            if (deadline.infinite())
                transport_.asyncChanged_.wait(lock, free);
            else if (!transport_.asyncChanged_.wait_until(lock, deadline.at(), free))
                return false;
            transport_.channelTaken_ = held_ = true;
            return true;
        }
        void release() {
            if (!held_) return;
            {
                std::lock_guard lock(transport_.asyncMutex_);
                transport_.channelTaken_ = held_ = false;
            }
            transport_.asyncChanged_.notify_all();
        }

    private:
        HislipTransport &transport_;
        bool held_ = false;
    };

    // How the answer of an asynchronous request is read: in the calling thread (one round
    // trip, for answers that come at once), or by the channel's reader thread, which
    // meanwhile goes on passing service requests (a lock request that waits for others).
    enum class Delivery { ReadHere, HandedOver };

    // One request on the asynchronous channel and the answer of type `expected` (or an
    // error message). Service requests read on the way are passed on once the channel is
    // free again, so that a handler may ask for the status byte itself.
    ViStatus asyncCall(Type type, std::uint8_t control, std::uint32_t parameter,
                       std::string_view payload, Type expected, const Deadline &deadline,
                       hislip::Message &answer, Delivery delivery = Delivery::ReadHere) {
        std::unique_lock call(asyncCallMutex_);
        ChannelTurn read(*this);
        if (delivery == Delivery::ReadHere && !read.take(deadline)) return VI_ERROR_TMO;
        {
            std::lock_guard lock(asyncMutex_);
            answers_.clear();
            if (asyncStatus_ != VI_SUCCESS) return asyncStatus_;
        }
        if (ViStatus status = async_->send(type, control, parameter, payload, deadline);
            status != VI_SUCCESS)
            return status;
        if (delivery == Delivery::HandedOver) return awaitHandedOver(expected, deadline, answer);
        unsigned serviceRequests = 0;
        ViStatus status = VI_SUCCESS;
        for (;;) {
            if (status = async_->receive(answer, deadline); status != VI_SUCCESS) break;
            if (answer.type() == expected) break;
            if (answer.type() == Type::Error || answer.type() == Type::FatalError) {
                status = statusOfErrorMessage(answer.header);
                break;
            }
            takeUnasked(answer, serviceRequests);
        }
        // Whole messages left in the buffer would wait for the socket's next bytes.
        while (async_->holdsWholeMessage()) {
            hislip::Message unasked;
            if (async_->receive(unasked, deadline) != VI_SUCCESS) break;
            takeUnasked(unasked, serviceRequests);
        }
        read.release();
        call.unlock();
        passServiceRequests(serviceRequests);
        return status;
    }

    // The answer the reader thread hands over; callers hold asyncCallMutex_.
    ViStatus awaitHandedOver(Type expected, const Deadline &deadline, hislip::Message &answer) {
        std::unique_lock lock(asyncMutex_);
        for (;;) {
            while (!answers_.empty()) {
                answer = std::move(answers_.front());
                answers_.pop_front();
                if (answer.type() == expected) return VI_SUCCESS;
                if (answer.type() == Type::Error || answer.type() == Type::FatalError)
                    return statusOfErrorMessage(answer.header);
            }
            if (asyncStatus_ != VI_SUCCESS) return asyncStatus_;
            if (cancelled_.load()) return VI_ERROR_ABORT;
            if (deadline.infinite())
                asyncChanged_.wait(lock);
            else if (asyncChanged_.wait_until(lock, deadline.at()) == std::cv_status::timeout &&
                     answers_.empty())
                return VI_ERROR_TMO;
        }
    }

    // A message no call reads itself: service requests are counted, AsyncInterrupted is
    // paired with its Interrupted, anything else goes to a call waiting for a hand-over
    // (a late answer of a call that timed out is dropped with the next call's start).
    void takeUnasked(hislip::Message &message, unsigned &serviceRequests) {
        if (message.type() == Type::AsyncServiceRequest) {
            ++serviceRequests;
        } else if (message.type() == Type::AsyncInterrupted) {
            interrupts_.seenOnAsync(message.header.parameter);
        } else {
            std::lock_guard lock(asyncMutex_);
            answers_.push_back(std::move(message));
            asyncChanged_.notify_all();
        }
    }

    void passServiceRequests(unsigned count) {
        if (count == 0) return;
        std::function<void()> handler;
        {
            std::lock_guard lock(asyncMutex_);
            handler = onServiceRequest_;
        }
        for (unsigned i = 0; handler && i < count; ++i) handler();
    }

    // Reads what arrives on the asynchronous channel while no call reads it, until the
    // session ends.
    void readAsyncChannel() {
        const Deadline forever = Deadline::afterMs(VI_TMO_INFINITE);
        for (;;) {
            ViStatus status = async_->waitForInput(forever);
            unsigned serviceRequests = 0;
            if (status == VI_SUCCESS) {
                ChannelTurn read(*this);
                (void)read.take(forever);
                if (!async_->inputWaiting()) continue; // a call took it
                hislip::Message message;
                status = async_->receive(message, forever);
                if (status == VI_SUCCESS) takeUnasked(message, serviceRequests);
            }
            if (status != VI_SUCCESS) {
                std::lock_guard lock(asyncMutex_);
                asyncStatus_ = status == VI_ERROR_ABORT ? VI_ERROR_ABORT : VI_ERROR_CONN_LOST;
                asyncChanged_.notify_all();
                return;
            }
            passServiceRequests(serviceRequests);
        }
    }

    const std::unique_ptr<HislipChannel> sync_;
    const std::unique_ptr<HislipChannel> async_;
    const std::uint16_t version_;
    const std::uint64_t chunk_;
    const std::string peer_;

    std::atomic<bool> overlapped_; // the mode in force

    std::mutex ioMutex_; // the synchronous channel: one read, write or clear at a time
    std::uint32_t messageId_ = hislip::kFirstMessageId;
    std::optional<std::uint32_t> expectedId_;             // synchronised mode
    std::uint32_t lastAnsweredId_ = hislip::kNoMessageId; // overlapped mode
    HislipInterrupts interrupts_;
    std::optional<hislip::Header> current_; // the reply message being read
    std::string held_;                      // its bytes read past a termination character
    std::size_t heldOffset_ = 0;
    std::atomic<std::uint32_t> lastSentId_{hislip::kNoMessageId};
    std::atomic<bool> rmtDelivered_{false};
    std::atomic<bool> cancelled_{false};

    std::mutex asyncCallMutex_; // one request on the asynchronous channel at a time
    bool channelTaken_ = false; // a thread reads the asynchronous channel (asyncMutex_)
    std::mutex asyncMutex_;
    std::condition_variable asyncChanged_;
    std::deque<hislip::Message> answers_;
    ViStatus asyncStatus_ = VI_SUCCESS;
    std::function<void()> onServiceRequest_;
    std::thread asyncReader_;
};

// The answer to the opening message on a fresh channel, or the status that ends the open.
ViStatus expectAnswer(HislipChannel &channel, Type expected, const Deadline &deadline,
                      hislip::Message &out) {
    ViStatus status = channel.receive(out, deadline);
    if (status == VI_ERROR_CONN_LOST || status == VI_ERROR_IO) return VI_ERROR_RSRC_NFOUND;
    if (status != VI_SUCCESS) return status;
    if (out.type() == expected) return VI_SUCCESS;
    if (out.type() == Type::FatalError && out.header.control == hislip::fatal::kTooManyClients)
        return VI_ERROR_RSRC_BUSY;
    return VI_ERROR_RSRC_NFOUND;
}

// The port the resource search tries: 4880, or for tests ONDRI_VISA_HISLIP_PORT.
std::uint16_t discoveryPort() {
    const char *text = std::getenv("ONDRI_VISA_HISLIP_PORT");
    unsigned long value = 0;
    if (text && parseNumber(text, 1, 65535, value)) return static_cast<std::uint16_t>(value);
    return hislip::kDefaultPort;
}

// Whether a HiSLIP server answers Initialize for hislip0 on the resource's port; the probe's
// session ends with its connection.
bool answersInitialize(const ParsedResource &resource, const Deadline &deadline) {
    UniqueFd fd;
    std::string peer;
    const SessionSettings settings;
    if (connectTcp(resource, resource.port, settings, deadline, fd, peer) != VI_SUCCESS)
        return false;
    HislipChannel channel(std::move(fd), hislip::kMaxSubAddress);
    hislip::Message answer;
    return channel.send(Type::Initialize, 0, std::uint32_t{hislip::kVersion} << 16 | kVendorId,
                        "hislip0", deadline) == VI_SUCCESS &&
           expectAnswer(channel, Type::InitializeResponse, deadline, answer) == VI_SUCCESS;
}

} // namespace

// A listed host whose HiSLIP port answers has the device hislip0.
void discoverHislipResources(std::vector<std::string> &names) {
    const std::uint16_t port = discoveryPort();
    const std::string device =
        port == hislip::kDefaultPort ? "hislip0" : "hislip0," + std::to_string(port);
    for (const std::string &host : lanDiscoveryHosts()) {
        ParsedResource resource;
        if (parseResourceName("TCPIP::" + host + "::" + device + "::INSTR", resource) != VI_SUCCESS)
            continue;
        if (answersInitialize(resource, Deadline::afterMs(kDiscoveryTimeoutMs)) &&
            std::find(names.begin(), names.end(), resource.canonicalName) == names.end())
            names.push_back(resource.canonicalName);
    }
}

// host::hislipN[,port][::INSTR]: a device name of the LAN instrument names, read by its own
// row ahead of VXI-11's.
ViStatus parseHislipName(const NameFields &name, ParsedResource &out) {
    if (ViStatus status = parseLanInstrumentName(name, out); status != VI_SUCCESS) return status;
    const std::string_view device = out.lanDeviceName;
    if (!startsWithIgnoreCase(device, "hislip")) return VI_ERROR_INV_RSRC_NAME;
    const std::size_t comma = device.find(',');
    const std::string_view number =
        device.substr(6, comma == std::string_view::npos ? std::string_view::npos : comma - 6);
    if (number.empty() || !allDigits(number) || number.size() > 5) return VI_ERROR_INV_RSRC_NAME;
    out.port = hislip::kDefaultPort;
    if (comma != std::string_view::npos) {
        unsigned long port = 0;
        if (!parseNumber(device.substr(comma + 1), 1, 65535, port)) return VI_ERROR_INV_RSRC_NAME;
        out.port = static_cast<std::uint16_t>(port);
    }
    return VI_SUCCESS;
}

// Initialize and InitializeResponse on the synchronous channel, AsyncInitialize and its
// response on the asynchronous one, then the maximum message sizes.
ViStatus openHislipTransport(const ParsedResource &resource, const SessionSettings &settings,
                             const Deadline &deadline, std::unique_ptr<Transport> &out) {
    UniqueFd syncFd;
    std::string peer;
    if (ViStatus status = connectTcp(resource, resource.port, settings, deadline, syncFd, peer);
        status != VI_SUCCESS)
        return status;
    auto sync = std::make_unique<HislipChannel>(std::move(syncFd), kClientMaxMessage);
    const std::string_view device = resource.lanDeviceName;
    const std::string_view subAddress = device.substr(0, device.find(','));
    if (ViStatus status =
            sync->send(Type::Initialize, 0, std::uint32_t{hislip::kVersion} << 16 | kVendorId,
                       subAddress, deadline);
        status != VI_SUCCESS)
        return status;
    hislip::Message answer;
    if (ViStatus status = expectAnswer(*sync, Type::InitializeResponse, deadline, answer);
        status != VI_SUCCESS)
        return status;
    const std::uint16_t version =
        std::min(static_cast<std::uint16_t>(answer.header.parameter >> 16), hislip::kVersion);
    const std::uint16_t sessionId = static_cast<std::uint16_t>(answer.header.parameter);
    const bool overlapped = (answer.header.control & hislip::kOverlapped) != 0;

    UniqueFd asyncFd;
    std::string asyncPeer;
    if (ViStatus status =
            connectTcp(resource, resource.port, settings, deadline, asyncFd, asyncPeer);
        status != VI_SUCCESS)
        return status;
    auto async = std::make_unique<HislipChannel>(std::move(asyncFd), kAsyncMaxPayload);
    if (ViStatus status = async->send(Type::AsyncInitialize, 0, sessionId, {}, deadline);
        status != VI_SUCCESS)
        return status;
    if (ViStatus status = expectAnswer(*async, Type::AsyncInitializeResponse, deadline, answer);
        status != VI_SUCCESS)
        return status;
    if (ViStatus status = async->send(Type::AsyncMaximumMessageSize, 0, 0,
                                      hislip::encodeSize(kClientMaxMessage), deadline);
        status != VI_SUCCESS)
        return status;
    if (ViStatus status =
            expectAnswer(*async, Type::AsyncMaximumMessageSizeResponse, deadline, answer);
        status != VI_SUCCESS)
        return status;
    const std::optional<std::uint64_t> serverMax = hislip::decodeSize(answer.payload);
    if (!serverMax) return VI_ERROR_RSRC_NFOUND;
    out = std::make_unique<HislipTransport>(std::move(sync), std::move(async), version, overlapped,
                                            *serverMax, std::move(peer));
    return VI_SUCCESS;
}

} // namespace ondri::visa
