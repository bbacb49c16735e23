// Display, routing, analyzer and RF channel settings.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

inline constexpr KvAttrProperties kAnalyzerAttributes[] = {
    // Display, routing, analyzer and RF channel settings
    int32(1150048, "Configure Display", WO, "CONF:BLU:MEAS{instance}:DISP MEV,", kDisplayViews, 0),
    opc(real64(1150002, "Input External Attenutation", RW, "CONF:BLU:MEAS{instance}:RFS:EATT", kLimitsMinus50To90Db, 0)),
    int32(1150082, "Scenario", RO, "ROUT:BLU:MEAS{instance}:SCEN?", kUndSalCsp, 0),
    real64(1150003, "Analyzer Expected Nominal Power", RW, "CONF:BLU:MEAS{instance}:RFS:ENP", {}, 0),
    real64(1150004, "Analyzer User Margin", RW, "CONF:BLU:MEAS{instance}:RFS:UMAR", kLimits0To90Db, 0),
    real64(1150005, "Analyzer Center Frequency", RW, "CONF:BLU:MEAS{instance}:RFS:FREQ", kFrequencyHz, 2400000000),
    text(1150049, "Analyzer Combined Signal Path", RW, "ROUT:BLU:MEAS{instance}:SCEN:CSP", nullptr),
    int32(1150034, "Input Connector", RW, "ROUT:BLU:MEAS{instance}:RFS:CONN", kRf1cRf2cFrom1, 1),
    int32(1150050, "Configure RF Channel To Measure", RW, "CONF:BLU:MEAS{instance}:RFS:MCH", kLimits0To78, 0),
    int32(1150051, "Configure RF Measurement Mode", RW, "CONF:BLU:MEAS{instance}:RFS:MMOD", kAllSing, 0),
    int32(1150095, "Configure RF Channel To Measure LE", RW, "CONF:BLU:MEAS{instance}:RFS:MCH:LEN", kLimits0To36, 0),
    int32(1150114, "Configure RF Measurement Mode LE", RW, "CONF:BLU:MEAS{instance}:RFS:MMOD:NMOD:LEN", kAllSing, 1),
};

} // namespace ondrim::attr
