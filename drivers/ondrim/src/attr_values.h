// The value tables of the measurement attributes: discrete value/mnemonic tables and
// limits. Shared by the group files; one definition each.
#pragma once

#include "kvcore/types.h"
#include "ondri_common/records.h"
#include "ondri_common/shared_values.h"

namespace ondrim::attr {

using ondri::records::discrete;
using namespace ondri::values;

// clang-format off
// Discrete tables: value as the application passes it, mnemonic as it travels.
inline constexpr KvDiscreteEntry kDisplayViewsEntries[] = {{0, "OVER"}, {1, "PVT"}, {2, "DEVM"}, {3, "PDIF"}, {4, "IQAB"}, {5, "IQD"}, {6, "IQER"}, {7, "FDEV"}, {8, "SOBW"}, {9, "SACP"}, {10, "SGAC"}, {11, "MOD"}, {12, "POW"}, {13, "FRAN"}, {14, "PENC"}};
// The number in each pair is what the application passes; its position in the array matches here
// but does not set it. 0 selects OVER, 11 selects MOD and 14 selects PENC. Add new views at the
// end with a fresh number, since renumbering would make existing calls select another view.
inline constexpr KvDiscreteRangeTable kDisplayViews = discrete(kDisplayViewsEntries);
inline constexpr KvDiscreteEntry kUndSalCspEntries[] = {{0, "UND"}, {1, "SAL"}, {2, "CSP"}};
inline constexpr KvDiscreteRangeTable kUndSalCsp = discrete(kUndSalCspEntries);
// Numbering starts at 1, so 0 has no mnemonic in this table: 1 is RF1C and 2 is RF2C.
inline constexpr KvDiscreteEntry kRf1cRf2cFrom1Entries[] = {{1, "RF1C"}, {2, "RF2C"}};
inline constexpr KvDiscreteRangeTable kRf1cRf2cFrom1 = discrete(kRf1cRf2cFrom1Entries);
inline constexpr KvDiscreteEntry kAllSingEntries[] = {{0, "ALL"}, {1, "SING"}};
inline constexpr KvDiscreteRangeTable kAllSing = discrete(kAllSingEntries);
inline constexpr KvDiscreteEntry kManAutoEntries[] = {{0, "MAN"}, {1, "AUTO"}};
inline constexpr KvDiscreteRangeTable kManAuto = discrete(kManAutoEntries);
inline constexpr KvDiscreteEntry kRfphAdvDataRfctEntries[] = {{0, "RFPH"}, {1, "ADV"}, {2, "DATA"}, {3, "RFCT"}};
inline constexpr KvDiscreteRangeTable kRfphAdvDataRfct = discrete(kRfphAdvDataRfctEntries);
inline constexpr KvDiscreteEntry kRfphAdvEntries[] = {{0, "RFPH"}, {1, "ADV"}};
inline constexpr KvDiscreteRangeTable kRfphAdv = discrete(kRfphAdvEntries);
// The mixed case follows SCPI notation, where the capitals are the short form of a keyword. RFCTe
// is 2 here but RFCT is 3 in kRfphAdvDataRfct, because this table has no DATA entry, so the two
// tables cannot stand in for each other.
inline constexpr KvDiscreteEntry kRfphytestAdvertiserRfcteEntries[] = {{0, "RFPHytest"}, {1, "ADVertiser"}, {2, "RFCTe"}};
inline constexpr KvDiscreteRangeTable kRfphytestAdvertiserRfcte = discrete(kRfphytestAdvertiserRfcteEntries);
inline constexpr KvDiscreteEntry kP11P44OthAltEntries[] = {{0, "P11"}, {1, "P44"}, {2, "OTH"}, {3, "ALT"}};
inline constexpr KvDiscreteRangeTable kP11P44OthAlt = discrete(kP11P44OthAltEntries);
inline constexpr KvDiscreteEntry kAll1OthEntries[] = {{0, "ALL1"}, {1, "OTH"}};
inline constexpr KvDiscreteRangeTable kAll1Oth = discrete(kAll1OthEntries);
// AOA1 and AOA2 come after the AOD entries, as 3 and 4. The first three pairs therefore equal
// those of kAoaAod1Aod2, and a value from 0 to 2 means the same in both tables.
inline constexpr KvDiscreteEntry kAoaToAoa2Entries[] = {{0, "AOA"}, {1, "AOD1"}, {2, "AOD2"}, {3, "AOA1"}, {4, "AOA2"}};
inline constexpr KvDiscreteRangeTable kAoaToAoa2 = discrete(kAoaToAoa2Entries);
// Pattern numbers belong to their own table. P11 is 2 here but 0 in kP11P44OthAlt, and ALL1 is 1
// here, 0 in kAll1Oth and 4 in kP11ToAll1.
inline constexpr KvDiscreteEntry kAll0ToPrbs9Entries[] = {{0, "ALL0"}, {1, "ALL1"}, {2, "P11"}, {3, "P44"}, {4, "PRBS9"}};
inline constexpr KvDiscreteRangeTable kAll0ToPrbs9 = discrete(kAll0ToPrbs9Entries);
inline constexpr KvDiscreteEntry kNoneRs232UsbEntries[] = {{0, "NONE"}, {1, "RS232"}, {2, "USB"}};
inline constexpr KvDiscreteRangeTable kNoneRs232Usb = discrete(kNoneRs232UsbEntries);
inline constexpr KvDiscreteEntry kFailPassEntries[] = {{0, "FAIL"}, {1, "PASS"}};
inline constexpr KvDiscreteRangeTable kFailPass = discrete(kFailPassEntries);
// The application passes the code, not the rate: 6 travels as B96K and 12 as B115. B14K follows
// B96K, so the mnemonics do not sort in table order and the explicit numbers must be kept when
// editing.
inline constexpr KvDiscreteEntry kBaudRatesEntries[] = {{0, "B110"}, {1, "B300"}, {2, "B600"}, {3, "B12K"}, {4, "B24K"}, {5, "B48K"}, {6, "B96K"}, {7, "B14K"}, {8, "B19K"}, {9, "B28K"}, {10, "B38K"}, {11, "B57K"}, {12, "B115"}, {13, "B234"}, {14, "B460"}, {15, "B500"}, {16, "B576"}, {17, "B921"}, {18, "B1M"}, {19, "B1M5"}, {20, "B2M"}, {21, "B3M"}, {22, "B3M5"}, {23, "B4M"}};
inline constexpr KvDiscreteRangeTable kBaudRates = discrete(kBaudRatesEntries);
inline constexpr KvDiscreteEntry kSingContEntries[] = {{0, "SING"}, {1, "CONT"}};
inline constexpr KvDiscreteRangeTable kSingCont = discrete(kSingContEntries);
inline constexpr KvDiscreteEntry kCh21Ch79Entries[] = {{0, "CH21"}, {1, "CH79"}};
inline constexpr KvDiscreteRangeTable kCh21Ch79 = discrete(kCh21Ch79Entries);
// Values are 2 and 3, so neither 0 nor 1 maps to a mnemonic; a record using this table needs a
// default of 2 or 3.
inline constexpr KvDiscreteEntry kCh10Ch40From2Entries[] = {{2, "CH10"}, {3, "CH40"}};
inline constexpr KvDiscreteRangeTable kCh10Ch40From2 = discrete(kCh10Ch40From2Entries);
inline constexpr KvDiscreteEntry kNarrWideEntries[] = {{0, "NARR"}, {1, "WIDE"}};
inline constexpr KvDiscreteRangeTable kNarrWide = discrete(kNarrWideEntries);
inline constexpr KvDiscreteEntry kGlobListEntries[] = {{0, "GLOB"}, {1, "LIST"}};
inline constexpr KvDiscreteRangeTable kGlobList = discrete(kGlobListEntries);
// The first four pairs repeat kP11P44OthAlt and ALL1 is added as 4, so values 0 to 3 keep their
// meaning between the two tables.
inline constexpr KvDiscreteEntry kP11ToAll1Entries[] = {{0, "P11"}, {1, "P44"}, {2, "OTH"}, {3, "ALT"}, {4, "ALL1"}};
inline constexpr KvDiscreteRangeTable kP11ToAll1 = discrete(kP11ToAll1Entries);
// One list covers all packet families, so the later ones are shifted: E21P is 3, RFPH is 9 and ADV
// is 10, although RFPH is 0 and ADV is 1 in kRfphAdv.
inline constexpr KvDiscreteEntry kListPacketTypesEntries[] = {{0, "DH1"}, {1, "DH3"}, {2, "DH5"}, {3, "E21P"}, {4, "E23P"}, {5, "E25P"}, {6, "E31P"}, {7, "E33P"}, {8, "E35P"}, {9, "RFPH"}, {10, "ADV"}, {11, "RFCTE"}};
inline constexpr KvDiscreteRangeTable kListPacketTypes = discrete(kListPacketTypesEntries);
inline constexpr KvDiscreteEntry kR11R12Entries[] = {{0, "R11"}, {1, "R12"}};
inline constexpr KvDiscreteRangeTable kR11R12 = discrete(kR11R12Entries);
// The values have a gap: 2 is S2 and 8 is S8, while 3 to 7 have no entry. S8 sits at array index
// 1, so a lookup has to compare the value and must not use it as an index.
inline constexpr KvDiscreteEntry kS2S8From2Entries[] = {{2, "S2"}, {8, "S8"}};
inline constexpr KvDiscreteRangeTable kS2S8From2 = discrete(kS2S8From2Entries);
inline constexpr KvDiscreteEntry kAoaAod1Aod2Entries[] = {{0, "AOA"}, {1, "AOD1"}, {2, "AOD2"}};
inline constexpr KvDiscreteRangeTable kAoaAod1Aod2 = discrete(kAoaAod1Aod2Entries);
inline constexpr KvDiscreteEntry kSpotSensPerEntries[] = {{0, "SPOT"}, {1, "SENS"}, {2, "PER"}};
inline constexpr KvDiscreteRangeTable kSpotSensPer = discrete(kSpotSensPerEntries);
inline constexpr KvDiscreteEntry kOffRdyRunEntries[] = {{0, "OFF"}, {1, "RDY"}, {2, "RUN"}};
inline constexpr KvDiscreteRangeTable kOffRdyRun = discrete(kOffRdyRunEntries);

// Limits: minimum, maximum, units.
inline constexpr KvRangeLimits kLimitsMinus50To90Db = {-50, 90, "dB"};
inline constexpr KvRangeLimits kLimits0To90Db = {0, 90, "dB"};
// The upper limit of 6000000000 is above the largest signed 32-bit number, 2147483647, so a 32-bit
// integer attribute could not reach the whole range.
inline constexpr KvRangeLimits kFrequencyHz = {100000000, 6000000000, "Hz"};
inline constexpr KvRangeLimits kLimits0To78 = {0, 78, nullptr};
inline constexpr KvRangeLimits kLimits0To36 = {0, 36, nullptr};
// The maximum is all ones in the stated width: 24 bits give 16777215, 8 bits give 255 and 16 bits
// give 65535.
inline constexpr KvRangeLimits k24BitAddress = {0, 0xFFFFFF, nullptr};
inline constexpr KvRangeLimits k8BitAddress = {0, 0xFF, nullptr};
inline constexpr KvRangeLimits k16BitAddress = {0, 0xFFFF, nullptr};
inline constexpr KvRangeLimits kLimits0To255Bytes = {0, 255, "Bytes"};
inline constexpr KvRangeLimits kLimits1To9 = {1, 9, nullptr};
inline constexpr KvRangeLimits kLimits2To20 = {2, 20, nullptr};
inline constexpr KvRangeLimits kLimits2To4 = {2, 4, nullptr};
inline constexpr KvRangeLimits kLimits0To255 = {0, 255, nullptr};
inline constexpr KvRangeLimits kLimitsMinus50To90 = {-50, 90, nullptr};
inline constexpr KvRangeLimits kLimits1To1000 = {1, 1000, nullptr};
inline constexpr KvRangeLimits kLimitsMinus50To0Db = {-50, 0, "dB"};
// The minimum is 0.01, so a timeout of 0 lies outside the range.
inline constexpr KvRangeLimits kTriggerTimeoutS = {0.01, 167772.15, "s"};
inline constexpr KvRangeLimits kLimits1To48 = {1, 48, nullptr};
// Same bounds as kFrequencyHz but with no unit text; a change to one range does not reach the
// other.
inline constexpr KvRangeLimits kFrequency = {100000000, 6000000000, nullptr};
inline constexpr KvRangeLimits kLimits0To1021 = {0, 1021, nullptr};
inline constexpr KvRangeLimits kLimits2To30 = {2, 30, nullptr};
inline constexpr KvRangeLimits kLimits0To100 = {0, 100, nullptr};
inline constexpr KvRangeLimits kLimitsMinus100To0 = {-100, 0, nullptr};
inline constexpr KvRangeLimits kLimits0p01To5 = {0.01, 5, nullptr};
inline constexpr KvRangeLimits kLimits37To39 = {37, 39, nullptr};
inline constexpr KvRangeLimits kLimitsMinus220To58Dbm = {-220, 58, "dBm"};
inline constexpr KvRangeLimits kLimits1To100000 = {1, 100000, nullptr};
// 48 one bits make 281474976710655, which needs a 64-bit integer attribute. A double has 53
// significant bits, so it can hold this bound exactly.
inline constexpr KvRangeLimits k48BitAddress = {0, 0xFFFFFFFFFFFF, nullptr};
inline constexpr KvRangeLimits kLimits0To7 = {0, 7, nullptr};
inline constexpr KvRangeLimits kLimitsMinus220To58 = {-220, 58, nullptr};
inline constexpr KvRangeLimits kLimits0p01To5Db = {0.01, 5, "dB"};

// clang-format on
} // namespace ondrim::attr
