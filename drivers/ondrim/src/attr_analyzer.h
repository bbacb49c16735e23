// Display, routing, analyzer and RF channel settings.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

// clang-format off
inline constexpr KvAttrProperties kAnalyzerAttributes[] = {
    // Display, routing, analyzer and RF channel settings
    int32(ONDRIM_ATTR_CONFIGURE_DISPLAY, "Configure Display", WO, "CONF:BLU:MEAS{instance}:DISP MEV,", kDisplayViews, 0),
    opc(real64(ONDRIM_ATTR_INPUT_EXTERNAL_ATTENUTATION, "Input External Attenutation", RW, "CONF:BLU:MEAS{instance}:RFS:EATT", kLimitsMinus50To90Db, 0)),
    int32(ONDRIM_ATTR_SCENARIO, "Scenario", RO, "ROUT:BLU:MEAS{instance}:SCEN?", kUndSalCsp, 0),
    real64(ONDRIM_ATTR_ANALYZER_EXPECTED_NOMINAL_POWER, "Analyzer Expected Nominal Power", RW, "CONF:BLU:MEAS{instance}:RFS:ENP", {}, 0),
    real64(ONDRIM_ATTR_ANALYZER_USER_MARGIN, "Analyzer User Margin", RW, "CONF:BLU:MEAS{instance}:RFS:UMAR", kLimits0To90Db, 0),
    real64(ONDRIM_ATTR_ANALYZER_CENTER_FREQUENCY, "Analyzer Center Frequency", RW, "CONF:BLU:MEAS{instance}:RFS:FREQ", kFrequencyHz, 2400000000),
    text(ONDRIM_ATTR_ANALYZER_COMBINED_SIGNAL_PATH, "Analyzer Combined Signal Path", RW, "ROUT:BLU:MEAS{instance}:SCEN:CSP", nullptr),
    int32(ONDRIM_ATTR_INPUT_CONNECTOR, "Input Connector", RW, "ROUT:BLU:MEAS{instance}:RFS:CONN", kRf1cRf2cFrom1, 1),
    int32(ONDRIM_ATTR_CONFIGURE_RF_CHANNEL_TO_MEASURE, "Configure RF Channel To Measure", RW, "CONF:BLU:MEAS{instance}:RFS:MCH", kLimits0To78, 0),
    int32(ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE, "Configure RF Measurement Mode", RW, "CONF:BLU:MEAS{instance}:RFS:MMOD", kAllSing, 0),
    int32(ONDRIM_ATTR_CONFIGURE_RF_CHANNEL_TO_MEASURE_LE, "Configure RF Channel To Measure LE", RW, "CONF:BLU:MEAS{instance}:RFS:MCH:LEN", kLimits0To36, 0),
    int32(ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE_LE, "Configure RF Measurement Mode LE", RW, "CONF:BLU:MEAS{instance}:RFS:MMOD:NMOD:LEN", kAllSing, 1),
};

// clang-format on
} // namespace ondrim::attr
