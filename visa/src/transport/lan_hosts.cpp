#include "lan_hosts.h"

#include <cstdlib>
#include <string_view>

namespace ondri::visa {
namespace {

constexpr std::size_t kMaxDiscoveryHosts = 64;

} // namespace

std::vector<std::string> lanDiscoveryHosts() {
    std::vector<std::string> hosts;
    const char *list = std::getenv("ONDRI_VISA_VXI11_HOSTS");
    std::string_view rest = list ? list : "";
    while (!rest.empty() && hosts.size() < kMaxDiscoveryHosts) {
        const std::size_t comma = rest.find(',');
        std::string_view host = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        while (!host.empty() && host.front() == ' ') host.remove_prefix(1);
        while (!host.empty() && host.back() == ' ') host.remove_suffix(1);
        if (!host.empty()) hosts.emplace_back(host);
    }
    return hosts;
}

} // namespace ondri::visa
