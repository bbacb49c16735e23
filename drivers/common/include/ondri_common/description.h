// What both drivers' descriptions share: the identity they report and the session settings
// of their core descriptor. A driver names only what is its own: its prefix, attribute
// table, repeated capabilities and default set-up.
#pragma once

#include <span>

#include "ondri_common/driver.h"

namespace ondri {

// `prefix` is upper case, as shown in the driver revision (ONDRIM).
constexpr DriverIdentity identityOf(const char *prefix) {
    return {
        .description = "",
        .prefix = prefix,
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
}

// `prefix` is lower case (ondrim); the counts are the sizes of the tables.
constexpr KvDriverDescriptor descriptorOf(const char *prefix,
                                          std::span<const KvAttrProperties *const> attributes,
                                          std::span<const KvRepCapEntry> repCaps,
                                          KvDefaultSetupPtr defaultSetup) {
    return {
        .prefix = prefix,
        .attributes = attributes.data(),
        .attributeCount = static_cast<ViInt32>(attributes.size()),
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
        .repCaps = repCaps.data(),
        .repCapCount = static_cast<ViInt32>(repCaps.size()),
        .simulatedIdn = "Vexholm,ZARN,123456/789,1.23",
        .idnFormat = nullptr,
        .modelMap = nullptr,
        .simulatedOptions = "",
        .optionsParseMode = 3,
        .idnPattern = "Vexholm",
        .idnPattern2 = nullptr,
        .defaultSetup = defaultSetup,
    };
}

} // namespace ondri
