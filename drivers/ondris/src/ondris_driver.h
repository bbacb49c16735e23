// The signaling driver's description for the core and the driver-common layer.
#pragma once

#include <array>

#include "ondri_common/driver.h"

namespace ondris {

inline constexpr ViInt32 kAttributeCount = 430;

// The 430 attribute records, the core's inherent ones first.
extern const std::array<KvAttrProperties *, kAttributeCount> kAttributeTable;

extern const KvRepCapEntry kRepeatedCapabilities[2];
extern const KvDriverDescriptor kDescriptor;
extern const ondri::Driver kDriver;

} // namespace ondris
