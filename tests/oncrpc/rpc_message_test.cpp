/*
 * Checks RPC call and reply headers byte by byte and through the parsers. The encoders build a
 * whole message as a string, an XdrReader walks over it, and parseCall or parseReply fills a
 * header struct from that reader. parseCall tells its kinds of refusal apart by result code, while
 * parseReply only succeeds or fails.
 */
#include "oncrpc/rpc_message.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

TEST(RpcMessage, CallCarriesVersionTwoAndNullAuthentication) {
    const std::string call = oncrpc::encodeCall({0x11223344, 0x0607AF, 1, 10}, "ARGS");
    // Ten big-endian words: xid, message type 0 for a call, RPC version 2, program, program
    // version, procedure, then flavor and length, both zero, for the credentials and again for the
    // verifier.
    EXPECT_EQ(call, "\x11\x22\x33\x44"
                    "\0\0\0\0"
                    "\0\0\0\x02"
                    "\0\x06\x07\xAF"
                    "\0\0\0\x01"
                    "\0\0\0\x0A"
                    "\0\0\0\0\0\0\0\0"
                    "\0\0\0\0\0\0\0\0"
                    "ARGS"s);
    oncrpc::XdrReader r(call);
    oncrpc::CallHeader header;
    ASSERT_EQ(oncrpc::parseCall(r, header), oncrpc::CallParse::Ok);
    EXPECT_EQ(header.xid, 0x11223344u);
    EXPECT_EQ(header.procedure, 10u);
    // Parsing stops right behind the verifier, so the same reader goes on to the procedure's
    // arguments.
    EXPECT_EQ(r.rest(), "ARGS");
}

TEST(RpcMessage, CallsThatAreNoVersionTwoCallsAreToldApart) {
    std::string otherVersion = oncrpc::encodeCall({1, 2, 3, 4}, "");
    // Bytes 8 to 11 hold the RPC version, so this turns the low byte from 2 into 3.
    otherVersion[11] = 3;
    std::string reply = oncrpc::encodeAcceptedReply(1, oncrpc::AcceptStatus::Success, "");
    std::string longCredentials = oncrpc::encodeCall({1, 2, 3, 4}, "");
    longCredentials[28] = 0x10; // credential body of 4096 bytes
    // The last case holds an xid and nothing more, so the message type cannot be read.
    const struct {
        std::string bytes;
        oncrpc::CallParse expected;
    } cases[] = {
        {otherVersion, oncrpc::CallParse::RpcMismatch},
        {reply, oncrpc::CallParse::NotACall},
        {longCredentials, oncrpc::CallParse::Malformed},
        {"\0\0\0\x01"s, oncrpc::CallParse::Malformed},
    };
    for (const auto &c : cases) {
        oncrpc::XdrReader r(c.bytes);
        oncrpc::CallHeader header;
        EXPECT_EQ(oncrpc::parseCall(r, header), c.expected);
    }
}

TEST(RpcMessage, RepliesParseToTheirStatus) {
    const std::string accepted =
        oncrpc::encodeAcceptedReply(9, oncrpc::AcceptStatus::ProcedureUnavailable, "");
    oncrpc::XdrReader r(accepted);
    oncrpc::ReplyHeader header;
    ASSERT_TRUE(oncrpc::parseReply(r, header));
    EXPECT_EQ(header.xid, 9u);
    EXPECT_TRUE(header.accepted);
    EXPECT_EQ(header.status, oncrpc::AcceptStatus::ProcedureUnavailable);

    const std::string denied = oncrpc::encodeRpcMismatchReply(9);
    oncrpc::XdrReader d(denied);
    ASSERT_TRUE(oncrpc::parseReply(d, header));
    // The header is reused and still held true from the accepted reply, so this also shows that
    // parseReply overwrites it.
    EXPECT_FALSE(header.accepted);

    const std::string call = oncrpc::encodeCall({9, 1, 1, 1}, "");
    oncrpc::XdrReader c(call);
    // The xid matches the replies above; the message type is what rules this out.
    EXPECT_FALSE(oncrpc::parseReply(c, header));
}

} // namespace
