// Arbitrary bytes on a VXI-11 core channel of zarnemu: cut into records, each record that
// is a call answered by the connection's procedures. Waits are bounded to nothing, so that
// a read, a lock or *OPC? returns at once; the connection's end destroys its links.
#include <oncrpc/record_marking.h>
#include <oncrpc/rpc_message.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "command_tree.h"
#include "instrument.h"
#include "subsystems/registry.h"
#include "vxi11/vxi11_server.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const zarnemu::CommandTree tree = zarnemu::buildCommandTree();
    static zarnemu::Options options = [] {
        zarnemu::Options o;
        o.resetDuration = std::chrono::milliseconds(0);
        o.errorQueueLength = 8;
        return o;
    }();
    static zarnemu::Instrument instrument(options);
    static zarnemu::vxi11server::Vxi11Server server(instrument, tree, 0);

    // A peer without an IPv4 address: no interrupt channel is ever connected.
    zarnemu::vxi11server::RpcListener::Session connection = server.coreSession({-1, 0});
    oncrpc::RecordDecoder decoder(1 << 16);
    std::vector<std::string> records;
    (void)decoder.feed(std::string_view(reinterpret_cast<const char *>(data), size), records);
    for (const std::string &record : records) {
        oncrpc::XdrReader reader(record);
        oncrpc::CallHeader call;
        if (oncrpc::parseCall(reader, call) != oncrpc::CallParse::Ok) continue;
        const zarnemu::vxi11server::RpcReply reply = connection.answer(call, reader);
        oncrpc::XdrReader check(reply.head);
        oncrpc::ReplyHeader header;
        if (!oncrpc::parseReply(check, header) || header.xid != call.xid)
            __builtin_trap(); // every call is answered with its own transaction id
    }
    connection.closed();
    return 0;
}
