// The emulator as a library: a TCP server speaking SCPI and IEEE 488.2, one thread per
// client, all clients sharing one instrument.
//
//   zarnemu::Options options;
//   options.port = 0;
//   zarnemu::Server server(options);
//   uint16_t port = server.start();
//   ...
//   server.stop();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarnemu/options.h"

namespace zarnemu {

class Server {
public:
    explicit Server(Options options);
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    // Binds, listens and starts accepting; returns the bound port. Throws
    // std::runtime_error when the address cannot be bound or the store cannot be set up.
    uint16_t start();
    // Closes the listener and every connection and waits for their threads.
    void stop();

    uint16_t port() const;
    std::string resourceName() const; // TCPIP::<address>::<port>::SOCKET
    std::string storeRoot() const;    // the file store's root directory

    // With Options::vxi11: the port of the VXI-11 portmapper (0 without VXI-11) and the
    // resource name TCPIP::<address>::inst0::INSTR.
    uint16_t vxi11PortmapperPort() const;
    std::string vxi11ResourceName() const;
    // With Options::vxi11: what registering the core port with the machine's portmapper
    // did, as a line for the operator; empty when no portmapper answered.
    std::string vxi11RegistrationNote() const;
    // With Options::hislip: the HiSLIP port (0 without HiSLIP) and the INSTR name
    // ("TCPIP::<address>::hislip0[,<port>]::INSTR", the port named when it is not 4880).
    uint16_t hislipPort() const;
    std::string hislipResourceName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zarnemu
