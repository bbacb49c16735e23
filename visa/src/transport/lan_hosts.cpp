/*
 * Splits a comma-separated list into trimmed, non-empty items and applies that to the host list in
 * an environment variable, where an unset variable gives no hosts.
 */
#include "lan_hosts.h"

#include <cstdlib>

namespace ondri::visa {
namespace {

constexpr std::size_t kMaxDiscoveryHosts = 64;

} // namespace

std::vector<std::string> commaSeparated(std::string_view rest, std::size_t max) {
    std::vector<std::string> items;
    while (!rest.empty() && items.size() < max) {
        const std::size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Only kept items count towards max: "a, ,b" with max 2 gives a and b.
        if (!item.empty()) items.emplace_back(item);
    }
    return items;
}

std::vector<std::string> lanDiscoveryHosts() {
    const char *list = std::getenv("ONDRI_VISA_VXI11_HOSTS");
    return commaSeparated(list ? list : "", kMaxDiscoveryHosts);
}

} // namespace ondri::visa
