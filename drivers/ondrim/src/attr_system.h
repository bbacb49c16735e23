// Instrument system: version, errors, preset and identification.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

// clang-format off
inline constexpr KvAttrProperties kSystemAttributes[] = {
    // Instrument system
    text(ONDRIM_ATTR_SYSTEM_VERSION, "System Version", RO, "SYST:VERSion?", nullptr),
    text(ONDRIM_ATTR_SYSTEM_ERROR, "System Error", RO, "SYST:ERRor?", nullptr),
    text(ONDRIM_ATTR_SYSTEM_ALL_ERRORS, "System All Errors", RO, "SYST:ERR:ALL?", nullptr),
    event(ONDRIM_ATTR_SYSTEM_PRESET, "System Preset", "SYST:PRES"),
    text(ONDRIM_ATTR_ID_QUERY_RESPONSE, "ID Query Response", RO, "*IDN?", "Vexholm,ZARN,123456/789,1.23"),
};

// clang-format on
} // namespace ondrim::attr
