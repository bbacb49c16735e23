// The transport table: one row per kind of resource this library opens. The resource-name
// parser, the resource search, the attribute table and viOpen consult the rows; a transport
// is its row here plus its own file, which defines the row's functions.
#pragma once

#include "attribute_scope.h"
#include "resource_name.h"

#include <visa/visa.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ondri::visa {

class Deadline;
class Transport;
struct SessionSettings;

// A resource name as a row's parse function sees it, already split at "::".
struct NameFields {
    std::string_view afterKeyword;          // rest of the first field: board number or address
    std::span<const std::string_view> rest; // the fields after the first
    bool endsWithClass = false;             // the last of `rest` is the row's resource class
};

// Fills the parts of `out` the name gives, and in canonicalName the canonical form between
// the interface keyword and "::<resource class>" (e.g. "0::127.0.0.1::5025"). Any status
// but VI_SUCCESS means "not a name of this row".
using ParseResource = ViStatus(const NameFields &name, ParsedResource &out);
// Connects the session's transport within the open deadline.
using OpenTransport = ViStatus(const ParsedResource &resource, const SessionSettings &settings,
                               const Deadline &deadline, std::unique_ptr<Transport> &out);
// Adds the names of resources found without being named.
using DiscoverResources = void(std::vector<std::string> &names);

struct TransportType {
    ViUInt16 interfaceType;            // VI_ATTR_INTF_TYPE
    std::string_view interfaceKeyword; // first field's prefix; canonical names begin with it
    std::string_view resourceClass;    // VI_ATTR_RSRC_CLASS; canonical names end with it
    ParseResource *parse;
    OpenTransport *open;         // nullptr: a valid name no protocol here opens yet
    unsigned attributes;         // AttributeScope groups beyond kInstrument
    DiscoverResources *discover; // nullptr: found only by name
};

// Defined in each transport's own file.
ParseResource parseSocketName, parseLanInstrumentName, parseHislipName, parseVxi11Name,
    parseSerialName;
OpenTransport openSocketTransport, openSerialTransport, openVxi11Transport, openHislipTransport;
DiscoverResources discoverVxi11Resources, discoverHislipResources;

// A name is read by the first row whose keyword begins its first field and whose parse
// function accepts it, so a more specific row goes before a more general one of the same
// interface and class.
inline constexpr TransportType kTransports[] = {
    {VI_INTF_TCPIP, "TCPIP", "SOCKET", parseSocketName, openSocketTransport, kTcpip | kSocket,
     nullptr},
    {VI_INTF_TCPIP, "TCPIP", "INSTR", parseHislipName, openHislipTransport,
     kTcpip | kLanInstrument | kHislip, discoverHislipResources},
    {VI_INTF_TCPIP, "TCPIP", "INSTR", parseVxi11Name, openVxi11Transport,
     kTcpip | kLanInstrument | kVxi11, discoverVxi11Resources},
    {VI_INTF_ASRL, "ASRL", "INSTR", parseSerialName, openSerialTransport, kSerial, nullptr},
};

} // namespace ondri::visa
