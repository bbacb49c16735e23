// A started zarnemu with VXI-11 on free loopback ports, and the VISA library's portmapper
// look-up pointed at it (tests never use the system's port 111).
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "zarnemu/server.h"

namespace testsupport {

// Points the library's portmapper look-up at `port`.
inline void usePortmapperPort(int port) {
    ::setenv("ONDRI_VISA_PORTMAPPER_PORT", std::to_string(port).c_str(), 1);
}

inline std::unique_ptr<zarnemu::Server> startVxi11Emulator() {
    zarnemu::Options options;
    options.port = 0;
    options.vxi11 = true;
    options.vxi11PortmapperPort = 0;
    options.vxi11RpcbindPort = 0; // the machine's portmapper is left alone
    auto server = std::make_unique<zarnemu::Server>(options);
    server->start();
    usePortmapperPort(server->vxi11PortmapperPort());
    return server;
}

} // namespace testsupport
