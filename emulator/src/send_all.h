// Sending on a client connection of the emulator's servers.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zarnemu {

// Sends all `size` bytes on the non-blocking socket `fd` (with MSG_NOSIGNAL and any
// `extraFlags`, e.g. MSG_MORE), waiting for room while the client is not reading. False when
// the client is gone or the server stops (wakeFd becomes readable).
bool sendAll(int fd, const char *data, std::size_t size, int wakeFd, int extraFlags = 0);

// The same for pieces that go out one after the other: one system call (sendmsg) carries
// as many of them as the socket takes, so that a header and its body need no copy into
// one buffer and no second call.
bool sendAll(int fd, std::span<std::string_view> parts, int wakeFd, int extraFlags = 0);

} // namespace zarnemu
