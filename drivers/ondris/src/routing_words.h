// The connector and converter words of the RF signal routing, by index (each table closed by
// a null entry).
#pragma once

#include <visa/visatype.h>

namespace ondris::routing {

// clang-format off
inline constexpr ViConstString kInputConnectors[] = {"RF1C", "RF2C", "RF3C", "RF4C", "RFAC", "RFBC", nullptr};
inline constexpr ViConstString kInputConverters[] = {"RX1", "RX2", "RX3", "RX4", nullptr};
inline constexpr ViConstString kOutputConverters[] = {"TX1", "TX2", "TX3", "TX4", nullptr};
inline constexpr ViConstString kOutputConnectors[] = {
    "RF1C", "RF1O", "RF2C", "RF3C", "RF3O", "RF4C", "RFAO", "RFBC", "IQ2O", "IQ4O", "IQ6O", "IQ8O",
    "R118", "R218", "R214", "R258", "R318", "R418", "R11C", "R11O", "R12C", "R13C", "R13O", "R14C",
    "I12O", "I14O", "I16O", "I18O", "R21C", "R21O", "R22C", "R23C", "R23O", "R24C", "I22O", "I24O",
    "I26O", "I28O", "R31C", "R31O", "R32C", "R33C", "R33O", "R34C", "I32O", "I34O", "I36O", "I38O",
    "R41C", "R41O", "R42C", "R43C", "R43O", "R44C", "I42O", "I44O", "I46O", "I48O", "R1183", "R1184",
    "R11O3", "R11O4", "RFAC", "RA18", "RB14", "RB18", nullptr};
// clang-format on

} // namespace ondris::routing
