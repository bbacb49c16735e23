// Listening TCP sockets of the emulator's servers.
#pragma once

#include <cstdint>
#include <string>

namespace zarnemu {

// Binds a listening socket to `address` (IPv4 or IPv6 literal) and `port`. Throws
// std::runtime_error when the address cannot be bound.
int listenOn(const std::string &address, uint16_t port);

// The port a socket is bound to.
uint16_t boundPort(int fd);

} // namespace zarnemu
