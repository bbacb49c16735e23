// The VISA status of each VXI-11 device error, and of the reason a device_read ended.
#pragma once

#include "session_settings.h"

#include <visa/visa.h>

#include <cstdint>

namespace ondri::visa {

// VI_SUCCESS for 0; e.g. 11 (locked by another link) VI_ERROR_RSRC_LOCKED, 15 (I/O
// time-out) VI_ERROR_TMO, 4 (invalid link, as after a device restart) VI_ERROR_CONN_LOST.
ViStatus statusOfDeviceError(std::int32_t error);
// The same for create_link, where a refused device name means no such resource.
ViStatus statusOfCreateLinkError(std::int32_t error);

// Whether a device_read that ended for `reason` ends the read, and its status if so:
// VI_SUCCESS on END (unless END is suppressed), VI_SUCCESS_TERM_CHAR on the termination
// character when it is enabled.
bool readEndsFor(std::uint32_t reason, const SessionSettings &settings, ViStatus &status);

} // namespace ondri::visa
