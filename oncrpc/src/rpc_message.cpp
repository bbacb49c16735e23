/*
 * Builds and parses the headers in front of RPC arguments and results. The parsers leave the
 * reader just behind the header, so the caller goes on decoding from the same reader; the encoders
 * append in wire order to one writer.
 */
#include "oncrpc/rpc_message.h"

namespace oncrpc {
namespace {

constexpr std::uint32_t kCall = 0;
constexpr std::uint32_t kReply = 1;
constexpr std::uint32_t kAuthNull = 0;
constexpr std::uint32_t kMessageAccepted = 0;
constexpr std::uint32_t kMessageDenied = 1;
constexpr std::uint32_t kRpcMismatch = 0;
constexpr std::size_t kMaxAuthBody = 400; // the largest authentication body RPC allows

// Two units, 8 bytes: the flavour and a zero body length.
void putAuthNull(XdrWriter &w) {
    w.putU32(kAuthNull);
    w.putOpaque({});
}

// The flavour is read but not compared, so credentials of other kinds are passed over as well,
// provided their body fits the limit.
bool skipAuth(XdrReader &r) {
    std::uint32_t flavour = 0;
    return r.getU32(flavour) && r.skipOpaque(kMaxAuthBody);
}

} // namespace

// The header takes 40 bytes: six units, then 8 bytes each for credentials and verifier. The
// arguments must already be XDR encoded, since they are appended as they are.
std::string encodeCall(const CallHeader &header, std::string_view arguments) {
    XdrWriter w;
    w.putU32(header.xid);
    w.putU32(kCall);
    w.putU32(kRpcVersion);
    w.putU32(header.program);
    w.putU32(header.version);
    w.putU32(header.procedure);
    putAuthNull(w);
    putAuthNull(w);
    w.putRaw(arguments);
    return w.take();
}

// The xid is stored first, so it is available for the denied reply when the result is RpcMismatch.
// The program, version and procedure are filled in only after the RPC version has matched.
CallParse parseCall(XdrReader &reader, CallHeader &header) {
    std::uint32_t type = 0;
    std::uint32_t version = 0;
    if (!reader.getU32(header.xid) || !reader.getU32(type)) return CallParse::Malformed;
    if (type != kCall) return CallParse::NotACall;
    if (!reader.getU32(version)) return CallParse::Malformed;
    if (version != kRpcVersion) return CallParse::RpcMismatch;
    if (!reader.getU32(header.program) || !reader.getU32(header.version) ||
        !reader.getU32(header.procedure) || !skipAuth(reader) || !skipAuth(reader))
        return CallParse::Malformed;
    return CallParse::Ok;
}

void beginAcceptedReply(XdrWriter &w, std::uint32_t xid, AcceptStatus status) {
    w.putU32(xid);
    w.putU32(kReply);
    w.putU32(kMessageAccepted);
    putAuthNull(w);
    w.putU32(static_cast<std::uint32_t>(status));
}

std::string encodeAcceptedReply(std::uint32_t xid, AcceptStatus status, std::string_view results) {
    XdrWriter w;
    beginAcceptedReply(w, xid, status);
    w.putRaw(results);
    return w.take();
}

// The last two units are the lowest and highest supported version, both 2. A denied reply carries
// no verifier.
std::string encodeRpcMismatchReply(std::uint32_t xid) {
    XdrWriter w;
    w.putU32(xid);
    w.putU32(kReply);
    w.putU32(kMessageDenied);
    w.putU32(kRpcMismatch);
    w.putU32(kRpcVersion);
    w.putU32(kRpcVersion);
    return w.take();
}

bool parseReply(XdrReader &reader, ReplyHeader &header) {
    std::uint32_t type = 0;
    std::uint32_t replyStatus = 0;
    if (!reader.getU32(header.xid) || !reader.getU32(type) || type != kReply ||
        !reader.getU32(replyStatus))
        return false;
    // The reason for the denial stays unread and header.status is not touched, so callers must
    // look at accepted before status.
    if (replyStatus == kMessageDenied) {
        header.accepted = false;
        return true;
    }
    std::uint32_t status = 0;
    // The range check comes before the cast, so a status of 6 fails instead of becoming an enum
    // value without a name.
    if (replyStatus != kMessageAccepted || !skipAuth(reader) || !reader.getU32(status) ||
        status > static_cast<std::uint32_t>(AcceptStatus::SystemError))
        return false;
    header.accepted = true;
    header.status = static_cast<AcceptStatus>(status);
    return true;
}

// Such a record is exactly 28 bytes: 24 of accepted header and 4 of result. Bytes left over make
// it nullopt, as does a foreign xid.
std::optional<std::uint32_t> parseSingleResultReply(std::string_view record, std::uint32_t xid) {
    XdrReader reader(record);
    ReplyHeader header;
    std::uint32_t value = 0;
    if (!parseReply(reader, header) || header.xid != xid || !header.accepted ||
        header.status != AcceptStatus::Success || !reader.getU32(value) || reader.remaining() != 0)
        return std::nullopt;
    return value;
}

} // namespace oncrpc
