// Outgoing TCP connections of the VXI-11 service: the interrupt channel back to a client and
// the call to the machine's portmapper.
#pragma once

#include <cstdint>

namespace zarnemu::vxi11server {

// Connects to an IPv4 address (host byte order) within `timeoutMs`, with TCP_NODELAY and
// keep-alive on; the descriptor stays non-blocking. -1 on failure.
int connectIpv4(std::uint32_t address, std::uint16_t port, int timeoutMs);

} // namespace zarnemu::vxi11server
