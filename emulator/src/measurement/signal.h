// The signal an instance expects, read from its settings: burst type, LE PHY, packet
// type, payload length and expected power. Result shapes and trace lengths follow it.
#pragma once

#include "measurement/application.h"

namespace zarnemu::measurement {

enum class Burst { BasicRate, Edr, LowEnergy };
enum class Phy { Le1M, Le2M, LeLongRange };

struct Signal {
    Burst burst = Burst::Edr;
    Phy phy = Phy::Le1M;
    bool codingS8 = true;  // LE long range: S8 (else S2)
    int slots = 1;         // BR/EDR packet slots: 1, 3 or 5
    bool edr3Mbps = false; // EDR: 8DPSK (E3xP) rather than pi/4-DQPSK (E2xP)
    int payloadBytes = 27;
    double expectedPower = 0;  // dBm
    int acpChannels = 21;      // channels of the spectrum ACP results
    int gatedAcpChannels = 21; // channels of the EDR gated ACP results

    // Length of the burst in microseconds, preamble to trailer.
    int durationMicroseconds() const;
    // Modulation symbols of the payload (bits for BR and LE).
    int payloadSymbols() const;
};

Signal signalOf(const Instance &instance);
// The signal of a list-mode segment (1..48): its own burst type and power.
Signal segmentSignalOf(const Instance &instance, int segment);

} // namespace zarnemu::measurement
