// Operating mode, roles, PHY and coding; the EUT control interface (per {settings} set),
// stack delays and LE power control; audio profiles.
#pragma once

#include "attr_records.h"

namespace ondris::attr {

inline constexpr KvAttrProperties kSetupAndAudioAttributes[] = {
    // Operating mode, roles, PHY and coding
    int32(1150200, "Operating Mode", RW, "CONF:BLU:SIGN{instance}:OPM", kOperatingMode, 1),
    int32(1150135, "Profile Role", RW, "CONF:BLU:SIGN{instance}:AUD:PRFR", kProfileRole, 0),
    int32(1150136, "ZARN Role", RW, "CONF:BLU:SIGN{instance}:AUD:ZARNR", kTesterRole, 0),
    int32(1150201, "PHY LE", RW, "CONF:BLU:SIGN{instance}:CONN:PHY:LEN", kPhyLe, 0),
    int32(1150370, "PHY LE Test Mode", RW, "CONF:BLU:SIGN{instance}:TCON:PHY:LEN", kPhyLe, 0),
    int32(1150202, "LE LR Coding Scheme", RW, "CONF:BLU:SIGN{instance}:CONN:FEC:LEN:LRAN", kCodingScheme, 0),
    int32(1150371, "LE LR Test Mode Coding Scheme", RW, "CONF:BLU:SIGN{instance}:TCON:FEC:LEN:LRAN", kCodingScheme, 0),
    int32(1150100, "Connection Communication Protocol", RW, "CONF:BLU:SIGN{instance}:CPR", kCommunicationProtocol, 0),
    // EUT interface, stack delay and LE power-control
    text(1150119, "Query Connection USB EUT", RO, "CONF:BLU:SIGN{instance}:USBS:DEV:CAT?", "catalog"),
    int32(1150108, "Connection Interface", RW, "CONF:BLU:SIGN{instance}:HWIN{settings}", kHardwareInterface, 1),
    boolean(1150104, "Connection EUT Reset", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:ERES", VI_TRUE),
    real64(1150137, "Connection EUT Reset Delay", RW, "CONF:BLU:SIGN{instance}:LEN:RES:DEL", kLimit0To0p2S, 0.0),
    event(1150138, "Connection Reset EUT", "CALL:BLU:SIGN{instance}:LEN:RES"),
    int32(1150103, "Connection Com Port", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:COMP", {}, 0),
    int32(1150102, "Connection Baud Rate", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:BAUD", kBaudRate, 6),
    int32(1150107, "Connection Stop Bits", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:STOP", kStopBits, 0),
    int32(1150105, "Connection Parity", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:PAR", kParity, 0),
    int32(1150106, "Connection Protocol", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:PROT", kFlowControl, 2),
    text(1150117, "Query Connection Ports", RO, "CONF:BLU:SIGN{instance}:COMS:PORT:CAT?", "catalog"),
    int32(1150120, "Connection USB Device", RW, "CONF:BLU:SIGN{instance}:USBS{settings}:USBD", {}, 0),
    int32(1150203, "Send Custom HCI Byte", WO, "CALL:BLU:SIGN{instance}:HCIC:SEND", kLimit0To255, 0),
    boolean(1150429, "Connection EUT Ignore Power Control Capability", RW, "CONF:BLU:SIGN{instance}:CONN:PCON:PCM:LES", VI_FALSE),
    real64(1150430, "Connection EUT Tx Power Step Size", RW, "CONF:BLU:SIGN{instance}:CONN:PCON:SSIZ:LES", kLimit0To10, 3.0),
    int32(1150431, "Connection EUT Power Control", WO, "CONF:BLU:SIGN{instance}:CONN:PCON:STEP:ACT:LES", kPowerControlStep, 0),
    int32(1150139, "Stack Delay Poll Timeout", RW, "CONF:BLU:SIGN{instance}:DEL:PTIM", kLimit1To100Ms, 1),
    int32(1150140, "Stack Delay Test Mode Activation", RW, "CONF:BLU:SIGN{instance}:DEL:TMOD", kLimit1To100Ms, 1),
    int32(1150236, "Connection Standard", RW, "CONF:BLU:SIGN{instance}:STAN", kConnectionStandard, 0),
    // Audio
    text(1150143, "Audio PIN Code", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:PINC", "0000"),
    int32(1150144, "Audio Security Mode", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:SECM", kSecurityMode, 2),
    boolean(1150145, "Audio Call Active At Startup", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:HFP:CAST", VI_FALSE),
    int32(1150146, "Audio Microphone Gain", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:VOLC:MICG", kLimit0To15, 7),
    int32(1150147, "Audio Speaker Volume", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:VOLC:SPE", kLimit0To15, 7),
    int32(1150208, "Audio A2DP Codec", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:COD", kA2dpCodec, 0),
    int32(1150209, "Audio A2DP Sampling Frequency", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:SMPF", kA2dpSamplingFrequency, 3),
    int32(1150210, "Audio A2DP Channel Mode", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:CHM", kA2dpChannelMode, 1),
    int32(1150211, "Audio A2DP Block Length", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:BLKL", kA2dpBlockLength, 3),
    int32(1150212, "Audio A2DP Sub Bands", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:SUBB", kA2dpSubBands, 1),
    int32(1150213, "Audio A2DP Allocation Method", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:ALCM", kA2dpAllocationMethod, 0),
    int32(1150214, "Audio A2DP Minimum Bitpool", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:MINB", kLimit2To18, 8),
    int32(1150215, "Audio A2DP Maximum Bitpool", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:MAXB", kLimit8To250, 18),
    real64(1150216, "Audio A2DP Bit Rate", RO, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:BITR?", {}, 0.0),
    boolean(1150217, "Audio Assume Acceptor Role in Slave Mode", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:ACCS", VI_FALSE),
};

} // namespace ondris::attr
