// Operating mode, roles, PHY and coding; the EUT control interface (per {settings} set),
// stack delays and LE power control; audio profiles.
#pragma once

#include "attr_records.h"

namespace ondris::attr {

// clang-format off
inline constexpr KvAttrProperties kSetupAndAudioAttributes[] = {
    // Operating mode, roles, PHY and coding
    int32(ONDRIS_ATTR_OPERATING_MODE, "Operating Mode", RW, "CONF:BLU:SIGN{instance}:OPM", kOperatingMode, 1),
    int32(ONDRIS_ATTR_PROFILE_ROLE, "Profile Role", RW, "CONF:BLU:SIGN{instance}:AUD:PRFR", kProfileRole, 0),
    int32(ONDRIS_ATTR_ZARN_ROLE, "ZARN Role", RW, "CONF:BLU:SIGN{instance}:AUD:ZARNR", kTesterRole, 0),
    int32(ONDRIS_ATTR_PHY_LE, "PHY LE", RW, "CONF:BLU:SIGN{instance}:CONN:PHY:LEN", kPhyLe, 0),
    int32(ONDRIS_ATTR_PHY_LE_TEST_MODE, "PHY LE Test Mode", RW, "CONF:BLU:SIGN{instance}:TCON:PHY:LEN", kPhyLe, 0),
    int32(ONDRIS_ATTR_LE_LR_CODING_SCHEME, "LE LR Coding Scheme", RW, "CONF:BLU:SIGN{instance}:CONN:FEC:LEN:LRAN", kCodingScheme, 0),
    int32(ONDRIS_ATTR_LE_LR_TEST_MODE_CODING_SCHEME, "LE LR Test Mode Coding Scheme", RW, "CONF:BLU:SIGN{instance}:TCON:FEC:LEN:LRAN", kCodingScheme, 0),
    int32(ONDRIS_ATTR_CONNECTION_COMMUNICATION_PROTOCOL, "Connection Communication Protocol", RW, "CONF:BLU:SIGN{instance}:CPR", kCommunicationProtocol, 0),
    // EUT interface, stack delay and LE power-control
    text(ONDRIS_ATTR_QUERY_CONNECTION_USB_EUT, "Query Connection USB EUT", RO, "CONF:BLU:SIGN{instance}:USBS:DEV:CAT?", "catalog"),
    int32(ONDRIS_ATTR_CONNECTION_INTERFACE, "Connection Interface", RW, "CONF:BLU:SIGN{instance}:HWIN{settings}", kHardwareInterface, 1),
    boolean(ONDRIS_ATTR_CONNECTION_EUT_RESET, "Connection EUT Reset", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:ERES", VI_TRUE),
    real64(ONDRIS_ATTR_CONNECTION_EUT_RESET_DELAY, "Connection EUT Reset Delay", RW, "CONF:BLU:SIGN{instance}:LEN:RES:DEL", kLimit0To0p2S, 0.0),
    event(ONDRIS_ATTR_CONNECTION_RESET_EUT, "Connection Reset EUT", "CALL:BLU:SIGN{instance}:LEN:RES"),
    int32(ONDRIS_ATTR_CONNECTION_COM_PORT, "Connection Com Port", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:COMP", {}, 0),
    int32(ONDRIS_ATTR_CONNECTION_BAUD_RATE, "Connection Baud Rate", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:BAUD", kBaudRate, 6),
    int32(ONDRIS_ATTR_CONNECTION_STOP_BITS, "Connection Stop Bits", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:STOP", kStopBits, 0),
    int32(ONDRIS_ATTR_CONNECTION_PARITY, "Connection Parity", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:PAR", kParity, 0),
    int32(ONDRIS_ATTR_CONNECTION_PROTOCOL, "Connection Protocol", RW, "CONF:BLU:SIGN{instance}:COMS{settings}:PROT", kFlowControl, 2),
    text(ONDRIS_ATTR_QUERY_CONNECTION_PORTS, "Query Connection Ports", RO, "CONF:BLU:SIGN{instance}:COMS:PORT:CAT?", "catalog"),
    int32(ONDRIS_ATTR_CONNECTION_USB_DEVICE, "Connection USB Device", RW, "CONF:BLU:SIGN{instance}:USBS{settings}:USBD", {}, 0),
    int32(ONDRIS_ATTR_SEND_CUSTOM_HCI_BYTE, "Send Custom HCI Byte", WO, "CALL:BLU:SIGN{instance}:HCIC:SEND", kLimit0To255, 0),
    boolean(ONDRIS_ATTR_CONNECTION_EUT_IGNORE_POWER_CONTROL_CAPABILITY, "Connection EUT Ignore Power Control Capability", RW, "CONF:BLU:SIGN{instance}:CONN:PCON:PCM:LES", VI_FALSE),
    real64(ONDRIS_ATTR_CONNECTION_EUT_TX_POWER_STEP_SIZE, "Connection EUT Tx Power Step Size", RW, "CONF:BLU:SIGN{instance}:CONN:PCON:SSIZ:LES", kLimit0To10, 3.0),
    int32(ONDRIS_ATTR_CONNECTION_EUT_POWER_CONTROL, "Connection EUT Power Control", WO, "CONF:BLU:SIGN{instance}:CONN:PCON:STEP:ACT:LES", kPowerControlStep, 0),
    int32(ONDRIS_ATTR_STACK_DELAY_POLL_TIMEOUT, "Stack Delay Poll Timeout", RW, "CONF:BLU:SIGN{instance}:DEL:PTIM", kLimit1To100Ms, 1),
    int32(ONDRIS_ATTR_STACK_DELAY_TEST_MODE_ACTIVATION, "Stack Delay Test Mode Activation", RW, "CONF:BLU:SIGN{instance}:DEL:TMOD", kLimit1To100Ms, 1),
    int32(ONDRIS_ATTR_CONNECTION_STANDARD, "Connection Standard", RW, "CONF:BLU:SIGN{instance}:STAN", kConnectionStandard, 0),
    // Audio
    text(ONDRIS_ATTR_AUDIO_PIN_CODE, "Audio PIN Code", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:PINC", "0000"),
    int32(ONDRIS_ATTR_AUDIO_SECURITY_MODE, "Audio Security Mode", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:SECM", kSecurityMode, 2),
    boolean(ONDRIS_ATTR_AUDIO_CALL_ACTIVE_AT_STARTUP, "Audio Call Active At Startup", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:HFP:CAST", VI_FALSE),
    int32(ONDRIS_ATTR_AUDIO_MICROPHONE_GAIN, "Audio Microphone Gain", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:VOLC:MICG", kLimit0To15, 7),
    int32(ONDRIS_ATTR_AUDIO_SPEAKER_VOLUME, "Audio Speaker Volume", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:VOLC:SPE", kLimit0To15, 7),
    int32(ONDRIS_ATTR_AUDIO_A2DP_CODEC, "Audio A2DP Codec", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:COD", kA2dpCodec, 0),
    int32(ONDRIS_ATTR_AUDIO_A2DP_SAMPLING_FREQUENCY, "Audio A2DP Sampling Frequency", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:SMPF", kA2dpSamplingFrequency, 3),
    int32(ONDRIS_ATTR_AUDIO_A2DP_CHANNEL_MODE, "Audio A2DP Channel Mode", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:CHM", kA2dpChannelMode, 1),
    int32(ONDRIS_ATTR_AUDIO_A2DP_BLOCK_LENGTH, "Audio A2DP Block Length", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:BLKL", kA2dpBlockLength, 3),
    int32(ONDRIS_ATTR_AUDIO_A2DP_SUB_BANDS, "Audio A2DP Sub Bands", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:SUBB", kA2dpSubBands, 1),
    int32(ONDRIS_ATTR_AUDIO_A2DP_ALLOCATION_METHOD, "Audio A2DP Allocation Method", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:ALCM", kA2dpAllocationMethod, 0),
    int32(ONDRIS_ATTR_AUDIO_A2DP_MINIMUM_BITPOOL, "Audio A2DP Minimum Bitpool", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:MINB", kLimit2To18, 8),
    int32(ONDRIS_ATTR_AUDIO_A2DP_MAXIMUM_BITPOOL, "Audio A2DP Maximum Bitpool", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:MAXB", kLimit8To250, 18),
    real64(ONDRIS_ATTR_AUDIO_A2DP_BIT_RATE, "Audio A2DP Bit Rate", RO, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:BITR?", {}, 0.0),
    boolean(ONDRIS_ATTR_AUDIO_ASSUME_ACCEPTOR_ROLE_IN_SLAVE_MODE, "Audio Assume Acceptor Role in Slave Mode", RW, "CONF:BLU:SIGN{instance}:CONN:AUD:A2DP:ACCS", VI_FALSE),
};

// clang-format on
} // namespace ondris::attr
