// Registering the VXI-11 core channel with the machine's own portmapper (rpcbind) on
// 127.0.0.1, so that clients asking the standard port find zarnemu: PMAPPROC_SET of
// DEVICE_CORE version 1 over TCP when the service starts, PMAPPROC_UNSET when it stops.
#pragma once

#include <cstdint>
#include <string>

namespace zarnemu::vxi11server {

class PortmapperRegistration {
public:
    PortmapperRegistration() = default;
    PortmapperRegistration(const PortmapperRegistration &) = delete;
    PortmapperRegistration &operator=(const PortmapperRegistration &) = delete;
    ~PortmapperRegistration() { withdraw(); }

    // Asks the portmapper on 127.0.0.1:portmapperPort to map the core program to corePort.
    // Returns what happened as a line for the operator: empty when no portmapper answers
    // there (nothing to register with), else the registration or why it failed.
    std::string announce(std::uint16_t portmapperPort, std::uint16_t corePort);
    // Removes the mapping, once, if announce() made it.
    void withdraw();

    bool registered() const { return registered_; }

private:
    std::uint16_t portmapperPort_ = 0;
    std::uint16_t corePort_ = 0;
    bool registered_ = false;
};

} // namespace zarnemu::vxi11server
