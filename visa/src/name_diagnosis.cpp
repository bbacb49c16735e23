/*
 * Turns a refused resource name into one sentence about the first problem found. Checks run from
 * the whole name (length, characters) to its parts and then to the rules of the interface, each
 * relying on the earlier ones having passed. It presumes a refusal: a valid name would still be
 * given a complaint.
 */
#include "name_diagnosis.h"

#include "resource_fields.h"
#include "resource_name.h"
#include "transport_table.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ondri::visa {
namespace {

// The fields are views into the name, so its text must outlive them. There is at least one field,
// even without a separator, which makes fields[0] and back() valid later.
std::vector<std::string_view> parts(std::string_view name) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t separator = name.find("::");
        fields.push_back(name.substr(0, separator));
        if (separator == std::string_view::npos) return fields;
        name.remove_prefix(separator + 2);
    }
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string interfaceList() {
    std::string list;
    for (const TransportType &row : kTransports) {
        // Several table rows may share a keyword; it is listed once.
        if (list.find(row.interfaceKeyword) != std::string::npos) continue;
        if (!list.empty()) list += ", ";
        list += row.interfaceKeyword;
    }
    return list;
}

bool isPortNumber(std::string_view text) {
    // Five digits at most keep std::stoi in range: 70000 converts and fails the range test, 100000
    // is refused by its length.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return false;
    const int port = std::stoi(std::string(text));
    return port >= 1 && port <= 65535;
}

std::string diagnoseParts(const std::vector<std::string_view> &fields) {
    const std::string_view keyword = fields[0];
    const bool known =
        std::any_of(std::begin(kTransports), std::end(kTransports), [&](const TransportType &row) {
            return startsWithIgnoreCase(keyword, row.interfaceKeyword);
        });
    if (!known) {
        // GPIB-VXI must come before GPIB, as the first matching prefix names the interface in the
        // message.
        for (std::string_view other : {"GPIB-VXI", "GPIB", "VXI", "PXI", "USB"})
            if (startsWithIgnoreCase(keyword, other))
                return "the " + std::string(other) +
                       " interface is not built into this library (it has " + interfaceList() + ")";
        return quoted(keyword) + " is no interface name (this library has " + interfaceList() +
               "; e.g. TCPIP::192.0.2.20::5025::SOCKET)";
    }
    if (startsWithIgnoreCase(keyword, "TCPIP") && equalsIgnoreCase(fields.back(), "SOCKET")) {
        if (fields.size() < 4)
            return "a SOCKET resource name is TCPIP[board]::host::port::SOCKET: the port is "
                   "missing";
        if (fields.size() > 4)
            return "a SOCKET resource name is TCPIP[board]::host::port::SOCKET: it has too many "
                   "parts";
        if (!isPortNumber(fields[2])) return quoted(fields[2]) + " is no port number (1 to 65535)";
        // Four parts and a good port leave only the board number or the host to blame.
        return quoted(fields[0]) + " or " + quoted(fields[1]) + " is no board number or host";
    }
    return "the parts after " + quoted(keyword) + " do not form a resource name of that interface";
}

} // namespace

std::string diagnoseResourceName(std::string_view name) {
    if (name.empty()) return "the resource name is empty";
    if (name.size() > kMaxResourceNameLength)
        return "the resource name is longer than " + std::to_string(kMaxResourceNameLength) +
               " characters";
    for (std::size_t i = 0; i < name.size(); ++i)
        if (!std::isgraph(static_cast<unsigned char>(name[i])))
            return "the resource name holds a blank or control character at position " +
                   std::to_string(i + 1);
    const std::vector<std::string_view> fields = parts(name);
    // Two separators in a row leave an empty field: TCPIP::::5025::SOCKET is reported as part 2.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].empty())
            return "part " + std::to_string(i + 1) + " of the resource name is empty";
    return diagnoseParts(fields);
}

} // namespace ondri::visa
