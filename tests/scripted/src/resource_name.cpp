/*
 * Parses a VISA resource string into interface, board, address fields and class, and writes it
 * back in full form. parseResourceName matches the interface prefix, splits the text at "::",
 * takes the board from the first field and the class from the last, and keeps what lies between as
 * the address. expanded() joins these parts again, so an omitted board or class appears as 0 or
 * INSTR. A string that breaks a rule gives nullopt, not a partial result.
 */
#include "resource_name.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace scripted {
namespace {

struct InterfacePrefix {
    const char *name;
    ViUInt16 type;
};

// Longest first, so that "GPIB-VXI" is not taken for "GPIB".
constexpr std::array<InterfacePrefix, 7> kInterfaces{{{"GPIB-VXI", VI_INTF_GPIB_VXI},
                                                      {"TCPIP", VI_INTF_TCPIP},
                                                      {"GPIB", VI_INTF_GPIB},
                                                      {"ASRL", VI_INTF_ASRL},
                                                      {"USB", VI_INTF_USB},
                                                      {"VXI", VI_INTF_VXI},
                                                      {"PXI", VI_INTF_PXI}}};

// Upper case, because isClass compares them with the upper-cased field.
constexpr std::array<const char *, 7> kClasses{"INSTR",   "SOCKET", "INTFC", "BACKPLANE",
                                               "SERVANT", "MEMACC", "RAW"};

std::string upper(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::toupper is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// Only text is upper-cased, so prefix must already be upper case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && upper(text.substr(0, prefix.size())) == prefix;
}

std::vector<std::string> splitFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto sep = text.find("::", start);
        // The result has at least one field, even for empty text, and keeps empty ones: "A::"
        // gives "A" and "". A length of npos takes the rest of the text.
        fields.emplace_back(text.substr(start, sep == std::string_view::npos ? sep : sep - start));
        if (sep == std::string_view::npos) return fields;
        start = sep + 2;
    }
}

bool isClass(const std::string &field) {
    const std::string name = upper(field);
    return std::any_of(kClasses.begin(), kClasses.end(), [&](const char *c) { return name == c; });
}

} // namespace

std::string ResourceName::expanded() const {
    // "gpib::5" comes back as "GPIB0::5::INSTR".
    std::string out = interfaceName + std::to_string(board);
    for (const auto &field : address) out += "::" + field;
    return out + "::" + resourceClass;
}

std::optional<ResourceName> parseResourceName(std::string_view name) {
    const auto prefix =
        std::find_if(kInterfaces.begin(), kInterfaces.end(),
                     [&](const InterfacePrefix &p) { return startsWithNoCase(name, p.name); });
    if (prefix == kInterfaces.end()) return std::nullopt;
    ResourceName parsed;
    parsed.interfaceType = prefix->type;
    parsed.interfaceName = prefix->name;

    std::vector<std::string> fields = splitFields(name);
    // No prefix contains "::", so the first field holds all of it and substr stays in range.
    const std::string head = fields.front().substr(std::string_view(prefix->name).size());
    // At most four digits, so the number is 9999 or less and fits both std::stoi and ViUInt16. An
    // empty head passes and means board 0.
    if (!std::all_of(head.begin(), head.end(), [](unsigned char c) { return std::isdigit(c); }) ||
        head.size() > 4)
        return std::nullopt;
    parsed.board = head.empty() ? 0 : static_cast<ViUInt16>(std::stoi(head));
    fields.erase(fields.begin());

    // Taken off before the address checks, so that they count address fields only.
    if (!fields.empty() && isClass(fields.back())) {
        parsed.resourceClass = upper(fields.back());
        fields.pop_back();
    } else {
        parsed.resourceClass = "INSTR";
    }
    // Refuses doubled or trailing separators, as in "GPIB0::::INSTR".
    if (std::any_of(fields.begin(), fields.end(), [](const std::string &f) { return f.empty(); }))
        return std::nullopt;
    // Only serial ports and interface or backplane resources stand without an address.
    if (fields.empty() && parsed.interfaceType != VI_INTF_ASRL && parsed.resourceClass == "INSTR")
        return std::nullopt;
    // A socket needs exactly two address fields, as in "TCPIP0::host::5025::SOCKET".
    if (parsed.resourceClass == "SOCKET" &&
        (parsed.interfaceType != VI_INTF_TCPIP || fields.size() != 2))
        return std::nullopt;
    parsed.address = std::move(fields);
    return parsed;
}

} // namespace scripted
