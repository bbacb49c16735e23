// The measurement application's stored settings: every configuration, routing and
// trigger command of a measurement instance, written as the instrument's header in SCPI
// notation with its parameter rules and its value after *RST. One generic store keeps
// them per instance; the query form answers the stored values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "params.h"

namespace zarnemu::measurement {

struct Setting {
    std::string header;           // SCPI notation without "?"; MEASurement<1..16> first
    std::vector<ParamRule> rules; // one per parameter
    std::vector<double> defaults; // per parameter: number, 0/1, or index of a choice
    std::string key;              // name used by the result model; empty for most
    bool hex = false;             // integers answered in "#H" form
    bool limitOrOff = false;      // one number that ON/OFF switch; answered "OFF" when off
    int hexDigits = 0;            // hex: at least this many digits, zero-filled (addresses)
};

const std::vector<Setting> &settingsTable();

// The values a setting holds after *RST, as its parameter rules convert them (a limit
// that ON/OFF switch starts switched off).
std::vector<Value> defaultValuesOf(const Setting &setting);

// Index of the setting with `key`; throws std::out_of_range for an unknown key (a
// programming error in the result model).
std::size_t settingIndex(std::string_view key);

// The short form of a mnemonic in SCPI notation ("MANual" -> "MAN").
std::string shortForm(std::string_view notation);

} // namespace zarnemu::measurement

namespace zarnemu::measurement {

// The query reply of a setting: its present values joined by commas, each as the
// instrument answers it (NR3 numbers, NR1 or "#H" integers, 1/0, short mnemonics,
// quoted strings, "OFF" for a limit switched off).
std::string formatSetting(const Setting &setting, const std::vector<Value> &values);

} // namespace zarnemu::measurement
