/*
 * Splits a name into fields and offers them to the rows of the transport table whose keyword
 * begins the first field. The first row that accepts them wins and supplies the keyword and class
 * of the canonical name. Each attempt starts from an empty result, and a failed parse leaves an
 * empty one.
 */
#include "resource_name.h"

#include "resource_fields.h"
#include "transport_table.h"

#include <cctype>
#include <vector>

namespace ondri::visa {
namespace {

// Splits at "::"; a single ':' stays inside a field (as in an IPv6 address in brackets).
std::vector<std::string_view> splitFields(std::string_view name) {
    // "TCPIP::[fe80::1]::INSTR" gives three fields, as the brackets shield the inner "::". A
    // trailing "::" gives an empty last field, which parseResourceName refuses.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    std::size_t depth = 0; // inside [...]
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '[') ++depth;
        if (name[i] == ']' && depth > 0) --depth;
        if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            fields.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    fields.push_back(name.substr(start));
    return fields;
}

// Interfaces a VISA name may name but for which this library has no transport.
bool isUnsupportedInterface(std::string_view keyword) {
    // "GPIB-VXI" must stand before "GPIB": the first prefix match decides, and "GPIB-VXI0" matched
    // as "GPIB" would leave "-VXI0", which is not a number.
    static constexpr std::string_view kKnown[] = {"GPIB-VXI", "GPIB", "VXI", "PXI", "USB"};
    for (std::string_view known : kKnown) {
        if (startsWithIgnoreCase(keyword, known)) {
            std::string_view rest = keyword.substr(known.size());
            return rest.empty() || allDigits(rest);
        }
    }
    return false;
}

// The row's reading of the name; the canonical name gets the row's keyword and class.
bool parseWithRow(const TransportType &row, const std::vector<std::string_view> &fields,
                  ParsedResource &out) {
    out = ParsedResource{};
    NameFields name;
    name.afterKeyword = fields[0].substr(row.interfaceKeyword.size());
    // The span and the views point into `fields` and the caller's name, so a row's parser must
    // copy what it keeps.
    name.rest = std::span(fields).subspan(1);
    name.endsWithClass =
        !name.rest.empty() && equalsIgnoreCase(name.rest.back(), row.resourceClass);
    if (row.parse(name, out) != VI_SUCCESS) return false;
    out.transport = &row;
    out.canonicalName = std::string(row.interfaceKeyword) + out.canonicalName +
                        "::" + std::string(row.resourceClass);
    return true;
}

} // namespace

ViStatus parseResourceName(std::string_view name, ParsedResource &out) {
    out = ParsedResource{};
    if (name.empty() || name.size() > kMaxResourceNameLength) return VI_ERROR_INV_RSRC_NAME;
    for (char c : name) {
        if (!std::isgraph(static_cast<unsigned char>(c))) return VI_ERROR_INV_RSRC_NAME;
    }
    const std::vector<std::string_view> fields = splitFields(name);
    for (std::string_view field : fields) {
        if (field.empty()) return VI_ERROR_INV_RSRC_NAME;
    }
    bool interfaceKnown = false;
    for (const TransportType &row : kTransports) {
        if (!startsWithIgnoreCase(fields[0], row.interfaceKeyword)) continue;
        interfaceKnown = true;
        // Another row may share the keyword with a different class, so a refusal moves on to the
        // next row.
        if (!parseWithRow(row, fields, out)) continue;
        // The canonical form can outgrow the input, for instance by a board number that was left
        // out, so its length is checked again.
        if (out.canonicalName.size() > kMaxResourceNameLength) break;
        return VI_SUCCESS;
    }
    out = ParsedResource{};
    if (!interfaceKnown && isUnsupportedInterface(fields[0])) return VI_ERROR_RSRC_NFOUND;
    return VI_ERROR_INV_RSRC_NAME;
}

} // namespace ondri::visa
