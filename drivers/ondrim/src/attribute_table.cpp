// The measurement driver's attribute table: the 33 inherent records of the core followed by
// the 167 measurement records, grouped as the driver's function groups use them.
#include <array>

#include "ondrim.h"
#include "ondri_common/records.h"
#include "ondrim_driver.h"

namespace {

using ondri::records::discrete;

// Discrete tables: value as the application passes it, mnemonic as it travels.
constexpr KvDiscreteEntry kDisplayViewsEntries[] = {{0, "OVER"}, {1, "PVT"}, {2, "DEVM"}, {3, "PDIF"}, {4, "IQAB"}, {5, "IQD"}, {6, "IQER"}, {7, "FDEV"}, {8, "SOBW"}, {9, "SACP"}, {10, "SGAC"}, {11, "MOD"}, {12, "POW"}, {13, "FRAN"}, {14, "PENC"}};
// Used by the single write-only record, 1150048. Its command text already ends in "MEV,", so the
// mnemonic is the parameter after the comma. The tables in this unnamed namespace are private to
// this file, and a change here affects only the records below.
constexpr KvDiscreteRangeTable kDisplayViews = discrete(kDisplayViewsEntries);
constexpr KvDiscreteEntry kUndSalCspEntries[] = {{0, "UND"}, {1, "SAL"}, {2, "CSP"}};
// Serves the read-only scenario query 1150082, so the table is needed to turn a returned mnemonic
// into a number, for example SAL into 1.
constexpr KvDiscreteRangeTable kUndSalCsp = discrete(kUndSalCspEntries);
// The input connector record 1150034 has default 1, which is RF1C. A default of 0 would name no
// entry, since the numbering starts at 1.
constexpr KvDiscreteEntry kRf1cRf2cFrom1Entries[] = {{1, "RF1C"}, {2, "RF2C"}};
constexpr KvDiscreteRangeTable kRf1cRf2cFrom1 = discrete(kRf1cRf2cFrom1Entries);
// Shared by two records with different defaults: 1150051 starts at 0, which is ALL, and the LE
// record 1150114 starts at 1, which is SING.
constexpr KvDiscreteEntry kAllSingEntries[] = {{0, "ALL"}, {1, "SING"}};
constexpr KvDiscreteRangeTable kAllSing = discrete(kAllSingEntries);
// Record 1150037 uses it with default 0, so the detection mode starts as MAN.
constexpr KvDiscreteEntry kManAutoEntries[] = {{0, "MAN"}, {1, "AUTO"}};
constexpr KvDiscreteRangeTable kManAuto = discrete(kManAutoEntries);
// Shared by the input signal burst type 1150006, whose default 1 is EDR, and the list mode burst
// type 1150066, whose default 0 is BR. Inserting an entry in front would shift both defaults.
constexpr KvDiscreteEntry kBrEdrLeEntries[] = {{0, "BR"}, {1, "EDR"}, {2, "LE"}};
constexpr KvDiscreteRangeTable kBrEdrLe = discrete(kBrEdrLeEntries);
// The same numbers serve the input signal PHY 1150083 and the per-segment PHY 1150097; both
// default to 0, LE1M.
constexpr KvDiscreteEntry kLe1mLe2mLelrEntries[] = {{0, "LE1M"}, {1, "LE2M"}, {2, "LELR"}};
constexpr KvDiscreteRangeTable kLe1mLe2mLelr = discrete(kLe1mLe2mLelrEntries);
// S8 is 0 and S2 is 1 for the coding record 1150084. The list mode record 1150096 uses kS2S8From2
// instead, where the numbers are 8 and 2, so a value cannot be carried from one attribute to the
// other.
constexpr KvDiscreteEntry kS8S2Entries[] = {{0, "S8"}, {1, "S2"}};
constexpr KvDiscreteRangeTable kS8S2 = discrete(kS8S2Entries);
// Used by record 1150011. The same packet types are 3 to 8 in kListPacketTypes, so E33P is 4 here
// and 7 for a list segment.
constexpr KvDiscreteEntry kE21pToE35pEntries[] = {{0, "E21P"}, {1, "E23P"}, {2, "E25P"}, {3, "E31P"}, {4, "E33P"}, {5, "E35P"}};
constexpr KvDiscreteRangeTable kE21pToE35p = discrete(kE21pToE35pEntries);
// Used by record 1150012. These three keep the numbers 0 to 2 in kListPacketTypes as well.
constexpr KvDiscreteEntry kDh1Dh3Dh5Entries[] = {{0, "DH1"}, {1, "DH3"}, {2, "DH5"}};
constexpr KvDiscreteRangeTable kDh1Dh3Dh5 = discrete(kDh1Dh3Dh5Entries);
// Packet types of the LE record 1150086. The long range record 1150123 and the 2M record 1150111
// have tables of their own, because the sets of mnemonics differ.
constexpr KvDiscreteEntry kRfphAdvDataRfctEntries[] = {{0, "RFPH"}, {1, "ADV"}, {2, "DATA"}, {3, "RFCT"}};
constexpr KvDiscreteRangeTable kRfphAdvDataRfct = discrete(kRfphAdvDataRfctEntries);
constexpr KvDiscreteEntry kRfphAdvEntries[] = {{0, "RFPH"}, {1, "ADV"}};
constexpr KvDiscreteRangeTable kRfphAdv = discrete(kRfphAdvEntries);
// Used by the 2M packet type 1150111. The capitals mark the SCPI short forms, so RFPHytest
// shortens to RFPH. Value 2 means RFCTe here but DATA in the table of 1150086.
constexpr KvDiscreteEntry kRfphytestAdvertiserRfcteEntries[] = {{0, "RFPHytest"}, {1, "ADVertiser"}, {2, "RFCTe"}};
constexpr KvDiscreteRangeTable kRfphytestAdvertiserRfcte = discrete(kRfphytestAdvertiserRfcteEntries);
// Shared by three pattern records. The basic rate record 1150013 defaults to 0, P11, while the low
// energy records 1150044 and 1150089 default to 2, OTH.
constexpr KvDiscreteEntry kP11P44OthAltEntries[] = {{0, "P11"}, {1, "P44"}, {2, "OTH"}, {3, "ALT"}};
constexpr KvDiscreteRangeTable kP11P44OthAlt = discrete(kP11P44OthAltEntries);
// Only two patterns apply to the long range record 1150087, and its default 0 is ALL1. In the
// other low energy pattern records 0 is P11 or ALL0.
constexpr KvDiscreteEntry kAll1OthEntries[] = {{0, "ALL1"}, {1, "OTH"}};
constexpr KvDiscreteRangeTable kAll1Oth = discrete(kAll1OthEntries);
// Slot types for the 1M and 2M records 1150112 and 1150121. The list mode record 1150171 uses the
// shorter kAoaAod1Aod2, which has no AOA1 or AOA2.
constexpr KvDiscreteEntry kAoaToAoa2Entries[] = {{0, "AOA"}, {1, "AOD1"}, {2, "AOD2"}, {3, "AOA1"}, {4, "AOA2"}};
constexpr KvDiscreteRangeTable kAoaToAoa2 = discrete(kAoaToAoa2Entries);
// Used by the three direct pattern records 1150126 to 1150128. Their default 2 is P11 in this
// table; the same 2 is OTH in kP11P44OthAlt, so the tables must not be swapped without changing
// the defaults.
constexpr KvDiscreteEntry kAll0ToPrbs9Entries[] = {{0, "ALL0"}, {1, "ALL1"}, {2, "P11"}, {3, "P44"}, {4, "PRBS9"}};
constexpr KvDiscreteRangeTable kAll0ToPrbs9 = discrete(kAll0ToPrbs9Entries);
// Hardware interface of record 1150134; its default 0 is NONE.
constexpr KvDiscreteEntry kNoneRs232UsbEntries[] = {{0, "NONE"}, {1, "RS232"}, {2, "USB"}};
constexpr KvDiscreteRangeTable kNoneRs232Usb = discrete(kNoneRs232UsbEntries);
// Read-only result of record 1150136. FAIL is 0 and PASS is 1, so the number reads like a truth
// value, and the record's default 1 stands for PASS.
constexpr KvDiscreteEntry kFailPassEntries[] = {{0, "FAIL"}, {1, "PASS"}};
constexpr KvDiscreteRangeTable kFailPass = discrete(kFailPassEntries);
constexpr KvDiscreteEntry kHciTwoEntries[] = {{0, "HCI"}, {1, "TWO"}};
constexpr KvDiscreteRangeTable kHciTwo = discrete(kHciTwoEntries);
// Default 6 of record 1150139 is B96K. The attribute takes a code from 0 to 23 and not a number of
// baud, so 115200 has no entry while 12 selects B115.
constexpr KvDiscreteEntry kBaudRatesEntries[] = {{0, "B110"}, {1, "B300"}, {2, "B600"}, {3, "B12K"}, {4, "B24K"}, {5, "B48K"}, {6, "B96K"}, {7, "B14K"}, {8, "B19K"}, {9, "B28K"}, {10, "B38K"}, {11, "B57K"}, {12, "B115"}, {13, "B234"}, {14, "B460"}, {15, "B500"}, {16, "B576"}, {17, "B921"}, {18, "B1M"}, {19, "B1M5"}, {20, "B2M"}, {21, "B3M"}, {22, "B3M5"}, {23, "B4M"}};
constexpr KvDiscreteRangeTable kBaudRates = discrete(kBaudRatesEntries);
// The number is one less than the digit in the mnemonic: record 1150140 takes 0 for S1 and 1 for
// S2.
constexpr KvDiscreteEntry kS1S2Entries[] = {{0, "S1"}, {1, "S2"}};
constexpr KvDiscreteRangeTable kS1S2 = discrete(kS1S2Entries);
constexpr KvDiscreteEntry kNoneOddEvenEntries[] = {{0, "NONE"}, {1, "ODD"}, {2, "EVEN"}};
constexpr KvDiscreteRangeTable kNoneOddEven = discrete(kNoneOddEvenEntries);
// NONE comes last here, as 2, and record 1150142 has 2 as its default. In kNoneOddEven, used by
// the neighbouring parity record 1150141, NONE is 0.
constexpr KvDiscreteEntry kXonxCtsrNoneEntries[] = {{0, "XONX"}, {1, "CTSR"}, {2, "NONE"}};
constexpr KvDiscreteRangeTable kXonxCtsrNone = discrete(kXonxCtsrNoneEntries);
// Repetition mode of record 1150014, with default 0, SING.
constexpr KvDiscreteEntry kSingContEntries[] = {{0, "SING"}, {1, "CONT"}};
constexpr KvDiscreteRangeTable kSingCont = discrete(kSingContEntries);
// Stop condition of record 1150015; the default 0 is NONE.
constexpr KvDiscreteEntry kNoneSlfEntries[] = {{0, "NONE"}, {1, "SLF"}};
constexpr KvDiscreteRangeTable kNoneSlf = discrete(kNoneSlfEntries);
// Channel modes for the basic rate record 1150038 and the EDR record 1150039. The low energy
// records use kCh10Ch40From2, which continues the numbering at 2, so the four modes have different
// numbers.
constexpr KvDiscreteEntry kCh21Ch79Entries[] = {{0, "CH21"}, {1, "CH79"}};
constexpr KvDiscreteRangeTable kCh21Ch79 = discrete(kCh21Ch79Entries);
// Both users, 1150046 and 1150092, default to 2, which is CH10 and the lowest value in the table.
constexpr KvDiscreteEntry kCh10Ch40From2Entries[] = {{2, "CH10"}, {3, "CH40"}};
constexpr KvDiscreteRangeTable kCh10Ch40From2 = discrete(kCh10Ch40From2Entries);
// Shared by six filter bandwidth records: five for the multi evaluation settings and 1150068 for a
// list segment. Each defaults to 0, NARR.
constexpr KvDiscreteEntry kNarrWideEntries[] = {{0, "NARR"}, {1, "WIDE"}};
constexpr KvDiscreteRangeTable kNarrWide = discrete(kNarrWideEntries);
// Connector mode of record 1150078: one value for the whole list, as its command has no {Segment}
// placeholder. The connector itself, 1150079, is set per segment.
constexpr KvDiscreteEntry kGlobListEntries[] = {{0, "GLOB"}, {1, "LIST"}};
constexpr KvDiscreteRangeTable kGlobList = discrete(kGlobListEntries);
// Pattern of a list segment, record 1150072, with default 2, OTH. A segment can have any burst
// type, so ALL1 from the long range table is added here as 4.
constexpr KvDiscreteEntry kP11ToAll1Entries[] = {{0, "P11"}, {1, "P44"}, {2, "OTH"}, {3, "ALT"}, {4, "ALL1"}};
constexpr KvDiscreteRangeTable kP11ToAll1 = discrete(kP11ToAll1Entries);
// Packet type of a list segment, record 1150074. A single attribute covers the BR, EDR and LE
// types that have separate records for the input signal, hence the continuous numbering from 0,
// DH1, to 11, RFCTE.
constexpr KvDiscreteEntry kListPacketTypesEntries[] = {{0, "DH1"}, {1, "DH3"}, {2, "DH5"}, {3, "E21P"}, {4, "E23P"}, {5, "E25P"}, {6, "E31P"}, {7, "E33P"}, {8, "E35P"}, {9, "RFPH"}, {10, "ADV"}, {11, "RFCTE"}};
constexpr KvDiscreteRangeTable kListPacketTypes = discrete(kListPacketTypesEntries);
constexpr KvDiscreteEntry kR11R12Entries[] = {{0, "R11"}, {1, "R12"}};
constexpr KvDiscreteRangeTable kR11R12 = discrete(kR11R12Entries);
// Coding scheme of a list segment, record 1150096. The default 2 is the value of S2, not an array
// position; a position of 2 would lie past the end of this two-entry table.
constexpr KvDiscreteEntry kS2S8From2Entries[] = {{2, "S2"}, {8, "S8"}};
constexpr KvDiscreteRangeTable kS2S8From2 = discrete(kS2S8From2Entries);
constexpr KvDiscreteEntry kAoaAod1Aod2Entries[] = {{0, "AOA"}, {1, "AOD1"}, {2, "AOD2"}};
constexpr KvDiscreteRangeTable kAoaAod1Aod2 = discrete(kAoaAod1Aod2Entries);
// Measurement mode of record 1150101; its default 0 is SPOT.
constexpr KvDiscreteEntry kSpotSensPerEntries[] = {{0, "SPOT"}, {1, "SENS"}, {2, "PER"}};
constexpr KvDiscreteRangeTable kSpotSensPer = discrete(kSpotSensPerEntries);
constexpr KvDiscreteEntry kPublRandEntries[] = {{0, "PUBL"}, {1, "RAND"}};
constexpr KvDiscreteRangeTable kPublRand = discrete(kPublRandEntries);
// State query of record 1150110, which is read-only: a reply of RDY becomes 1 and RUN becomes 2.
constexpr KvDiscreteEntry kOffRdyRunEntries[] = {{0, "OFF"}, {1, "RDY"}, {2, "RUN"}};
constexpr KvDiscreteRangeTable kOffRdyRun = discrete(kOffRdyRunEntries);

// Limits: minimum, maximum, units.
constexpr KvRangeLimits kLimitsMinus50To90Db = {-50, 90, "dB"};
constexpr KvRangeLimits kLimits0To90Db = {0, 90, "dB"};
// Used by record 1150005, which is real64. Its default 2400000000 is already above the signed
// 32-bit maximum of 2147483647.
constexpr KvRangeLimits kFrequencyHz = {100000000, 6000000000, "Hz"};
// RF channel range of record 1150050: 0 to 78 gives the 79 channels of classic Bluetooth. The LE
// record 1150095 uses kLimits0To36 instead.
constexpr KvRangeLimits kLimits0To78 = {0, 78, nullptr};
constexpr KvRangeLimits kLimits0To36 = {0, 36, nullptr};
// The next three limits cover the parts of a 48-bit Bluetooth device address: 24 bits for the
// lower part, 8 for the upper part and 16 for the nonspecific part. The default lower part
// 0x123456 is 1193046, well below the maximum of 16777215.
constexpr KvRangeLimits k24BitAddress = {0, 0xFFFFFF, nullptr};
constexpr KvRangeLimits k8BitAddress = {0, 0xFF, nullptr};
constexpr KvRangeLimits k16BitAddress = {0, 0xFFFF, nullptr};
// Payload length of records 1150045, 1150088 and 1150090, all with default 37. The direct records
// 1150129 to 1150131 use kLimits0To255, which has the same bounds without a unit.
constexpr KvRangeLimits kLimits0To255Bytes = {0, 255, "Bytes"};
// Counts of off slots start at 1, so 0 is out of range for 1150077, 1150091 and the list record
// 1150071.
constexpr KvRangeLimits kLimits1To9 = {1, 9, nullptr};
// CTE units of the input signal records 1150113 and 1150122. The list record 1150172 has its own
// range, kLimits2To30; the value 25 is inside that one but outside this one.
constexpr KvRangeLimits kLimits2To20 = {2, 20, nullptr};
// Number of antennas, record 1150124, whose default 4 is also the maximum.
constexpr KvRangeLimits kLimits2To4 = {2, 4, nullptr};
constexpr KvRangeLimits kLimits0To255 = {0, 255, nullptr};
// Same bounds as kLimitsMinus50To90Db without the unit, for the list mode nominal power 1150067
// and the attenuation 1150132.
constexpr KvRangeLimits kLimitsMinus50To90 = {-50, 90, nullptr};
// Shared by the statistic counts, general and per segment, and by the segment length 1150076.
// Changing it for one of them changes it for all; a different range for a single record needs a
// new constant.
constexpr KvRangeLimits kLimits1To1000 = {1, 1000, nullptr};
// Trigger threshold, record 1150019. The maximum is 0 and the default is -30, so a positive
// threshold is out of range.
constexpr KvRangeLimits kLimitsMinus50To0Db = {-50, 0, "dB"};
// Trigger timeout, record 1150020, with default 1 second. The fractional bounds call for a real64
// record.
constexpr KvRangeLimits kTriggerTimeoutS = {0.01, 167772.15, "s"};
// Number of list segments, record 1150055: at least 1, at most 48, default 3.
constexpr KvRangeLimits kLimits1To48 = {1, 48, nullptr};
// The list mode frequency 1150069 uses this version without a unit. A change of the supported band
// has to be made here and in kFrequencyHz.
constexpr KvRangeLimits kFrequency = {100000000, 6000000000, nullptr};
constexpr KvRangeLimits kLimits0To1021 = {0, 1021, nullptr};
constexpr KvRangeLimits kLimits2To30 = {2, 30, nullptr};
// Shared by the six real64 packet error limits of the PER and PER search groups, each with default
// 30.8.
constexpr KvRangeLimits kLimits0To100 = {0, 100, nullptr};
constexpr KvRangeLimits kLimitsMinus100To0 = {-100, 0, nullptr};
// Search step of record 1150167. The minimum above zero keeps out a step of 0, with which a search
// level would never move, and negative steps are out of range too.
constexpr KvRangeLimits kLimits0p01To5 = {0.01, 5, nullptr};
// The LE advertising channels are 37, 38 and 39, the three indices that follow the 0 to 36 of
// kLimits0To36. Record 1150098 defaults to 37; a default of 0 would be outside the range.
constexpr KvRangeLimits kLimits37To39 = {37, 39, nullptr};
// Levels of records 1150102 and 1150109, both int32 with default -40, so they take whole dBm only.
constexpr KvRangeLimits kLimitsMinus220To58Dbm = {-220, 58, "dBm"};
constexpr KvRangeLimits kLimits1To100000 = {1, 100000, nullptr};
// Scanner address of record 1150104. It is built with int64 because the maximum, 281474976710655,
// does not fit in 32 bits.
constexpr KvRangeLimits k48BitAddress = {0, 0xFFFFFFFFFFFF, nullptr};
constexpr KvRangeLimits kLimits0To7 = {0, 7, nullptr};
// The sensitivity start level 1150107 has the same range as kLimitsMinus220To58Dbm but carries no
// unit text.
constexpr KvRangeLimits kLimitsMinus220To58 = {-220, 58, nullptr};
// Step size of record 1150108, with default 1. It differs from kLimits0p01To5 only by the unit.
constexpr KvRangeLimits kLimits0p01To5Db = {0.01, 5, "dB"};

using namespace ondri::records;

// A number written as an IEEE 488.2 hexadecimal number.
constexpr KvAttrProperties hex(KvAttrProperties r) {
    // The record comes in by value and a record with the callback attached comes back, so the call
    // can wrap int32 and int64 builders alike. It is used for the addresses and the synch word.
    // The access address 0x8E89BED6 needs int64, as it exceeds 0x7FFFFFFF, while 0x71764129 still
    // fits in int32.
    return writtenBy(r, ondrim_hex_WriteCallback);
}

// Ids are unique but not sorted, so find a record by id and not by position. Braced names such as
// {instance}, {Segment} and {Result} are placeholders within the command text. Read-only commands
// carry their question mark; read-write ones do not. Empty braces give no limits. Each PER limit
// has a boolean and a real64 record with the same command, so keep the two texts equal. The array
// is not const because pointersTo hands out pointers to modifiable records.
KvAttrProperties measurementAttributes[] = {
    // Display, routing, analyzer and RF channel settings
    int32(1150048, "Configure Display", WO, "CONF:BLU:MEAS{instance}:DISP MEV,", kDisplayViews, 0),
    opc(real64(1150002, "Input External Attenutation", RW, "CONF:BLU:MEAS{instance}:RFS:EATT", kLimitsMinus50To90Db, 0)),
    int32(1150082, "Scenario", RO, "ROUT:BLU:MEAS{instance}:SCEN?", kUndSalCsp, 0),
    real64(1150003, "Analyzer Expected Nominal Power", RW, "CONF:BLU:MEAS{instance}:RFS:ENP", {}, 0),
    real64(1150004, "Analyzer User Margin", RW, "CONF:BLU:MEAS{instance}:RFS:UMAR", kLimits0To90Db, 0),
    real64(1150005, "Analyzer Center Frequency", RW, "CONF:BLU:MEAS{instance}:RFS:FREQ", kFrequencyHz, 2400000000),
    text(1150049, "Analyzer Combined Signal Path", RW, "ROUT:BLU:MEAS{instance}:SCEN:CSP", nullptr),
    int32(1150034, "Input Connector", RW, "ROUT:BLU:MEAS{instance}:RFS:CONN", kRf1cRf2cFrom1, 1),
    int32(1150050, "Configure RF Channel To Measure", RW, "CONF:BLU:MEAS{instance}:RFS:MCH", kLimits0To78, 0),
    int32(1150051, "Configure RF Measurement Mode", RW, "CONF:BLU:MEAS{instance}:RFS:MMOD", kAllSing, 0),
    int32(1150095, "Configure RF Channel To Measure LE", RW, "CONF:BLU:MEAS{instance}:RFS:MCH:LEN", kLimits0To36, 0),
    int32(1150114, "Configure RF Measurement Mode LE", RW, "CONF:BLU:MEAS{instance}:RFS:MMOD:NMOD:LEN", kAllSing, 1),
    // Input signal
    int32(1150037, "Input Signal Detection Mode", RW, "CONF:BLU:MEAS{instance}:ISIG:DMOD", kManAuto, 0),
    int32(1150006, "Input Signal Burst Type", RW, "CONF:BLU:MEAS{instance}:ISIG:BTYP", kBrEdrLe, 1),
    boolean(1150080, "Input Signal Auto Synchronize", RW, "CONF:BLU:MEAS{instance}:ISIG:ASYN", VI_FALSE),
    hex(int32(1150007, "Input Signal Device BD Address", RW, "CONF:BLU:MEAS{instance}:ISIG:BDAD", {}, 0x123456)),
    hex(int32(1150008, "Input Signal Device Address Lower Part", RW, "CONF:BLU:MEAS{instance}:ISIG:LAP", k24BitAddress, 0x123456)),
    hex(int32(1150009, "Input Signal Device Address Upper Part", RW, "CONF:BLU:MEAS{instance}:ISIG:UAP", k8BitAddress, 0)),
    hex(int32(1150010, "Input Signal Device Address Nonspecific Part", RW, "CONF:BLU:MEAS{instance}:ISIG:NAP", k16BitAddress, 0)),
    int32(1150083, "Input Signal PHY LE", RW, "CONF:BLU:MEAS{instance}:ISIG:LEN:PHY", kLe1mLe2mLelr, 0),
    int32(1150084, "Input Signal Coding LE Long Range PHY", RW, "CONF:BLU:MEAS{instance}:ISIG:FEC:LEN:LRAN", kS8S2, 0),
    hex(int32(1150081, "Input Signal Test Packet Synch Word", RW, "CONF:BLU:MEAS{instance}:ISIG:LEN:SYNW", {}, 0x71764129)),
    hex(int64(1150085, "Input Signal Access Address LE", RW, "CONF:BLU:MEAS{instance}:ISIG:ACC:LEN", {}, 0x8E89BED6)),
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
    // DUT and EUT control, event log
    event(1150133, "DUT Refresh Devices", "CALL:BLU:MEAS{instance}:DTM:LEN:RDEV"),
    int32(1150134, "DUT HW Interface", RW, "CONF:BLU:MEAS{instance}:HWIN", kNoneRs232Usb, 0),
    event(1150135, "EUT Reset", "CALL:BLU:MEAS{instance}:DTM:LEN:RES"),
    int32(1150136, "Query Reset EUT Result", RO, "CALL:BLU:MEAS{instance}:DTM:LEN:RRES?", kFailPass, 1),
    int32(1150137, "EUT Communication Protocol", RW, "CONF:BLU:MEAS{instance}:CPR", kHciTwo, 0),
    int32(1150138, "DUT Virtual COM Port", RW, "CONF:BLU:MEAS{instance}:COMS:COMP", {}, 0),
    int32(1150139, "DUT Baud Rate", RW, "CONF:BLU:MEAS{instance}:COMS:BAUD", kBaudRates, 6),
    int32(1150140, "DUT Stop Bits", RW, "CONF:BLU:MEAS{instance}:COMS:STOP", kS1S2, 0),
    int32(1150141, "DUT Parity", RW, "CONF:BLU:MEAS{instance}:COMS:PAR", kNoneOddEven, 0),
    int32(1150142, "DUT Protocol", RW, "CONF:BLU:MEAS{instance}:COMS:PROT", kXonxCtsrNone, 2),
    event(1150143, "Event Log Clean", "CLE:BLU:MEAS{instance}:ELOG"),
    // Multi-evaluation measurement settings
    int32(1150014, "Multi Eval Measurement Repetition Mode", RW, "CONF:BLU:MEAS{instance}:MEV:REP", kSingCont, 0),
    int32(1150015, "Multi Eval Measurement Stop Condition", RW, "CONF:BLU:MEAS{instance}:MEV:SCON", kNoneSlf, 0),
    boolean(1150016, "Multi Eval Measurement Results Rejection", RW, "CONF:BLU:MEAS{instance}:MEV:MOEX", VI_FALSE),
    int32(1150038, "Multi Eval Measurement ACP Mode Basic Rate", RW, "CONF:BLU:MEAS{instance}:MEV:SACP:BRAT:MEAS:MODE", kCh21Ch79, 0),
    int32(1150046, "Multi Eval Measurement ACP Mode Low Energy", RW, "CONF:BLU:MEAS{instance}:MEV:SACP:LEN:MEAS:MODE", kCh10Ch40From2, 2),
    int32(1150092, "Multi Eval Measurement ACP Mode Low Energy 2M", RW, "CONF:BLU:MEAS{instance}:MEV:SACP:LEN:LE2M:MEAS:MODE", kCh10Ch40From2, 2),
    int32(1150039, "Multi Eval Measurement ACP Mode EDR", RW, "CONF:BLU:MEAS{instance}:MEV:SGAC:EDR:MEAS:MODE", kCh21Ch79, 0),
    int32(1150017, "Multi Eval Measurement Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:MOD", kLimits1To1000, 10),
    int32(1150018, "Multi Eval Measurement PVT Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:PVT", kLimits1To1000, 10),
    int32(1150040, "Multi Eval Measurement ACP Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:SACP", kLimits1To1000, 10),
    int32(1150043, "Multi Eval Measurement Gated ACP Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:SGAC", kLimits1To1000, 10),
    int32(1150052, "Multi Eval Measurement Frequency Range Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:FRAN", kLimits1To1000, 10),
    int32(1150053, "Multi Eval Measurement Phase Enc Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:PENC", kLimits1To1000, 10),
    int32(1150032, "Multi Eval Measurement Spectrum OBW Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:SOBW", kLimits1To1000, 10),
    boolean(1150033, "Multi Eval Measurement Assign View", RW, "CONF:BLU:MEAS{instance}:MEV:RES:{Result}", VI_TRUE),
    real64(1150019, "Multi Eval Measurement Trigger Threshold", RW, "TRIG:BLU:MEAS{instance}:MEV:THR", kLimitsMinus50To0Db, -30),
    real64(1150020, "Multi Eval Measurement Trigger Timeout", RW, "TRIG:BLU:MEAS{instance}:MEV:TOUT", kTriggerTimeoutS, 1),
    int32(1150021, "Multi Eval Measurement Basic Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:BRAT:FILT:BWID", kNarrWide, 0),
    int32(1150047, "Multi Eval Measurement Low Energy Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LEN:FILT:BWID", kNarrWide, 0),
    int32(1150093, "Multi Eval Measurement Low Energy LR Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LEN:LRAN:FILT:BWID", kNarrWide, 0),
    int32(1150094, "Multi Eval Measurement Low Energy 2M Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LEN:LE2M:FILT:BWID", kNarrWide, 0),
    int32(1150022, "Multi Eval Measurement EDR Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:EDR:FILT:BWID", kNarrWide, 0),
    real64(1150036, "Multi Eval Measurement Timeout", RW, "CONF:BLU:MEAS{instance}:MEV:TOUT", {}, 0),
    // List mode
    boolean(1150054, "Multi Eval Measurement List Mode", RW, "CONF:BLU:MEAS{instance}:MEV:LIST", VI_FALSE),
    int32(1150055, "Multi Eval Measurement List Count", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:COUN", kLimits1To48, 3),
    int32(1150078, "Multi Eval Measurement List ZARNS Connector Mode", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:ZARNS:CMOD", kGlobList, 0),
    boolean(1150056, "Multi Eval Measurement List MSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:MSC", VI_FALSE),
    boolean(1150057, "Multi Eval Measurement List PSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:PSC", VI_FALSE),
    boolean(1150058, "Multi Eval Measurement List SACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SACP", VI_FALSE),
    boolean(1150059, "Multi Eval Measurement List SGACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SGAC", VI_FALSE),
    boolean(1150060, "Multi Eval Measurement List SOBW", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SOBW", VI_FALSE),
    int32(1150061, "Multi Eval Measurement List Statistic MSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:MSC", kLimits1To1000, 10),
    int32(1150062, "Multi Eval Measurement List Statistic PSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:PSC", kLimits1To1000, 10),
    int32(1150063, "Multi Eval Measurement List Statistic SACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SACP", kLimits1To1000, 10),
    int32(1150064, "Multi Eval Measurement List Statistic SGACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SGAC", kLimits1To1000, 10),
    int32(1150065, "Multi Eval Measurement List Statistic SOBW", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SOBW", kLimits1To1000, 10),
    int32(1150066, "Multi Eval Measurement List Burst Type", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:BTYP", kBrEdrLe, 0),
    real64(1150067, "Multi Eval Measurement List Expected Nominal Power", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:ENP", kLimitsMinus50To90, 0),
    int32(1150068, "Multi Eval Measurement List Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:FILT", kNarrWide, 0),
    real64(1150069, "Multi Eval Measurement List Frequency", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:FREQ", kFrequency, 2402000000),
    boolean(1150070, "Multi Eval Measurement List Measurement On Exception", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOEX", VI_FALSE),
    int32(1150071, "Multi Eval Measurement List Unused Slots", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:OSL", kLimits1To9, 1),
    int32(1150072, "Multi Eval Measurement List Pattern", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PATT", kP11ToAll1, 2),
    int32(1150073, "Multi Eval Measurement List Payload Length", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PLEN", kLimits0To1021, 27),
    int32(1150074, "Multi Eval Measurement List Packet Type", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PTYP", kListPacketTypes, 0),
    boolean(1150075, "Multi Eval Measurement List Retrigger", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RTR", VI_FALSE),
    int32(1150076, "Multi Eval Measurement Segment Length", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SLEN", kLimits1To1000, 10),
    int32(1150079, "Multi Eval Measurement List ZARNS Connector", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:ZARNS:CONN", kR11R12, 0),
    int32(1150096, "Multi Eval Measurement List Coding Scheme", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CSCH", kS2S8From2, 2),
    int32(1150097, "Multi Eval Measurement List Physical Layer", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PHY", kLe1mLe2mLelr, 0),
    int32(1150171, "Multi Eval Measurement List CTE Type", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CTE:TYPE", kAoaAod1Aod2, 0),
    int32(1150172, "Multi Eval Measurement List CTE Units", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CTE:UNIT", kLimits2To30, 2),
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
    hex(int64(1150104, "RXQ Scanner Address", RW, "CONF:BLU:MEAS{instance}:RXQ:SADD", k48BitAddress, 0)),
    int32(1150105, "RXQ Scanner Address Type", RW, "CONF:BLU:MEAS{instance}:RXQ:SATY", kPublRand, 0),
    int32(1150106, "RXQ Sensitivity Retry Count", RW, "CONF:BLU:MEAS{instance}:RXQ:SENS:RETR", kLimits0To7, 0),
    int32(1150107, "RXQ Sensitivity Start Level", RW, "CONF:BLU:MEAS{instance}:RXQ:SENS:STAR", kLimitsMinus220To58, -40),
    real64(1150108, "RXQ Sensitivity Step Size", RW, "CONF:BLU:MEAS{instance}:RXQ:SENS:STEP", kLimits0p01To5Db, 1),
    int32(1150109, "RXQ Spot Check TX Level", RW, "CONF:BLU:MEAS{instance}:RXQ:SPOT:LEV", kLimitsMinus220To58Dbm, -40),
    int32(1150110, "Query RXQ State", RO, "FETC:BLU:MEAS{instance}:RXQ:STAT?", kOffRdyRun, 0),
    // Instrument system
    text(1150026, "System Version", RO, "SYST:VERSion?", nullptr),
    text(1150027, "System Error", RO, "SYST:ERRor?", nullptr),
    text(1150028, "System All Errors", RO, "SYST:ERR:ALL?", nullptr),
    event(1150029, "System Preset", "SYST:PRES"),
    text(1150030, "ID Query Response", RO, "*IDN?", "Vexholm,ZARN,123456/789,1.23"),
};

// Stops the build when a record is added or dropped without updating this number. It checks only
// the count: exchanging one record for another or repeating an id passes unnoticed.
static_assert(std::size(measurementAttributes) == 167);

// Flattens several record arrays into one array of pointers, in argument order. Taking the arrays
// by reference keeps their sizes, from which each N is deduced; passed as pointers, they would
// lose them. The parameters are not const, so a const group is not accepted. With 33 and 167
// records the result has 200 slots. At least one group is required, because the sum over an empty
// pack does not compile.
template <size_t... N>
constexpr auto pointersTo(KvAttrProperties (&...groups)[N]) {
    // The length is the sum of the group sizes, so the copying below fills each slot exactly once
    // and no null pointer from the initial braces remains.
    std::array<KvAttrProperties *, (N + ...)> pointers{};
    size_t next = 0;
    // The capture by reference lets next run on from one group to the following one. The fold
    // after the lambda calls it from left to right, as the comma operator guarantees, and passes N
    // separately because the array decays to a pointer there.
    auto add = [&](KvAttrProperties *group, size_t count) {
        // Stores addresses, not copies, so a change to a record is seen through the table. With 33
        // inherent records in front, the first measurement record lands in slot 33 and the last,
        // index 166, in slot 199.
        for (size_t k = 0; k < count; ++k) pointers[next++] = group + k;
    };
    (add(groups, N), ...);
    // Only the pointers are returned by value. The groups have to outlive the result, which holds
    // for arrays at namespace scope.
    return pointers;
}

// The types must agree exactly: pointersTo yields an array sized by the groups, and std::array
// does not convert between sizes. Adding a record therefore means changing ONDRIM_ATTRIBUTE_COUNT
// and the asserted 167 together. constinit forces the table to be built at compile time, so code
// that runs during start-up in another source file never finds it half filled. The table is const,
// but the records it points to stay modifiable.
constinit const std::array<KvAttrProperties *, ONDRIM_ATTRIBUTE_COUNT> attributeTable =
    pointersTo(kvInherentAttributes, measurementAttributes);

} // namespace

// Exposes the private table as a plain pointer to its first slot. The pointer carries no length
// and the table has no null entry at its end, so a reader must stop at ONDRIM_ATTRIBUTE_COUNT. A
// const variable at namespace scope is local to its file unless an earlier declaration says
// extern, so the header declaration has to stay visible here for other files to link to it.
constinit KvAttrProperties *const *const ondrimAttributes = attributeTable.data();
