// Clear-status: reset the status registers and drain errors, events and stale output until
// the status byte shows none of them.
#include <cstdio>

#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

constexpr ViUInt32 kPendingBits =
    KV_STB_ERROR_QUEUE | KV_STB_MESSAGE_AVAILABLE | KV_STB_EVENT_SUMMARY;
// An instrument whose status byte keeps changing without clearing is given up on after this
// many rounds instead of holding the caller forever.
constexpr int kMaxClearRounds = 100;

ViStatus queryStatusByteAsInteger(ViSession io, ViUInt32 *statusByte) {
    ViInt32 value = 0;
    ViStatus status = KvCore_QueryViInt32(io, "*STB?", &value);
    *statusByte = static_cast<ViUInt32>(value);
    return status;
}

// On termination-character sessions "*CLS" and an "*OPC?" round trip come first, so the
// status byte read afterwards is not overtaken by commands still in progress.
ViStatus synchroniseAfterClear(ViSession io) {
    ViStatus status = KvCore_Write(io, "*CLS");
    if (status < VI_SUCCESS) return status;
    ViChar reply[64];
    status = KvCore_QueryViStringUnknownLength(io, "*OPC?", sizeof reply, reply, nullptr);
    return status < VI_SUCCESS ? status : VI_SUCCESS;
}

ViStatus readInitialStatusByte(ViSession io, const KvSession *session, ViUInt32 *statusByte) {
    if (session->vxiCapable) {
        if (session->fastSweep > 0) return KvCore_ReadStatusByte(io, statusByte, VI_FALSE);
        return queryStatusByteAsInteger(io, statusByte);
    }
    ViStatus status = synchroniseAfterClear(io);
    if (status < VI_SUCCESS) return status;
    return queryStatusByteAsInteger(io, statusByte);
}

ViStatus drainPending(ViSession io, ViUInt32 statusByte) {
    ViStatus status = VI_SUCCESS;
    if (statusByte & KV_STB_ERROR_QUEUE) {
        status = KvCore_Write(io, "*CLS");
        if (status >= VI_SUCCESS) status = KvCore_QueryErrorQueue(io, nullptr, 0, nullptr);
        if (status < VI_SUCCESS) return status;
    }
    if (statusByte & KV_STB_EVENT_SUMMARY) {
        status = KvCore_Write(io, "*CLS");
        if (status >= VI_SUCCESS) status = KvCore_ReadEsr(io);
        if (status < VI_SUCCESS) return status;
    }
    // Unlimited in reads, yet bounded like one reply (MaxReplySize, ReplyDeadline).
    if (statusByte & KV_STB_MESSAGE_AVAILABLE) status = FlushJunkData(io, VI_TRUE);
    return status;
}

ViStatus cannotClear(ViSession io, ViUInt32 statusByte) {
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_CANNOT_RECOVER, 0, 255,
                          "Cannot clear the instrument status. Last STB value: %ld",
                          static_cast<long>(statusByte));
    return KV_ERROR_CANNOT_RECOVER;
}

} // namespace

ViStatus KvCore_ClearInstrumentStatus(ViSession io) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    ViUInt32 statusByte = 0;
    status = readInitialStatusByte(io, session, &statusByte);
    for (int round = 0; status >= VI_SUCCESS && (statusByte & kPendingBits); ++round) {
        if (round == kMaxClearRounds) return cannotClear(io, statusByte);
        status = drainPending(io, statusByte);
        if (status < VI_SUCCESS) break;
        const ViUInt32 previous = statusByte;
        status = readInitialStatusByte(io, session, &statusByte);
        if (status >= VI_SUCCESS && statusByte == previous) return cannotClear(io, statusByte);
    }
    return status;
}

ViStatus KvCore_ClearStatus(ViSession io) {
    ViStatus status = KvCore_DeviceClear(io);
    if (status < VI_SUCCESS) return status;
    return KvCore_ClearInstrumentStatus(io);
}
