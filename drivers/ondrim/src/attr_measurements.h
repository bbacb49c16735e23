// The measurement control events; PER and RX quality measurement settings.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

// clang-format off
inline constexpr KvAttrProperties kMeasurementAttributes[] = {
    // Measurement control (events)
    event(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_INIT, "Multi Eval Measurement Init", "INIT:BLU:MEAS{instance}:MEV"),
    event(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ABORT, "Multi Eval Measurement Abort", "ABOR:BLU:MEAS{instance}:MEV"),
    event(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STOP, "Multi Eval Measurement Stop", "STOP:BLU:MEAS{instance}:MEV"),
    event(ONDRIM_ATTR_TRX_MEASUREMENT_INIT, "TRX Measurement Init", "INIT:BLU:MEAS{instance}:TRX"),
    event(ONDRIM_ATTR_TRX_MEASUREMENT_ABORT, "TRX Measurement Abort", "ABOR:BLU:MEAS{instance}:TRX"),
    event(ONDRIM_ATTR_TRX_MEASUREMENT_STOP, "TRX Measurement Stop", "STOP:BLU:MEAS{instance}:TRX"),
    event(ONDRIM_ATTR_RXQ_MEASUREMENT_INIT, "RXQ Measurement Init", "INIT:BLU:MEAS{instance}:RXQ"),
    event(ONDRIM_ATTR_RXQ_MEASUREMENT_ABORT, "RXQ Measurement Abort", "ABOR:BLU:MEAS{instance}:RXQ"),
    event(ONDRIM_ATTR_RXQ_MEASUREMENT_STOP, "RXQ Measurement Stop", "STOP:BLU:MEAS{instance}:RXQ"),
    event(ONDRIM_ATTR_PER_MEASUREMENT_INIT, "PER Measurement Init", "INIT:BLU:MEAS{instance}:DTM:RXQ:PER"),
    event(ONDRIM_ATTR_PER_MEASUREMENT_ABORT, "PER Measurement Abort", "ABOR:BLU:MEAS{instance}:DTM:RXQ:PER"),
    event(ONDRIM_ATTR_PER_MEASUREMENT_STOP, "PER Measurement Stop", "STOP:BLU:MEAS{instance}:DTM:RXQ:PER"),
    event(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INIT, "PER Measurement Search Init", "INIT:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER"),
    event(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_ABORT, "PER Measurement Search Abort", "ABOR:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER"),
    event(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_STOP, "PER Measurement Search Stop", "STOP:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER"),
    // PER measurements
    real64(ONDRIM_ATTR_PER_MEASUREMENT_TX_LEVEL, "PER Measurement Tx Level", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:PER:LEV", {}, -40),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_1M_PHY, "PER Measurement Integrity LE 1M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:RINT:LEN:LE1M", VI_FALSE),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_2M_PHY, "PER Measurement Integrity LE 2M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:RINT:LEN:LE2M", VI_FALSE),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_PHY, "PER Measurement Integrity LE PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:RINT:LEN:LRAN", VI_FALSE),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_1M_PHY_ENABLED, "PER Measurement Limit LE 1M PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LE1M", VI_FALSE),
    real64(ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_1M_PHY, "PER Measurement Limit LE 1M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LE1M", kLimits0To100, 30.8),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_2M_PHY_ENABLED, "PER Measurement Limit LE 2M PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LE2M", VI_FALSE),
    real64(ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_2M_PHY, "PER Measurement Limit LE 2M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LE2M", kLimits0To100, 30.8),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_PHY_ENABLED, "PER Measurement Limit LE PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LRAN", VI_FALSE),
    real64(ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_PHY, "PER Measurement Limit LE PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:LIM:MPER:LEN:LRAN", kLimits0To100, 30.8),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_1M_PHY, "PER Measurement Search Integrity LE 1M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:RINT:LEN:LE1M", VI_FALSE),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_2M_PHY, "PER Measurement Search Integrity LE 2M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:RINT:LEN:LE2M", VI_FALSE),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_PHY, "PER Measurement Search Integrity LE PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:RINT:LEN:LRAN", VI_FALSE),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_1M_PHY_ENABLED, "PER Measurement Search Limit LE 1M PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LE1M", VI_FALSE),
    real64(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_1M_PHY, "PER Measurement Search Limit LE 1M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LE1M", kLimits0To100, 30.8),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_2M_PHY_ENABLED, "PER Measurement Search Limit LE 2M PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LE2M", VI_FALSE),
    real64(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_2M_PHY, "PER Measurement Search Limit LE 2M PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LE2M", kLimits0To100, 30.8),
    boolean(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_PHY_ENABLED, "PER Measurement Search Limit LE PHY Enabled", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LRAN", VI_FALSE),
    real64(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_PHY, "PER Measurement Search Limit LE PHY", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:LIM:MPER:LEN:LRAN", kLimits0To100, 30.8),
    real64(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_START_LEVEL, "PER Measurement Search Start Level", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:STAR", kLimitsMinus100To0, -70),
    real64(ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_STEP_LEVEL, "PER Measurement Search Step Level", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:STEP", kLimits0p01To5, 0.5),
    // RX quality measurement
    int32(ONDRIM_ATTR_RXQ_ADVERTISER_CHANNEL, "RXQ Advertiser Channel", RW, "CONF:BLU:MEAS{instance}:RXQ:AIND", kLimits37To39, 37),
    int32(ONDRIM_ATTR_RXQ_EXTERNAL_ATTENUATION, "RXQ External Attenuation", RW, "CONF:BLU:MEAS{instance}:RXQ:EATT:OUTP", kLimitsMinus50To90Db, 0),
    boolean(ONDRIM_ATTR_RXQ_ARB_PROCESSING_ENABLED, "RXQ ARB Processing Enabled", RW, "CONF:BLU:MEAS{instance}:RXQ:GARB", VI_FALSE),
    int32(ONDRIM_ATTR_RXQ_MEASUREMENT_MODE, "RXQ Measurement Mode", RW, "CONF:BLU:MEAS{instance}:RXQ:MMOD", kSpotSensPer, 0),
    int32(ONDRIM_ATTR_RXQ_PER_TX_LEVEL, "RXQ PER TX Level", RW, "CONF:BLU:MEAS{instance}:RXQ:PER:LEV", kLimitsMinus220To58Dbm, -40),
    int32(ONDRIM_ATTR_RXQ_PER_PACKETS_TO_SEND, "RXQ PER Packets To Send", RW, "CONF:BLU:MEAS{instance}:RXQ:PER:TXP", kLimits1To100000, 10),
    hexNumber(int64(ONDRIM_ATTR_RXQ_SCANNER_ADDRESS, "RXQ Scanner Address", RW, "CONF:BLU:MEAS{instance}:RXQ:SADD", k48BitAddress, 0)),
    int32(ONDRIM_ATTR_RXQ_SCANNER_ADDRESS_TYPE, "RXQ Scanner Address Type", RW, "CONF:BLU:MEAS{instance}:RXQ:SATY", kAddressType, 0),
    int32(ONDRIM_ATTR_RXQ_SENSITIVITY_RETRY_COUNT, "RXQ Sensitivity Retry Count", RW, "CONF:BLU:MEAS{instance}:RXQ:SENS:RETR", kLimits0To7, 0),
    int32(ONDRIM_ATTR_RXQ_SENSITIVITY_START_LEVEL, "RXQ Sensitivity Start Level", RW, "CONF:BLU:MEAS{instance}:RXQ:SENS:STAR", kLimitsMinus220To58, -40),
    real64(ONDRIM_ATTR_RXQ_SENSITIVITY_STEP_SIZE, "RXQ Sensitivity Step Size", RW, "CONF:BLU:MEAS{instance}:RXQ:SENS:STEP", kLimits0p01To5Db, 1),
    int32(ONDRIM_ATTR_RXQ_SPOT_CHECK_TX_LEVEL, "RXQ Spot Check TX Level", RW, "CONF:BLU:MEAS{instance}:RXQ:SPOT:LEV", kLimitsMinus220To58Dbm, -40),
    int32(ONDRIM_ATTR_QUERY_RXQ_STATE, "Query RXQ State", RO, "FETC:BLU:MEAS{instance}:RXQ:STAT?", kOffRdyRun, 0),
};

// clang-format on
} // namespace ondrim::attr
