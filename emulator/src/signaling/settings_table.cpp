/*
 * Builds the settings table on first use and answers lookups, defaults and replies from it. Small
 * row makers turn a header tail, parameter rules and start values into a Setting, and the add
 * functions append such rows group by group until buildTable has them in one vector. A row's
 * position in that vector is its identifier: settingIndex finds it from the header, and
 * defaultValues takes it. Limits that ON and OFF switch carry a flag which changes both their
 * start state and their reply; other rows leave the formatting to the measurement application's
 * helpers.
 */
#include "signaling/settings_table.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace zarnemu::signaling {

namespace {
// The row makers put this prefix on and tailOf takes it off again, so both must use this one
// string or lookups by the short header would no longer match.
const std::string kConf = "CONFigure:BLUetooth:SIGNaling<1..16>:";
const std::string kRoute = "ROUTe:BLUetooth:SIGNaling<1..16>:";

// The base of the single-value makers. Entry i of the defaults belongs to entry i of the rules, so
// code that appends to one list of a finished row has to append to the other as well.
Setting row(std::string tail, ParamRule rule, double def) {
    Setting s;
    s.header = kConf + tail;
    s.rules = {std::move(rule)};
    s.defaults = {def};
    return s;
}

// The default goes in twice, into the rule and into the row, so that the two cannot drift apart.
Setting real(std::string tail, double min, double max, double def) {
    return row(std::move(tail), number(min, max, def), def);
}
// Defaults are stored as double, which holds whole numbers exactly up to 2^53; the largest values
// used here are 48 bits wide and therefore survive the conversion.
Setting whole(std::string tail, int64_t min, int64_t max, int64_t def) {
    return row(std::move(tail), integer(min, max, def), static_cast<double>(def));
}
Setting flag(std::string tail, bool def) { return row(std::move(tail), boolean(), def ? 1 : 0); }
// The default is a position in the mnemonic list, counted from 0, not a mnemonic. Inserting or
// reordering mnemonics therefore shifts the value after *RST unless the number is adapted too.
Setting pick(std::string tail, std::vector<std::string> mnemonics, int def) {
    return row(std::move(tail), choice(std::move(mnemonics)), def);
}
// A value that ON and OFF also switch; a number sets it and switches it on.
Setting limit(std::string tail, double min, double max, double def) {
    // ON and OFF are accepted by the same rule as the number, so the setting keeps a single value
    // that carries both the number and the switch state.
    ParamRule rule = number(min, max, def);
    rule.withOnOff();
    Setting s = row(std::move(tail), std::move(rule), def);
    // This flag makes defaultValues start the limit switched on and settingReply answer its number
    // while it is on.
    s.limitOrOff = true;
    return s;
}
// An integer written and answered as an IEEE 488.2 hexadecimal number.
Setting hexWord(std::string tail, int64_t min, int64_t max, int64_t def, int digits = 0) {
    // Range check and default stay those of an ordinary integer; just the two hex fields set the
    // row apart.
    Setting s = whole(std::move(tail), min, max, def);
    s.hex = true;
    s.hexDigits = digits;
    return s;
}
// Several values on one header, set and answered together.
Setting values(std::string tail, std::vector<ParamRule> rules, std::vector<double> defaults) {
    // Written out instead of built on row(), which takes exactly one rule. The caller supplies as
    // many defaults as rules, in the same order.
    Setting s;
    s.header = kConf + std::move(tail);
    s.rules = std::move(rules);
    s.defaults = std::move(defaults);
    return s;
}
// Three antenna values of one range, zero after *RST.
Setting antennas(std::string tail, double min, double max) {
    return values(std::move(tail), {number(min, max, 0), number(min, max, 0), number(min, max, 0)},
                  {0, 0, 0});
}
// Payload lengths of a packet family, each from 0 up to its packet's maximum (the value
// after *RST).
Setting payloadLengths(std::string tail, const std::vector<int64_t> &maxima) {
    // Starts with both lists empty and fills them in step. The maxima 27, 183, 339 give three
    // integers with the ranges 0 to 27, 0 to 183 and 0 to 339, starting at 27, 183 and 339.
    Setting s = values(std::move(tail), {}, {});
    for (int64_t maximum : maxima) {
        s.rules.push_back(integer(0, maximum, maximum));
        s.defaults.push_back(static_cast<double>(maximum));
    }
    return s;
}
// A BD address: 48 bits answered as twelve hexadecimal digits.
Setting address(std::string tail, int64_t def) {
    // The upper bound is 2^48 - 1, and twelve digits of four bits each cover exactly those 48
    // bits.
    return hexWord(std::move(tail), 0, 0xFFFFFFFFFFFFLL, def, 12);
}

// The rows that use these shared lists name their default by position, so the order of the entries
// matters: position 1 is SPEC here, and in kPatterns position 1 is ALL1 and position 2 is P11.
const std::vector<std::string> kSingleSpectrum = {"SING", "SPEC"};
const std::vector<std::string> kModulationFrequency = {"HDRF", "LDRF"};
const std::vector<std::string> kTimingErrorClassic = {"OFF", "NEG20", "POS20"};
const std::vector<std::string> kTimingErrorLe = {"OFF", "NEG50", "POS50"};
const std::vector<std::string> kPatterns = {"ALL0", "ALL1", "P11", "P44", "PRBS9", "ALT"};
const std::vector<std::string> kPhys = {"LE1M", "LE2M", "LELR"};
const std::vector<std::string> kPowerSteps = {"UP", "DOWN", "MAX"};
// The LE variants of the dirty-transmitter settings that exist in every operating mode.
const char *const kLeVariants[] = {"LENergy", "LENergy:LRANge", "LENergy:LE2M"};
// Differs from kLeVariants in the first entry, which spells out LE1M. The headers with an NMODe or
// TMODe node need this form, while the plain ones mostly stop at LENergy for the 1M variant.
const char *const kModeLeVariants[] = {"LENergy:LE1M", "LENergy:LRANge", "LENergy:LE2M"};

void addRf(std::vector<Setting> &t) {
    t.push_back(real("RFSettings:EATTenuation:INPut", -50, 90, 0));
    t.push_back(real("RFSettings:EATTenuation:OUTPut", -50, 90, 0));
    t.push_back(real("RFSettings:LEVel", -130, 0, -40));
    t.push_back(real("RFSettings:ENPower", -47, 55, 10));
    t.push_back(real("RFSettings:UMARgin", 0, 55, 0));
    t.push_back(flag("RFSettings:HOPPing", false));
    t.push_back(pick("TMODe", {"LOOP", "TXT"}, 0));
    // BR/EDR has 79 channels, hence 0 to 78; the two LE channel settings below stop at 39 because
    // LE has 40.
    t.push_back(whole("RFSettings:CHANnel:TXT", 0, 78, 0));
    t.push_back(flag("RFSettings:ARANging", false));
    t.push_back(whole("RFSettings:CHANnel:DTM", 0, 39, 0));
    t.push_back(whole("RFSettings:CHANnel:TMODe", 0, 39, 0));
    t.push_back(pick("RFSettings:NMODe:HMODe:LENergy", {"CH2", "ALL"}, 0));
    t.push_back(whole("RFSettings:NMODe:MCHannel:LENergy", 1, 38, 1));
}

// The routing of the signaling scenario: RF input connector, RX converter, RF output
// connector and TX converter.
void addRouting(std::vector<Setting> &t) {
    const std::vector<std::string> outputs = {
        "RF1C", "RF1O", "RF2C", "RF3C",  "RF3O",  "RF4C",  "RFAO",  "RFBC", "IQ2O", "IQ4O", "IQ6O",
        "IQ8O", "R118", "R218", "R214",  "R258",  "R318",  "R418",  "R11C", "R11O", "R12C", "R13C",
        "R13O", "R14C", "I12O", "I14O",  "I16O",  "I18O",  "R21C",  "R21O", "R22C", "R23C", "R23O",
        "R24C", "I22O", "I24O", "I26O",  "I28O",  "R31C",  "R31O",  "R32C", "R33C", "R33O", "R34C",
        "I32O", "I34O", "I36O", "I38O",  "R41C",  "R41O",  "R42C",  "R43C", "R43O", "R44C", "I42O",
        "I44O", "I46O", "I48O", "R1183", "R1184", "R11O3", "R11O4", "RFAC", "RA18", "RB14", "RB18"};
    // The tail is left empty because values() would put the CONFigure prefix before it. The four
    // zeros are list positions and select RF1C, RX1, RF1C and TX1 after *RST.
    Setting route = values("",
                           {choice({"RF1C", "RF2C", "RF3C", "RF4C", "RFAC", "RFBC"}),
                            choice({"RX1", "RX2", "RX3", "RX4"}), choice(outputs),
                            choice({"TX1", "TX2", "TX3", "TX4"})},
                           {0, 0, 0, 0});
    // Replaces the whole header, as this command lives under ROUTe. tailOf leaves such a header
    // uncut, so settingIndex needs it in full, including the ROUTe prefix.
    route.header = kRoute + "SCENario:OTRX";
    t.push_back(std::move(route));
}

// Settings of several values each: loopback channels, CTE antenna offsets and gains, AFH.
void addComposedRf(std::vector<Setting> &t) {
    t.push_back(values("RFSettings:CHANnel:LOOP", {integer(0, 78, 0), integer(0, 78, 0)}, {0, 0}));
    t.push_back(antennas("RFSettings:AOFFset:INPut:CTE:LENergy", -3, 3));
    t.push_back(antennas("RFSettings:AOFFset:OUTPut:CTE:LENergy", -3, 3));
    t.push_back(antennas("RFSettings:GOFFset:CTE:LENergy:LE1M", -20, 6));
    t.push_back(antennas("RFSettings:GOFFset:CTE:LENergy:LE2M", -20, 6));
    // The defaults are one per rule: 0 switches AFH off, and 1 is the position of NORMal.
    t.push_back(values("RFSettings:AFH", {boolean(), choice({"EUT", "NORMal", "USER"})}, {0, 1}));
}

void addDirtyTransmitter(std::vector<Setting> &t) {
    const std::string d = "RFSettings:DTX:";
    const std::string s = d + "SINGle:";
    // Cuts the trailing colon off the prefix, which leaves "RFSettings:DTX": the node above all
    // the following headers is itself an on/off setting.
    t.push_back(flag(d.substr(0, d.size() - 1), false));
    for (const char *v :
         {"BRATe", "EDR", "LENergy", "LENergy:LRANge", "LENergy:LE2M", "NMODe:LENergy:LE1M",
          "NMODe:LENergy:LE2M", "TMODe:LENergy:LE1M", "TMODe:LENergy:LRANge", "TMODe:LENergy:LE2M"})
        t.push_back(pick(d + "MODE:" + v, kSingleSpectrum, 1));
    // Each variant gets three rows, one plain, one below NMODe and one below TMODe, which makes
    // nine in all.
    for (const char *v : kModeLeVariants) {
        t.push_back(pick(d + "MODF:" + v, kModulationFrequency, 0));
        t.push_back(pick(d + "MODF:NMODe:" + v, kModulationFrequency, 0));
        t.push_back(pick(d + "MODF:TMODe:" + v, kModulationFrequency, 0));
    }
    // Collects the header endings that share the same three single-value settings: two classic,
    // three plain LE, three NMODe and three TMODe. The loop below turns these 11 endings into 33
    // rows, so a new variant needs just one more entry here.
    std::vector<std::string> variants = {"BRATe", "EDR"};
    for (const char *v : kLeVariants) variants.emplace_back(v);
    for (const char *v : kModeLeVariants) variants.push_back(std::string("NMODe:") + v);
    for (const char *v : kModeLeVariants) variants.push_back(std::string("TMODe:") + v);
    for (const std::string &v : variants) {
        t.push_back(flag(s + "FDRift:" + v, false));
        t.push_back(real(s + "FOFFset:" + v, -250000, 250000, 0));
        // BRATe and EDR take the timing error list with 20 in its names, and the LE endings take
        // the one with 50. Position 0 is OFF in both lists, so one default serves either.
        bool classic = v == "BRATe" || v == "EDR";
        t.push_back(pick(s + "STERror:" + v, classic ? kTimingErrorClassic : kTimingErrorLe, 0));
    }
    // A plain number without ON and OFF, unlike the LE modulation indices that follow, which are
    // built with limit().
    t.push_back(real(s + "MINDex:BRATe", 0.2, 0.44, 0.32));
    // Standard and stable modulation indices of the LE variants: a value, or ON/OFF.
    for (const char *tail :
         {"MINDex:LENergy", "MINDex:STANdard:LENergy", "MINDex:STANdard:LENergy:LRANge",
          "MINDex:STANdard:LENergy:LE2M", "MINDex:NMODe:LENergy:LE1M",
          "MINDex:NMODe:LENergy:LRANge", "MINDex:NMODe:LENergy:LE2M",
          "MINDex:STANdard:TMODe:LENergy:LE1M", "MINDex:STANdard:TMODe:LENergy:LRANge",
          "MINDex:STANdard:TMODe:LENergy:LE2M", "MINDex:STABle:LENergy:LE1M",
          "MINDex:STABle:LENergy:LRANge", "MINDex:STABle:LENergy:LE2M",
          "MINDex:STABle:TMODe:LENergy:LE1M", "MINDex:STABle:TMODe:LENergy:LRANge",
          "MINDex:STABle:TMODe:LENergy:LE2M"})
        t.push_back(limit(s + tail, 0.4, 0.6, 0.5));
}

void addModesAndInterface(std::vector<Setting> &t) {
    // Position 1 makes RFT the operating mode after *RST.
    t.push_back(pick("OPMode", {"CNT", "RFT", "ECM", "PROF", "AUD", "LETM"}, 1));
    t.push_back(pick("AUDio:PRFRole", {"HNDF", "ADG", "ASIN"}, 0));
    t.push_back(pick("AUDio:ZARNRole", {"MAST", "SLAV"}, 0));
    t.push_back(pick("CONNection:PHY:LENergy", kPhys, 0));
    t.push_back(pick("TCONnection:PHY:LENergy", kPhys, 0));
    t.push_back(pick("CONNection:FEC:LENergy:LRANge", {"S8", "S2"}, 0));
    t.push_back(pick("TCONnection:FEC:LENergy:LRANge", {"S8", "S2"}, 0));
    t.push_back(pick("CPRotocol", {"HCI", "TWO"}, 0));
    // The suffix range is part of the header text, so one table row describes both interface
    // numbers. The default, position 1, is NONE.
    t.push_back(pick("HWINterface<1..2>", {"RS232", "NONE", "USB"}, 1));
    t.push_back(flag("COMSettings<1..2>:ERESet", true));
    t.push_back(real("LENergy:RESet:DELay", 0, 0.2, 0));
    t.push_back(whole("COMSettings<1..2>:COMPort", 0, 255, 0));
    // Position 6, counted from 0, is B96K. The list has to keep its order, or this number must
    // move with the entry.
    t.push_back(pick("COMSettings<1..2>:BAUDrate",
                     {"B110",  "B300",  "B600", "B12K", "B24K",  "B48K",  "B96K",  "B14K",
                      "B19K",  "B28K",  "B38K", "B57K", "B115K", "B234K", "B460K", "B500K",
                      "B576K", "B921K", "B1M",  "B1M5", "B2M",   "B3M",   "B3M5",  "B4M"},
                     6));
    t.push_back(pick("COMSettings<1..2>:STOPbits", {"S1", "S2"}, 0));
    t.push_back(pick("COMSettings<1..2>:PARity", {"NONE", "ODD", "EVEN"}, 0));
    t.push_back(pick("COMSettings<1..2>:PROTocol", {"XONX", "CTSR", "NONE"}, 2));
    t.push_back(whole("USBSettings<1..2>:USBDevice", 0, 255, 0));
    t.push_back(flag("CONNection:PCONtrol:PCMode:LESignaling", false));
    t.push_back(real("CONNection:PCONtrol:SSIZe:LESignaling", 0, 10, 3));
    t.push_back(pick("CONNection:PCONtrol:STEP:ACTion:LESignaling", kPowerSteps, 0));
    t.push_back(whole("DELay:PTIMeout", 1, 100, 1));
    t.push_back(whole("DELay:TMODe", 1, 100, 1));
    t.push_back(pick("STANdard", {"CLAS", "LES"}, 0));
}

void addAudio(std::vector<Setting> &t) {
    const std::string a = "CONNection:AUDio:";
    // The 0 just fills the numeric slot, so that this row also has one default per rule; a double
    // cannot hold the text itself.
    t.push_back(row(a + "PINCode", text(), 0)); // "0000" after *RST, see defaultValues
    t.push_back(pick(a + "SECMode", {"SEC2", "SEC3"}, 0));
    t.push_back(flag(a + "HFP:CASTartup", false));
    t.push_back(whole(a + "VOLControl:MICGain", 0, 15, 7));
    t.push_back(whole(a + "VOLControl:SPEaker", 0, 15, 7));
    t.push_back(pick(a + "A2DP:CODec", {"SBC"}, 0));
    // Position 3 is SF48. The next three rows likewise start at DUAL, BL16 and SB8.
    t.push_back(pick(a + "A2DP:SMPFrequency", {"SF16", "SF32", "SF441", "SF48"}, 3));
    t.push_back(pick(a + "A2DP:CHMode", {"MONO", "DUAL", "STER", "JST"}, 1));
    t.push_back(pick(a + "A2DP:BLKLength", {"BL4", "BL8", "BL12", "BL16"}, 3));
    t.push_back(pick(a + "A2DP:SUBBands", {"SB4", "SB8"}, 1));
    t.push_back(pick(a + "A2DP:ALCMethod", {"LOUD", "SNR"}, 0));
    t.push_back(whole(a + "A2DP:MINBitpool", 2, 18, 8));
    t.push_back(whole(a + "A2DP:MAXBitpool", 8, 250, 18));
    t.push_back(flag(a + "A2DP:ACCSlave", false));
}

void addConnection(std::vector<Setting> &t) {
    const std::string c = "CONNection:";
    t.push_back(pick(c + "PAGing:PSRMode", {"R0", "R1", "R2"}, 0));
    t.push_back(whole(c + "SVTimeout", 400, 65535, 8000));
    t.push_back(whole(c + "INQuiry:ILENgth", 1, 24, 10));
    t.push_back(whole(c + "INQuiry:NOResponses", 0, 12, 12));
    t.push_back(whole(c + "PAGing:TOUT", 22, 65535, 8192));
    t.push_back(address(c + "BDADdress:ZARN", 0x123456123456LL));
    t.push_back(address(c + "BDADdress:EUT", 0x123456789012LL));
    t.push_back(whole(c + "PAGing:PTARget", 0, 11, 0));
    t.push_back(pick(c + "BTYPe", {"BR", "EDR", "LE"}, 0));
    t.push_back(whole(c + "PPERiod", 1, 127, 1));
    t.push_back(flag(c + "PPERiod:MINimum", true));
    t.push_back(flag(c + "WHITening", false));
    // These patterns start at P11. The long-range variant has its own row below because it starts
    // at ALL1, as does its counterpart under TCONnection.
    for (const char *v : {"BRATe", "EDR", "LENergy", "LENergy:LE2M"})
        t.push_back(pick(c + "PACKets:PATTern:" + v, kPatterns, 2));
    t.push_back(pick(c + "PACKets:PATTern:LENergy:LRANge", kPatterns, 1));
    t.push_back(pick("TCONnection:PACKets:PATTern:LENergy:LE1M", kPatterns, 2));
    t.push_back(pick("TCONnection:PACKets:PATTern:LENergy:LRANge", kPatterns, 1));
    t.push_back(pick("TCONnection:PACKets:PATTern:LENergy:LE2M", kPatterns, 2));
    t.push_back(pick(c + "PACKets:PTYPe:BRATe", {"DH1", "DH3", "DH5"}, 0));
    t.push_back(pick(c + "PACKets:PTYPe:EDR", {"E21P", "E23P", "E25P", "E31P", "E33P", "E35P"}, 0));
    t.push_back(
        pick(c + "PACKets:PTYPe:ESCO", {"EV3", "EV4", "EV5", "2EV3", "3EV3", "2EV5", "3EV5"}, 0));
    t.push_back(pick(c + "PACKets:PTYPe:SCO", {"HV1", "HV2", "HV3"}, 0));
    t.push_back(pick(c + "PACKets:PTYPe:LENergy:LE1M", {"RFPH", "RFCT"}, 0));
    t.push_back(pick(c + "PACKets:PTYPe:LENergy:LE2M", {"RFPH", "RFCT"}, 0));
    // Both PHYs get the same pair of rows, the type of the constant tone extension and its length,
    // which starts at its upper bound of 20.
    for (const char *v : {"LE1M", "LE2M"}) {
        t.push_back(pick(c + "PACKets:TYPE:CTE:LENergy:" + v, {"AOA2", "AOD1", "AOD2", "AOA1"}, 0));
        t.push_back(whole(c + "PACKets:UNIT:CTE:LENergy:" + v, 2, 20, 20));
    }
    t.push_back(whole("RFSettings:NANTenna:CTE:LENergy", 2, 4, 4));
    t.push_back(pick(c + "PCONtrol:STEP:ACTion", kPowerSteps, 0));
    // The maxima follow the order of the packet types DH1, DH3 and DH5 above, so the first value
    // is the length for DH1, up to 27 bytes. A change in one list has to be made in the other.
    t.push_back(payloadLengths(c + "PACKets:PLENgth:BRATe", {27, 183, 339}));
    // Six values in the order of the EDR packet types: E21P, E23P and E25P with 54, 367 and 679,
    // then E31P, E33P and E35P with 83, 552 and 1021.
    t.push_back(payloadLengths(c + "PACKets:PLENgth:EDR", {54, 367, 679, 83, 552, 1021}));
    for (const char *v : {"LENergy", "LENergy:LRANge", "LENergy:LE2M"})
        t.push_back(whole(c + "PACKets:PLENgth:" + v, 0, 255, 37));
    for (const char *v : {"LENergy:LE1M", "LENergy:LRANge", "LENergy:LE2M"})
        t.push_back(whole(std::string("TCONnection:PACKets:PLENgth:") + v, 0, 255, 37));
    t.push_back(pick(c + "PCONtrol:EPCMode", {"AUTO", "OFF"}, 0));
    t.push_back(pick(c + "AUDio:CODec", {"CVSD", "MSBC", "ALAW", "ULAW"}, 0));
    // No digit count is passed, so hexDigits stays 0 here, whereas address() sets 12.
    t.push_back(hexWord(c + "SYNWord:LENergy", 0, 0xFFFFFFFFLL, 0x71764129));
    t.push_back(hexWord(c + "ADDRess:ZARN:LESignaling", 0, 0xFFFFFFFFFFFFLL, 0));
    t.push_back(flag("TMODe:LENergy", false));
    t.push_back(whole("TCONnection:PINCode:LENergy", 0, 255, 0));
    t.push_back(flag("TCONnection:SPIN:LENergy", true));
    t.push_back(hexWord(c + "ADDRess:EUT:LESignaling", 0, 0xFFFFFFFFFFFFLL, 0));
    t.push_back(pick(c + "ADDRess:TYPE:LESignaling", {"PUBL", "RAND"}, 0));
    t.push_back(pick(c + "ZARN:ROLE:LESignaling", {"CENT", "PER"}, 0));
    t.push_back(whole(c + "INQuiry:DURation:LESignaling", 5, 30000, 10240));
    t.push_back(whole(c + "INQuiry:NOResponses:LESignaling", 1, 100, 10));
    t.push_back(whole(c + "INQuiry:SINTerval:LESignaling", 4, 16384, 48));
    t.push_back(whole(c + "INQuiry:SWINdow:LESignaling", 4, 16384, 48));
    t.push_back(whole(c + "INTerval:LESignaling", 6, 3200, 50));
    t.push_back(whole("TCONnection:INTerval:LESignaling", 6, 3200, 50));
    t.push_back(whole(c + "PAGing:PTARget:LESignaling", 0, 99, 0));
    t.push_back(whole(c + "PAGing:TOUT:LESignaling", 10, 300000, 10000));
    t.push_back(whole(c + "SINTerval:LESignaling", 4, 16384, 48));
    t.push_back(whole(c + "SVTimeout:LESignaling", 100, 32000, 10000));
    t.push_back(whole(c + "SWINdow:LESignaling", 4, 16384, 48));
    t.push_back(whole(c + "AINTerval:LESignaling", 32, 16384, 160));
    for (const char *v :
         {"IENCryption:LESignaling:CCENtral", "IENCryption:LESignaling:CPERipheral",
          "RENCryption:LESignaling:CCENtral", "RENCryption:LESignaling:CPERipheral"})
        t.push_back(flag(c + v, true));
    t.push_back(whole(c + "SLATency:LESignaling", 0, 499, 0));
    t.push_back(whole(c + "SLATency:LESignaling:CPERipheral", 0, 499, 0));
    t.push_back(whole(c + "WFCMap:LESignaling:CCENtral", 6, 100, 10));
}

// RX-quality limits in percent: a value, or ON/OFF, on one header.
void addRxQualityLimits(std::vector<Setting> &t) {
    // Each row here is built with limit(), so it starts switched on and holds the number and its
    // state in one value.
    const std::string r = "RXQuality:";
    t.push_back(limit(r + "LIMit:MBER:BRATe", 0, 100, 0.1));
    t.push_back(limit(r + "LIMit:MBER:EDR", 0, 100, 0.01));
    t.push_back(limit(r + "SEARch:LIMit:MBER:BRATe", 0, 100, 0.1));
    t.push_back(limit(r + "SEARch:LIMit:MBER:EDR", 0, 100, 0.01));
    t.push_back(limit(r + "SEARch:LIMit:MPER:LENergy", 0, 100, 0.01));
    for (const char *v : {"LENergy:LRANge", "LENergy:LE2M", "NMODe:LENergy:LE1M",
                          "NMODe:LENergy:LRANge", "NMODe:LENergy:LE2M"})
        t.push_back(limit(r + "SEARch:LIMit:MPER:" + v, 0, 100, 30.8));
    // Four rows for each of the three variants: error limits for bits and for packets, each for
    // the plain measurement and for the search.
    for (const char *v : kModeLeVariants) {
        t.push_back(limit(r + "LIMit:MBER:TMODe:" + v, 0, 100, 0.1));
        t.push_back(limit(r + "SEARch:LIMit:MBER:TMODe:" + v, 0, 100, 30.8));
        t.push_back(limit(r + "LIMit:MPER:TMODe:" + v, 0, 100, 30.8));
        t.push_back(limit(r + "SEARch:LIMit:MPER:TMODe:" + v, 0, 100, 30.8));
    }
    t.push_back(limit(r + "LIMit:MPER:LENergy", 0, 100, 30.8));
    t.push_back(limit(r + "LIMit:MPER:LENergy:LRANge", 0, 100, 30.8));
    t.push_back(limit(r + "LIMit:MPER:LENergy:LE2M", 0, 100, 30.8));
    // The NMODe rows are written out one by one because LE1M starts at 13.4 and the other two at
    // 30.8.
    t.push_back(limit(r + "LIMit:MPER:NMODe:LENergy:LE1M", 0, 100, 13.4));
    t.push_back(limit(r + "LIMit:MPER:NMODe:LENergy:LRANge", 0, 100, 30.8));
    t.push_back(limit(r + "LIMit:MPER:NMODe:LENergy:LE2M", 0, 100, 30.8));
}

void addRxQualityConfiguration(std::vector<Setting> &t) {
    const std::string r = "RXQuality:";
    t.push_back(pick(r + "SCONdition", {"NONE", "SLF"}, 0));
    t.push_back(real(r + "TOUT", 0, 10000, 0));
    t.push_back(real(r + "SEARch:TOUT", 0, 10000, 0));
    t.push_back(whole(r + "PACKets", 1, 400000, 1000));
    t.push_back(whole(r + "SEARch:PACKets", 1, 400000, 2000));
    // Gathers nine endings, three plain, three NMODe and three TMODe. Each gets a packet count for
    // the measurement and one for the search, 18 rows in all. Unlike the counts without an ending
    // above, these accept 0.
    std::vector<std::string> le = {"LENergy", "LENergy:LRANge", "LENergy:LE2M"};
    for (const char *v : kModeLeVariants) le.push_back(std::string("NMODe:") + v);
    for (const char *v : kModeLeVariants) le.push_back(std::string("TMODe:") + v);
    for (const std::string &v : le) {
        t.push_back(whole(r + "PACKets:" + v, 0, 30000, 1500));
        t.push_back(whole(r + "SEARch:PACKets:" + v, 0, 30000, 200));
    }
    // Test packet ratios: off, except for the long-range and 2M searches.
    for (const char *mode : {"", "TMODe:"})
        for (const char *v : {"LENergy", "LENergy:LRANge", "LENergy:LE2M"}) {
            // Below TMODe the 1M variant is spelled LENergy:LE1M, so the bare LENergy is replaced
            // there: the tails are "LENergy" and "TMODe:LENergy:LE1M". mode[0] is zero just for
            // the empty mode, and the std::string makes the comparison one of text instead of
            // pointers.
            std::string tail =
                std::string(mode) + (mode[0] && v == std::string("LENergy") ? "LENergy:LE1M" : v);
            t.push_back(flag(r + "RINTegrity:" + tail, false));
            // Tests v and not the finished tail, so that the 1M variant starts off in both modes
            // although its spelling differs below TMODe.
            t.push_back(flag(r + "SEARch:RINTegrity:" + tail, v != std::string("LENergy")));
        }
    t.push_back(real(r + "SEARch:STEP:BREDr", 0.01, 5, 0.5));
    t.push_back(real(r + "SEARch:STEP:LENergy", 0.01, 5, 0.5));
    t.push_back(real(r + "SEARch:STEP:NMODe:LENergy", 0.01, 5, 0.5));
    t.push_back(real(r + "SEARch:STEP:TMODe:LENergy", 0.01, 5, 0.5));
    t.push_back(flag(r + "SMINdex:LENergy", false));
    // Two measurements on two PHYs, each with a count for four antennas, a packet count and a
    // flag, give 24 rows.
    for (const char *measurement : {"IQCoherency", "IQDRange"}) {
        for (const char *phy : {"LE1M", "LE2M"}) {
            const std::string m = r + measurement + ":";
            const std::string p = std::string(":LENergy:") + phy;
            for (const char *antenna : {"A0R", "A1NR", "A2NR", "A3NR"})
                t.push_back(whole(m + "NOMeasurements" + p + ":" + antenna, 1, 30000, 10000));
            t.push_back(whole(m + "PACKets" + p, 1, 500000, 50000));
            t.push_back(flag(m + "MOEXception" + p, false));
        }
    }
    t.push_back(flag(r + "ITENd:LENergy:LE1M", false));
    t.push_back(flag(r + "ITENd:LENergy:LE2M", false));
    t.push_back(flag(r + "IQSDump", false));
    for (const char *phy : {"LE1M", "LE2M"}) {
        const std::string p = std::string(":LENergy:") + phy;
        // Made as a plain on/off row and then widened by an integer from 0 to 255. The reply thus
        // has two values, the state first and the number second.
        Setting gap = row(r + "IBLength" + p, boolean(), 0);
        gap.rules.push_back(integer(0, 255, 0));
        gap.defaults.push_back(0);
        t.push_back(std::move(gap));
        for (const char *antenna : {"A0R", "A1NR", "A2NR", "A3NR"}) {
            // Here the number and the on/off state are two separate values, 0.5 and on. limitOrOff
            // stays unset, so settingReply passes the row to the shared formatter. Inside this
            // block the variable hides the function limit().
            Setting limit =
                row(r + "IQCoherency:LIMit" + p + ":" + antenna, number(0, 3.14, 0.5), 0.5);
            limit.rules.push_back(boolean());
            limit.defaults.push_back(1);
            t.push_back(std::move(limit));
        }
        // One switch from row() and three from the loop make four, all on after *RST.
        Setting checks = row(r + "IQDRange:LIMit" + p, boolean(), 1);
        for (int i = 0; i < 3; ++i) {
            checks.rules.push_back(boolean());
            checks.defaults.push_back(1);
        }
        // Copied and not moved, because the object is used again as the base of the next row.
        t.push_back(checks);
        checks.header = kConf + r + "IQDRange:ANTMean:LIMit" + p;
        // The ANTMean limits have three switches instead of four. Rule and default are removed
        // together to keep the lists equally long, and the header has to be replaced first or
        // second, but before the row is stored.
        checks.rules.pop_back();
        checks.defaults.pop_back();
        t.push_back(std::move(checks));
    }
}

// The order of the calls fixes the row positions. Code that asks settingIndex for a position is
// not affected by a new order, but a position written as a number would be.
std::vector<Setting> buildTable() {
    std::vector<Setting> table;
    addRf(table);
    addComposedRf(table);
    addRouting(table);
    addDirtyTransmitter(table);
    addModesAndInterface(table);
    addAudio(table);
    addConnection(table);
    addRxQualityLimits(table);
    addRxQualityConfiguration(table);
    return table;
}

// The key of a header: the part below the configuration node, or a header of another
// root in full.
std::string tailOf(const std::string &header) {
    // "CONFigure:BLUetooth:SIGNaling<1..16>:OPMode" becomes "OPMode"; a header that starts with
    // ROUTe comes back unchanged.
    return header.starts_with(kConf) ? header.substr(kConf.size()) : header;
}

// Writes one digit, the point and eleven decimals, so 0.1 gives "1.00000000000E-01". The longest
// finite result has 19 characters, well within the buffer.
std::string nr3(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.11E", value);
    return buffer;
}
} // namespace

