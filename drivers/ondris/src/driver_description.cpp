// The signaling driver's identity: descriptor, repeated capabilities, status codes,
// reliability-indicator texts and the default set-up.
#include <iterator>

#include "attr_table.h"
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

const ondri::DriverIdentity kIdentity = {
    .description = "",
    .prefix = "ONDRIS",
    .locator = "",
    .vendor = "",
    .classSpecMajorVersion = 1,
    .classSpecMinorVersion = 0,
    .supportedModels = "ZARN",
    .groupCapabilities = "",
    .functionCapabilities = "",
    .majorVersion = 4,
    .minorVersion = 0,
    .minorMinorVersion = 200,
    .classMajorVersion = 1,
    .classMinorVersion = 0,
};

ViStatus defaultSetup(ViSession io) { return ondri::defaultSetup(io, kIdentity); }

} // namespace

constinit const KvDriverDescriptor kDescriptor = {
    .prefix = "ondris",
    .attributes = attr::kAttributeTable.data(),
    .attributeCount = static_cast<ViInt32>(attr::kAttributeTable.size()),
    .useFullModelName = VI_FALSE,
    .writeDelay = 0,
    .readDelay = 0,
    .ioSegmentSize = 100000,
    .opcWaitMode = KV_OPC_WAIT_STB_POLLING,
    .opcTimeout = 5000,
    .visaTimeout = 15000,
    .selfTestTimeout = 600000,
    .binFloatFormat = 0,
    .binIntegerFormat = 0,
    .requiredCoreVersion = {4, 3, 0},
    .repCaps = kRepeatedCapabilities,
    .repCapCount = static_cast<ViInt32>(std::size(kRepeatedCapabilities)),
    .simulatedIdn = "Vexholm,ZARN,123456/789,1.23",
    .idnFormat = nullptr,
    .modelMap = nullptr,
    .simulatedOptions = "",
    .optionsParseMode = 3,
    .idnPattern = "Vexholm",
    .idnPattern2 = nullptr,
    .defaultSetup = defaultSetup,
};

const ondri::Driver kDriver = {
    .descriptor = &kDescriptor,
    .statusTable = ondri::kDriverStatusTable,
    .identity = &kIdentity,
    .reliabilityTable = ondri::kReliabilityTable,
    .reliabilityError = ONDRIS_ERROR_RELIABILITY_INDICATOR,
    .attributes = {ONDRIS_ATTR_SYSTEM_VERSION, ONDRIS_ATTR_SYSTEM_ALL_ERRORS,
                   ONDRIS_ATTR_SYSTEM_PRESET},
    .errorMessage = ondris_error_message,
};

} // namespace ondris
