/*
 * Builds the table of stored settings once and turns stored values back into query replies. Each
 * add function appends the rows of one group, and buildTable runs them in a fixed order, so a
 * row's position becomes the index that settingIndex returns for its key. Choices are held as
 * zero-based positions in their word list, which ties the order of a list to its default and to
 * the code that interprets the stored number. formatSetting walks a row's rules and values in
 * parallel, and formatValue picks the notation from the rule type and the row's flags.
 */
#include "measurement/settings_table.h"

#include "measurement/limits_table.h"
#include "response_format.h"

#include <cstdio>
#include <stdexcept>
#include <unordered_map>

namespace zarnemu::measurement {

namespace {
// The header roots and word lists are namespace-scope objects that buildTable reads, so
// settingsTable() must not first be called while another source file's globals are still being
// initialised.
const std::string kConf = "CONFigure:BLUetooth:MEASurement<1..16>:";
const std::string kRoute = "ROUTe:BLUetooth:MEASurement<1..16>:";
const std::string kTrigger = "TRIGger:BLUetooth:MEASurement<1..16>:";
// Built from kConf, so it has to stay below it: globals within one source file are initialised
// from top to bottom.
const std::string kSegment = kConf + "MEValuation:LIST:SEGMent<1..48>:";

// Makes a row with a single floating-point parameter. The default goes in twice, once into the
// rule and once into the defaults, so that both agree. With an empty unit the rule is left without
// one.
Setting real(std::string header, double min, double max, double def, std::string unit = {}) {
    ParamRule rule = number(min, max, def);
    if (!unit.empty()) rule.withUnit(std::move(unit));
    return Setting{std::move(header), {rule}, {def}, {}, false, false};
}

// The default is stored as a double, which holds integers exactly up to 2^53, far above the
// defaults in this table.
Setting whole(std::string header, int64_t min, int64_t max, int64_t def) {
    return Setting{
        std::move(header), {integer(min, max, def)}, {static_cast<double>(def)}, {}, false, false};
}

// Takes the same integer rule as whole(); the hex flag only changes how formatValue writes the
// reply.
Setting hexWord(std::string header, int64_t min, int64_t max, int64_t def) {
    Setting s = whole(std::move(header), min, max, def);
    s.hex = true;
    return s;
}

// Stored as 1.0 or 0.0, because the defaults of every parameter kind share one vector of doubles.
Setting flag(std::string header, bool def) {
    return Setting{std::move(header), {boolean()}, {def ? 1.0 : 0.0}, {}, false, false};
}

// `def` is a position in `choices`, counted from 0, and is not checked here. With kPatterns a
// default of 2 means "OTHer", so inserting a word before it would silently change the default.
Setting oneOf(std::string header, std::vector<std::string> choices, int def) {
    return Setting{std::move(header),
                   {choice(std::move(choices))},
                   {static_cast<double>(def)},
                   {},
                   false,
                   false};
}

// A text cannot be expressed in a vector of doubles; the 0 only keeps one defaults entry per
// parameter.
Setting words(std::string header) {
    return Setting{std::move(header), {text()}, {0}, {}, false, false};
}

// A list of `count` integers, each min..max, as one command.
Setting integers(std::string header, int64_t min, int64_t max, std::vector<double> defaults) {
    // The number of defaults decides the number of parameters: {27, 183, 339} gives three rules,
    // each with its own default. The loop has to finish before `defaults` is moved into the row.
    std::vector<ParamRule> rules;
    for (double def : defaults) rules.push_back(integer(min, max, static_cast<int64_t>(def)));
    return Setting{std::move(header), std::move(rules), std::move(defaults), {}, false, false};
}

// A limit in percent that ON and OFF switch on and off (a number switches it on).
Setting limitOrOff(std::string header, double def) {
    // The on/off rule and the last flag of the row belong together: the rule accepts the switch
    // words, and the flag lets formatValue answer "OFF".
    ParamRule rule = number(0, 100, def);
    rule.withOnOff();
    return Setting{std::move(header), {rule}, {def}, {}, false, true};
}

// Wraps any of the makers above, so that only rows looked up by name carry a key. Keys have to be
// unique, see settingIndex.
Setting keyed(Setting s, std::string key) {
    s.key = std::move(key);
    return s;
}

// These lists are shared by several rows, so a change of order or length affects the default index
// of each row that uses them.
const std::vector<std::string> kNarrowWide = {"NARRow", "WIDE"};
// signalOf casts the stored index straight to Burst, so this order has to agree with the
// enumerators.
const std::vector<std::string> kBurstTypes = {"BR", "EDR", "LE"};
const std::vector<std::string> kPatterns = {"P11", "P44", "OTHer", "ALTernating"};
const std::vector<std::string> kDtmPatterns = {"ALL0", "ALL1", "P11", "P44", "PRBS9"};
const std::vector<std::string> kCteTypes = {"AOA", "AOD1", "AOD2", "AOA1", "AOA2"};
const std::vector<std::string> kAllSingle = {"ALL", "SINGle"};
// signalOf tells the two modes apart by index: 0 gives 21 channels and 1 gives 79. In the
// low-energy list below, 0 gives 10 and 1 gives 40.
const std::vector<std::string> kAcpClassic = {"CH21", "CH79"};
const std::vector<std::string> kAcpLe = {"CH10", "CH40"};
// Cast to Phy by index for the main signal and for list segments, so the order has to agree with
// that enumeration.
const std::vector<std::string> kPhys = {"LE1M", "LE2M", "LELR"};
const std::vector<std::string> kViews = {
    "OVERview", "PVT",  "DEVM",  "PDIFference", "IQAB",  "IQD",    "IQER",     "FDEViation",
    "SOBW",     "SACP", "SGACp", "MODulation",  "POWer", "FRANge", "PENCoding"};
const std::vector<std::string> kRxConnectors = {
    "RF1C", "RF2C", "RF3C", "RF4C", "RFAC", "RFBC", "R11",  "R12",  "R13",  "R14",  "R15",  "R16",
    "R17",  "R18",  "R21",  "R22",  "R23",  "R24",  "R25",  "R26",  "R27",  "R28",  "R31",  "R32",
    "R33",  "R34",  "R35",  "R36",  "R37",  "R38",  "RA1",  "RA2",  "RA3",  "RA4",  "RA5",  "RA6",
    "RA7",  "RA8",  "RB1",  "RB2",  "RB3",  "RB4",  "RB5",  "RB6",  "RB7",  "RB8",  "RC1",  "RC2",
    "RC3",  "RC4",  "RC5",  "RC6",  "RC7",  "RC8",  "RD1",  "RD2",  "RD3",  "RD4",  "RD5",  "RD6",
    "RD7",  "RD8",  "R11C", "R12C", "R13C", "R14C", "R21C", "R22C", "R23C", "R24C", "R31C", "R32C",
    "R33C", "R34C", "R41C", "R42C", "R43C", "R44C"};
const std::vector<std::string> kRxConverters = {
    "RX1",  "RX2",  "RX3",  "RX4",  "RX11", "RX12", "RX13", "RX14", "RX21", "RX22",
    "RX23", "RX24", "RX31", "RX32", "RX33", "RX34", "RX41", "RX42", "RX43", "RX44"};
const std::vector<std::string> kTxConverters = {
    "TX1",  "TX2",  "TX3",  "TX4",  "TX11", "TX12", "TX13", "TX14", "TX21", "TX22",
    "TX23", "TX24", "TX31", "TX32", "TX33", "TX34", "TX41", "TX42", "TX43", "TX44"};

// Generates the 108 names in four runs: 64 from the eight groups (index 0 is "R11"), 9 single
// names from index 64, 16 ending in "C" from index 73, and 19 more from index 89. The order fixes
// the stored indexes, so new names belong at the end.
std::vector<std::string> txConnectors() {
    std::vector<std::string> out;
    for (const char *group : {"R1", "R2", "R3", "R4", "RA", "RB", "RC", "RD"})
        for (int i = 1; i <= 8; ++i) out.push_back(group + std::to_string(i));
    for (const char *name :
         {"RF1C", "RF2C", "RF3C", "RF4C", "RFAC", "RFBC", "RF1O", "RF3O", "RFAO"})
        out.push_back(name);
    for (int bench = 1; bench <= 4; ++bench)
        for (int i = 1; i <= 4; ++i)
            out.push_back("R" + std::to_string(bench) + std::to_string(i) + "C");
    for (const char *name :
         {"R118", "R218", "R318", "R418", "R214", "R258", "RA18", "RB18", "RC18", "RD18", "RB14",
          "R11O", "R13O", "R21O", "R23O", "R31O", "R33O", "R41O", "R43O"})
        out.push_back(name);
    return out;
}

void addAnalyzerAndRouting(std::vector<Setting> &t) {
    // The first parameter has only one legal word, but it still takes a rule and a default of its
    // own. After a reset the reply is "MEV,OVER".
    t.push_back(Setting{
        kConf + "DISPlay", {choice({"MEValuation"}), choice(kViews)}, {0, 0}, {}, false, false});
    t.push_back(real(kConf + "RFSettings:EATTenuation", -50, 90, 0, "DB"));
    t.push_back(keyed(real(kConf + "RFSettings:ENPower", -47, 55, 0, "DBM"), "expectedPower"));
    t.push_back(real(kConf + "RFSettings:UMARgin", 0, 90, 0, "DB"));
    t.push_back(keyed(real(kConf + "RFSettings:FREQuency", 100e6, 6e9, 2.4e9, "HZ"), "frequency"));
    t.push_back(whole(kConf + "RFSettings:MCHannel", 0, 78, 0));
    t.push_back(oneOf(kConf + "RFSettings:MMODe", kAllSingle, 0));
    t.push_back(whole(kConf + "RFSettings:MCHannel:LENergy", 0, 36, 0));
    // The default here is index 1, "SINGle", whereas the MMODe row above starts at "ALL".
    t.push_back(oneOf(kConf + "RFSettings:MMODe:NMODe:LENergy", kAllSingle, 1));
    t.push_back(whole(kConf + "RFSettings:CTE:LENergy:NANTenna", 2, 4, 4));
    // Written out by hand because real() makes only one parameter; the three offsets are set and
    // answered together as one comma-separated list.
    t.push_back(Setting{kConf + "RFSettings:CTE:LENergy:AOFFset",
                        {number(-3, 3, 0), number(-3, 3, 0), number(-3, 3, 0)},
                        {0, 0, 0},
                        {},
                        false,
                        false});
    t.push_back(keyed(words(kRoute + "SCENario:CSPath"), "combinedPath"));
    t.push_back(keyed(oneOf(kRoute + "RFSettings:CONNector", {"RF1C", "RF2C"}, 0), "connector"));
    t.push_back(keyed(Setting{kRoute + "SCENario:SALone",
                              {choice(kRxConnectors), choice(kRxConverters)},
                              {0, 0},
                              {},
                              false,
                              false},
                      "standAlone"));
}

void addInputSignal(std::vector<Setting> &t) {
    const std::string s = kConf + "ISIGnal:";
    t.push_back(oneOf(s + "DMODe", {"MANual", "AUTO"}, 0));
    // The default index 1 is "EDR", so after a reset signalOf takes its EDR branch, with packet
    // E21P and a payload of 54 bytes.
    t.push_back(keyed(oneOf(s + "BTYPe", kBurstTypes, 1), "burstType"));
    t.push_back(flag(s + "ASYNchronize", false));
    t.push_back(keyed(hexWord(s + "BDADdress", 0, 0xFFFFFFFFLL, 0x123456), "deviceAddress"));
    t.push_back(hexWord(s + "LAP", 0, 0xFFFFFF, 0x123456));
    t.push_back(hexWord(s + "UAP", 0, 0xFF, 0));
    t.push_back(hexWord(s + "NAP", 0, 0xFFFF, 0));
    t.push_back(keyed(oneOf(s + "LENergy:PHY", kPhys, 0), "phy"));
    // Here index 0 is "S8"; the segment row CSCHeme lists "S2" first. signalOf and segmentSignalOf
    // therefore test for different numbers.
    t.push_back(keyed(oneOf(s + "FEC:LENergy:LRANge", {"S8", "S2"}, 0), "coding"));
    t.push_back(hexWord(s + "LENergy:SYNWord", 0, 0xFFFFFFFFLL, 0x71764129));
    t.push_back(hexWord(s + "ACCess:LENergy", 0, 0xFFFFFFFFLL, 0x8E89BED6LL));
    // The order carries meaning: signalOf takes the slots from index % 3 and the 3 Mbit/s rate
    // from index >= 3. E33P has index 4, which gives 3 slots, the higher rate and the fifth
    // payload length.
    t.push_back(keyed(oneOf(s + "PTYPe:EDR", {"E21P", "E23P", "E25P", "E31P", "E33P", "E35P"}, 0),
                      "edrPacket"));
    t.push_back(keyed(oneOf(s + "PTYPe:BRATe", {"DH1", "DH3", "DH5"}, 0), "brPacket"));
    t.push_back(keyed(oneOf(s + "PTYPe:LENergy", {"RFPHytest", "ADVertiser", "DATA", "RFCTe"}, 0),
                      "lePacket"));
    t.push_back(
        keyed(oneOf(s + "PTYPe:LENergy:LRANge", {"RFPHytest", "ADVertiser"}, 0), "lrPacket"));
    // This list has no "DATA", so "RFCTe" is index 2 here but index 3 in the PTYPe:LENergy row. An
    // index from one row cannot be used with the other's words.
    t.push_back(keyed(oneOf(s + "PTYPe:LENergy:LE2M", {"RFPHytest", "ADVertiser", "RFCTe"}, 0),
                      "le2mPacket"));
    t.push_back(keyed(oneOf(s + "PATTern", kPatterns, 0), "pattern"));
    t.push_back(keyed(oneOf(s + "PATTern:LENergy", kPatterns, 2), "lePattern"));
    t.push_back(keyed(whole(s + "PLENgth:LENergy", 0, 255, 37), "le1mPayload"));
    t.push_back(whole(s + "OSLots:LENergy", 1, 9, 1));
    // Does not use kPatterns: index 0 is "ALL1" and index 1 is "OTHer".
    t.push_back(keyed(oneOf(s + "PATTern:LENergy:LRANge", {"ALL1", "OTHer"}, 0), "lrPattern"));
    t.push_back(keyed(whole(s + "PLENgth:LENergy:LRANge", 0, 255, 37), "lrPayload"));
    t.push_back(keyed(oneOf(s + "PATTern:LENergy:LE2M", kPatterns, 2), "le2mPattern"));
    t.push_back(keyed(whole(s + "PLENgth:LENergy:LE2M", 0, 255, 37), "le2mPayload"));
    t.push_back(whole(s + "OSLots:LENergy:LE2M", 1, 9, 1));
    t.push_back(keyed(oneOf(s + "CTE:LENergy:LE1M:TYPE", kCteTypes, 0), "le1mCteType"));
    t.push_back(keyed(whole(s + "CTE:LENergy:LE1M:UNIT", 2, 20, 2), "le1mCteUnits"));
    t.push_back(keyed(oneOf(s + "CTE:LENergy:LE2M:TYPE", kCteTypes, 0), "le2mCteType"));
    t.push_back(keyed(whole(s + "CTE:LENergy:LE2M:UNIT", 2, 20, 2), "le2mCteUnits"));
    t.push_back(oneOf(s + "DTMode:PATTern:LENergy:LE1M", kDtmPatterns, 2));
    t.push_back(oneOf(s + "DTMode:PATTern:LENergy:LE2M", kDtmPatterns, 2));
    t.push_back(oneOf(s + "DTMode:PATTern:LENergy:LRANge", kDtmPatterns, 2));
    t.push_back(whole(s + "DTMode:PLENgth:LENergy:LE1M", 0, 255, 37));
    t.push_back(whole(s + "DTMode:PLENgth:LENergy:LE2M", 0, 255, 37));
    t.push_back(whole(s + "DTMode:PLENgth:LENergy:LRANge", 0, 255, 37));
    // Payload lengths and off slots per packet type: DH1, DH3, DH5 and E21P .. E35P.
    t.push_back(keyed(integers(s + "PLENgth:BRATe", 0, 339, {27, 183, 339}), "brPayloads"));
    t.push_back(keyed(integers(s + "OSLots:BRATe", 1, 9, {1, 3, 5}), "brOffSlots"));
    // The six lengths stand in the order of the PTYPe:EDR words, because the packet index also
    // selects the length.
    t.push_back(
        keyed(integers(s + "PLENgth:EDR", 0, 1021, {54, 367, 679, 83, 552, 1021}), "edrPayloads"));
    t.push_back(keyed(integers(s + "OSLots:EDR", 1, 9, {1, 3, 5, 1, 3, 5}), "edrOffSlots"));
    t.push_back(flag(kConf + "DTMode:RXQuality:SMINdex:LENergy", false));
    t.push_back(real(kConf + "DTMode:RXQuality:EATTenuation:OUTPut", -50, 90, 0, "DB"));
}

void addDutControl(std::vector<Setting> &t) {
    t.push_back(keyed(oneOf(kConf + "HWINterface", {"NONE", "RS232", "USB"}, 0), "hwInterface"));
    t.push_back(oneOf(kConf + "CPRotocol", {"HCI", "TWO"}, 0));
    t.push_back(whole(kConf + "COMSettings:COMPort", 0, 255, 0));
    // The default index 6 is "B96K".
    t.push_back(oneOf(kConf + "COMSettings:BAUDrate",
                      {"B110", "B300", "B600", "B12K", "B24K", "B48K", "B96K", "B14K",
                       "B19K", "B28K", "B38K", "B57K", "B115", "B234", "B460", "B500",
                       "B576", "B921", "B1M",  "B1M5", "B2M",  "B3M",  "B3M5", "B4M"},
                      6));
    t.push_back(oneOf(kConf + "COMSettings:STOPbits", {"S1", "S2"}, 0));
    t.push_back(oneOf(kConf + "COMSettings:PARity", {"NONE", "ODD", "EVEN"}, 0));
    // "NONE" comes last in this list, so its default index is 2, while in the parity row it is 0.
    t.push_back(oneOf(kConf + "COMSettings:PROTocol", {"XONXoff", "CTSRts", "NONE"}, 2));
}

void addMultiEvaluation(std::vector<Setting> &t) {
    const std::string m = kConf + "MEValuation:";
    t.push_back(keyed(oneOf(m + "REPetition", {"SINGleshot", "CONTinuous"}, 0), "repetition"));
    t.push_back(oneOf(m + "SCONdition", {"NONE", "SLFail"}, 0));
    t.push_back(flag(m + "MOEXception", false));
    // The four ACP rows are separate settings: signalOf reads acpLe2m for LE2M and acpLe for the
    // other low-energy PHYs, acpClassic for the remaining bursts, and acpEdr for the gated result.
    t.push_back(keyed(oneOf(m + "SACP:BRATe:MEASurement:MODE", kAcpClassic, 0), "acpClassic"));
    t.push_back(keyed(oneOf(m + "SACP:LENergy:MEASurement:MODE", kAcpLe, 0), "acpLe"));
    t.push_back(keyed(oneOf(m + "SACP:LENergy:LE2M:MEASurement:MODE", kAcpLe, 0), "acpLe2m"));
    t.push_back(keyed(oneOf(m + "SGACp:EDR:MEASurement:MODE", kAcpClassic, 0), "acpEdr"));
    for (const char *name : {"MODulation", "PVT", "SACP", "SGACp", "FRANge", "PENCoding", "SOBW"})
        t.push_back(whole(m + "SCOunt:" + name, 1, 1000, 10));
    for (const char *view : {"DEVM", "PSC", "PDIFference", "MSC", "IQAB", "IQD", "IQER",
                             "FDEViation", "PVT", "SOBW", "SACP", "SGACp", "FRANge", "PENCoding"})
        t.push_back(flag(m + "RESult:" + view, true));
    t.push_back(oneOf(m + "BRATe:FILTer:BWIDth", kNarrowWide, 0));
    t.push_back(oneOf(m + "LENergy:FILTer:BWIDth", kNarrowWide, 0));
    t.push_back(oneOf(m + "LENergy:LRANge:FILTer:BWIDth", kNarrowWide, 0));
    t.push_back(oneOf(m + "LENergy:LE2M:FILTer:BWIDth", kNarrowWide, 0));
    t.push_back(oneOf(m + "EDR:FILTer:BWIDth", kNarrowWide, 0));
    t.push_back(real(m + "TOUT", 0, 10000, 0, "S"));
    // Mixes two integers and a real number in one command, so each parameter needs its own rule,
    // and the defaults follow the same order.
    t.push_back(Setting{m + "FRANge:BRATe:MEASurement",
                        {integer(1, 5, 1), integer(1, 5, 5), number(-80, 30, -30)},
                        {1, 5, -30},
                        {},
                        false,
                        false});
    // The TRX results: spot check, power, modulation, spectrum ACP.
    t.push_back(Setting{kConf + "TRX:RESult",
                        {boolean(), boolean(), boolean(), boolean()},
                        {1, 1, 1, 1},
                        {},
                        false,
                        false});
    t.push_back(real(kTrigger + "MEValuation:THReshold", -50, 0, -30, "DB"));
    t.push_back(real(kTrigger + "MEValuation:TOUT", 0.01, 167772.15, 1, "S"));
}

void addListMode(std::vector<Setting> &t) {
    const std::string m = kConf + "MEValuation:";
    // "LIST" is a complete header with its own value as well as the prefix of the rows that
    // follow.
    t.push_back(keyed(flag(m + "LIST", false), "listMode"));
    // The upper bound of 48 equals the last segment number in kSegment; the two have to change
    // together.
    t.push_back(keyed(whole(m + "LIST:COUNt", 1, 48, 3), "listCount"));
    t.push_back(oneOf(m + "LIST:ZARNS:CMODe", {"GLOBal", "LIST"}, 0));
    for (const char *name : {"MSC", "PSC", "SACP", "SGACp", "SOBW"})
        t.push_back(flag(kSegment + "RESult:" + name, false));
    for (const char *name : {"MSC", "PSC", "SACP", "SGACp", "SOBW"})
        t.push_back(whole(kSegment + "SCOunt:" + name, 1, 1000, 10));
    // Results and statistic counts of a segment: modulation, power, OBW, ACP, gated ACP.
    t.push_back(Setting{kSegment + "RESult",
                        {boolean(), boolean(), boolean(), boolean(), boolean()},
                        {1, 1, 1, 1, 1},
                        {},
                        false,
                        false});
    t.push_back(integers(kSegment + "SCOunt", 1, 1000, {10, 10, 10, 10, 10}));
    // Starts at index 0, "BR", unlike the main burst type, which starts at "EDR".
    t.push_back(keyed(oneOf(kSegment + "BTYPe", kBurstTypes, 0), "segmentBurstType"));
    t.push_back(keyed(real(kSegment + "ENPower", -50, 90, 0, "DBM"), "segmentPower"));
    t.push_back(oneOf(kSegment + "FILTer", kNarrowWide, 0));
    t.push_back(real(kSegment + "FREQuency", 100e6, 6e9, 2.402e9, "HZ"));
    t.push_back(flag(kSegment + "MOEXception", false));
    t.push_back(whole(kSegment + "OSLots", 1, 9, 1));
    // The first four words match kPatterns in order, with "ALL1" appended, so a pattern index
    // below 4 means the same word in both lists.
    t.push_back(oneOf(kSegment + "PATTern", {"P11", "P44", "OTHer", "ALTernating", "ALL1"}, 2));
    t.push_back(keyed(whole(kSegment + "PLENgth", 0, 1021, 27), "segmentPayload"));
    // The nine classic packets come first because segmentSignalOf treats an index below 9 as one
    // of them and derives slots and rate from it. New low-energy packets have to go after index 8.
    t.push_back(keyed(oneOf(kSegment + "PTYPe",
                            {"DH1", "DH3", "DH5", "E21P", "E23P", "E25P", "E31P", "E33P", "E35P",
                             "RFPHytest", "ADVertiser", "RFCTe"},
                            0),
                      "segmentPacket"));
    t.push_back(flag(kSegment + "RTRigger", false));
    t.push_back(whole(kSegment + "SLENgth", 1, 1000, 10));
    t.push_back(oneOf(kSegment + "ZARNS:CONNector", {"R11", "R12"}, 0));
    // "S8" is index 1 here, and segmentSignalOf compares with 1 accordingly.
    t.push_back(keyed(oneOf(kSegment + "CSCHeme", {"S2", "S8"}, 0), "segmentCoding"));
    t.push_back(keyed(oneOf(kSegment + "PHY", kPhys, 0), "segmentPhy"));
    t.push_back(oneOf(kSegment + "CTE:TYPE", {"AOA", "AOD1", "AOD2"}, 0));
    t.push_back(whole(kSegment + "CTE:UNIT", 2, 30, 2));
}

void addPacketErrorRate(std::vector<Setting> &t) {
    const std::string d = kConf + "DTMode:RXQuality:";
    t.push_back(keyed(real(d + "PER:LEVel", -130, 0, -40, "DBM"), "perLevel"));
    for (const char *phy : {"LE1M", "LE2M", "LRANge"})
        t.push_back(flag(d + "RINTegrity:LENergy:" + phy, false));
    // The key is the prefix plus the word as spelled in the header, for example "perLimitLRANge".
    // Lookups are case-sensitive, so they need the same mixed case.
    for (const char *phy : {"LE1M", "LE2M", "LRANge"})
        t.push_back(keyed(limitOrOff(d + "LIMit:MPER:LENergy:" + phy, 30.8),
                          std::string("perLimit") + phy));
    for (const char *phy : {"LE1M", "LE2M", "LRANge"})
        t.push_back(flag(d + "SEARch:RINTegrity:LENergy:" + phy, false));
    for (const char *phy : {"LE1M", "LE2M", "LRANge"})
        t.push_back(keyed(limitOrOff(d + "SEARch:LIMit:MPER:LENergy:" + phy, 30.8),
                          std::string("searchLimit") + phy));
    t.push_back(keyed(real(d + "SEARch:STARt", -100, 0, -70, "DBM"), "searchStart"));
    t.push_back(keyed(real(d + "SEARch:STEP", 0.01, 5, 0.5, "DB"), "searchStep"));
}

void addRxQuality(std::vector<Setting> &t) {
    const std::string r = kConf + "RXQuality:";
    t.push_back(whole(r + "AINDex", 37, 39, 37));
    // An integer row, so it is answered through formatInteger; the output attenuation below DTMode
    // is a real number.
    t.push_back(whole(r + "EATTenuation:OUTPut", -50, 90, 0));
    t.push_back(flag(r + "GARB", false));
    t.push_back(oneOf(r + "MMODe", {"SPOT", "SENSitivity", "PER"}, 0));
    // The "rxq" prefix keeps this key apart from "perLevel" in addPacketErrorRate, since
    // settingIndex can hold only one row per key.
    t.push_back(keyed(whole(r + "PER:LEVel", -220, 58, -40), "rxqPerLevel"));
    t.push_back(keyed(whole(r + "PER:TXPackets", 1, 100000, 10), "rxqTxPackets"));
    t.push_back(hexWord(r + "SADDress", 0, 0xFFFFFFFFFFFFLL, 0));
    t.push_back(oneOf(r + "SATYpe", {"PUBLic", "RANDom"}, 0));
    t.push_back(whole(r + "SENSitivity:RETRy", 0, 7, 0));
    t.push_back(keyed(whole(r + "SENSitivity:STARt", -220, 58, -40), "rxqSensitivityStart"));
    t.push_back(real(r + "SENSitivity:STEP", 0.01, 5, 1, "DB"));
    t.push_back(keyed(whole(r + "SPOT:LEVel", -220, 58, -40), "rxqSpotLevel"));
    t.push_back(Setting{
        r + "ROUTe", {choice(txConnectors()), choice(kTxConverters)}, {0, 0}, {}, false, false});
    // The usage of the connectors of a bench: its connector and one switch per connector.
    std::vector<ParamRule> usage = {choice(txConnectors()), boolean()};
    std::vector<double> usageDefaults = {0, 1};
    // Adds 31 switches that may be omitted to the connector and the one required switch, giving 33
    // parameters. Rules and defaults grow in the same loop so that their counts stay equal; only
    // the first switch defaults to on.
    for (int i = 0; i < 31; ++i) {
        usage.push_back(boolean().orOmitted());
        usageDefaults.push_back(0);
    }
    t.push_back(Setting{
        r + "ROUTe:USAGe:ALL", std::move(usage), std::move(usageDefaults), {}, false, false});
}

// Inserting a row or changing the order of these calls shifts the index of the rows behind it, so
// other code should find rows by key and not by a fixed number.
std::vector<Setting> buildTable() {
    std::vector<Setting> table;
    addAnalyzerAndRouting(table);
    addInputSignal(table);
    addDutControl(table);
    addMultiEvaluation(table);
    addListMode(table);
    addPacketErrorRate(table);
    addRxQuality(table);
    addLimitSettings(table);
    return table;
}
} // namespace

// Built on the first call and constant afterwards, so references and indexes into the table stay
// valid until the program ends. Initialisation of a local static is also thread-safe.
const std::vector<Setting> &settingsTable() {
    static const std::vector<Setting> table = buildTable();
    return table;
}

// The map is built from the table on first use. Rows without a key are skipped, and for a
// duplicate key emplace keeps the first row without reporting the second.
std::size_t settingIndex(std::string_view key) {
    static const std::unordered_map<std::string, std::size_t> byKey = [] {
        std::unordered_map<std::string, std::size_t> map;
        const auto &table = settingsTable();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (!table[i].key.empty()) map.emplace(table[i].key, i);
        return map;
    }();
    // The map's keys are std::string and its hash does not accept a string_view, hence the
    // temporary string.
    return byKey.at(std::string(key));
}

namespace {
// Expects a value already converted by the same rule: which member of it is read depends on the
// rule type, and nothing is converted here.
std::string formatValue(const Setting &setting, const ParamRule &rule, const Value &value) {
    switch (rule.type) {
    case ParamRule::Type::Number:
        // For a limit with a switch, `integer` carries the on/off state and `number` the limit.
        // Testing `integer` keeps a limit of 0 percent distinct from one switched off.
        if (setting.limitOrOff && value.integer == 0) return "OFF";
        return formatReal(value.number);
    case ParamRule::Type::Integer:
        if (setting.hex) {
            // Large enough for "#H", the 16 digits of a 64-bit number and the terminator, 19
            // characters in all; zero-filling may widen the number to 21 digits before snprintf
            // truncates it.
            char buffer[24];
            // The `*` takes the minimum width from hexDigits. 0x123456 gives "#H123456" with a
            // width of 0 and "#H00123456" with a width of 8.
            std::snprintf(buffer, sizeof buffer, "#H%0*llX", setting.hexDigits,
                          static_cast<unsigned long long>(value.integer));
            return buffer;
        }
        return formatInteger(value.integer);
    case ParamRule::Type::Boolean:
        return formatBoolean(value.flag());
    case ParamRule::Type::Choice:
        // The stored index selects the notation, whose capitals form the reply; at() throws
        // std::out_of_range if the index lies outside the list.
        return shortForm(rule.choices.at(static_cast<std::size_t>(value.integer)));
    case ParamRule::Type::String:
    case ParamRule::Type::Block:
        return quotedString(value.text);
    }
    // Reached only if the rule type is none of the enumerators handled above.
    return {};
}
} // namespace

// Stops at the shorter of the two lists, so surplus values are ignored and missing ones are not
// answered.
std::string formatSetting(const Setting &setting, const std::vector<Value> &values) {
    std::string out;
    for (std::size_t i = 0; i < values.size() && i < setting.rules.size(); ++i) {
        // An omitted optional parameter leaves no empty place in the reply. The comma below
        // depends on text already written and not on the position, so a skipped first value causes
        // no leading comma.
        if (!values[i].present) continue;
        if (!out.empty()) out.push_back(',');
        out += formatValue(setting, setting.rules[i], values[i]);
    }
    return out;
}

// Drops only the letters a to z, so digits and capitals survive: "PDIFference" becomes "PDIF", and
// "E21P" stays as it is.
std::string shortForm(std::string_view notation) {
    std::string out;
    for (char c : notation)
        if (!(c >= 'a' && c <= 'z')) out.push_back(c);
    return out;
}

} // namespace zarnemu::measurement
