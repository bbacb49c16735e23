// VXI-11 (TCPIP[board]::host[::device name]::INSTR): ONC RPC calls on the core channel of
// a link to the device, the abort channel to end a read another thread waits in, and the
// interrupt channel on which the device reports service requests.
#include "lan_hosts.h"
#include "query_rule.h"
#include "rpc_client.h"
#include "tcp_connect.h"
#include "transport.h"
#include "transport_table.h"
#include "vxi11_broadcast.h"
#include "vxi11_interrupts.h"
#include "vxi11_read_ahead.h"
#include "vxi11_remote_local.h"
#include "vxi11_status.h"

#include <oncrpc/vxi11.h>
#include <visa/ondri_visa_ext.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ondri::visa {
namespace {

using oncrpc::XdrReader;
using oncrpc::XdrWriter;

// The largest read requested in one device_read: a read asks for all it still wants up to
// this, so that a long reply comes in few records; each reply record is bounded by the read
// it answers.
constexpr std::uint32_t kMaxReadChunk = 64u << 20;
// The bound of every other reply record.
constexpr std::size_t kMaxOtherRecord = 64 * 1024;
constexpr std::size_t kRecordOverhead = 1024;
// A device answers a call whose time-out passed with error 15; this is how much longer the
// reply may take on its way before the call gives up.
constexpr ViUInt32 kReplyGraceMs = 50;
constexpr ViUInt32 kAbortTimeoutMs = 500;
constexpr std::uint32_t kLargestMaxRecvSize = 16u << 20;
// The resource search asks each listed host's portmapper this long at most.
constexpr ViUInt32 kDiscoveryTimeoutMs = 300;

// The portmapper's port: 111, or for tests ONDRI_VISA_PORTMAPPER_PORT.
std::uint16_t portmapperPort() {
    const char *text = std::getenv("ONDRI_VISA_PORTMAPPER_PORT");
    unsigned value = 0;
    if (text && *text) {
        const char *end = text + std::strlen(text);
        auto [stop, error] = std::from_chars(text, end, value);
        if (error == std::errc() && stop == end && value >= 1 && value <= 65535)
            return static_cast<std::uint16_t>(value);
    }
    return vxi11::kPortmapperPort;
}

// io_timeout and lock_timeout of a call: what is left of the deadline.
std::uint32_t remainingMs(const Deadline &deadline) {
    if (deadline.infinite()) return VI_TMO_INFINITE;
    return static_cast<std::uint32_t>(deadline.pollTimeoutMs());
}

// The time a call may take: the device's time-out and the reply's way back.
Deadline replyDeadline(const Deadline &deadline) {
    if (deadline.infinite()) return deadline;
    return Deadline::afterMs(remainingMs(deadline) + kReplyGraceMs);
}

template <class Result> ViStatus decodeResult(const RpcResults &results, Result &out) {
    XdrReader reader(results.bytes());
    return out.decode(reader) ? VI_SUCCESS : VI_ERROR_IO;
}

class Vxi11Transport final : public DelimitingTransport {
public:
    Vxi11Transport(std::unique_ptr<RpcClient> core, const vxi11::CreateLinkResult &link,
                   const ParsedResource &resource, std::string peer)
        : core_(std::move(core)), link_(link.link), abortPort_(link.abortPort),
          maxRecvSize_(std::clamp<std::uint32_t>(link.maxRecvSize, 1024, kLargestMaxRecvSize)),
          resource_(resource), peer_(std::move(peer)),
          readAheadEnabled_(readAheadFromEnvironment()),
          readAhead_(*core_, [this] { abortDeviceRead(); }) {}

    ~Vxi11Transport() override { interrupts_.stop(); }

