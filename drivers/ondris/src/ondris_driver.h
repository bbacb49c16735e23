// The signaling driver's description for the core and the driver-common layer.
#pragma once

#include "ondri_common/driver.h"

namespace ondris {

// Its attribute table is kDescriptor.attributes: the core's inherent records first.
extern const KvDriverDescriptor kDescriptor;
extern const ondri::Driver kDriver;

} // namespace ondris
