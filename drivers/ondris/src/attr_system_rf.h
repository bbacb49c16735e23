// System identification, errors and preset; RF levels, channels and frequencies.
#pragma once

#include "attr_records.h"

namespace ondris::attr {

inline constexpr KvAttrProperties kSystemAndRfAttributes[] = {
    // System
    text(1150016, "System Version", RO, "SYST:VERSion?", nullptr),
    text(1150017, "System Error", RO, "SYST:ERR?", "0, No Error"),
    text(1150018, "System All Errors", RO, "SYST:ERR:ALL?", nullptr),
    event(1150019, "System Preset", "SYST:PRES"),
    event(1150172, "Process All Previous Commands", "*WAI"),
    text(1150020, "ID Query Response", RO, "*IDN?", "Vexholm,ZARN,123456/789,3.7.120"),
    // RF settings
    real64(1150001, "Input External Attenuation", RW, "CONF:BLU:SIGN{instance}:RFS:EATT:INP", kLimitMinus50To90Db, 0.0),
    real64(1150002, "Output External Attenuation", RW, "CONF:BLU:SIGN{instance}:RFS:EATT:OUTP", kLimitMinus50To90Db, 0.0),
    real64(1150038, "RF Power TX Level", RW, "CONF:BLU:SIGN{instance}:RFS:LEV", {}, -40.0),
    real64(1150039, "RF Power Nominal Power", RW, "CONF:BLU:SIGN{instance}:RFS:ENP", {}, 10.0),
    real64(1150040, "RF User Margin", RW, "CONF:BLU:SIGN{instance}:RFS:UMAR", {}, 0.0),
    boolean(1150059, "RF Hopping", RW, "CONF:BLU:SIGN{instance}:RFS:HOPP", VI_FALSE),
    int32(1150060, "RF Test Mode", RW, "CONF:BLU:SIGN{instance}:TMOD", kTestMode, 0),
    int32(1150061, "RF Tx Test Channel", RW, "CONF:BLU:SIGN{instance}:RFS:CHAN:TXT", kLimit0To78, 0),
    real64(1150062, "Query RF TX Frequency", RO, "CONF:BLU:SIGN{instance}:RFS:FREQ:TXT?", {}, 0.0),
    boolean(1150090, "RF Auto Ranging", RW, "CONF:BLU:SIGN{instance}:RFS:ARAN", VI_FALSE),
    int32(1150091, "RF Channel Number", RW, "CONF:BLU:SIGN{instance}:RFS:CHAN:DTM", kLimit0To39, 0),
    int32(1150338, "RF Rx Tx Channel Number", RW, "CONF:BLU:SIGN{instance}:RFS:CHAN:TMOD", kLimit0To39Ch, 0),
    real64(1150092, "Query RF Direct Test Frequency", RO, "CONF:BLU:SIGN{instance}:RFS:FREQ:DTM?", kLimit100000000To6000000000, 100000000.0),
    real64(1150339, "Query RF Test Mode Frequency", RO, "CONF:BLU:SIGN{instance}:RFS:FREQ:TMOD?", kLimit100000000To6000000000Hz, 100000000.0),
    int32(1150234, "RF Hopping Mode Normal Mode LE", RW, "CONF:BLU:SIGN{instance}:RFS:NMOD:HMOD:LEN", kHoppingMode, 0),
    int32(1150235, "RF Measured Channel Normal Mode LE", RW, "CONF:BLU:SIGN{instance}:RFS:NMOD:MCH:LEN", kMeasuredChannels, 1),
};

} // namespace ondris::attr
