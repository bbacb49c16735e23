// The VXI-11 instrument protocol over ONC RPC: program and procedure numbers, flags, read
// reasons, device errors, and the argument and result structures of the core, abort and
// interrupt channels, each with its XDR encoding. Client and server use the same code.
#pragma once

#include "oncrpc/xdr.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vxi11 {

inline constexpr std::uint32_t kPortmapperProgram = 100000;
inline constexpr std::uint32_t kPortmapperVersion = 2;
inline constexpr std::uint32_t kPortmapperSet = 1;
inline constexpr std::uint32_t kPortmapperUnset = 2;
inline constexpr std::uint32_t kPortmapperGetPort = 3;
inline constexpr std::uint32_t kProtocolTcp = 6;
inline constexpr std::uint16_t kPortmapperPort = 111;

inline constexpr std::uint32_t kCoreProgram = 0x0607AF;
inline constexpr std::uint32_t kAbortProgram = 0x0607B0;
inline constexpr std::uint32_t kInterruptProgram = 0x0607B1;
inline constexpr std::uint32_t kVersion = 1;

namespace proc {
inline constexpr std::uint32_t kAbort = 1; // on the abort channel
inline constexpr std::uint32_t kCreateLink = 10;
inline constexpr std::uint32_t kWrite = 11;
inline constexpr std::uint32_t kRead = 12;
inline constexpr std::uint32_t kReadStb = 13;
inline constexpr std::uint32_t kTrigger = 14;
inline constexpr std::uint32_t kClear = 15;
inline constexpr std::uint32_t kRemote = 16;
inline constexpr std::uint32_t kLocal = 17;
inline constexpr std::uint32_t kLock = 18;
inline constexpr std::uint32_t kUnlock = 19;
inline constexpr std::uint32_t kEnableSrq = 20;
inline constexpr std::uint32_t kDoCmd = 22;
inline constexpr std::uint32_t kDestroyLink = 23;
inline constexpr std::uint32_t kCreateIntrChan = 25;
inline constexpr std::uint32_t kDestroyIntrChan = 26;
inline constexpr std::uint32_t kIntrSrq = 30; // on the interrupt channel, no reply
} // namespace proc

namespace flag {
inline constexpr std::uint32_t kWaitLock = 1;
inline constexpr std::uint32_t kEnd = 8;
inline constexpr std::uint32_t kTermCharSet = 128;
} // namespace flag

namespace reason {
inline constexpr std::uint32_t kRequestCount = 1;
inline constexpr std::uint32_t kTermChar = 2;
inline constexpr std::uint32_t kEnd = 4;
} // namespace reason

namespace error {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kSyntax = 1;
inline constexpr std::int32_t kDeviceNotAccessible = 3;
inline constexpr std::int32_t kInvalidLink = 4;
inline constexpr std::int32_t kParameter = 5;
inline constexpr std::int32_t kChannelNotEstablished = 6;
inline constexpr std::int32_t kNotSupported = 8;
inline constexpr std::int32_t kOutOfResources = 9;
inline constexpr std::int32_t kLocked = 11;
inline constexpr std::int32_t kNoLockHeld = 12;
inline constexpr std::int32_t kIoTimeout = 15;
inline constexpr std::int32_t kIoError = 17;
inline constexpr std::int32_t kInvalidAddress = 21;
inline constexpr std::int32_t kAbort = 23;
inline constexpr std::int32_t kChannelAlreadyEstablished = 29;
} // namespace error

inline constexpr std::size_t kMaxDeviceName = 256;
inline constexpr std::size_t kMaxSrqHandle = 40;

// Every structure: encode() appends its XDR form, decode() reads it and fails on short or
// oversized input (data limited by the caller's maxData). The data of device_write and
// device_read are views: into the caller's bytes when encoding, into the decoded buffer
// when decoding, so that a block is not copied on its way.
struct PortMapping {
    std::uint32_t program = 0, version = 0, protocol = kProtocolTcp, port = 0;
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

struct CreateLinkParams {
    std::int32_t clientId = 0;
    bool lockDevice = false;
    std::uint32_t lockTimeout = 0;
    std::string device;
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

struct CreateLinkResult {
    std::int32_t error = 0;
    std::int32_t link = 0;
    std::uint16_t abortPort = 0;
    std::uint32_t maxRecvSize = 0;
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

struct WriteParams {
    std::int32_t link = 0;
    std::uint32_t ioTimeout = 0, lockTimeout = 0;
    std::uint32_t flags = 0;
    std::string_view data;
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r, std::size_t maxData);
};

struct WriteResult {
    std::int32_t error = 0;
    std::uint32_t size = 0;
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

struct ReadParams {
    std::int32_t link = 0;
    std::uint32_t requestSize = 0;
    std::uint32_t ioTimeout = 0, lockTimeout = 0;
    std::uint32_t flags = 0;
    char termChar = '\n';
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

struct ReadResult {
    std::int32_t error = 0;
    std::uint32_t reason = 0;
    std::string_view data;
    void encode(oncrpc::XdrWriter &w) const;
    // The fields before the data's bytes (error, reason, data length): a server that sends
    // the data from where they are follows them with the data and their padding.
    void encodeHead(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r, std::size_t maxData);
};

// device_readstb, device_trigger, device_clear, device_remote, device_local.
struct GenericParams {
    std::int32_t link = 0;
    std::uint32_t flags = 0;
    std::uint32_t lockTimeout = 0, ioTimeout = 0;
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

struct ReadStbResult {
    std::int32_t error = 0;
    std::uint8_t stb = 0;
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

struct LockParams {
    std::int32_t link = 0;
    std::uint32_t flags = 0;
    std::uint32_t lockTimeout = 0;
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

struct EnableSrqParams {
    std::int32_t link = 0;
    bool enable = false;
    std::string handle;
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

struct CreateIntrChanParams {
    std::uint32_t hostAddress = 0; // IPv4, host byte order
    std::uint16_t hostPort = 0;
    std::uint32_t program = kInterruptProgram, version = kVersion;
    std::uint32_t family = 0; // 0 TCP, 1 UDP
    void encode(oncrpc::XdrWriter &w) const;
    bool decode(oncrpc::XdrReader &r);
};

// The result of every procedure that answers only a device error, and the link id argument
// of destroy_link, device_unlock and device_abort.
struct Int32Value {
    std::int32_t value = 0;
    void encode(oncrpc::XdrWriter &w) const { w.putI32(value); }
    bool decode(oncrpc::XdrReader &r) { return r.getI32(value); }
};

// The argument of device_intr_srq.
struct SrqParams {
    std::string handle;
    void encode(oncrpc::XdrWriter &w) const { w.putOpaque(handle); }
    bool decode(oncrpc::XdrReader &r) { return r.getOpaque(handle, kMaxSrqHandle); }
};

} // namespace vxi11
