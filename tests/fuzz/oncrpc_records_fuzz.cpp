// Bytes as they may arrive on a VXI-11 channel: cut into records (the first byte chooses
// where the stream is split, so that partial headers and fragments are exercised), and each
// record read as a call with the arguments of every procedure and as a reply with every
// result, and as a portmapper's single-result reply.
#include <oncrpc/record_marking.h>
#include <oncrpc/rpc_message.h>
#include <oncrpc/vxi11.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kMaxRecord = 1 << 16;

template <class T> void decodeAs(std::string_view bytes) {
    oncrpc::XdrReader reader(bytes);
    T value;
    (void)value.decode(reader);
}

template <class T> void decodeWithLimit(std::string_view bytes) {
    oncrpc::XdrReader reader(bytes);
    T value;
    (void)value.decode(reader, kMaxRecord);
}

void decodeStructures(std::string_view bytes) {
    decodeAs<vxi11::PortMapping>(bytes);
    decodeAs<vxi11::CreateLinkParams>(bytes);
    decodeAs<vxi11::CreateLinkResult>(bytes);
    decodeWithLimit<vxi11::WriteParams>(bytes);
    decodeAs<vxi11::WriteResult>(bytes);
    decodeAs<vxi11::ReadParams>(bytes);
    decodeWithLimit<vxi11::ReadResult>(bytes);
    decodeAs<vxi11::GenericParams>(bytes);
    decodeAs<vxi11::ReadStbResult>(bytes);
    decodeAs<vxi11::LockParams>(bytes);
    decodeAs<vxi11::EnableSrqParams>(bytes);
    decodeAs<vxi11::CreateIntrChanParams>(bytes);
    decodeAs<vxi11::SrqParams>(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t split = data[0] % size;
    const std::string_view stream(reinterpret_cast<const char *>(data + 1), size - 1);
    oncrpc::RecordDecoder decoder(kMaxRecord);
    std::vector<std::string> records;
    if (decoder.feed(stream.substr(0, split), records) == oncrpc::RecordDecoder::Result::Ok)
        (void)decoder.feed(stream.substr(split), records);
    records.emplace_back(stream); // the bytes as one record too
    for (const std::string &record : records) {
        if (record.size() > kMaxRecord) return 0;
        oncrpc::XdrReader call(record);
        oncrpc::CallHeader header;
        if (oncrpc::parseCall(call, header) == oncrpc::CallParse::Ok) decodeStructures(call.rest());
        oncrpc::XdrReader reply(record);
        oncrpc::ReplyHeader replyHeader;
        if (oncrpc::parseReply(reply, replyHeader)) decodeStructures(reply.rest());
        // A portmapper's one-unit reply (GETPORT over UDP, SET, UNSET), to the call whose
        // id the record itself begins with, so that the matching path is reached.
        oncrpc::XdrReader id(record);
        std::uint32_t xid = 0;
        (void)id.getU32(xid);
        (void)oncrpc::parseSingleResultReply(record, xid);
    }
    return 0;
}
