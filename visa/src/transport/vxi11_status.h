// The VISA status of each VXI-11 device error.
#pragma once

#include <visa/visa.h>

#include <cstdint>

namespace ondri::visa {

// VI_SUCCESS for 0; e.g. 11 (locked by another link) VI_ERROR_RSRC_LOCKED, 15 (I/O
// time-out) VI_ERROR_TMO, 4 (invalid link, as after a device restart) VI_ERROR_CONN_LOST.
ViStatus statusOfDeviceError(std::int32_t error);
// The same for create_link, where a refused device name means no such resource.
ViStatus statusOfCreateLinkError(std::int32_t error);

} // namespace ondri::visa
