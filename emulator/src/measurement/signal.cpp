/*
 * Derives the signal being measured from an instance's stored settings, and its timing from that
 * signal. signalOf reads the burst type first, because it decides which packet, payload and ACP
 * settings apply. segmentSignalOf starts from that result and replaces what a list segment
 * configures itself. Choices arrive as list indexes, so the arithmetic here depends on the word
 * order in the settings table.
 */
#include "measurement/signal.h"

#include "measurement/settings_table.h"

namespace zarnemu::measurement {

namespace {
constexpr int kSlotsOfPacket[] = {1, 3, 5};

// `packet` is the index of the packet type and also the position in the list of lengths; at()
// throws if the list is shorter.
int payloadFrom(const SettingsStore &settings, const char *key, int packet) {
    return static_cast<int>(
        settings.get(settingIndex(key)).at(static_cast<std::size_t>(packet)).integer);
}

int acpChannelsOf(double modeIndex, bool lowEnergy) {
    if (lowEnergy) return modeIndex == 0 ? 10 : 40;
    return modeIndex == 0 ? 21 : 79;
}
} // namespace

int Signal::durationMicroseconds() const {
    switch (burst) {
    case Burst::BasicRate:
        return 68 + 54 + (payloadBytes + 4) * 8; // access code, header, payload + CRC
    case Burst::Edr:
        // The division truncates: 83 bytes at 3 Mbit/s give 87 * 8 / 3 = 232, so the burst lasts
        // 370 microseconds.
        return 68 + 54 + 16 + (payloadBytes + 4) * 8 / (edr3Mbps ? 3 : 2);
    case Burst::LowEnergy:
        if (phy == Phy::Le2M) return (2 + 4 + 2 + payloadBytes + 3) * 4;
        if (phy == Phy::LeLongRange)
            return 80 + 256 + 16 + 24 + (2 + payloadBytes + 3) * 8 * (codingS8 ? 8 : 2);
        return (1 + 4 + 2 + payloadBytes + 3) * 8;
    }
    return 0;
}

int Signal::payloadSymbols() const {
    if (burst == Burst::Edr) return payloadBytes * 8 / (edr3Mbps ? 3 : 2);
    return payloadBytes * 8;
}

Signal signalOf(const Instance &instance) {
    const SettingsStore &s = instance.settings;
    Signal signal;
    signal.burst = static_cast<Burst>(static_cast<int>(s.number("burstType")));
    signal.phy = static_cast<Phy>(static_cast<int>(s.number("phy")));
    signal.codingS8 = s.number("coding") == 0;
    signal.expectedPower = s.number("expectedPower");
    if (signal.burst == Burst::BasicRate) {
        int packet = static_cast<int>(s.number("brPacket"));
        signal.slots = kSlotsOfPacket[packet];
        signal.payloadBytes = payloadFrom(s, "brPayloads", packet);
    } else if (signal.burst == Burst::Edr) {
        int packet = static_cast<int>(s.number("edrPacket"));
        // Both rates repeat the 1, 3, 5 slot pattern, so E33P (index 4) gives 4 % 3 = 1 and thus 3
        // slots.
        signal.slots = kSlotsOfPacket[packet % 3];
        signal.edr3Mbps = packet >= 3;
        signal.payloadBytes = payloadFrom(s, "edrPayloads", packet);
    } else {
        const char *key = signal.phy == Phy::Le2M          ? "le2mPayload"
                          : signal.phy == Phy::LeLongRange ? "lrPayload"
                                                           : "le1mPayload";
        signal.payloadBytes = static_cast<int>(s.number(key));
    }
    bool lowEnergy = signal.burst == Burst::LowEnergy;
    double acpMode = lowEnergy ? s.number(signal.phy == Phy::Le2M ? "acpLe2m" : "acpLe")
                               : s.number("acpClassic");
    signal.acpChannels = acpChannelsOf(acpMode, lowEnergy);
    signal.gatedAcpChannels = acpChannelsOf(s.number("acpEdr"), false);
    return signal;
}

Signal segmentSignalOf(const Instance &instance, int segment) {
    const SettingsStore &s = instance.settings;
    const std::vector<int> at = {segment};
    // Fields not assigned below, such as the ACP channel counts, keep the instance-wide values.
    Signal signal = signalOf(instance);
    signal.burst = static_cast<Burst>(static_cast<int>(s.number("segmentBurstType", at)));
    signal.expectedPower = s.number("segmentPower", at);
    signal.payloadBytes = static_cast<int>(s.number("segmentPayload", at));
    signal.phy = static_cast<Phy>(static_cast<int>(s.number("segmentPhy", at)));
    signal.codingS8 = s.number("segmentCoding", at) == 1; // S2, S8
    // Packet types: DH1, DH3, DH5, E21P .. E35P, then the LE packets.
    const int packet = static_cast<int>(s.number("segmentPacket", at));
    if (packet < 9) {
        signal.slots = kSlotsOfPacket[packet % 3];
        signal.edr3Mbps = packet >= 6;
    }
    return signal;
}

} // namespace zarnemu::measurement
