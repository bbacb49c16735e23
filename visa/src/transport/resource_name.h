// Resource-name parsing: turns a VISA resource name into its transport row, board and
// address parts, and gives the canonical (expanded) form of the name.
#pragma once

#include <visa/visa.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ondri::visa {

struct TransportType;

struct ParsedResource {
    const TransportType *transport = nullptr; // the row of the transport table that read it
    ViUInt16 boardNumber = 0;
    std::string host; // host name or address, IPv6 without its brackets
    bool hostIsIpv6 = false;
    std::uint16_t port = 0;
    std::string lanDeviceName; // TCPIP INSTR only, "inst0" when absent
    std::string devicePath;    // serial: the character device to open
    std::string canonicalName; // e.g. "TCPIP0::127.0.0.1::5025::SOCKET"
};

// Longest resource name accepted: the canonical form must fit the 256-byte buffers of
// viParseRsrcEx and VI_ATTR_RSRC_NAME.
inline constexpr std::size_t kMaxResourceNameLength = 255;

// VI_SUCCESS and the parts; VI_ERROR_INV_RSRC_NAME for text that is no resource name we
// know; VI_ERROR_RSRC_NFOUND for a well-formed name of an interface this library has no
// transport for (GPIB, VXI, PXI, USB).
ViStatus parseResourceName(std::string_view name, ParsedResource &out);

} // namespace ondri::visa
