// The signaling driver's description: its attribute table and repeated capabilities in
// the descriptor both drivers share, its identity and default set-up.
#include "attr_table.h"
#include "ondri_common/description.h"
#include "ondris.h"
#include "ondris_driver.h"

namespace ondris {

namespace {

const KvRepCapEntry kRepeatedCapabilities[] = {
    {"instance", "i1,i2,i3,i4,i5,i6,i7,i8,i9,i10,i11,i12,i13,i14,i15,i16",
     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
    // The EUT control interface: set1 the LE side, set2 the BR/EDR side.
    {"settings", "set1,set2", "1,2"},
};

constexpr ondri::DriverIdentity kIdentity = ondri::identityOf("ONDRIS");

ViStatus defaultSetup(ViSession io) { return ondri::defaultSetup(io, kIdentity); }

} // namespace

constinit const KvDriverDescriptor kDescriptor =
    ondri::descriptorOf("ondris", attr::kAttributeTable, kRepeatedCapabilities, defaultSetup);

const ondri::Driver kDriver = {
    .descriptor = &kDescriptor,
    .identity = &kIdentity,
    .reliabilityError = ONDRIS_ERROR_RELIABILITY_INDICATOR,
    .attributes = {ONDRIS_ATTR_SYSTEM_VERSION, ONDRIS_ATTR_SYSTEM_ALL_ERRORS,
                   ONDRIS_ATTR_SYSTEM_PRESET},
    .errorMessage = ondris_error_message,
};

} // namespace ondris