const std::vector<Setting> &settingsTable() {
    // Built on the first call and then kept, so references and positions stay valid until the
    // program ends. The first call must not come from a static initializer of another source file,
    // since the strings and lists above might not be constructed yet.
    static const std::vector<Setting> table = buildTable();
    return table;
}

std::size_t settingIndex(std::string_view header) {
    // The map owns its keys because tailOf returns temporary strings. emplace keeps an existing
    // entry, so if two rows had the same header the earlier one would be found.
    static const std::unordered_map<std::string, std::size_t> byHeader = [] {
        std::unordered_map<std::string, std::size_t> map;
        const std::vector<Setting> &table = settingsTable();
        for (std::size_t i = 0; i < table.size(); ++i) map.emplace(tailOf(table[i].header), i);
        return map;
    }();
    // The match is exact, including upper and lower case: "OPMode" is found and "OPMODE" is not.
    // at() throws for an unknown header.
    return byHeader.at(std::string(header));
}

// Starts from the shared defaults and corrects the two things that a row's list of doubles cannot
// express: the switch state of a limit and the text of a string setting. A position beyond the
// table throws std::out_of_range.
std::vector<Value> defaultValues(std::size_t setting) {
    const Setting &s = settingsTable().at(setting);
    std::vector<Value> values = measurement::defaultValuesOf(s);
    // The integer field holds the on/off state while the number field keeps the limit itself, so
    // both survive side by side.
    if (s.limitOrOff) values.at(0).integer = 1;
    if (s.rules.at(0).type == ParamRule::Type::String) values.at(0).text = "0000";
    return values;
}

std::string settingReply(const Setting &setting, const std::vector<Value> &values) {
    // The empty check has to come before values[0] is read. A limit of 0.1 that is on answers
    // "1.00000000000E-01"; one that is off goes to the shared formatter.
    if (setting.limitOrOff && !values.empty() && values[0].integer != 0)
        return nr3(values[0].number);
    return measurement::formatSetting(setting, values);
}

} // namespace zarnemu::signaling
