// The measurement control events; PER and RX quality measurement settings.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

inline constexpr KvAttrProperties kMeasurementAttributes[] = {
    // Measurement control (events)
    event(1150023, "Multi Eval Measurement Init", "INIT:BLU:MEAS{instance}:MEV"),
    event(1150024, "Multi Eval Measurement Abort", "ABOR:BLU:MEAS{instance}:MEV"),
    event(1150025, "Multi Eval Measurement Stop", "STOP:BLU:MEAS{instance}:MEV"),
    event(1150115, "TRX Measurement Init", "INIT:BLU:MEAS{instance}:TRX"),
    event(1150116, "TRX Measurement Abort", "ABOR:BLU:MEAS{instance}:TRX"),
    event(1150117, "TRX Measurement Stop", "STOP:BLU:MEAS{instance}:TRX"),
    event(1150118, "RXQ Measurement Init", "INIT:BLU:MEAS{instance}:RXQ"),
    event(1150119, "RXQ Measurement Abort", "ABOR:BLU:MEAS{instance}:RXQ"),
    event(1150120, "RXQ Measurement Stop", "STOP:BLU:MEAS{instance}:RXQ"),
    event(1150154, "PER Measurement Init", "INIT:BLU:MEAS{instance}:DTM:RXQ:PER"),
    event(1150155, "PER Measurement Abort", "ABOR:BLU:MEAS{instance}:DTM:RXQ:PER"),
    event(1150156, "PER Measurement Stop", "STOP:BLU:MEAS{instance}:DTM:RXQ:PER"),
    event(1150168, "PER Measurement Search Init", "INIT:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER"),
    event(1150169, "PER Measurement Search Abort", "ABOR:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER"),
    event(1150170, "PER Measurement Search Stop", "STOP:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER"),
    // PER measurements
    real64(1150144, "PER Measurement Tx Level", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:PER:LEV", {}, -40),
    boolean(1150145, "PER Measurement Integrity LE 1M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:RINT:LEN:LE1M", VI_FALSE),
    boolean(1150146, "PER Measurement Integrity LE 2M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:RINT:LEN:LE2M", VI_FALSE),
    boolean(1150147, "PER Measurement Integrity LE PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:RINT:LEN:LRAN", VI_FALSE),
    boolean(1150148, "PER Measurement Limit LE 1M PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LE1M", VI_FALSE),
    real64(1150149, "PER Measurement Limit LE 1M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LE1M", kLimits0To100, 30.8),
    boolean(1150150, "PER Measurement Limit LE 2M PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LE2M", VI_FALSE),
    real64(1150151, "PER Measurement Limit LE 2M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LE2M", kLimits0To100, 30.8),
    boolean(1150152, "PER Measurement Limit LE PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LRAN", VI_FALSE),
    real64(1150153, "PER Measurement Limit LE PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LRAN", kLimits0To100, 30.8),
    boolean(1150157, "PER Measurement Search Integrity LE 1M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:RINT:LEN:LE1M", VI_FALSE),
    boolean(1150158, "PER Measurement Search Integrity LE 2M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:RINT:LEN:LE2M", VI_FALSE),
    boolean(1150159, "PER Measurement Search Integrity LE PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:RINT:LEN:LRAN", VI_FALSE),
    boolean(1150160, "PER Measurement Search Limit LE 1M PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LE1M", VI_FALSE),
    real64(1150161, "PER Measurement Search Limit LE 1M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LE1M", kLimits0To100, 30.8),
    boolean(1150162, "PER Measurement Search Limit LE 2M PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LE2M", VI_FALSE),
    real64(1150163, "PER Measurement Search Limit LE 2M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LE2M", kLimits0To100, 30.8),
    boolean(1150164, "PER Measurement Search Limit LE PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LRAN", VI_FALSE),
    real64(1150165, "PER Measurement Search Limit LE PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LRAN", kLimits0To100, 30.8),
    real64(1150166, "PER Measurement Search Start Level", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:STAR", kLimitsMinus100To0, -70),
    real64(1150167, "PER Measurement Search Step Level", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:STEP", kLimits0p01To5, 0.5),
    // RX quality measurement
    int32(1150098, "RXQ Advertiser Channel", RW, "CONF:BLU:MEAS{instance}:RXQ:AIND", kLimits37To39, 37),
    int32(1150099, "RXQ External Attenuation", RW, "CONF:BLU:MEAS{instance}:RXQ:EATT:OUTP", kLimitsMinus50To90Db, 0),
    boolean(1150100, "RXQ ARB Processing Enabled", RW, "CONF:BLU:MEAS{instance}:RXQ:GARB", VI_FALSE),
    int32(1150101, "RXQ Measurement Mode", RW, "CONF:BLU:MEAS{instance}:RXQ:MMOD", kSpotSensPer, 0),
    int32(1150102, "RXQ PER TX Level", RW, "CONF:BLU:MEAS{instance}:RXQ:PER:LEV", kLimitsMinus220To58Dbm, -40),
    int32(1150103, "RXQ PER Packets To Send", RW, "CONF:BLU:MEAS{instance}:RXQ:PER:TXP", kLimits1To100000, 10),
    hexNumber(int64(1150104, "RXQ Scanner Address", RW, "CONF:BLU:MEAS{instance}:RXQ:SADD", k48BitAddress, 0)),
    int32(1150105, "RXQ Scanner Address Type", RW, "CONF:BLU:MEAS{instance}:RXQ:SATY", kPublRand, 0),
    int32(1150106, "RXQ Sensitivity Retry Count", RW, "CONF:BLU:MEAS{instance}:RXQ:SENS:RETR", kLimits0To7, 0),
    int32(1150107, "RXQ Sensitivity Start Level", RW, "CONF:BLU:MEAS{instance}:RXQ:SENS:STAR", kLimitsMinus220To58, -40),
    real64(1150108, "RXQ Sensitivity Step Size", RW, "CONF:BLU:MEAS{instance}:RXQ:SENS:STEP", kLimits0p01To5Db, 1),
    int32(1150109, "RXQ Spot Check TX Level", RW, "CONF:BLU:MEAS{instance}:RXQ:SPOT:LEV", kLimitsMinus220To58Dbm, -40),
    int32(1150110, "Query RXQ State", RO, "FETC:BLU:MEAS{instance}:RXQ:STAT?", kOffRdyRun, 0),
};

} // namespace ondrim::attr
