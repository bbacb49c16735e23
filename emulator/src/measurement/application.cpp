/*
 * Keeps the settings and event logs of the measurement instances. A store holds only values that
 * were set; reads of anything else fall back to defaults built from the settings table, so
 * clearing a store is enough to restore them. Keyed reads first turn the key into a table index
 * and then go through the same lookup.
 */
#include "measurement/application.h"

#include "measurement/settings_table.h"
#include "text_util.h"

#include <cstdio>
#include <ctime>

namespace zarnemu::measurement {

std::vector<Value> defaultValues(std::size_t setting) {
    return defaultValuesOf(settingsTable().at(setting));
}

std::vector<Value> defaultValuesOf(const Setting &s) {
    std::vector<Value> out(s.rules.size());
    for (std::size_t i = 0; i < s.rules.size(); ++i) {
        const ParamRule &rule = s.rules[i];
        Value &v = out[i];
        v.present = !rule.optional; // optional list elements are absent until sent
        v.number = s.defaults[i];
        // For a choice the default is an index: 2 gives integer 2 and the upper-cased text of
        // choices[2]. With limitOrOff the integer is 0, while number still carries the default
        // limit.
        v.integer =
            s.limitOrOff ? 0 : static_cast<int64_t>(s.defaults[i]); // a limit starts switched off
        if (rule.type == ParamRule::Type::Choice)
            v.text = upperCase(rule.choices.at(static_cast<std::size_t>(v.integer)));
    }
    return out;
}

std::vector<Value> SettingsStore::get(std::size_t setting, const std::vector<int> &suffixes) const {
    // Suffixes are part of the key, so {1} and {2} of one setting are stored apart. A miss inserts
    // nothing, and the caller gets a copy.
    auto found = values_.find({setting, suffixes});
    return found == values_.end() ? defaults_(setting) : found->second;
}

void SettingsStore::set(std::size_t setting, const std::vector<int> &suffixes,
                        std::vector<Value> values) {
    values_[{setting, suffixes}] = std::move(values);
}

double SettingsStore::number(std::string_view key, const std::vector<int> &suffixes) const {
    std::size_t index = settingIndex(key);
    Value first = get(index, suffixes).at(0);
    const ParamRule &rule = settingsTable()[index].rules.at(0);
    // Only Number rules read the number field; others, such as a choice, give their integer, so
    // choice index 2 returns 2.0.
    return rule.type == ParamRule::Type::Number ? first.number : static_cast<double>(first.integer);
}

std::string SettingsStore::text(std::string_view key) const {
    return get(settingIndex(key)).at(0).text;
}

void Application::log(int number, std::string category, std::string message) {
    constexpr std::size_t kMaxEntries = 1000;
    std::vector<EventLogEntry> &entries = instance(number).eventLog;
    // The oldest entry makes room before the new one is added, so a log never exceeds 1000
    // entries.
    if (entries.size() >= kMaxEntries) entries.erase(entries.begin());
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    // Stamps are in UTC, whatever the host's time zone.
    gmtime_r(&now, &parts);
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
    entries.push_back(EventLogEntry{stamp, std::move(category), std::move(message)});
}

void Application::reset() {
    for (Instance &instance : instances_) {
        instance.settings.clear();
        instance.eventLog.clear();
        instance.scenario = "SAL";
        instance.eutResetPassed = true;
        // Pending runs were completed by the instrument before this reset, so no completion
        // can refer to the generations cleared here.
        for (Measurement &m : instance.measurements) m = Measurement{};
    }
}

} // namespace zarnemu::measurement
