// Instrument system: version, errors, preset and identification.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

inline constexpr KvAttrProperties kSystemAttributes[] = {
    // Instrument system
    text(1150026, "System Version", RO, "SYST:VERSion?", nullptr),
    text(1150027, "System Error", RO, "SYST:ERRor?", nullptr),
    text(1150028, "System All Errors", RO, "SYST:ERR:ALL?", nullptr),
    event(1150029, "System Preset", "SYST:PRES"),
    text(1150030, "ID Query Response", RO, "*IDN?", "Vexholm,ZARN,123456/789,1.23"),
};

} // namespace ondrim::attr
