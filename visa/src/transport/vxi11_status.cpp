/*
 * Turns device error numbers and read-end reasons into VISA statuses, without state. The two error
 * mappings give some numbers different meanings, so the caller chooses by the procedure that
 * failed. The read-end test weighs reason bits against session settings and knows nothing of
 * errors.
 */
#include "vxi11_status.h"

#include <oncrpc/vxi11.h>

namespace ondri::visa {

ViStatus statusOfDeviceError(std::int32_t error) {
    namespace e = vxi11::error;
    switch (error) {
    case e::kNone:
        return VI_SUCCESS;
    case e::kInvalidLink:
        return VI_ERROR_CONN_LOST;
    case e::kParameter:
        return VI_ERROR_INV_PARAMETER;
    case e::kChannelNotEstablished:
    case e::kChannelAlreadyEstablished:
        return VI_ERROR_INV_SETUP;
    case e::kNotSupported:
        return VI_ERROR_NSUP_OPER;
    case e::kOutOfResources:
        return VI_ERROR_ALLOC;
    case e::kLocked:
        return VI_ERROR_RSRC_LOCKED;
    case e::kNoLockHeld:
        return VI_ERROR_SESN_NLOCKED;
    case e::kIoTimeout:
        return VI_ERROR_TMO;
    case e::kAbort:
        return VI_ERROR_ABORT;
    case e::kDeviceNotAccessible:
    case e::kInvalidAddress:
        return VI_ERROR_RSRC_NFOUND;
    default: // 1 syntax, 17 I/O error and codes no device should send
        return VI_ERROR_IO;
    }
}

ViStatus statusOfCreateLinkError(std::int32_t error) {
    if (error == vxi11::error::kOutOfResources) return VI_ERROR_RSRC_BUSY;
    if (error == vxi11::error::kLocked) return VI_ERROR_RSRC_LOCKED;
    if (error == vxi11::error::kNone) return VI_SUCCESS;
    return VI_ERROR_RSRC_NFOUND;
}

bool readEndsFor(std::uint32_t reason, const SessionSettings &settings, ViStatus &status) {
    // END is tested first, so reason 6 (END 4 plus character 2) gives VI_SUCCESS; with END
    // suppressed it gives VI_SUCCESS_TERM_CHAR if the character is enabled.
    if ((reason & vxi11::reason::kEnd) && !settings.suppressEndEnabled) {
        status = VI_SUCCESS;
        return true;
    }
    if ((reason & vxi11::reason::kTermChar) && settings.termCharEnabled) {
        status = VI_SUCCESS_TERM_CHAR;
        return true;
    }
    // A reason with only the request count reached also lands here; `status` is left untouched.
    return false;
}

} // namespace ondri::visa
