// Settings that one command writes together: a list segment's set-up (burst, packet and
// pattern types, lengths, switches, level, frequency, filter) and the result views of the
// multi-evaluation measurement. Each parameter is one stored setting of the settings table,
// so the single commands and their queries see what the composed command wrote, and the
// composed query answers the stored values.
#include <string>
#include <vector>

#include "measurement/commands.h"
#include "measurement/settings_table.h"

namespace zarnemu::measurement {

namespace {

const std::string kMeasurement = "CONFigure:BLUetooth:MEASurement<1..16>:MEValuation:";
const std::string kSegment = kMeasurement + "LIST:SEGMent<1..48>:";

// The stored settings a composed command writes, in the order of its parameters, and the
// header suffixes after the instance they are kept under (the segment, or none).
struct Composed {
    std::string header;
    std::vector<std::size_t> settings;
    bool segment;
};

std::size_t settingOf(const std::string &header) {
    const std::vector<Setting> &table = settingsTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].header == header) return i;
    throw std::logic_error("no setting " + header);
}

std::vector<std::size_t> settingsOf(const std::string &prefix,
                                    std::initializer_list<const char *> names) {
    std::vector<std::size_t> out;
    for (const char *name : names) out.push_back(settingOf(prefix + name));
    return out;
}

std::vector<int> suffixesOf(CommandContext &c, const Composed &composed) {
    return composed.segment ? std::vector<int>{c.suffix(1)} : std::vector<int>{};
}

void store(CommandContext &c, const Composed &composed) {
    Instance &instance = application(c).instance(instanceOf(c));
    for (std::size_t i = 0; i < composed.settings.size(); ++i)
        if (c.param(i).present)
            instance.settings.set(composed.settings[i], suffixesOf(c, composed), {c.param(i)});
}

void answer(CommandContext &c, const Composed &composed) {
    const Instance &instance = application(c).instance(instanceOf(c));
    std::string out;
    for (std::size_t setting : composed.settings) {
        if (!out.empty()) out.push_back(',');
        out += formatSetting(settingsTable()[setting],
                             instance.settings.get(setting, suffixesOf(c, composed)));
    }
    c.respond(out);
}

// The rules of the composed command: the first rule of each stored setting; a segment
// set-up takes segment length 0 as well, and the views after the first may be left out.
std::vector<ParamRule> rulesOf(const Composed &composed) {
    std::vector<ParamRule> rules;
    for (std::size_t setting : composed.settings) {
        ParamRule rule = settingsTable()[setting].rules.at(0);
        if (settingsTable()[setting].header == kSegment + "SLENgth") rule.min = 0;
        if (!composed.segment && !rules.empty()) rule.orOmitted();
        rules.push_back(rule);
    }
    return rules;
}

std::vector<Composed> composedSettings() {
    const char *setupTail[] = {"PLENgth", "OSLots",    "SLENgth", "MOEXception",
                               "ENPower", "FREQuency", "FILTer",  "RTRigger"};
    Composed setup{kSegment + "SETup", settingsOf(kSegment, {"BTYPe", "PTYPe", "PATTern"}), true};
    Composed extended{kSegment + "SETup:EXTended",
                      settingsOf(kSegment, {"BTYPe", "PHY", "PTYPe", "CSCHeme", "PATTern"}), true};
    for (const char *name : setupTail) {
        setup.settings.push_back(settingOf(kSegment + name));
        extended.settings.push_back(settingOf(kSegment + name));
    }
    Composed views{
        kMeasurement + "RESult",
        settingsOf(kMeasurement + "RESult:",
                   {"DEVM", "PSC", "PDIFference", "MSC", "IQAB", "IQD", "IQER", "FDEViation", "PVT",
                    "SOBW", "SACP", "SGACp", "FRANge", "PENCoding"}),
        false};
    return {setup, extended, views};
}

} // namespace

void registerComposedSettingCommands(CommandTree &tree) {
    for (const Composed &composed : composedSettings()) {
        tree.add(composed.header, rulesOf(composed),
                 [composed](CommandContext &c) { store(c, composed); });
        tree.add(composed.header + "?", {}, [composed](CommandContext &c) { answer(c, composed); });
    }
}

} // namespace zarnemu::measurement
