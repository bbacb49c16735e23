// Parsing of VISA resource names into interface type, board number and class.
#ifndef ONDRI_TESTS_SCRIPTED_RESOURCE_NAME_H
#define ONDRI_TESTS_SCRIPTED_RESOURCE_NAME_H

#include <visa/visa.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scripted {

struct ResourceName {
    ViUInt16 interfaceType = 0;
    ViUInt16 board = 0;
    std::string interfaceName;        // "TCPIP", "GPIB", ... in upper case
    std::vector<std::string> address; // the fields between the interface and the class
    std::string resourceClass;        // "INSTR" when the name gives none
    std::string expanded() const;     // "TCPIP0::1.2.3.4::INSTR"
};

// The parsed name, or nothing when it is not a VISA resource name.
std::optional<ResourceName> parseResourceName(std::string_view name);

} // namespace scripted

#endif
