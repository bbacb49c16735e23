// Which VXI-11 core procedure carries a viGpibControlREN mode.
#pragma once

#include <visa/visa.h>

#include <cstdint>

namespace ondri::visa {

// VI_SUCCESS with device_remote for VI_GPIB_REN_ASSERT and _ASSERT_ADDRESS, device_local
// for _DEASSERT, _DEASSERT_GTL and _ADDRESS_GTL; VI_ERROR_NSUP_MODE for the lockout modes,
// which VXI-11 has no call for; VI_ERROR_INV_MODE for a value that is no mode.
ViStatus vxi11RemoteLocalProcedure(ViUInt16 mode, std::uint32_t &procedure);

} // namespace ondri::visa
