/*
 * Parses a resource name into a ParsedResource, with defaults filled in and a canonical spelling.
 * parseResourceName checks length and characters, splits the name at "::" and hands the fields to
 * parseTcpip or parseSerial by the keyword the first field starts with. Later steps rely on the
 * earlier ones: the fields are views into the caller's name, none is empty, and they hold no
 * blanks or control characters. On failure the result may be partly filled, so the status has to
 * be checked first.
 */
#include "resource_name.h"

#include <arpa/inet.h>

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace ondri::visa {
namespace {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast matters: std::tolower is undefined for negative char values other than EOF.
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

// Decimal number in [min, max]; no sign, no white space.
bool parseNumber(std::string_view text, unsigned long min, unsigned long max, unsigned long &out) {
  // Eleven digits or more are refused even with leading zeros. Ten can still exceed a 32-bit
  // unsigned long, which from_chars reports through ec. The output is set on success only.
  if (!allDigits(text) || text.size() > 10) return false;
  unsigned long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (value < min || value > max) return false;
  out = value;
  return true;
}

// Splits at "::"; a single ':' stays inside a field (as in an IPv6 address in brackets).
std::vector<std::string_view> splitFields(std::string_view name) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  std::size_t depth = 0;  // inside [...]
  for (std::size_t i = 0; i < name.size(); ++i) {
    // TCPIP::[::1]::5025::SOCKET gives four fields, because at depth 1 a separator is ignored. An
    // unmatched ']' leaves the depth at 0.
    if (name[i] == '[') ++depth;
    if (name[i] == ']' && depth > 0) --depth;
    if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      fields.push_back(name.substr(start, i - start));
      start = i + 2;
      // Skips the second colon, so a:::b splits into a and :b.
      ++i;
    }
  }
  fields.push_back(name.substr(start));
  return fields;
}

// Board number after an interface keyword: empty means 0.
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

bool isHostNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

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
  // INET6_ADDRSTRLEN counts the terminating zero and the array starts out zeroed, so the copied
  // address is terminated for inet_pton.
  if (address.size() >= INET6_ADDRSTRLEN) return false;
  std::array<char, INET6_ADDRSTRLEN> text{};
  address.copy(text.data(), address.size());
  in6_addr parsed{};
  if (inet_pton(AF_INET6, text.data(), &parsed) != 1) return false;
  // A different size means that a '%' was found. [::1%eth0] has 8 characters inside and an address
  // of 3, so the zone is the text from index 4.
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

// Puts back the brackets that parsing took off, without which the "::" of an address would split
// the canonical name.
std::string bracketedHost(const ParsedResource &r) {
  return r.hostIsIpv6 ? "[" + r.host + "]" : r.host;
}

bool isLanDeviceName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ',' && c != '_' && c != '.')
      return false;
  }
  return true;
}

ViStatus parseTcpip(const std::vector<std::string_view> &fields, ViUInt16 board,
                    ParsedResource &out) {
  out.interfaceType = VI_INTF_TCPIP;
  out.boardNumber = board;
  if (fields.size() < 2 || !parseHost(fields[1], out)) return VI_ERROR_INV_RSRC_NAME;
  const std::string host = bracketedHost(out);

  if (fields.size() == 4 && equalsIgnoreCase(fields[3], "SOCKET")) {
    unsigned long port = 0;
    if (!parseNumber(fields[2], 1, 65535, port)) return VI_ERROR_INV_RSRC_NAME;
    out.kind = ResourceKind::TcpipSocket;
    out.port = static_cast<std::uint16_t>(port);
    out.resourceClass = "SOCKET";
    // The number is written back, not the field: port 05025 becomes 5025.
    out.canonicalName = "TCPIP" + std::to_string(board) + "::" + host +
                        "::" + std::to_string(port) + "::SOCKET";
    return VI_SUCCESS;
  }

  // TCPIP::host, TCPIP::host::INSTR, TCPIP::host::device, TCPIP::host::device::INSTR
  std::string_view device = "inst0";
  std::size_t count = fields.size();
  // Dropping a trailing INSTR leaves two or three fields in a good name. TCPIP::scope::INSTR
  // counts 2 and keeps inst0; TCPIP::scope::inst1::INSTR counts 3 and takes inst1;
  // TCPIP::scope::a::b stays at 4 and is refused.
  if (count >= 3 && equalsIgnoreCase(fields[count - 1], "INSTR")) --count;
  if (count == 3) {
    device = fields[2];
  } else if (count != 2) {
    return VI_ERROR_INV_RSRC_NAME;
  }
  if (!isLanDeviceName(device)) return VI_ERROR_INV_RSRC_NAME;
  out.kind = ResourceKind::TcpipInstr;
  out.lanDeviceName.assign(device);
  out.resourceClass = "INSTR";
  out.canonicalName =
      "TCPIP" + std::to_string(board) + "::" + host + "::" + out.lanDeviceName + "::INSTR";
  return VI_SUCCESS;
}

