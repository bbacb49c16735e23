// The OPC timeout of a wait and the message of a wait that ran out of it.
#include <cstdio>

#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

// The session's "Operation Complete (OPC) Timeout" in ms; 0 when it cannot be read.
ViInt32 opcTimeoutAttribute(const KvSession *session) {
    ViInt32 timeoutMs = 0;
    if (KvCore_GetAttributeViInt32(session->io, VI_NULL, KV_ATTR_OPC_TIMEOUT, 0, &timeoutMs) <
        VI_SUCCESS)
        return 0;
    return timeoutMs;
}

} // namespace

ViInt32 KvCoreInt_ResolveOpcTimeout(KvSession *session, ViInt32 timeoutMs) {
    return timeoutMs > 0 ? timeoutMs : opcTimeoutAttribute(session);
}

ViStatus KvCoreInt_ElaborateOpcTimeout(ViSession io, ViStatus status, ViInt32 timeoutMs) {
    if (status != VI_ERROR_TMO) return status;
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) < VI_SUCCESS) return status;

    ViUInt32 visaTimeoutMs = 10000;
    // A timeout that cannot be read leaves the default in the message.
    if (!KvCore_Simulating(io)) (void)KvCore_GetVisaTimeout(io, &visaTimeoutMs);
    const ViInt32 attribute = opcTimeoutAttribute(session);
    if (timeoutMs <= 0) timeoutMs = attribute;

    char text[512];
    if (timeoutMs == attribute)
        std::snprintf(text, sizeof text,
                      KV_OPC_TIMEOUT_MARK ". OPC timeout is set to %ld ms. Change it with "
                                          "%s_SetTimeout / %s_SetOpcTimeout. Note, that the "
                                          "OPC Timeout is not the same as VISA Timeout.",
                      static_cast<long>(timeoutMs), session->driverPrefix, session->driverPrefix);
    else
        std::snprintf(text, sizeof text,
                      KV_OPC_TIMEOUT_MARK ". Entered timeout: %ld ms. Note, that the OPC "
                                          "Timeout is not the same as VISA Timeout.",
                      static_cast<long>(timeoutMs));
    char visaPart[64] = "";
    if (session->vxiCapable && session->opcWaitMode != KV_OPC_WAIT_OPC_QUERY)
        std::snprintf(visaPart, sizeof visaPart, " VISA timeout current value: %lu ms.",
                      static_cast<unsigned long>(visaTimeoutMs));
    KvCoreInt_RecordError(io, VI_TRUE, status, 0, KV_ELABORATION_SIZE, "%s%s", text, visaPart);
    return status;
}

// Temporary VISA timeouts of the waits and status reads, restored on every path.
ViStatus KvVisaTimeoutOverride::apply(ViUInt32 timeoutMs) {
    ViStatus status = restore();
    if (status < VI_SUCCESS) return status;
    ViUInt32 current = 0;
    status = KvCore_GetVisaTimeout(io_, &current);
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
