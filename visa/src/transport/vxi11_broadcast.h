// The resource search's UDP broadcast for VXI-11 devices: a portmapper GETPORT of the core
// program (DEVICE_CORE version 1, TCP) sent to broadcast addresses, and the hosts whose
// portmapper answers with a port within the collection time.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondri::visa {

// The targets ONDRI_VISA_VXI11_BROADCAST names: IPv4 addresses separated by commas, or
// "auto" for the broadcast address of every interface that is up and has one; at most 16.
// Empty (no broadcast) when the variable is unset; items that are no IPv4 address are
// skipped, and no name is looked up.
std::vector<in_addr> broadcastTargets(std::string_view setting);

// How long answers are collected: ONDRI_VISA_VXI11_BROADCAST_MS, 1 to 10000 ms, default 250.
unsigned broadcastCollectMs();

// The core program's port in a reply datagram to GETPORT call `xid`: an accepted,
// successful reply holding one port from 1 to 65535; nullopt for anything else.
std::optional<std::uint16_t> corePortOfReply(std::string_view datagram, std::uint32_t xid);

// The addresses (numeric text) of the hosts that answer the broadcast on `portmapperPort`,
// each once, at most 64; empty when ONDRI_VISA_VXI11_BROADCAST asks for no broadcast.
std::vector<std::string> broadcastVxi11Hosts(std::uint16_t portmapperPort);

} // namespace ondri::visa
