// The pieces of resource names that several transports read alike: keywords, numbers,
// board numbers and TCPIP host addresses.
#pragma once

#include "resource_name.h"

#include <string_view>

namespace ondri::visa {

bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool allDigits(std::string_view text);

// Decimal number in [min, max]; no sign, no white space.
bool parseNumber(std::string_view text, unsigned long min, unsigned long max, unsigned long &out);

// Board number after an interface keyword: empty means 0.
bool parseBoard(std::string_view digits, ViUInt16 &board);

// The board after "TCPIP" and the host field (a name, an IPv4 address or a bracketed IPv6
// address with an optional zone): sets board and host, and starts the canonical name with
// "<board>::<host>".
bool parseTcpipBoardAndHost(std::string_view board, std::string_view host, ParsedResource &out);

} // namespace ondri::visa