    // device_read until END, the termination character (when enabled), the count, or an
    // error; the bytes read so far are kept on every path. A read-ahead's reply comes first.
    IoResult readDelimited(ViByte *buf, std::size_t count, const SessionSettings &settings,
                           const Deadline &deadline) override {
        std::lock_guard io(callMutex_);
        if (count > 0) readAhead_.noteReadSize(requestSizeFor(count));
        std::size_t done = 0;
        if (readAhead_.active()) {
            const ReadAheadStep step =
                readAhead_.take(buf, count, settings, replyDeadline(deadline));
            if (step.ended) return step.result;
            done = step.result.count;
        }
        while (done < count) {
            vxi11::ReadParams params = readParams(requestSizeFor(count - done), settings, deadline);
            vxi11::ReadResult result;
            RpcResults bytes;
            core_->allowRecordsOf(params.requestSize + kRecordOverhead);
            ViStatus status = callLocked(vxi11::proc::kRead, params, deadline, bytes);
            if (status == VI_SUCCESS) {
                XdrReader reader(bytes.bytes());
                status = result.decode(reader, params.requestSize) ? VI_SUCCESS : VI_ERROR_IO;
            }
            if (status == VI_SUCCESS) status = statusOfDeviceError(result.error);
            if (status != VI_SUCCESS) return {status, done};
            std::memcpy(buf + done, result.data.data(), result.data.size());
            done += result.data.size();
            if (readEndsFor(result.reason, settings, status)) return {status, done};
            if (result.data.empty() && result.reason == 0) return {VI_ERROR_IO, done};
        }
        return {VI_SUCCESS_MAX_CNT, done};
    }

    // device_write in chunks of at most maxRecvSize; END goes with the last chunk only. With
    // read-ahead on, a query's device_read goes out with its last chunk.
    IoResult write(const ViByte *buf, std::size_t count, bool end, const SessionSettings &settings,
                   const Deadline &deadline) override {
        std::lock_guard io(callMutex_);
        readAhead_.settle(Vxi11ReadAhead::Unread::Drop); // new input: a device drops it too
        const bool readAhead = readAheadEnabled_ && end && !messageOpen_ &&
                               endsWithQuery({reinterpret_cast<const char *>(buf), count});
        messageOpen_ = true;
        std::size_t done = 0;
        do {
            const std::size_t chunk = std::min<std::size_t>(count - done, maxRecvSize_);
            const bool last = done + chunk == count;
            vxi11::WriteParams params;
            params.link = link_;
            params.ioTimeout = params.lockTimeout = remainingMs(deadline);
            params.flags = vxi11::flag::kWaitLock | (last && end ? vxi11::flag::kEnd : 0);
            params.data = std::string_view(reinterpret_cast<const char *>(buf + done), chunk);
            RpcResults bytes;
            vxi11::WriteResult result;
            ViStatus status = last && readAhead
                                  ? writeWithReadAhead(params, settings, deadline, bytes)
                                  : callLocked(vxi11::proc::kWrite, params, deadline, bytes);
            if (status == VI_SUCCESS) status = decodeResult(bytes, result);
            if (status == VI_SUCCESS) status = statusOfDeviceError(result.error);
            if (status == VI_SUCCESS && (result.size > chunk || (result.size == 0 && chunk > 0)))
                status = VI_ERROR_IO; // a device that takes nothing would hold us for ever
            // The read-ahead follows a whole query only.
            if (status != VI_SUCCESS || result.size != chunk)
                readAhead_.settle(Vxi11ReadAhead::Unread::Drop);
            if (status != VI_SUCCESS)
                return {status, done + std::min<std::size_t>(result.size, chunk)};
            done += result.size;
        } while (done < count);
        messageOpen_ = !end;
        return {VI_SUCCESS, done};
    }

    ViStatus deviceClear(const SessionSettings &settings) override {
        std::lock_guard io(callMutex_);
        readAhead_.settle(Vxi11ReadAhead::Unread::Drop);
        messageOpen_ = false;
        return genericCallLocked(vxi11::proc::kClear, settings, nullptr);
    }

    ViStatus readStatusByte(ViUInt16 *status, const SessionSettings &settings) override {
        return genericCall(vxi11::proc::kReadStb, settings, status);
    }

    ViStatus assertTrigger(ViUInt16, const SessionSettings &settings) override {
        return genericCall(vxi11::proc::kTrigger, settings, nullptr);
    }

    ViStatus controlRemoteLocal(ViUInt16 mode, const SessionSettings &settings) override {
        std::uint32_t procedure = 0;
        if (ViStatus status = vxi11RemoteLocalProcedure(mode, procedure); status != VI_SUCCESS)
            return status;
        return genericCall(procedure, settings, nullptr);
    }

