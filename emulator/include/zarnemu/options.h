// Settings of a zarnemu instance: where it listens, who it claims to be, its limits, and
// the faults it starts with.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zarnemu {

// A count of replies a fault applies to: 0 none, kEveryReply all of them.
constexpr int64_t kEveryReply = -1;

struct FaultSettings {
    std::chrono::milliseconds replyDelay{0};
    int64_t dropAfterBytes = -1; // close the connection after this many reply bytes; -1 off
    int64_t dropCount = 0;       // replies the drop applies to
    int64_t garbageCount = 0;    // replies replaced by garbage of the same length
    int64_t truncateCount = 0;   // replies (and blocks) cut to half their length
    uint8_t stuckStatusBits = 0; // status byte bits that never clear
};

struct Options {
    std::string listenAddress = "127.0.0.1";
    uint16_t port = 5025; // 0 picks a free port
    std::string root;     // file store root; empty: a fresh temporary directory
    uint64_t fileStoreQuota = uint64_t{1} << 30; // bytes the store's files may hold; 0: any

    std::string manufacturer = "Vexholm";
    std::string model = "ZARN42";
    std::string serial = "101234/042";
    std::string firmware = "3.8.10";
    std::string installedOptions = "KB12,K21,B31X";
    uint64_t seed = 1; // measurement results are a function of this seed and the run
    // The BD address of the simulated EUT that signaling inquiries find and pages reach.
    uint64_t eutAddress = 0x123456789012ULL;

    std::chrono::milliseconds resetDuration{20};
    std::chrono::milliseconds measurementDuration{25}; // one measurement run
    std::size_t errorQueueLength = 32;
    std::size_t maxClients = 16;
    std::size_t maxMessageText = 1 << 20;  // bytes of a program message outside blocks
    std::size_t maxBlockBytes = 64u << 20; // bytes of one block in a program message
    // Bytes of one whole program message, its text and all its blocks together.
    std::size_t maxMessageBytes = 80u << 20;
    // A connection that sends nothing and has no reply pending for this long is closed;
    // zero keeps idle connections open for ever.
    std::chrono::milliseconds idleTimeout{std::chrono::minutes(5)};

    // VXI-11 beside the raw socket: the core and abort channels on free ports, the
    // portmapper on this port, or with -1 on 111 when it may be bound, else a free port.
    bool vxi11 = false;
    int vxi11PortmapperPort = -1;
    // The machine's portmapper (rpcbind) on 127.0.0.1 at this port learns the core port
    // when it is not zarnemu's own; 0: no registration.
    int vxi11RpcbindPort = 111;

    // HiSLIP beside the raw socket: on this port, or with -1 on 4880 when it may be bound,
    // else a free port. hislipOverlapped: the service prefers overlapped mode (its
    // InitializeResponse and AsyncDeviceClearAcknowledge say so) instead of synchronised.
    bool hislip = false;
    int hislipPort = -1;
    bool hislipOverlapped = false;

    FaultSettings faults;
    std::vector<std::pair<int, std::string>> initialErrors; // pushed into the queue at start
};

} // namespace zarnemu
