// Bytes as they may arrive on a HiSLIP channel, written into one end of a socket pair and
// read by the client's channel: each header, then its payload in parts whose sizes the first
// byte chooses, until the stream ends or breaks. Every message read must encode back to
// exactly the bytes it came from, and no payload may pass the bound.
#include "hislip_channel.h"

#include <hislip/message.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t kMaxPayload = 1 << 12;
constexpr std::size_t kMaxInput = 1 << 16; // what a socket pair holds without a reader

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0 || size > kMaxInput) return 0;
    const std::size_t part = 1 + data[0] % 64;
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return 0;
    int bufferSize = 1 << 18;
    ::setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
    if (::write(ends[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        std::abort();
    ::close(ends[1]);

    ondri::visa::HislipChannel channel(ondri::visa::UniqueFd(ends[0]), kMaxPayload);
    const ondri::visa::Deadline deadline = ondri::visa::Deadline::afterMs(1000);
    std::string accepted;
    for (;;) {
        hislip::Header header;
        if (channel.receiveHeader(header, deadline) != VI_SUCCESS) break;
        if (header.payloadLength > kMaxPayload) std::abort();
        std::string payload;
        ViStatus status = VI_SUCCESS;
        while (channel.payloadLeft() > 0 && status == VI_SUCCESS) {
            std::string piece(part, '\0');
            const ondri::visa::IoResult got = channel.receivePayload(piece.data(), part, deadline);
            payload.append(piece, 0, got.count);
            status = got.status;
        }
        if (status != VI_SUCCESS) break;
        accepted += hislip::encode(static_cast<hislip::Type>(header.type), header.control,
                                   header.parameter, payload);
    }
    if (input.substr(0, accepted.size()) != accepted) std::abort();
    return 0;
}
