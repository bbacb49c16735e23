// Any text given as a resource name: the parser never crashes, and every name it accepts
// expands to a canonical form that fits the 256-byte name buffers and parses to itself.
#include "resource_name.h"
#include "transport_table.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace ondri::visa;
    const std::string_view name(reinterpret_cast<const char *>(data), size);
    ParsedResource parsed;
    const ViStatus status = parseResourceName(name, parsed);
    if (status != VI_SUCCESS) {
        if (status != VI_ERROR_INV_RSRC_NAME && status != VI_ERROR_RSRC_NFOUND) __builtin_trap();
        return 0;
    }
    if (parsed.canonicalName.size() > kMaxResourceNameLength) __builtin_trap();
    const std::string_view resourceClass = parsed.transport->resourceClass;
    if (resourceClass != "SOCKET" && resourceClass != "INSTR") __builtin_trap();
    if (resourceClass == "SOCKET" && parsed.port == 0) __builtin_trap();
    ParsedResource again;
    if (parseResourceName(parsed.canonicalName, again) != VI_SUCCESS) __builtin_trap();
    if (again.canonicalName != parsed.canonicalName || again.transport != parsed.transport)
        __builtin_trap();
    return 0;
}
