// Status reporting set-up and the status-byte and event-status reads.
#include <cstdlib>

#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

// "*STB?" on a termination-character session: the leading decimal integer of the reply.
ViStatus queryStatusByte(ViSession io, ViUInt32 *statusByte) {
    *statusByte = 0;
    ViChar reply[64] = {};
    ViStatus status = KvCore_Query(io, "*STB?", VI_TRUE, sizeof reply, reply, nullptr);
    if (status >= VI_SUCCESS) *statusByte = static_cast<ViUInt32>(std::strtol(reply, nullptr, 10));
    return status;
}

// viReadSTB, with the session's own status-byte timeout unless the caller keeps the current
// one (a poll loop sets it once for the whole wait).
ViStatus readStatusByteFromDevice(ViSession io, const KvSession *session, ViUInt32 *statusByte,
                                  ViBoolean keepTimeout) {
    KvVisaTimeoutOverride timeout(io);
    if (session->viReadStbVisaTimeout > 0 && !keepTimeout) {
        ViStatus status = timeout.apply(static_cast<ViUInt32>(session->viReadStbVisaTimeout));
        if (status < VI_SUCCESS) return status;
    }
    ViUInt16 value = 0;
    ViStatus status = viReadSTB(io, &value);
    if (status >= VI_SUCCESS) *statusByte = value;
    ViStatus restored = timeout.restore();
    return status < VI_SUCCESS ? status : restored;
}

} // namespace

ViStatus KvCore_SetupStatusReporting(ViSession io) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    bool serviceRequest = session->opcWaitMode == KV_OPC_WAIT_SERVICE_REQUEST;
    if (serviceRequest && !session->vxiCapable) {
        session->opcWaitMode = KV_OPC_WAIT_STB_POLLING_SLOW;
        serviceRequest = false;
    }
    status = KvCore_Write(io, "*ESE 1");
    if (status < VI_SUCCESS) return status;
    return KvCore_Write(io, serviceRequest ? "*SRE 32" : "*SRE 0");
}

ViStatus KvCore_ReadStatusByte(ViSession io, ViUInt32 *statusByte, ViBoolean keepTimeout) {
    if (!statusByte) return KV_ERROR_NULL_POINTER;
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    if (!session->vxiCapable) return queryStatusByte(io, statusByte);
    return readStatusByteFromDevice(io, session, statusByte, keepTimeout);
}

ViStatus KvCore_ReadEsr(ViSession io) { return KvCore_QueryShortDiscard(io, "*ESR?", nullptr); }
