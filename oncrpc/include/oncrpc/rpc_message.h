// ONC RPC version 2 call and reply headers with AUTH_NULL credentials.
#pragma once

#include "oncrpc/xdr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oncrpc {

inline constexpr std::uint32_t kRpcVersion = 2;

enum class AcceptStatus : std::uint32_t {
    Success = 0,
    ProgramUnavailable = 1,
    ProgramMismatch = 2,
    ProcedureUnavailable = 3,
    GarbageArguments = 4,
    SystemError = 5,
};

struct CallHeader {
    std::uint32_t xid = 0;
    std::uint32_t program = 0;
    std::uint32_t version = 0;
    std::uint32_t procedure = 0;
};

// A call message: the header, AUTH_NULL credentials and verifier, then the encoded arguments.
std::string encodeCall(const CallHeader &header, std::string_view arguments);

enum class CallParse {
    Ok,          // the reader stands at the arguments
    NotACall,    // a reply or an unknown message type: ignored
    RpcMismatch, // RPC version other than 2: answered with a denied reply
    Malformed,   // too short or credentials too long: the stream is not RPC
};
CallParse parseCall(XdrReader &reader, CallHeader &header);

// The header of an accepted reply; the results are appended to the same writer after it.
void beginAcceptedReply(XdrWriter &w, std::uint32_t xid, AcceptStatus status);
// An accepted reply with the encoded results (for ProgramMismatch: the version range).
std::string encodeAcceptedReply(std::uint32_t xid, AcceptStatus status, std::string_view results);
// A denied reply for an RPC version other than 2.
std::string encodeRpcMismatchReply(std::uint32_t xid);

struct ReplyHeader {
    std::uint32_t xid = 0;
    bool accepted = false; // false: the call was denied
    AcceptStatus status = AcceptStatus::Success;
};
// False when the message is no reply; on true with an accepted Success the reader stands at
// the results.
bool parseReply(XdrReader &reader, ReplyHeader &header);

// The results of a reply that are one unsigned unit (a portmapper's port or boolean): its
// value when `record` is an accepted, successful reply to call `xid` holding that unit and
// nothing more; nullopt for anything else.
std::optional<std::uint32_t> parseSingleResultReply(std::string_view record, std::uint32_t xid);

} // namespace oncrpc
