// find: the resources VISA discovers by itself (viFindRsrc: the LAN instruments of its host
// list and, with --broadcast, those that answer a broadcast), then each named host's SOCKET
// port asked for its identification.
#include "commands.h"
#include "instrument.h"
#include "tool_error.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ondri::tool {
namespace {

constexpr const char *kDefaultSocketPort = "5025";
constexpr unsigned kProbeTimeoutMs = 1000;

std::vector<std::string> discoveredResources(const ResourceManager &rm) {
    std::vector<std::string> names;
    ViFindList list = VI_NULL;
    ViUInt32 count = 0;
    ViChar name[256] = {};
    const ViStatus status = viFindRsrc(rm.handle(), "?*", &list, &count, name);
    if (status == VI_ERROR_RSRC_NFOUND) return names;
    if (status < VI_SUCCESS)
        throw ToolError("the resource search failed: " + describeStatus(status));
    names.emplace_back(name);
    for (ViUInt32 i = 1; i < count && viFindNext(list, name) >= VI_SUCCESS; ++i)
        names.emplace_back(name);
    viClose(list);
    return names;
}

// "host" or "host:port"; an IPv6 address with a port in brackets ("[::1]:5025").
std::string socketResource(const std::string &host) {
    std::string address = host, port = kDefaultSocketPort;
    std::size_t portColon = std::string::npos;
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close != std::string::npos && close + 1 < host.size() && host[close + 1] == ':')
            portColon = close + 1;
        else if (close == std::string::npos || close + 1 != host.size())
            portColon = 0;                          // malformed
    } else if (host.find(':') == host.rfind(':')) { // a bare IPv6 address has no port
        portColon = host.find(':');
    }
    if (portColon != std::string::npos) {
        address = host.substr(0, portColon);
        port = host.substr(portColon + 1);
    }
    if (address.empty() || port.empty() ||
        port.find_first_not_of("0123456789") != std::string::npos)
        throw ToolError("'" + host + "' is no host or host:port", kExitUsage);
    return "TCPIP::" + address + "::" + port + "::SOCKET";
}

} // namespace

int runFind(const CommandLine &line) {
    std::vector<std::string> resources;
    for (const std::string &host : line.words) resources.push_back(socketResource(host));
    // The VISA library's resource search broadcasts when this variable names where.
    if (!line.broadcast.empty()) ::setenv("ONDRI_VISA_VXI11_BROADCAST", line.broadcast.c_str(), 1);
    ResourceManager rm;
    int found = 0;
    for (const std::string &name : discoveredResources(rm)) {
        std::printf("%s\n", name.c_str());
        ++found;
    }
    const unsigned timeoutMs = line.timeoutGiven ? line.timeoutMs : kProbeTimeoutMs;
    for (const std::string &resource : resources) {
        try {
            Instrument instrument(rm, resource, {line.trace, timeoutMs});
            std::printf("%s  %s\n", resource.c_str(), instrument.query("*IDN?").c_str());
            ++found;
        } catch (const ToolError &error) {
            std::fprintf(stderr, "ondri: %s\n", error.what());
        }
        std::fflush(stdout);
    }
    if (found == 0) throw ToolError("no instruments found");
    return kExitOk;
}

} // namespace ondri::tool