    // VXI-11 devices lock exclusively only; a lock still held by another link when the wait
    // ends is the time-out.
    ViStatus lockDevice(ViUInt32 timeoutMs, const std::string &sharedKey) override {
        if (!sharedKey.empty()) return VI_SUCCESS;
        std::lock_guard io(callMutex_);
        readAhead_.settle(Vxi11ReadAhead::Unread::Keep);
        vxi11::LockParams params{link_, vxi11::flag::kWaitLock, timeoutMs};
        const Deadline deadline = Deadline::afterMs(timeoutMs);
        const ViStatus status = errorOnlyCall(vxi11::proc::kLock, params, deadline);
        return status == VI_ERROR_RSRC_LOCKED ? VI_ERROR_TMO : status;
    }

    ViStatus unlockDevice(bool shared) override {
        if (shared) return VI_SUCCESS;
        std::lock_guard io(callMutex_);
        readAhead_.settle(Vxi11ReadAhead::Unread::Keep);
        return errorOnlyCall(vxi11::proc::kUnlock, vxi11::Int32Value{link_},
                             Deadline::afterMs(kAbortTimeoutMs));
    }

    // create_intr_chan to our own interrupt service, then device_enable_srq.
    bool startServiceRequests(std::function<void()> onRequest) override {
        if (!interrupts_.listen(core_->fd())) return false;
        interrupts_.start(std::move(onRequest));
        std::lock_guard io(callMutex_);
        readAhead_.settle(Vxi11ReadAhead::Unread::Keep);
        const Deadline deadline = Deadline::afterMs(2000);
        vxi11::CreateIntrChanParams channel;
        channel.hostAddress = interrupts_.address();
        channel.hostPort = interrupts_.port();
        if (errorOnlyCall(vxi11::proc::kCreateIntrChan, channel, deadline) != VI_SUCCESS) {
            interrupts_.stop();
            return false;
        }
        vxi11::EnableSrqParams enable{link_, true, std::to_string(link_)};
        return errorOnlyCall(vxi11::proc::kEnableSrq, enable, deadline) == VI_SUCCESS;
    }

    ViStatus apply(ViAttr attribute, const SessionSettings &settings) override {
        if (attribute == VI_ATTR_TCPIP_NODELAY) return applyNoDelay(core_->fd(), settings);
        if (attribute == VI_ATTR_TCPIP_KEEPALIVE) return applyKeepAlive(core_->fd(), settings);
        return VI_SUCCESS;
    }

    ViStatus readLiveAttribute(ViAttr attribute, ViAttrState &value) override {
        if (attribute != ONDRI_VISA_ATTR_VXI11_READ_AHEAD) return VI_ERROR_NSUP_ATTR;
        value = readAheadEnabled_ ? VI_TRUE : VI_FALSE;
        return VI_SUCCESS;
    }

    ViStatus writeLiveAttribute(ViAttr attribute, ViAttrState value) override {
        if (attribute != ONDRI_VISA_ATTR_VXI11_READ_AHEAD) return VI_ERROR_NSUP_ATTR;
        readAheadEnabled_ = value == VI_TRUE;
        return VI_SUCCESS;
    }

    const char *peerAddress() const override { return peer_.c_str(); }

    // Closing: an idle link is destroyed on the device (which frees its lock at once); a
    // call in progress in another thread ends at once, and the device is asked on the abort
    // channel to end the read it serves for us. The device drops the link with the
    // connection in any case.
    void cancel() override {
        interrupts_.stop();
        std::unique_lock io(callMutex_, std::try_to_lock);
        if (io.owns_lock()) {
            readAhead_.settle(Vxi11ReadAhead::Unread::Drop);
            if (!core_->lost())
                (void)errorOnlyCall(vxi11::proc::kDestroyLink, vxi11::Int32Value{link_},
                                    Deadline::afterMs(kAbortTimeoutMs));
        } else {
            abortDeviceRead();
        }
        core_->cancel();
    }

private:
    // A read's device_read asks for all the read still wants, up to kMaxReadChunk.
    static std::uint32_t requestSizeFor(std::size_t wanted) {
        return static_cast<std::uint32_t>(std::min<std::size_t>(wanted, kMaxReadChunk));
    }

    vxi11::ReadParams readParams(std::uint32_t requestSize, const SessionSettings &settings,
                                 const Deadline &deadline) const {
        vxi11::ReadParams params;
        params.link = link_;
        params.requestSize = requestSize;
        params.ioTimeout = params.lockTimeout = remainingMs(deadline);
        params.flags = vxi11::flag::kWaitLock;
        if (settings.termCharEnabled) {
            params.flags |= vxi11::flag::kTermCharSet;
            params.termChar = static_cast<char>(settings.termChar);
        }
        return params;
    }

