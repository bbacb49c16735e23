// HiSLIP messages on either channel: a 16-byte big-endian header ("HS", message type,
// control code, message parameter, payload length) and the payload it announces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hislip {

inline constexpr std::uint16_t kDefaultPort = 4880;
inline constexpr std::size_t kHeaderSize = 16;
// Protocol version 1.1 as the Initialize parameters carry it (major << 8 | minor).
inline constexpr std::uint16_t kVersion = 0x0101;
// The first message id of a client after initialisation and device clear, and the value
// AsyncStatusQuery and AsyncLock carry while no message has been sent since.
inline constexpr std::uint32_t kFirstMessageId = 0xFFFFFF00u;
inline constexpr std::uint32_t kNoMessageId = 0xFFFFFEFEu;
// The longest sub-address Initialize may carry.
inline constexpr std::size_t kMaxSubAddress = 256;

enum class Type : std::uint8_t {
    Initialize = 0,
    InitializeResponse = 1,
    FatalError = 2,
    Error = 3,
    AsyncLock = 4,
    AsyncLockResponse = 5,
    Data = 6,
    DataEnd = 7,
    DeviceClearComplete = 8,
    DeviceClearAcknowledge = 9,
    AsyncRemoteLocalControl = 10,
    AsyncRemoteLocalResponse = 11,
    Trigger = 12,
    Interrupted = 13,
    AsyncInterrupted = 14,
    AsyncMaximumMessageSize = 15,
    AsyncMaximumMessageSizeResponse = 16,
    AsyncInitialize = 17,
    AsyncInitializeResponse = 18,
    AsyncDeviceClear = 19,
    AsyncServiceRequest = 20,
    AsyncStatusQuery = 21,
    AsyncStatusResponse = 22,
    AsyncDeviceClearAcknowledge = 23,
    AsyncLockInfo = 24,
    AsyncLockInfoResponse = 25,
};
// Types above this are reserved or vendor specific.
inline constexpr std::uint8_t kLastKnownType = 25;

namespace fatal {
inline constexpr std::uint8_t kUnidentified = 0;
inline constexpr std::uint8_t kPoorlyFormedHeader = 1;
inline constexpr std::uint8_t kChannelsNotEstablished = 2;
inline constexpr std::uint8_t kInvalidInitialization = 3;
inline constexpr std::uint8_t kTooManyClients = 4;
} // namespace fatal

namespace error {
inline constexpr std::uint8_t kUnidentified = 0;
inline constexpr std::uint8_t kUnknownMessageType = 1;
inline constexpr std::uint8_t kUnknownControlCode = 2;
inline constexpr std::uint8_t kUnknownVendorMessage = 3;
inline constexpr std::uint8_t kMessageTooLarge = 4;
} // namespace error

namespace lock {
inline constexpr std::uint8_t kRelease = 0;
inline constexpr std::uint8_t kRequest = 1;
// AsyncLockResponse control codes.
inline constexpr std::uint8_t kFail = 0;
inline constexpr std::uint8_t kSuccess = 1; // granted, or released exclusive
inline constexpr std::uint8_t kReleasedShared = 2;
inline constexpr std::uint8_t kError = 3;
} // namespace lock

// RMT-delivered: control bit 0 of Data, DataEnd, Trigger and AsyncStatusQuery.
inline constexpr std::uint8_t kRmtDelivered = 0x01;
// Overlapped mode: control bit 0 of InitializeResponse and the device-clear messages.
inline constexpr std::uint8_t kOverlapped = 0x01;

struct Header {
    std::uint8_t type = 0;
    std::uint8_t control = 0;
    std::uint32_t parameter = 0;
    std::uint64_t payloadLength = 0;
};

// The 16 header bytes of a message whose payload has `payloadLength` bytes.
std::string encodeHeader(Type type, std::uint8_t control, std::uint32_t parameter,
                         std::uint64_t payloadLength);
// The 16 header bytes followed by the payload.
std::string encode(Type type, std::uint8_t control, std::uint32_t parameter,
                   std::string_view payload = {});
// The payload of AsyncMaximumMessageSize and its response: one big-endian u64.
std::string encodeSize(std::uint64_t size);
std::optional<std::uint64_t> decodeSize(std::string_view payload);

enum class HeaderCheck {
    Ok,
    BadPrologue, // not "HS": the stream has no frame any more
    TooLarge,    // the payload is over the bound the reader set
};
// Reads the 16 bytes at `bytes` (at least kHeaderSize of them) into `out`.
HeaderCheck decodeHeader(const unsigned char *bytes, std::uint64_t maxPayload, Header &out);

// A header and its payload.
struct Message {
    Header header;
    std::string payload;
    Type type() const { return static_cast<Type>(header.type); }
};

// The message id after `id`: ids grow by 2 and wrap.
constexpr std::uint32_t nextMessageId(std::uint32_t id) { return id + 2; }

} // namespace hislip
