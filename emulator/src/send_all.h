// Sending on a client connection of the emulator's servers.
#pragma once

#include <cstddef>

namespace zarnemu {

// Sends all `size` bytes on the non-blocking socket `fd` (with MSG_NOSIGNAL and any
// `extraFlags`, e.g. MSG_MORE), waiting for room while the client is not reading. False when
// the client is gone or the server stops (wakeFd becomes readable).
bool sendAll(int fd, const char *data, std::size_t size, int wakeFd, int extraFlags = 0);

} // namespace zarnemu
