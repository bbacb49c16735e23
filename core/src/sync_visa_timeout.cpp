// Temporary VISA timeouts of the waits and status reads, restored on every path.
#include "kvcore/kvcore.h"

ViStatus KvVisaTimeoutOverride::apply(ViUInt32 timeoutMs) {
    restore();
    ViUInt32 current = 0;
    ViStatus status = KvCore_GetVisaTimeout(io_, &current);
    if (status < VI_SUCCESS) return status;
    saved_ = current;
    active_ = true;
    return KvCore_SetVisaTimeout(io_, timeoutMs);
}

ViStatus KvVisaTimeoutOverride::restore() {
    if (!active_) return VI_SUCCESS;
    active_ = false;
    return KvCore_SetVisaTimeout(io_, saved_);
}