    // The query's last device_write and the read-ahead's device_read in one send; waits for
    // the write's own reply.
    ViStatus writeWithReadAhead(const vxi11::WriteParams &write, const SessionSettings &settings,
                                const Deadline &deadline, RpcResults &results) {
        const vxi11::ReadParams read = readParams(readAhead_.nextRequestSize(), settings,
                                                  Deadline::afterMs(settings.timeoutMs));
        XdrWriter writeArguments, readArguments;
        write.encode(writeArguments);
        read.encode(readArguments);
        core_->allowRecordsOf(read.requestSize + kRecordOverhead);
        std::uint32_t xids[2] = {};
        ViStatus status = core_->post(
            {{vxi11::kCoreProgram, vxi11::kVersion, vxi11::proc::kWrite, writeArguments.bytes()},
             {vxi11::kCoreProgram, vxi11::kVersion, vxi11::proc::kRead, readArguments.bytes()}},
            replyDeadline(deadline), xids);
        if (status != VI_SUCCESS) return status;
        readAhead_.posted(xids[1], read.requestSize);
        return core_->receive(xids[0], replyDeadline(deadline), results);
    }

    // Status byte and trigger leave a read-ahead's reply for the next read.
    ViStatus genericCall(std::uint32_t procedure, const SessionSettings &settings,
                         ViUInt16 *statusByte) {
        std::lock_guard io(callMutex_);
        readAhead_.settle(Vxi11ReadAhead::Unread::Keep);
        return genericCallLocked(procedure, settings, statusByte);
    }

    ViStatus genericCallLocked(std::uint32_t procedure, const SessionSettings &settings,
                               ViUInt16 *statusByte) {
        const Deadline deadline = Deadline::afterMs(settings.timeoutMs);
        vxi11::GenericParams params;
        params.link = link_;
        params.flags = vxi11::flag::kWaitLock;
        params.lockTimeout = params.ioTimeout = remainingMs(deadline);
        RpcResults bytes;
        ViStatus status = callLocked(procedure, params, deadline, bytes);
        if (status != VI_SUCCESS) return status;
        if (!statusByte) {
            vxi11::Int32Value error;
            status = decodeResult(bytes, error);
            return status == VI_SUCCESS ? statusOfDeviceError(error.value) : status;
        }
        vxi11::ReadStbResult result;
        status = decodeResult(bytes, result);
        if (status == VI_SUCCESS) status = statusOfDeviceError(result.error);
        if (status == VI_SUCCESS) *statusByte = result.stb;
        return status;
    }

    template <class Params>
    ViStatus errorOnlyCall(std::uint32_t procedure, const Params &params,
                           const Deadline &deadline) {
        RpcResults bytes;
        ViStatus status = callLocked(procedure, params, deadline, bytes);
        vxi11::Int32Value error;
        if (status == VI_SUCCESS) status = decodeResult(bytes, error);
        return status == VI_SUCCESS ? statusOfDeviceError(error.value) : status;
    }

    // One core-channel call; callMutex_ is held.
    template <class Params>
    ViStatus callLocked(std::uint32_t procedure, const Params &params, const Deadline &deadline,
                        RpcResults &results) {
        XdrWriter arguments;
        params.encode(arguments);
        return core_->call(vxi11::kCoreProgram, vxi11::kVersion, procedure, arguments.bytes(),
                           replyDeadline(deadline), results);
    }

    // device_abort on a connection of its own, bounded by kAbortTimeoutMs.
    void abortDeviceRead() {
        const Deadline deadline = Deadline::afterMs(kAbortTimeoutMs);
        UniqueFd fd;
        std::string peer;
        SessionSettings settings;
        if (connectTcp(resource_, abortPort_, settings, deadline, fd, peer) != VI_SUCCESS) return;
        RpcClient abort(std::move(fd), kRecordOverhead);
        XdrWriter arguments;
        vxi11::Int32Value{link_}.encode(arguments);
        RpcResults ignored;
        (void)abort.call(vxi11::kAbortProgram, vxi11::kVersion, vxi11::proc::kAbort,
                         arguments.bytes(), deadline, ignored);
    }

