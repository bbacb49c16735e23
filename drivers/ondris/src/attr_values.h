// The value tables of the signaling attributes: discrete value/mnemonic tables, limits and
// the coerced channel table. Shared by the group files; one definition each.
#pragma once

#include "kvcore/types.h"
#include "ondri_common/records.h"
#include "ondri_common/shared_values.h"

namespace ondris::attr {

using ondri::records::discrete;
using namespace ondri::values;

// clang-format off
inline constexpr KvDiscreteEntry kTestModeEntries[] = {{0, "LOOP"}, {1, "TXT"}};
// An attribute holds the integer and the command text uses the paired mnemonic, so RF Test Mode at
// its default 0 means LOOP and 1 means TXT. Callers pass the integers, so new entries need new
// numbers; renumbering an old one changes what existing calls select.
inline constexpr KvDiscreteRangeTable kTestMode = discrete(kTestModeEntries);
inline constexpr KvDiscreteEntry kHoppingModeEntries[] = {{0, "CH2"}, {1, "ALL"}};
inline constexpr KvDiscreteRangeTable kHoppingMode = discrete(kHoppingModeEntries);
inline constexpr KvDiscreteEntry kDtxModeEntries[] = {{0, "SING"}, {1, "SPEC"}};
inline constexpr KvDiscreteRangeTable kDtxMode = discrete(kDtxModeEntries);
inline constexpr KvDiscreteEntry kDtxModulationFrequencyEntries[] = {{0, "HDRF"}, {1, "LDRF"}};
inline constexpr KvDiscreteRangeTable kDtxModulationFrequency = discrete(kDtxModulationFrequencyEntries);
// The 20 and 50 tables number their entries alike, but the mnemonics carry the size: value 1 is
// NEG20 here and NEG50 in the next table. Swapping the tables would still accept the same integers
// while selecting a different error.
inline constexpr KvDiscreteEntry kSymbolTimingError20Entries[] = {
    {0, "OFF"}, {1, "NEG20"}, {2, "POS20"}
};
inline constexpr KvDiscreteRangeTable kSymbolTimingError20 = discrete(kSymbolTimingError20Entries);
inline constexpr KvDiscreteEntry kSymbolTimingError50Entries[] = {
    {0, "OFF"}, {1, "NEG50"}, {2, "POS50"}
};
inline constexpr KvDiscreteRangeTable kSymbolTimingError50 = discrete(kSymbolTimingError50Entries);
// The Operating Mode record starts from 1, which is RFT, not from the first entry. Inserting an
// entry ahead of it and renumbering would move that default to another mode.
inline constexpr KvDiscreteEntry kOperatingModeEntries[] = {
    {0, "CNT"}, {1, "RFT"}, {2, "ECM"}, {3, "PROF"}, {4, "AUD"}, {5, "LETM"}
};
inline constexpr KvDiscreteRangeTable kOperatingMode = discrete(kOperatingModeEntries);
inline constexpr KvDiscreteEntry kProfileRoleEntries[] = {{0, "HNDF"}, {1, "ADG"}, {2, "ASIN"}};
inline constexpr KvDiscreteRangeTable kProfileRole = discrete(kProfileRoleEntries);
inline constexpr KvDiscreteEntry kTesterRoleEntries[] = {{0, "MAST"}, {1, "SLAV"}};
inline constexpr KvDiscreteRangeTable kTesterRole = discrete(kTesterRoleEntries);
// Zero is a real interface here, RS232, and "no interface" is 1. The Connection Interface record
// therefore defaults to 1, and a zero-initialised variable selects RS232 rather than NONE.
inline constexpr KvDiscreteEntry kHardwareInterfaceEntries[] = {
    {0, "RS232"}, {1, "NONE"}, {2, "USB"}
};
inline constexpr KvDiscreteRangeTable kHardwareInterface = discrete(kHardwareInterfaceEntries);
// The integers are positions in this list, not rates: the Baud Rate default 6 selects B96K, and
// B115K is requested with 12. Passing the rate itself, such as 9600, matches no entry.
inline constexpr KvDiscreteEntry kBaudRateEntries[] = {
    {0, "B110"}, {1, "B300"}, {2, "B600"}, {3, "B12K"}, {4, "B24K"}, {5, "B48K"}, {6, "B96K"},
    {7, "B14K"}, {8, "B19K"}, {9, "B28K"}, {10, "B38K"}, {11, "B57K"}, {12, "B115K"},
    {13, "B234K"}, {14, "B460K"}, {15, "B500K"}, {16, "B576K"}, {17, "B921K"}, {18, "B1M"},
    {19, "B1M5"}, {20, "B2M"}, {21, "B3M"}, {22, "B3M5"}, {23, "B4M"}
};
inline constexpr KvDiscreteRangeTable kBaudRate = discrete(kBaudRateEntries);
// The attribute using this table is write-only, so these values are one-off steps and the chosen
// one cannot be read back through it.
inline constexpr KvDiscreteEntry kPowerControlStepEntries[] = {{0, "UP"}, {1, "DOWN"}, {2, "MAX"}};
inline constexpr KvDiscreteRangeTable kPowerControlStep = discrete(kPowerControlStepEntries);
inline constexpr KvDiscreteEntry kConnectionStandardEntries[] = {{0, "CLAS"}, {1, "LES"}};
inline constexpr KvDiscreteRangeTable kConnectionStandard = discrete(kConnectionStandardEntries);
// Numbering starts at 2 so that the value equals the digit in the mnemonic: 2 is SEC2, the
// record's default, and 3 is SEC3. Values 0 and 1 have no entry, so zero is not a usable initial
// value.
inline constexpr KvDiscreteEntry kSecurityModeEntries[] = {{2, "SEC2"}, {3, "SEC3"}};
inline constexpr KvDiscreteRangeTable kSecurityMode = discrete(kSecurityModeEntries);
// A table with a single entry still ties value 0 to SBC, and it leaves no other codec to select.
inline constexpr KvDiscreteEntry kA2dpCodecEntries[] = {{0, "SBC"}};
inline constexpr KvDiscreteRangeTable kA2dpCodec = discrete(kA2dpCodecEntries);
// Values are positions rather than frequencies: the record's default 3 selects SF48, and 2 selects
// SF441.
inline constexpr KvDiscreteEntry kA2dpSamplingFrequencyEntries[] = {
    {0, "SF16"}, {1, "SF32"}, {2, "SF441"}, {3, "SF48"}
};
inline constexpr KvDiscreteRangeTable kA2dpSamplingFrequency = discrete(kA2dpSamplingFrequencyEntries);
inline constexpr KvDiscreteEntry kA2dpChannelModeEntries[] = {
    {0, "MONO"}, {1, "DUAL"}, {2, "STER"}, {3, "JST"}
};
inline constexpr KvDiscreteRangeTable kA2dpChannelMode = discrete(kA2dpChannelModeEntries);
// The value is an index, not the length: index n stands for 4 * (n + 1), so the record's default 3
// gives BL16, while 4 has no entry even though BL4 exists.
inline constexpr KvDiscreteEntry kA2dpBlockLengthEntries[] = {
    {0, "BL4"}, {1, "BL8"}, {2, "BL12"}, {3, "BL16"}
};
inline constexpr KvDiscreteRangeTable kA2dpBlockLength = discrete(kA2dpBlockLengthEntries);
// This is an index as well: the record's default 1 selects SB8, not a count of one.
inline constexpr KvDiscreteEntry kA2dpSubBandsEntries[] = {{0, "SB4"}, {1, "SB8"}};
inline constexpr KvDiscreteRangeTable kA2dpSubBands = discrete(kA2dpSubBandsEntries);
inline constexpr KvDiscreteEntry kA2dpAllocationMethodEntries[] = {{0, "LOUD"}, {1, "SNR"}};
inline constexpr KvDiscreteRangeTable kA2dpAllocationMethod = discrete(kA2dpAllocationMethodEntries);
inline constexpr KvDiscreteEntry kPageScanRepetitionModeEntries[] = {
    {0, "R0"}, {1, "R1"}, {2, "R2"}
};
inline constexpr KvDiscreteRangeTable kPageScanRepetitionMode = discrete(kPageScanRepetitionModeEntries);
inline constexpr KvDiscreteEntry kPacketPatternEntries[] = {
    {0, "ALL0"}, {1, "ALL1"}, {2, "P11"}, {3, "P44"}, {4, "PRBS9"}, {5, "ALT"}
};
inline constexpr KvDiscreteRangeTable kPacketPattern = discrete(kPacketPatternEntries);
// This table and the SCO table below both start at 0, so a packet type has meaning only together
// with its link kind: 0 is EV3 here and HV1 there. The 2EV and 3EV forms alternate, so 3 is 2EV3,
// 4 is 3EV3 and 5 is 2EV5.
inline constexpr KvDiscreteEntry kPacketTypeEscoEntries[] = {
    {0, "EV3"}, {1, "EV4"}, {2, "EV5"}, {3, "2EV3"}, {4, "3EV3"}, {5, "2EV5"}, {6, "3EV5"}
};
inline constexpr KvDiscreteRangeTable kPacketTypeEsco = discrete(kPacketTypeEscoEntries);
inline constexpr KvDiscreteEntry kPacketTypeScoEntries[] = {{0, "HV1"}, {1, "HV2"}, {2, "HV3"}};
inline constexpr KvDiscreteRangeTable kPacketTypeSco = discrete(kPacketTypeScoEntries);
inline constexpr KvDiscreteEntry kPacketTypeLeEntries[] = {{0, "RFPH"}, {1, "RFCT"}};
inline constexpr KvDiscreteRangeTable kPacketTypeLe = discrete(kPacketTypeLeEntries);
// Values start at 1 and do not follow the digit in the mnemonic: 1 is AOA2 and AOA1 is 4. Zero has
// no entry, so a caller must set a type explicitly.
inline constexpr KvDiscreteEntry kCteTypeEntries[] = {
    {1, "AOA2"}, {2, "AOD1"}, {3, "AOD2"}, {4, "AOA1"}
};
inline constexpr KvDiscreteRangeTable kCteType = discrete(kCteTypeEntries);
// Zero means PASS, so a result variable cleared before a query already looks like a pass; check
// the query's status before trusting it. A check that has not run is 3, NRUN, not 0.
inline constexpr KvDiscreteEntry kLeUsbCheckEntries[] = {
    {0, "PASS"}, {1, "FAIL"}, {2, "TOUT"}, {3, "NRUN"}
};
inline constexpr KvDiscreteRangeTable kLeUsbCheck = discrete(kLeUsbCheckEntries);
// OFF is 1 and AUTO is 0 here, the reverse of the tables that begin with OFF, so this value cannot
// be treated as an on/off flag.
inline constexpr KvDiscreteEntry kEnhancedPowerControlModeEntries[] = {{0, "AUTO"}, {1, "OFF"}};
inline constexpr KvDiscreteRangeTable kEnhancedPowerControlMode = discrete(kEnhancedPowerControlModeEntries);
inline constexpr KvDiscreteEntry kSpeechCodecEntries[] = {
    {0, "CVSD"}, {1, "MSBC"}, {2, "ALAW"}, {3, "ULAW"}
};
inline constexpr KvDiscreteRangeTable kSpeechCodec = discrete(kSpeechCodecEntries);
inline constexpr KvDiscreteEntry kLeRoleEntries[] = {{0, "CENT"}, {1, "PER"}};
inline constexpr KvDiscreteRangeTable kLeRole = discrete(kLeRoleEntries);
// Values 0 to 4 agree with the LE action table further down, but 5 is STM here and TMC there,
// while TMC is 6 here. An action number must not be carried over from one attribute to the other.
inline constexpr KvDiscreteEntry kSignalingActionEntries[] = {
    {0, "INQ"}, {1, "SINQ"}, {2, "CONN"}, {3, "SCON"}, {4, "DET"}, {5, "STM"}, {6, "TMC"},
    {7, "REC"}, {8, "EMC"}, {9, "EXEM"}, {10, "ENEM"}, {11, "HFPC"}, {12, "EXHF"}, {13, "ENHF"},
    {14, "AGC"}, {15, "ENAG"}, {16, "EXAG"}, {17, "ADC"}, {18, "AUDC"}, {19, "ADEX"},
    {20, "ADEN"}
};
inline constexpr KvDiscreteRangeTable kSignalingAction = discrete(kSignalingActionEntries);
// This numbering matches the BR/EDR state table for 0 to 15 and again for 37 to 42, but not
// between: 16 is EXHF here and HFC there, and HFC is 36 here. Decode a state with the table of the
// attribute it was read from.
inline constexpr KvDiscreteEntry kSignalingStateEntries[] = {
    {0, "OFF"}, {1, "SBY"}, {2, "INQ"}, {3, "SINQ"}, {4, "CNN"}, {5, "SCON"}, {6, "CONN"},
    {7, "DET"}, {8, "TCNN"}, {9, "TCON"}, {10, "ECR"}, {11, "ECNN"}, {12, "ECON"}, {13, "EXEM"},
    {14, "ENEM"}, {15, "HFCN"}, {16, "EXHF"}, {17, "ENHF"}, {18, "AGCN"}, {19, "AGC"},
    {20, "EXAG"}, {21, "ENAG"}, {22, "CNAS"}, {23, "CHAS"}, {24, "DHAS"}, {25, "EHAS"},
    {26, "XHAS"}, {27, "SMID"}, {28, "SMCN"}, {29, "SMC"}, {30, "SMD"}, {31, "HSCN"}, {32, "HSC"},
    {33, "ENHS"}, {34, "EXHS"}, {35, "HSD"}, {36, "HFC"}, {37, "A2CN"}, {38, "A2C"}, {39, "A2D"},
    {40, "A2SN"}, {41, "A2SC"}, {42, "A2SD"}
};
inline constexpr KvDiscreteRangeTable kSignalingState = discrete(kSignalingStateEntries);
// IDLE is 0 and OFF is 1, whereas the other signaling state tables give 0 to OFF. A test for zero
// therefore does not mean "off" for this state.
inline constexpr KvDiscreteEntry kLeTestStateEntries[] = {
    {0, "IDLE"}, {1, "OFF"}, {2, "SPCM"}, {3, "STCM"}, {4, "CMR"}, {5, "STTX"}, {6, "TXR"},
    {7, "SPTX"}, {8, "STRX"}, {9, "RXR"}, {10, "SPRX"}, {11, "RCOM"}
};
inline constexpr KvDiscreteRangeTable kLeTestState = discrete(kLeTestStateEntries);
// The values from 43 on exist in this table and not in the signaling state table, which ends at
// 42.
inline constexpr KvDiscreteEntry kBrEdrStateEntries[] = {
    {0, "OFF"}, {1, "SBY"}, {2, "INQ"}, {3, "SINQ"}, {4, "CNN"}, {5, "SCON"}, {6, "CONN"},
    {7, "DET"}, {8, "TCNN"}, {9, "TCON"}, {10, "ECR"}, {11, "ECNN"}, {12, "ECON"}, {13, "EXEM"},
    {14, "ENEM"}, {15, "HFCN"}, {16, "HFC"}, {17, "EXHF"}, {18, "ENHF"}, {19, "AGCN"},
    {20, "AGC"}, {21, "EXAG"}, {22, "ENAG"}, {23, "ENHS"}, {24, "EXHS"}, {25, "CNAS"},
    {26, "CHAS"}, {27, "DHAS"}, {28, "EHAS"}, {29, "XHAS"}, {30, "SMID"}, {31, "SMCN"},
    {32, "SMC"}, {33, "SMD"}, {34, "HSCN"}, {35, "HSC"}, {36, "HSD"}, {37, "A2CN"}, {38, "A2C"},
    {39, "A2D"}, {40, "A2SN"}, {41, "A2SC"}, {42, "A2SD"}, {43, "ACNN"}, {44, "ACON"},
    {45, "AEXM"}, {46, "AENM"}
};
inline constexpr KvDiscreteRangeTable kBrEdrState = discrete(kBrEdrStateEntries);
inline constexpr KvDiscreteEntry kSignalingActionLeEntries[] = {
    {0, "INQ"}, {1, "SINQ"}, {2, "CONN"}, {3, "SCON"}, {4, "DET"}, {5, "TMC"}
};
inline constexpr KvDiscreteRangeTable kSignalingActionLe = discrete(kSignalingActionLeEntries);
// The LE states have their own numbers: CONN is 4 here but 6 in the two larger state tables, and
// TCON (6) comes before TCNN (7), where those tables have TCNN first.
inline constexpr KvDiscreteEntry kConnectionStateLeEntries[] = {
    {0, "OFF"}, {1, "SBY"}, {2, "INQ"}, {3, "CNN"}, {4, "CONN"}, {5, "DET"}, {6, "TCON"},
    {7, "TCNN"}, {8, "CPOW"}, {9, "PAIR"}
};
inline constexpr KvDiscreteRangeTable kConnectionStateLe = discrete(kConnectionStateLeEntries);
// The generator's main state of the combined state query; its sub-state is a BR/EDR state.
inline constexpr KvDiscreteEntry kGeneratorMainStateEntries[] = {{0, "OFF"}, {1, "ON"}};
inline constexpr KvDiscreteRangeTable kGeneratorMainState = discrete(kGeneratorMainStateEntries);
// NAV is -1, so the value needs a signed type and is not a boolean: a plain non-zero test would
// count NAV as ON. Compare with 1 to find out whether a capability is on.
inline constexpr KvDiscreteEntry kCapabilityEntries[] = {{-1, "NAV"}, {0, "OFF"}, {1, "ON"}};
inline constexpr KvDiscreteRangeTable kCapability = discrete(kCapabilityEntries);
inline constexpr KvDiscreteEntry kMeasurementStateEntries[] = {
    {0, "OFF"}, {1, "RUN"}, {2, "RDY"}, {3, "PEND"}, {4, "ADJ"}, {5, "QUE"}, {6, "ACT"},
    {7, "INV"}
};
inline constexpr KvDiscreteRangeTable kMeasurementState = discrete(kMeasurementStateEntries);

// The members are minimum, maximum and unit text, with nullptr where no unit is given. The bounds
// are floating point even when an int32 attribute uses them, so one type serves both kinds of
// record.
inline constexpr KvRangeLimits kLimitMinus50To90Db{-50.0, 90.0, "dB"};
// Channels count from 0, so 78 as the maximum gives 79 channels, the BR/EDR channel count; 39 in
// the next limit gives the 40 LE channels.
inline constexpr KvRangeLimits kLimit0To78{0.0, 78.0, nullptr};
inline constexpr KvRangeLimits kLimit0To39{0.0, 39.0, nullptr};
// The bounds equal those of kLimit0To39, but the unit is part of the limit, so records with and
// without "Ch" need separate constants. The 100 MHz to 6 GHz pair below is split for the same
// reason.
inline constexpr KvRangeLimits kLimit0To39Ch{0.0, 39.0, "Ch"};
inline constexpr KvRangeLimits kLimit100000000To6000000000{100000000.0, 6000000000.0, nullptr};
inline constexpr KvRangeLimits kLimit100000000To6000000000Hz{100000000.0, 6000000000.0, "Hz"};
inline constexpr KvRangeLimits kLimitMinus250000To250000{-250000.0, 250000.0, nullptr};
inline constexpr KvRangeLimits kLimit0p2To0p44{0.2, 0.44, nullptr};
inline constexpr KvRangeLimits kLimit0p4To0p6{0.4, 0.6, nullptr};
// This delay is in seconds, so the maximum of 0.2 is 200 ms; the millisecond limits below must not
// be mixed up with it.
inline constexpr KvRangeLimits kLimit0To0p2S{0.0, 0.2, "s"};
// The range of one unsigned byte, so a write of the custom HCI attribute carries one byte.
inline constexpr KvRangeLimits kLimit0To255{0.0, 255.0, nullptr};
inline constexpr KvRangeLimits kLimit0To10{0.0, 10.0, nullptr};
inline constexpr KvRangeLimits kLimit1To100Ms{1.0, 100.0, "ms"};
inline constexpr KvRangeLimits kLimit0To15{0.0, 15.0, nullptr};
// Minimum and maximum bitpool have separate fixed ranges, this one and the next, which overlap
// from 8 to 18. Neither bound follows the other attribute's current value; the defaults are 8 and
// 18.
inline constexpr KvRangeLimits kLimit2To18{2.0, 18.0, nullptr};
inline constexpr KvRangeLimits kLimit8To250{8.0, 250.0, nullptr};
inline constexpr KvRangeLimits kLimit400To65535Slots{400.0, 65535.0, "Slots"};
inline constexpr KvRangeLimits kLimit1To24{1.0, 24.0, nullptr};
inline constexpr KvRangeLimits kLimit0To12{0.0, 12.0, nullptr};
inline constexpr KvRangeLimits kLimit22To65535{22.0, 65535.0, nullptr};
inline constexpr KvRangeLimits kLimit1To127{1.0, 127.0, nullptr};
inline constexpr KvRangeLimits kLimit2To20{2.0, 20.0, nullptr};
inline constexpr KvRangeLimits kLimit2To4{2.0, 4.0, nullptr};
// The maximum is 2^48 - 1, the largest 48-bit address. A double represents integers exactly up to
// 2^53, so the bound is not rounded.
inline constexpr KvRangeLimits kLimitAddress48{0.0, 281474976710655.0, nullptr};
inline constexpr KvRangeLimits kLimit5To30000Ms{5.0, 30000.0, "ms"};
inline constexpr KvRangeLimits kLimit1To100{1.0, 100.0, nullptr};
inline constexpr KvRangeLimits kLimit4To16384Slots{4.0, 16384.0, "slots"};
inline constexpr KvRangeLimits kLimit6To3200Slots{6.0, 3200.0, "slots"};
inline constexpr KvRangeLimits kLimit10To300000Ms{10.0, 300000.0, "ms"};
inline constexpr KvRangeLimits kLimit100To32000Ms{100.0, 32000.0, "ms"};
inline constexpr KvRangeLimits kLimit4To16384{4.0, 16384.0, nullptr};
inline constexpr KvRangeLimits kLimit32To16384{32.0, 16384.0, nullptr};
inline constexpr KvRangeLimits kLimit0To499{0.0, 499.0, nullptr};
inline constexpr KvRangeLimits kLimit6To100{6.0, 100.0, nullptr};
inline constexpr KvRangeLimits kLimit0To100{0.0, 100.0, nullptr};
inline constexpr KvRangeLimits kLimit1To400000{1.0, 400000.0, nullptr};
inline constexpr KvRangeLimits kLimit0To30000{0.0, 30000.0, nullptr};
// The lower bound is 0.01, so zero lies outside this range.
inline constexpr KvRangeLimits kLimit0p01To5Dbm{0.01, 5.0, "dBm"};
inline constexpr KvRangeLimits kLimit1To30000{1.0, 30000.0, nullptr};
inline constexpr KvRangeLimits kLimit1To500000{1.0, 500000.0, nullptr};

// The LE channels measured in normal mode: an input is coerced to the nearest of them.
inline constexpr ViReal64 kMeasuredChannelValues[] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
// The count is written by hand and must equal the array's length: 1 to 11 gives 11 values and 13
// to 38 gives 26, together 37. Channels 0, 12 and 39, the LE primary advertising channels, are
// left out, so 0 becomes 1 and 39 becomes 38. Change the count together with the list, since a
// larger one would run past the array.
inline constexpr KvCoercedRangeTable kMeasuredChannels{37, kMeasuredChannelValues};

// clang-format on
} // namespace ondris::attr
