// The hosts the resource search asks for LAN instruments (VXI-11, HiSLIP).
#pragma once

#include <string>
#include <vector>

namespace ondri::visa {

// The hosts of ONDRI_VISA_VXI11_HOSTS: names or addresses separated by commas, at most 64.
std::vector<std::string> lanDiscoveryHosts();

} // namespace ondri::visa
