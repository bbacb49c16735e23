// The names of the values of the numbered parameters whose values select a setting through a
// table of their own (rx_quality_config.cpp): index = value. A table named k<parameter>Names
// gives the value constants of every export's parameter of that name (the manifest builder
// reads them); the type tables of an export say which of the values it accepts.
#pragma once

#include "visa/visatype.h"

namespace ondris::names {

// clang-format off
// The variants of the RX-quality measurements (parameter burstAndMeasurementType).
inline constexpr ViConstString kBurstAndMeasurementTypeNames[] = {"BR", "LE 1M", "BR search", "LE 1M search", "LE long range", "LE 2M", "LE long range search", "LE 2M search", "normal-mode LE 1M", "normal-mode LE 1M search", "normal-mode LE 2M", "normal-mode LE long range", "normal-mode LE 2M search", "normal-mode LE long range search", "test-mode LE 1M", "test-mode LE long range", "test-mode LE 2M", "test-mode LE 1M search", "test-mode LE long range search", "test-mode LE 2M search", nullptr};
// The burst types of the RF and packet settings (parameter burstType).
inline constexpr ViConstString kBurstTypeNames[] = {"BR", "EDR", "LE 1M", "LE long range", "LE 2M", "normal-mode LE 1M", "normal-mode LE 2M", "normal-mode LE long range", "test-mode LE 1M", "test-mode LE long range", "test-mode LE 2M", nullptr};
// clang-format on

} // namespace ondris::names
