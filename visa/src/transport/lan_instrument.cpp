// TCPIP INSTR resources (TCPIP[board]::host[::device name][::INSTR]), the names of the LAN
// instrument protocols. The names are read; no protocol opens such a session yet.
#include "resource_fields.h"
#include "transport_table.h"

#include <cctype>

namespace ondri::visa {
namespace {

bool isLanDeviceName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ',' && c != '_' && c != '.')
            return false;
    }
    return true;
}

} // namespace

// host, host::INSTR, host::device, host::device::INSTR; the device defaults to "inst0".
ViStatus parseLanInstrumentName(const NameFields &name, ParsedResource &out) {
    std::size_t count = name.rest.size();
    if (count == 0 || !parseTcpipBoardAndHost(name.afterKeyword, name.rest[0], out))
        return VI_ERROR_INV_RSRC_NAME;
    if (count >= 2 && name.endsWithClass) --count;
    std::string_view device = "inst0";
    if (count == 2) {
        device = name.rest[1];
    } else if (count != 1) {
        return VI_ERROR_INV_RSRC_NAME;
    }
    if (!isLanDeviceName(device)) return VI_ERROR_INV_RSRC_NAME;
    out.lanDeviceName.assign(device);
    out.canonicalName += "::" + out.lanDeviceName;
    return VI_SUCCESS;
}

// VXI-11's names: every LAN instrument name but those of HiSLIP devices ("hislip..."),
// which only the HiSLIP row reads, so a malformed one is no name rather than a VXI-11 device.
ViStatus parseVxi11Name(const NameFields &name, ParsedResource &out) {
    const ViStatus status = parseLanInstrumentName(name, out);
    if (status == VI_SUCCESS && startsWithIgnoreCase(out.lanDeviceName, "hislip"))
        return VI_ERROR_INV_RSRC_NAME;
    return status;
}

} // namespace ondri::visa