bool isDevicePath(std::string_view path) {
  if (path.size() < 2 || path.front() != '/') return false;
  for (char c : path) {
    if (!std::isgraph(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// ASRL<n>: port n is the n-th serial port, /dev/ttyS<n-1>; ASRL<path>: that device.
ViStatus parseSerial(const std::vector<std::string_view> &fields, std::string_view address,
                     ParsedResource &out) {
  if (fields.size() > 2 || (fields.size() == 2 && !equalsIgnoreCase(fields[1], "INSTR")))
    return VI_ERROR_INV_RSRC_NAME;
  out.kind = ResourceKind::SerialInstr;
  out.interfaceType = VI_INTF_ASRL;
  out.resourceClass = "INSTR";
  if (isDevicePath(address)) {
    if (fields.size() != 2) return VI_ERROR_INV_RSRC_NAME;  // a path needs its ::INSTR
    out.boardNumber = 0;
    out.devicePath.assign(address);
  } else {
    if (!parseBoard(address, out.boardNumber)) return VI_ERROR_INV_RSRC_NAME;
    // ASRL3 gives /dev/ttyS2. ASRL and ASRL0 both mean board 0 and leave devicePath empty.
    if (out.boardNumber > 0) out.devicePath = "/dev/ttyS" + std::to_string(out.boardNumber - 1);
  }
  // An address with a leading '/' has passed as a device path and is kept as written; otherwise
  // the number is used, so ASRL03 becomes ASRL3::INSTR.
  const std::string port =
      address.empty() || address.front() != '/' ? std::to_string(out.boardNumber)
                                                 : std::string(address);
  out.canonicalName = "ASRL" + port + "::INSTR";
  return VI_SUCCESS;
}

// Interfaces a VISA name may name but for which this library has no transport.
bool isUnsupportedInterface(std::string_view keyword) {
  // GPIB-VXI has to precede GPIB: the first prefix that matches decides, and after GPIB the rest
  // of GPIB-VXI0 would be "-VXI0", which is not a number.
  static constexpr std::string_view kKnown[] = {"GPIB-VXI", "GPIB", "VXI", "PXI", "USB"};
  for (std::string_view known : kKnown) {
    if (startsWithIgnoreCase(keyword, known)) {
      std::string_view rest = keyword.substr(known.size());
      return rest.empty() || allDigits(rest);
    }
  }
  return false;
}

}  // namespace

ViStatus parseResourceName(std::string_view name, ParsedResource &out) {
  out = ParsedResource{};
  if (name.empty() || name.size() > kMaxResourceNameLength) return VI_ERROR_INV_RSRC_NAME;
  for (char c : name) {
    if (!std::isgraph(static_cast<unsigned char>(c))) return VI_ERROR_INV_RSRC_NAME;
  }
  const std::vector<std::string_view> fields = splitFields(name);
  // A leading, trailing or doubled separator shows up as an empty field.
  for (std::string_view field : fields) {
    if (field.empty()) return VI_ERROR_INV_RSRC_NAME;
  }
  std::string_view first = fields[0];
  ViStatus status = VI_ERROR_INV_RSRC_NAME;
  if (startsWithIgnoreCase(first, "TCPIP")) {
    ViUInt16 board = 0;
    if (!parseBoard(first.substr(5), board)) return VI_ERROR_INV_RSRC_NAME;
    status = parseTcpip(fields, board, out);
  } else if (startsWithIgnoreCase(first, "ASRL")) {
    status = parseSerial(fields, first.substr(4), out);
  } else if (isUnsupportedInterface(first)) {
    // A well-formed keyword of another interface gets its own status, which sets it apart from a
    // misspelled name; an unknown keyword keeps the initial VI_ERROR_INV_RSRC_NAME.
    return VI_ERROR_RSRC_NFOUND;
  }
  // Defaults can lengthen the name, as when TCPIP::scope becomes TCPIP0::scope::inst0::INSTR, so
  // the limit is tested again.
  if (status == VI_SUCCESS && out.canonicalName.size() > kMaxResourceNameLength)
    status = VI_ERROR_INV_RSRC_NAME;
  return status;
}

}  // namespace ondri::visa
