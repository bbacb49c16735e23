/*
 * Converts the protocol structures to and from XDR. Each encode() and its decode() must name the
 * fields in the same order, because the wire carries neither names nor tags. Decoding chains the
 * reads with &&, so it stops at the first failure and leaves the fields read before it already
 * overwritten; callers should use a structure only after decode() returned true.
 */
#include "oncrpc/vxi11.h"

namespace vxi11 {
namespace {

// Short and unsigned short fields take a whole XDR unit.
bool getU16(oncrpc::XdrReader &r, std::uint16_t &value) {
    std::uint32_t raw = 0;
    // Larger values are refused, not cut: 65537 would otherwise pass as 1.
    if (!r.getU32(raw) || raw > 0xFFFF) return false;
    value = static_cast<std::uint16_t>(raw);
    return true;
}

} // namespace

void PortMapping::encode(oncrpc::XdrWriter &w) const {
    w.putU32(program);
    w.putU32(version);
    w.putU32(protocol);
    w.putU32(port);
}
bool PortMapping::decode(oncrpc::XdrReader &r) {
    return r.getU32(program) && r.getU32(version) && r.getU32(protocol) && r.getU32(port);
}

void CreateLinkParams::encode(oncrpc::XdrWriter &w) const {
    w.putI32(clientId);
    w.putBool(lockDevice);
    w.putU32(lockTimeout);
    w.putOpaque(device);
}
// A device name above kMaxDeviceName bytes fails the whole decode.
bool CreateLinkParams::decode(oncrpc::XdrReader &r) {
    return r.getI32(clientId) && r.getBool(lockDevice) && r.getU32(lockTimeout) &&
           r.getOpaque(device, kMaxDeviceName);
}

void CreateLinkResult::encode(oncrpc::XdrWriter &w) const {
    w.putI32(error);
    w.putI32(link);
    w.putU32(abortPort);
    w.putU32(maxRecvSize);
}
bool CreateLinkResult::decode(oncrpc::XdrReader &r) {
    return r.getI32(error) && r.getI32(link) && getU16(r, abortPort) && r.getU32(maxRecvSize);
}

// Four units come before the data, so 5 data bytes give 16 + 4 + 5 + 3 padding = 28 bytes.
void WriteParams::encode(oncrpc::XdrWriter &w) const {
    w.putI32(link);
    w.putU32(ioTimeout);
    w.putU32(lockTimeout);
    w.putU32(flags);
    w.putOpaque(data);
}
// Afterwards data points into the reader's buffer, which must outlive its use.
bool WriteParams::decode(oncrpc::XdrReader &r, std::size_t maxData) {
    return r.getI32(link) && r.getU32(ioTimeout) && r.getU32(lockTimeout) && r.getU32(flags) &&
           r.getOpaqueView(data, maxData);
}

void WriteResult::encode(oncrpc::XdrWriter &w) const {
    w.putI32(error);
    w.putU32(size);
}
bool WriteResult::decode(oncrpc::XdrReader &r) { return r.getI32(error) && r.getU32(size); }

void ReadParams::encode(oncrpc::XdrWriter &w) const {
    w.putI32(link);
    w.putU32(requestSize);
    w.putU32(ioTimeout);
    w.putU32(lockTimeout);
    w.putU32(flags);
    // Going through unsigned char keeps a negative char from being sign-extended: 0xFF is sent as
    // 255, not as 0xFFFFFFFF.
    w.putU32(static_cast<unsigned char>(termChar));
}
bool ReadParams::decode(oncrpc::XdrReader &r) {
    std::uint32_t term = 0;
    if (!(r.getI32(link) && r.getU32(requestSize) && r.getU32(ioTimeout) && r.getU32(lockTimeout) &&
          r.getU32(flags) && r.getU32(term)))
        return false;
    // Only the low byte counts, so 0x10A is taken as 0x0A; unlike the 16-bit fields, excess bits
    // are not an error.
    termChar = static_cast<char>(term & 0xFF);
    return true;
}

void ReadResult::encode(oncrpc::XdrWriter &w) const {
    w.putI32(error);
    w.putU32(reason);
    w.putOpaque(data);
}
// Must produce the same bytes as encode() up to and including the length. The data has to be set
// already, as its size is written here; for 5 bytes the sender then adds those and 3 of padding.
void ReadResult::encodeHead(oncrpc::XdrWriter &w) const {
    w.putI32(error);
    w.putU32(reason);
    w.putU32(static_cast<std::uint32_t>(data.size()));
}
bool ReadResult::decode(oncrpc::XdrReader &r, std::size_t maxData) {
    return r.getI32(error) && r.getU32(reason) && r.getOpaqueView(data, maxData);
}

// The lock timeout precedes the I/O timeout here, the reverse of WriteParams and ReadParams. Both
// are plain units, so a swap would decode without an error.
void GenericParams::encode(oncrpc::XdrWriter &w) const {
    w.putI32(link);
    w.putU32(flags);
    w.putU32(lockTimeout);
    w.putU32(ioTimeout);
}
bool GenericParams::decode(oncrpc::XdrReader &r) {
    return r.getI32(link) && r.getU32(flags) && r.getU32(lockTimeout) && r.getU32(ioTimeout);
}

void ReadStbResult::encode(oncrpc::XdrWriter &w) const {
    w.putI32(error);
    w.putU32(stb);
}
// A status byte above 0xFF is refused, by which time error has already been stored.
bool ReadStbResult::decode(oncrpc::XdrReader &r) {
    std::uint32_t raw = 0;
    if (!r.getI32(error) || !r.getU32(raw) || raw > 0xFF) return false;
    stb = static_cast<std::uint8_t>(raw);
    return true;
}

void LockParams::encode(oncrpc::XdrWriter &w) const {
    w.putI32(link);
    w.putU32(flags);
    w.putU32(lockTimeout);
}
bool LockParams::decode(oncrpc::XdrReader &r) {
    return r.getI32(link) && r.getU32(flags) && r.getU32(lockTimeout);
}

void EnableSrqParams::encode(oncrpc::XdrWriter &w) const {
    w.putI32(link);
    w.putBool(enable);
    w.putOpaque(handle);
}
bool EnableSrqParams::decode(oncrpc::XdrReader &r) {
    return r.getI32(link) && r.getBool(enable) && r.getOpaque(handle, kMaxSrqHandle);
}

// The writer puts out big-endian units itself, so an address already in network order would be
// swapped twice on a little-endian host.
void CreateIntrChanParams::encode(oncrpc::XdrWriter &w) const {
    w.putU32(hostAddress);
    w.putU32(hostPort);
    w.putU32(program);
    w.putU32(version);
    w.putU32(family);
}
// Only the port is range-checked; program, version and family are taken as sent and are left to
// the caller to judge.
bool CreateIntrChanParams::decode(oncrpc::XdrReader &r) {
    return r.getU32(hostAddress) && getU16(r, hostPort) && r.getU32(program) && r.getU32(version) &&
           r.getU32(family);
}

} // namespace vxi11
