// TCP connections of the LAN transports: connecting within the open deadline, the socket
// options VISA's TCPIP attributes set, and the status of a socket error.
#pragma once

#include "deadline.h"
#include "resource_name.h"
#include "session_settings.h"
#include "unique_fd.h"

#include <visa/visa.h>

#include <cstdint>
#include <string>

namespace ondri::visa {

// Connects to the resource's host on `port` within the deadline, with TCP_NODELAY and
// keep-alive as the settings ask; the socket blocks. `peer` receives the numeric address.
// VI_ERROR_RSRC_NFOUND (unknown host, refused), VI_ERROR_TMO or VI_ERROR_SYSTEM_ERROR.
ViStatus connectTcp(const ParsedResource &resource, std::uint16_t port,
                    const SessionSettings &settings, const Deadline &deadline, UniqueFd &out,
                    std::string &peer);

// VI_ATTR_TCPIP_NODELAY and VI_ATTR_TCPIP_KEEPALIVE (idle 60 s, interval 60 s, 5 probes).
ViStatus applyNoDelay(int fd, const SessionSettings &settings);
ViStatus applyKeepAlive(int fd, const SessionSettings &settings);

// VI_ERROR_CONN_LOST for the errors of a connection gone, VI_ERROR_IO otherwise.
ViStatus statusOfSocketError(int error);

} // namespace ondri::visa
