// The measurement driver's description for the core and the driver-common layer.
#pragma once

#include "ondri_common/driver.h"

#define ONDRIM_ATTRIBUTE_COUNT 200

// The attribute table: 200 records, the core's inherent ones first.
extern KvAttrProperties *const *const ondrimAttributes;

extern const KvDriverDescriptor ondrimDescriptor;
extern const ondri::Driver ondrimDriver;
