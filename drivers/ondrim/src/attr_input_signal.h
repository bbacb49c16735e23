// Input signal settings: burst and packet types, patterns, payload lengths, addresses,
// LE PHY, CTE and direct-test-mode settings.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

inline constexpr KvAttrProperties kInputSignalAttributes[] = {
    // Input signal
    int32(1150037, "Input Signal Detection Mode", RW, "CONF:BLU:MEAS{instance}:ISIG:DMOD", kManAuto, 0),
    int32(1150006, "Input Signal Burst Type", RW, "CONF:BLU:MEAS{instance}:ISIG:BTYP", kBrEdrLe, 1),
    boolean(1150080, "Input Signal Auto Synchronize", RW, "CONF:BLU:MEAS{instance}:ISIG:ASYN", VI_FALSE),
    hexNumber(int32(1150007, "Input Signal Device BD Address", RW, "CONF:BLU:MEAS{instance}:ISIG:BDAD", {}, 0x123456)),
    hexNumber(int32(1150008, "Input Signal Device Address Lower Part", RW, "CONF:BLU:MEAS{instance}:ISIG:LAP", k24BitAddress, 0x123456)),
    hexNumber(int32(1150009, "Input Signal Device Address Upper Part", RW, "CONF:BLU:MEAS{instance}:ISIG:UAP", k8BitAddress, 0)),
    hexNumber(int32(1150010, "Input Signal Device Address Nonspecific Part", RW, "CONF:BLU:MEAS{instance}:ISIG:NAP", k16BitAddress, 0)),
    int32(1150083, "Input Signal PHY LE", RW, "CONF:BLU:MEAS{instance}:ISIG:LEN:PHY", kLe1mLe2mLelr, 0),
    int32(1150084, "Input Signal Coding LE Long Range PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:FEC:LEN:LRAN", kS8S2, 0),
    hexNumber(int32(1150081, "Input Signal Test Packet Synch Word", RW, "CONF:BLU:MEAS{instance}:ISIG:LEN:SYNW", {}, 0x71764129)),
    hexNumber(int64(1150085, "Input Signal Access Address LE", RW, "CONF:BLU:MEAS{instance}:ISIG:ACC:LEN", {}, 0x8E89BED6)),
    int32(1150011, "Input Signal EDR Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:EDR", kE21pToE35p, 0),
    int32(1150012, "Input Signal Basic Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:BRAT", kDh1Dh3Dh5, 0),
    int32(1150086, "Input Signal LE Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:LEN", kRfphAdvDataRfct, 0),
    int32(1150123, "Input Signal LE LR Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:LEN:LRAN", kRfphAdv, 0),
    int32(1150111, "Input Signal LE 2M Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:LEN:LE2M", kRfphytestAdvertiserRfcte, 0),
    int32(1150013, "Input Signal Basic Rate Pattern", RW, "CONF:BLU:MEAS{instance}:ISIG:PATT", kP11P44OthAlt, 0),
    int32(1150044, "Input Signal Low Energy Pattern", RW, "CONF:BLU:MEAS{instance}:ISIG:PATT:LEN", kP11P44OthAlt, 2),
    int32(1150045, "Input Signal Low Energy Payload Length", RW, "CONF:BLU:MEAS{instance}:ISIG:PLEN:LEN", kLimits0To255Bytes, 37),
    int32(1150077, "Input Signal Low Energy Off Slots Count", RW, "CONF:BLU:MEAS{instance}:ISIG:OSL:LEN", kLimits1To9, 1),
    int32(1150087, "Input Signal Low Energy LR Pattern", RW, "CONF:BLU:MEAS{instance}:ISIG:PATT:LEN:LRAN", kAll1Oth, 0),
    int32(1150088, "Input Signal Low Energy LR Payload Length", RW, "CONF:BLU:MEAS{instance}:ISIG:PLEN:LEN:LRAN", kLimits0To255Bytes, 37),
    int32(1150089, "Input Signal Low Energy 2M Pattern", RW, "CONF:BLU:MEAS{instance}:ISIG:PATT:LEN:LE2M", kP11P44OthAlt, 2),
    int32(1150090, "Input Signal Low Energy 2M Payload Length", RW, "CONF:BLU:MEAS{instance}:ISIG:PLEN:LEN:LE2M", kLimits0To255Bytes, 37),
    int32(1150091, "Input Signal Low Energy 2M Off Slots Count", RW, "CONF:BLU:MEAS{instance}:ISIG:OSL:LEN:LE2M", kLimits1To9, 1),
    int32(1150112, "Input Signal Low Energy CTE Slot Type", RW, "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE1M:TYPE", kAoaToAoa2, 0),
    int32(1150113, "Input Signal Low Energy CTE Units", RW, "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE1M:UNIT", kLimits2To20, 2),
    int32(1150124, "Input Signal Low Energy CTE Number Of Antennas", RW, "CONF:BLU:MEAS{instance}:RFS:CTE:LEN:NANT", kLimits2To4, 4),
    int32(1150121, "Input Signal Low Energy 2M CTE Slot Type", RW, "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE2M:TYPE", kAoaToAoa2, 0),
    int32(1150122, "Input Signal Low Energy 2M CTE Units", RW, "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE2M:UNIT", kLimits2To20, 2),
    boolean(1150125, "Input Signal Stable Modulation Index", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SMIN:LEN", VI_FALSE),
    int32(1150126, "Input Signal Pattern Low Energy 1M PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PATT:LEN:LE1M", kAll0ToPrbs9, 2),
    int32(1150127, "Input Signal Pattern Low Energy 2M PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PATT:LEN:LE2M", kAll0ToPrbs9, 2),
    int32(1150128, "Input Signal Pattern Low Energy PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PATT:LEN:LRAN", kAll0ToPrbs9, 2),
    int32(1150129, "Input Signal Payload Length Low Energy 1M PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PLEN:LEN:LE1M", kLimits0To255, 37),
    int32(1150130, "Input Signal Payload Length Low Energy 2M PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PLEN:LEN:LE2M", kLimits0To255, 37),
    int32(1150131, "Input Signal Payload Length Low Energy PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PLEN:LEN:LRAN", kLimits0To255, 37),
    real64(1150132, "Input Signal External Attenuation", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:EATT:OUTP", kLimitsMinus50To90, 0),
};

} // namespace ondrim::attr
