// Input signal settings: burst and packet types, patterns, payload lengths, addresses,
// LE PHY, CTE and direct-test-mode settings.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

// clang-format off
inline constexpr KvAttrProperties kInputSignalAttributes[] = {
    // Input signal
    int32(ONDRIM_ATTR_INPUT_SIGNAL_DETECTION_MODE, "Input Signal Detection Mode", RW, "CONF:BLU:MEAS{instance}:ISIG:DMOD", kManAuto, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_BURST_TYPE, "Input Signal Burst Type", RW, "CONF:BLU:MEAS{instance}:ISIG:BTYP", kBurstType, 1),
    boolean(ONDRIM_ATTR_INPUT_SIGNAL_AUTO_SYNCHRONIZE, "Input Signal Auto Synchronize", RW, "CONF:BLU:MEAS{instance}:ISIG:ASYN", VI_FALSE),
    hexNumber(int32(ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_BD_ADDRESS, "Input Signal Device BD Address", RW, "CONF:BLU:MEAS{instance}:ISIG:BDAD", {}, 0x123456)),
    hexNumber(int32(ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_LOWER_PART, "Input Signal Device Address Lower Part", RW, "CONF:BLU:MEAS{instance}:ISIG:LAP", k24BitAddress, 0x123456)),
    hexNumber(int32(ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_UPPER_PART, "Input Signal Device Address Upper Part", RW, "CONF:BLU:MEAS{instance}:ISIG:UAP", k8BitAddress, 0)),
    hexNumber(int32(ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_NONSPECIFIC_PART, "Input Signal Device Address Nonspecific Part", RW, "CONF:BLU:MEAS{instance}:ISIG:NAP", k16BitAddress, 0)),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_PHY_LE, "Input Signal PHY LE", RW, "CONF:BLU:MEAS{instance}:ISIG:LEN:PHY", kPhyLe, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_CODING_LE_LONG_RANGE_PHY, "Input Signal Coding LE Long Range PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:FEC:LEN:LRAN", kCodingScheme, 0),
    hexNumber(int32(ONDRIM_ATTR_INPUT_SIGNAL_TEST_PACKET_SYNCH_WORD, "Input Signal Test Packet Synch Word", RW, "CONF:BLU:MEAS{instance}:ISIG:LEN:SYNW", {}, 0x71764129)),
    hexNumber(int64(ONDRIM_ATTR_INPUT_SIGNAL_ACCESS_ADDRESS_LE, "Input Signal Access Address LE", RW, "CONF:BLU:MEAS{instance}:ISIG:ACC:LEN", {}, 0x8E89BED6)),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_EDR_PACKET_TYPE, "Input Signal EDR Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:EDR", kPacketTypeEdr, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_BASIC_PACKET_TYPE, "Input Signal Basic Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:BRAT", kPacketTypeBr, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LE_PACKET_TYPE, "Input Signal LE Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:LEN", kRfphAdvDataRfct, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LE_LR_PACKET_TYPE, "Input Signal LE LR Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:LEN:LRAN", kRfphAdv, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LE_2M_PACKET_TYPE, "Input Signal LE 2M Packet Type", RW, "CONF:BLU:MEAS{instance}:ISIG:PTYP:LEN:LE2M", kRfphytestAdvertiserRfcte, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_BASIC_RATE_PATTERN, "Input Signal Basic Rate Pattern", RW, "CONF:BLU:MEAS{instance}:ISIG:PATT", kP11P44OthAlt, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PATTERN, "Input Signal Low Energy Pattern", RW, "CONF:BLU:MEAS{instance}:ISIG:PATT:LEN", kP11P44OthAlt, 2),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PAYLOAD_LENGTH, "Input Signal Low Energy Payload Length", RW, "CONF:BLU:MEAS{instance}:ISIG:PLEN:LEN", kLimits0To255Bytes, 37),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_OFF_SLOTS_COUNT, "Input Signal Low Energy Off Slots Count", RW, "CONF:BLU:MEAS{instance}:ISIG:OSL:LEN", kLimits1To9, 1),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PATTERN, "Input Signal Low Energy LR Pattern", RW, "CONF:BLU:MEAS{instance}:ISIG:PATT:LEN:LRAN", kAll1Oth, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PAYLOAD_LENGTH, "Input Signal Low Energy LR Payload Length", RW, "CONF:BLU:MEAS{instance}:ISIG:PLEN:LEN:LRAN", kLimits0To255Bytes, 37),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PATTERN, "Input Signal Low Energy 2M Pattern", RW, "CONF:BLU:MEAS{instance}:ISIG:PATT:LEN:LE2M", kP11P44OthAlt, 2),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PAYLOAD_LENGTH, "Input Signal Low Energy 2M Payload Length", RW, "CONF:BLU:MEAS{instance}:ISIG:PLEN:LEN:LE2M", kLimits0To255Bytes, 37),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_OFF_SLOTS_COUNT, "Input Signal Low Energy 2M Off Slots Count", RW, "CONF:BLU:MEAS{instance}:ISIG:OSL:LEN:LE2M", kLimits1To9, 1),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE, "Input Signal Low Energy CTE Slot Type", RW, "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE1M:TYPE", kAoaToAoa2, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_UNITS, "Input Signal Low Energy CTE Units", RW, "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE1M:UNIT", kLimits2To20, 2),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_NUMBER_OF_ANTENNAS, "Input Signal Low Energy CTE Number Of Antennas", RW, "CONF:BLU:MEAS{instance}:RFS:CTE:LEN:NANT", kLimits2To4, 4),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_CTE_SLOT_TYPE, "Input Signal Low Energy 2M CTE Slot Type", RW, "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE2M:TYPE", kAoaToAoa2, 0),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_CTE_UNITS, "Input Signal Low Energy 2M CTE Units", RW, "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE2M:UNIT", kLimits2To20, 2),
    boolean(ONDRIM_ATTR_INPUT_SIGNAL_STABLE_MODULATION_INDEX, "Input Signal Stable Modulation Index", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:SMIN:LEN", VI_FALSE),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY, "Input Signal Pattern Low Energy 1M PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PATT:LEN:LE1M", kAll0ToPrbs9, 2),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY, "Input Signal Pattern Low Energy 2M PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PATT:LEN:LE2M", kAll0ToPrbs9, 2),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY, "Input Signal Pattern Low Energy PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PATT:LEN:LRAN", kAll0ToPrbs9, 2),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_1M_PHY, "Input Signal Payload Length Low Energy 1M PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PLEN:LEN:LE1M", kLimits0To255, 37),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_2M_PHY, "Input Signal Payload Length Low Energy 2M PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PLEN:LEN:LE2M", kLimits0To255, 37),
    int32(ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_PHY, "Input Signal Payload Length Low Energy PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:DTM:PLEN:LEN:LRAN", kLimits0To255, 37),
    real64(ONDRIM_ATTR_INPUT_SIGNAL_EXTERNAL_ATTENUATION, "Input Signal External Attenuation", RW, "CONF:BLU:MEAS{instance}:DTM:RXQ:EATT:OUTP", kLimitsMinus50To90, 0),
};

// clang-format on
} // namespace ondrim::attr
