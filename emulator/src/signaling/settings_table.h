// The signaling application's stored settings: every configuration command of a signaling
// instance that the instrument keeps and answers (RF, scenario routing, dirty transmitter,
// operating mode, EUT interface, audio, connection set-up, RX-quality configuration and
// limits), written as the instrument's header in SCPI notation with its parameter rules and
// its value after *RST. The rows use the measurement application's setting form and formatter.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "measurement/settings_table.h"

namespace zarnemu::signaling {

using measurement::Setting;

const std::vector<Setting> &settingsTable();

// Index of the setting whose header is `header` (SCPI notation below
// "CONFigure:BLUetooth:SIGNaling<1..16>:", a header of another root in full); throws
// std::out_of_range for an unknown one (a programming error in the application).
std::size_t settingIndex(std::string_view header);

// The values of a setting after *RST; a limit that ON/OFF switch starts switched on.
std::vector<Value> defaultValues(std::size_t setting);

// The query reply of a setting: a limit switched on answers its number in NR3 form.
std::string settingReply(const Setting &setting, const std::vector<Value> &values);

} // namespace zarnemu::signaling
