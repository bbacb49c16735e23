/*
 * Checks and converts single fields of a resource name that has already been split. A false return
 * means the field is malformed, and the output may be partly filled by then: a valid board number
 * stays in the result when the host after it is refused. The TCPIP function combines the board and
 * host checks, then builds the start of the canonical name from the parsed values.
 */
#include "resource_fields.h"

#include <arpa/inet.h>

#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace ondri::visa {
namespace {

// The cast matters: a negative char passed to std::isalnum is undefined behaviour.
bool isHostNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

// A dotted IPv4 address passes here as well, since digits and dots are allowed.
bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    if (host.front() == '.' || host.front() == '-') return false;
    for (char c : host) {
        if (!isHostNameChar(c)) return false;
    }
    return true;
}

// "[addr]" or "[addr%zone]": the address must be a valid IPv6 address.
bool parseBracketedIpv6(std::string_view field, std::string &host) {
    if (field.size() < 3 || field.front() != '[' || field.back() != ']') return false;
    std::string_view inside = field.substr(1, field.size() - 2);
    std::string_view address = inside.substr(0, inside.find('%'));
    // inet_pton needs a terminated string, which a view is not. The zeroed array ends the copy as
    // long as the address is shorter than the array.
    if (address.size() >= INET6_ADDRSTRLEN) return false;
    std::array<char, INET6_ADDRSTRLEN> text{};
    address.copy(text.data(), address.size());
    in6_addr parsed{};
    if (inet_pton(AF_INET6, text.data(), &parsed) != 1) return false;
    // The sizes differ when a '%' was found. In "fe80::1%eth0" the address has 7 characters and
    // the zone starts at index 8; "fe80::1%" has an empty zone and is refused.
    if (inside.size() != address.size()) {
        std::string_view zone = inside.substr(address.size() + 1);
        if (zone.empty() || zone.size() > 15) return false;
        for (char c : zone) {
            if (!isHostNameChar(c)) return false;
        }
    }
    host.assign(inside);
    return true;
}

bool parseHost(std::string_view field, ParsedResource &out) {
    if (!field.empty() && field.front() == '[') {
        out.hostIsIpv6 = true;
        return parseBracketedIpv6(field, out.host);
    }
    if (!isHostName(field)) return false;
    out.host.assign(field);
    return true;
}

} // namespace

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool parseNumber(std::string_view text, unsigned long min, unsigned long max, unsigned long &out) {
    // The length counts leading zeros too, so an 11-digit "00000000001" is refused. `out` keeps
    // its old value on failure.
    if (!allDigits(text) || text.size() > 10) return false;
    unsigned long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if (value < min || value > max) return false;
    out = value;
    return true;
}

bool parseBoard(std::string_view digits, ViUInt16 &board) {
    if (digits.empty()) {
        board = 0;
        return true;
    }
    unsigned long value = 0;
    if (!parseNumber(digits, 0, 65535, value)) return false;
    board = static_cast<ViUInt16>(value);
    return true;
}

bool parseTcpipBoardAndHost(std::string_view board, std::string_view host, ParsedResource &out) {
    if (!parseBoard(board, out.boardNumber) || !parseHost(host, out)) return false;
    // The brackets removed by parseHost come back here, because the colons of the address would
    // otherwise read as field separators: board 0 and "[fe80::1]" give "0::[fe80::1]".
    const std::string bracketed = out.hostIsIpv6 ? "[" + out.host + "]" : out.host;
    out.canonicalName = std::to_string(out.boardNumber) + "::" + bracketed;
    return true;
}

} // namespace ondri::visa
