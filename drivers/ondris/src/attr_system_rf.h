// System identification, errors and preset; RF levels, channels and frequencies.
#pragma once

#include "attr_records.h"

namespace ondris::attr {

// clang-format off
inline constexpr KvAttrProperties kSystemAndRfAttributes[] = {
    // System
    text(ONDRIS_ATTR_SYSTEM_VERSION, "System Version", RO, "SYST:VERSion?", nullptr),
    text(ONDRIS_ATTR_SYSTEM_ERROR, "System Error", RO, "SYST:ERR?", "0, No Error"),
    text(ONDRIS_ATTR_SYSTEM_ALL_ERRORS, "System All Errors", RO, "SYST:ERR:ALL?", nullptr),
    event(ONDRIS_ATTR_SYSTEM_PRESET, "System Preset", "SYST:PRES"),
    event(ONDRIS_ATTR_PROCESS_ALL_PREVIOUS_COMMANDS, "Process All Previous Commands", "*WAI"),
    text(ONDRIS_ATTR_ID_QUERY_RESPONSE, "ID Query Response", RO, "*IDN?", "Vexholm,ZARN,123456/789,3.7.120"),
    // RF settings
    real64(ONDRIS_ATTR_INPUT_EXTERNAL_ATTENUATION, "Input External Attenuation", RW, "CONF:BLU:SIGN{instance}:RFS:EATT:INP", kLimitMinus50To90Db, 0.0),
    real64(ONDRIS_ATTR_OUTPUT_EXTERNAL_ATTENUATION, "Output External Attenuation", RW, "CONF:BLU:SIGN{instance}:RFS:EATT:OUTP", kLimitMinus50To90Db, 0.0),
    real64(ONDRIS_ATTR_RF_POWER_TX_LEVEL, "RF Power TX Level", RW, "CONF:BLU:SIGN{instance}:RFS:LEV", {}, -40.0),
    real64(ONDRIS_ATTR_RF_POWER_NOMINAL_POWER, "RF Power Nominal Power", RW, "CONF:BLU:SIGN{instance}:RFS:ENP", {}, 10.0),
    real64(ONDRIS_ATTR_RF_USER_MARGIN, "RF User Margin", RW, "CONF:BLU:SIGN{instance}:RFS:UMAR", {}, 0.0),
    boolean(ONDRIS_ATTR_RF_HOPPING, "RF Hopping", RW, "CONF:BLU:SIGN{instance}:RFS:HOPP", VI_FALSE),
    int32(ONDRIS_ATTR_RF_TEST_MODE, "RF Test Mode", RW, "CONF:BLU:SIGN{instance}:TMOD", kTestMode, 0),
    int32(ONDRIS_ATTR_RF_TX_TEST_CHANNEL, "RF Tx Test Channel", RW, "CONF:BLU:SIGN{instance}:RFS:CHAN:TXT", kLimit0To78, 0),
    real64(ONDRIS_ATTR_QUERY_RF_TX_FREQUENCY, "Query RF TX Frequency", RO, "CONF:BLU:SIGN{instance}:RFS:FREQ:TXT?", {}, 0.0),
    boolean(ONDRIS_ATTR_RF_AUTO_RANGING, "RF Auto Ranging", RW, "CONF:BLU:SIGN{instance}:RFS:ARAN", VI_FALSE),
    int32(ONDRIS_ATTR_RF_CHANNEL_NUMBER, "RF Channel Number", RW, "CONF:BLU:SIGN{instance}:RFS:CHAN:DTM", kLimit0To39, 0),
    int32(ONDRIS_ATTR_RF_RX_TX_CHANNEL_NUMBER, "RF Rx Tx Channel Number", RW, "CONF:BLU:SIGN{instance}:RFS:CHAN:TMOD", kLimit0To39Ch, 0),
    real64(ONDRIS_ATTR_QUERY_RF_DIRECT_TEST_FREQUENCY, "Query RF Direct Test Frequency", RO, "CONF:BLU:SIGN{instance}:RFS:FREQ:DTM?", kLimit100000000To6000000000, 100000000.0),
    real64(ONDRIS_ATTR_QUERY_RF_TEST_MODE_FREQUENCY, "Query RF Test Mode Frequency", RO, "CONF:BLU:SIGN{instance}:RFS:FREQ:TMOD?", kLimit100000000To6000000000Hz, 100000000.0),
    int32(ONDRIS_ATTR_RF_HOPPING_MODE_NORMAL_MODE_LE, "RF Hopping Mode Normal Mode LE", RW, "CONF:BLU:SIGN{instance}:RFS:NMOD:HMOD:LEN", kHoppingMode, 0),
    int32(ONDRIS_ATTR_RF_MEASURED_CHANNEL_NORMAL_MODE_LE, "RF Measured Channel Normal Mode LE", RW, "CONF:BLU:SIGN{instance}:RFS:NMOD:MCH:LEN", kMeasuredChannels, 1),
};

// clang-format on
} // namespace ondris::attr
