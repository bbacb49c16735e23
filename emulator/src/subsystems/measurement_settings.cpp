// The stored settings of the measurement instances: one set command and one query per
// row of the settings table, both over the generic per-instance store.
#include <string>
#include <vector>

#include "measurement/commands.h"
#include "measurement/settings_table.h"

namespace zarnemu::measurement {

namespace {
// Each suffix range in a header opens with '<', so a header with MEASurement<1..16> and
// SEGMent<1..48> counts 2.
std::size_t suffixCount(std::string_view header) {
    std::size_t count = 0;
    for (char ch : header) count += ch == '<';
    return count;
}

// ON and OFF switch a limit without changing it; a number sets it and switches it on.
Value mergedLimit(const Value &stored, const Value &sent) {
    // Starting from the stored value keeps the limit through OFF and ON. With 5 stored and
    // switched on, OFF leaves 5 switched off, ON brings 5 back, and sending 7 stores 7 switched
    // on.
    Value out = stored;
    if (sent.text == "ON" || sent.text == "OFF") {
        out.integer = sent.text == "ON" ? 1 : 0;
    } else {
        out.number = sent.number;
        out.integer = 1;
    }
    return out;
}
} // namespace

// Counting starts at 1 because suffix 0 selects the instance, which the caller has already
// resolved. A header with only the instance suffix gives an empty list.
std::vector<int> settingSuffixes(CommandContext &c, const Setting &setting) {
    std::vector<int> out;
    for (std::size_t i = 1; i < suffixCount(setting.header); ++i) out.push_back(c.suffix(i));
    return out;
}

void storeParameters(CommandContext &c, const Setting &setting, std::size_t index,
                     SettingsStore &store) {
    std::vector<int> suffixes = settingSuffixes(c, setting);
    std::vector<Value> values;
    // One value is stored per rule, including omitted parameters, so positions in the store match
    // the rules.
    for (std::size_t i = 0; i < setting.rules.size(); ++i) values.push_back(c.param(i));
    // Only the first parameter can be a limit. It is merged with the value stored under the same
    // suffixes, so this must happen before set() overwrites that value.
    if (setting.limitOrOff) values[0] = mergedLimit(store.get(index, suffixes)[0], values[0]);
    store.set(index, suffixes, std::move(values));
}

namespace {
void store(CommandContext &c, std::size_t index) {
    const Setting &setting = settingsTable()[index];
    Instance &instance = application(c).instance(instanceOf(c));
    storeParameters(c, setting, index, instance.settings);
    // The scenario follows whichever of these two settings was stored last. It changes after the
    // store, so a store that throws leaves it as it was.
    if (setting.key == "standAlone") instance.scenario = "SAL";
    if (setting.key == "combinedPath") instance.scenario = "CSP";
}

void answer(CommandContext &c, std::size_t index) {
    const Setting &setting = settingsTable()[index];
    const Instance &instance = application(c).instance(instanceOf(c));
    c.respond(formatSetting(setting, instance.settings.get(index, settingSuffixes(c, setting))));
}
} // namespace

// The handlers receive only the row index, not the table, so they must look the index up in the
// same table that is passed here.
void addSettingCommands(CommandTree &tree, const std::vector<Setting> &table, RowHandler store,
                        RowHandler answer) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        tree.add(table[i].header, table[i].rules, [i, store](CommandContext &c) { store(c, i); });
        tree.add(table[i].header + "?", {}, [i, answer](CommandContext &c) { answer(c, i); });
    }
}

void registerSettingCommands(CommandTree &tree) {
    addSettingCommands(tree, settingsTable(), store, answer);
}

} // namespace zarnemu::measurement