    std::unique_ptr<RpcClient> core_;
    const std::int32_t link_;
    const std::uint16_t abortPort_;
    const std::uint32_t maxRecvSize_;
    const ParsedResource resource_;
    const std::string peer_;
    std::mutex callMutex_; // one call at a time on the core channel
    Vxi11Interrupts interrupts_;
    std::atomic<bool> readAheadEnabled_;
    bool messageOpen_ = false; // the last write ended without END
    Vxi11ReadAhead readAhead_;
};

// GETPORT of the core program from the host's portmapper.
ViStatus lookUpCorePort(const ParsedResource &resource, const SessionSettings &settings,
                        const Deadline &deadline, std::uint16_t &port) {
    UniqueFd fd;
    std::string peer;
    if (ViStatus status = connectTcp(resource, portmapperPort(), settings, deadline, fd, peer);
        status != VI_SUCCESS)
        return status;
    RpcClient portmapper(std::move(fd), kRecordOverhead);
    XdrWriter arguments;
    vxi11::PortMapping{vxi11::kCoreProgram, vxi11::kVersion, vxi11::kProtocolTcp, 0}.encode(
        arguments);
    RpcResults bytes;
    ViStatus status =
        portmapper.call(vxi11::kPortmapperProgram, vxi11::kPortmapperVersion,
                        vxi11::kPortmapperGetPort, arguments.bytes(), deadline, bytes);
    if (status != VI_SUCCESS) return status == VI_ERROR_TMO ? VI_ERROR_TMO : VI_ERROR_RSRC_NFOUND;
    XdrReader reader(bytes.bytes());
    std::uint32_t value = 0;
    if (!reader.getU32(value) || value == 0 || value > 65535) return VI_ERROR_RSRC_NFOUND;
    port = static_cast<std::uint16_t>(value);
    return VI_SUCCESS;
}

} // namespace

// A host whose portmapper knows the VXI-11 core program has the device inst0: each listed
// host is asked, and, when ONDRI_VISA_VXI11_BROADCAST asks for it, every host that answers
// the broadcast GETPORT; each is listed once.
void discoverVxi11Resources(std::vector<std::string> &names) {
    auto addOnce = [&names](const ParsedResource &resource) {
        if (std::find(names.begin(), names.end(), resource.canonicalName) == names.end())
            names.push_back(resource.canonicalName);
    };
    for (const std::string &host : lanDiscoveryHosts()) {
        ParsedResource resource;
        if (parseResourceName("TCPIP::" + host + "::INSTR", resource) != VI_SUCCESS) continue;
        std::uint16_t port = 0;
        const SessionSettings settings;
        if (lookUpCorePort(resource, settings, Deadline::afterMs(kDiscoveryTimeoutMs), port) ==
            VI_SUCCESS)
            addOnce(resource);
    }
    for (const std::string &host : broadcastVxi11Hosts(portmapperPort())) {
        ParsedResource resource;
        if (parseResourceName("TCPIP::" + host + "::INSTR", resource) == VI_SUCCESS)
            addOnce(resource);
    }
}

ViStatus openVxi11Transport(const ParsedResource &resource, const SessionSettings &settings,
                            const Deadline &deadline, std::unique_ptr<Transport> &out) {
    std::uint16_t corePort = 0;
    if (ViStatus status = lookUpCorePort(resource, settings, deadline, corePort);
        status != VI_SUCCESS)
        return status;
    UniqueFd fd;
    std::string peer;
    if (ViStatus status = connectTcp(resource, corePort, settings, deadline, fd, peer);
        status != VI_SUCCESS)
        return status;
    auto core = std::make_unique<RpcClient>(std::move(fd), kMaxOtherRecord);

    vxi11::CreateLinkParams params;
    params.clientId = static_cast<std::int32_t>(::getpid() & 0x7FFFFFFF);
    params.device = resource.lanDeviceName;
    XdrWriter arguments;
    params.encode(arguments);
    RpcResults bytes;
    ViStatus status = core->call(vxi11::kCoreProgram, vxi11::kVersion, vxi11::proc::kCreateLink,
                                 arguments.bytes(), deadline, bytes);
    vxi11::CreateLinkResult link;
    if (status == VI_SUCCESS) status = decodeResult(bytes, link);
    if (status != VI_SUCCESS) return status;
    if (link.error != vxi11::error::kNone) return statusOfCreateLinkError(link.error);
    out = std::make_unique<Vxi11Transport>(std::move(core), link, resource, std::move(peer));
    return VI_SUCCESS;
}

} // namespace ondri::visa
