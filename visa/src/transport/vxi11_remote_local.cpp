/*
 * Picks the core-channel procedure for a REN mode with one stateless switch; `procedure` is
 * written only on VI_SUCCESS, so a caller must check the status before it uses the value.
 */
#include "vxi11_remote_local.h"

#include <oncrpc/vxi11.h>

namespace ondri::visa {

ViStatus vxi11RemoteLocalProcedure(ViUInt16 mode, std::uint32_t &procedure) {
    switch (mode) {
    case VI_GPIB_REN_ASSERT:
    case VI_GPIB_REN_ASSERT_ADDRESS:
        procedure = vxi11::proc::kRemote;
        return VI_SUCCESS;
    case VI_GPIB_REN_DEASSERT:
    case VI_GPIB_REN_DEASSERT_GTL:
    case VI_GPIB_REN_ADDRESS_GTL:
        procedure = vxi11::proc::kLocal;
        return VI_SUCCESS;
    case VI_GPIB_REN_ASSERT_LLO:
    case VI_GPIB_REN_ASSERT_ADDRESS_LLO:
        return VI_ERROR_NSUP_MODE;
    default:
        return VI_ERROR_INV_MODE;
    }
}

} // namespace ondri::visa
