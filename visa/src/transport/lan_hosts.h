// The hosts the resource search asks for LAN instruments (VXI-11, HiSLIP).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ondri::visa {

// The hosts of ONDRI_VISA_VXI11_HOSTS: names or addresses separated by commas, at most 64.
std::vector<std::string> lanDiscoveryHosts();

// The non-empty items of a comma-separated list, blanks around them removed, at most `max`.
std::vector<std::string> commaSeparated(std::string_view list, std::size_t max);

} // namespace ondri::visa
