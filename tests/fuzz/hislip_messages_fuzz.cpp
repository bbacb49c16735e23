// Bytes as they may arrive on a HiSLIP channel, fed to the stream decoder in two parts (the
// first byte chooses the cut, so that partial headers and payloads are exercised). Every
// message decoded must encode back to exactly the bytes it was cut from, and no payload may
// pass the bound.
#include <hislip/message.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t kMaxPayload = 1 << 12;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t cut = input.empty() ? 0 : data[0] % (input.size() + 1);
    hislip::StreamDecoder decoder(kMaxPayload);
    std::string accepted; // the bytes of the messages decoded so far, re-encoded
    std::size_t consumed = 0;
    std::size_t consumedAtLastMessage = 0;
    for (std::string_view part : {input.substr(0, cut), input.substr(cut)}) {
        while (!part.empty() && !decoder.broken()) {
            hislip::Message message;
            bool complete = false;
            const std::size_t used = decoder.feed(part, message, complete);
            if (used == 0 && !complete) std::abort(); // no progress on non-empty input
            part.remove_prefix(used);
            consumed += used;
            if (!complete) continue;
            if (message.header.payloadLength > kMaxPayload ||
                message.payload.size() != message.header.payloadLength)
                std::abort();
            accepted += hislip::encode(message.type(), message.header.control,
                                       message.header.parameter, message.payload);
            consumedAtLastMessage = consumed;
        }
    }
    if (accepted != input.substr(0, consumedAtLastMessage)) std::abort();
    if (auto size64 = hislip::decodeSize(input.substr(0, 8)))
        if (hislip::encodeSize(*size64) != input.substr(0, 8)) std::abort();
    return 0;
}
