// The status check after an operation: queued instrument errors become
// KV_ERROR_INSTRUMENT_STATUS with the instrument's own texts; a query time-out is examined
// for its cause.
#include <cstring>

#include "errors/fail.h"
#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

constexpr char kErrorsHead[] = "Instrument reports error(s) in the error queue:\n%s";
constexpr char kErrorsHint[] =
    "Instrument reports error(s) in the error queue. To query these errors, call the "
    "function %s_error_query(). Alternatively, use the %s_ConfigureAutoSystemErrQuery(io, "
    "VI_TRUE) to read them automatically.";

// Status traffic of the check does not replace the session's recorded last command.
class LastCommandRecordingPause {
public:
    explicit LastCommandRecordingPause(KvSession *session)
        : session_(session), saved_(session->recordLastCommand) {
        session_->recordLastCommand = VI_FALSE;
    }
    ~LastCommandRecordingPause() { session_->recordLastCommand = saved_; }
    LastCommandRecordingPause(const LastCommandRecordingPause &) = delete;
    LastCommandRecordingPause &operator=(const LastCommandRecordingPause &) = delete;

private:
    KvSession *session_;
    ViBoolean saved_;
};

ViStatus recordQueuedErrors(ViSession io, const char *texts) {
    return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_INSTRUMENT_STATUS, kErrorsHead,
                          texts);
}

// With the status byte read first, the error queue is touched only when the status byte
// shows queued errors.
ViStatus checkByStatusByte(ViSession io, const KvSession *session, ViStatus *lastStep) {
    ViInt32 statusByte = 0;
    *lastStep = KvCore_QueryViInt32(io, "*STB?", &statusByte);
    if (*lastStep < VI_SUCCESS || !(statusByte & KV_STB_ERROR_QUEUE)) return VI_SUCCESS;
    if (!session->autoSystemErrorQuery) {
        KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_INSTRUMENT_STATUS, 0, KV_ELABORATION_SIZE,
                              kErrorsHint, session->driverPrefix, session->driverPrefix);
        return KV_ERROR_INSTRUMENT_STATUS;
    }
    char texts[KV_ELABORATION_SIZE];
    *lastStep = KvCore_QueryErrorQueue(io, nullptr, sizeof texts, texts);
    if (*lastStep < VI_SUCCESS) return KV_ERROR_INSTRUMENT_STATUS;
    return recordQueuedErrors(io, texts);
}

ViStatus checkByErrorQueue(ViSession io, ViStatus *lastStep) {
    char texts[KV_ELABORATION_SIZE];
    *lastStep = KvCore_QueryErrorQueue(io, nullptr, sizeof texts, texts);
    if (*lastStep < VI_SUCCESS || !texts[0]) return VI_SUCCESS;
    return recordQueuedErrors(io, texts);
}

} // namespace

ViStatus KvCore_CheckStatus(ViSession io) {
    if (!KvCore_QueryInstrStatusEnabled(io) || KvCore_Simulating(io)) return VI_SUCCESS;
    return KvCore_CheckInstrumentStatus(io, VI_SUCCESS);
}

ViStatus KvCore_CheckInstrumentStatus(ViSession io, ViStatus status) {
    KvSession *session = nullptr;
    ViStatus lookup = KvCore_GetSession(io, &session);
    if (lookup < VI_SUCCESS) return lookup;
    LastCommandRecordingPause pause(session);

    if (status == VI_SUCCESS && session->sendOpcQueryInCheckStatus && !KvCore_Simulating(io)) {
        ViStatus opc = KvCore_QueryViInt32(io, "*OPC?", nullptr);
        if (opc < VI_SUCCESS) return opc;
    }
    if (status == VI_ERROR_TMO) return KvCoreInt_DiagnoseQueryTimeout(io, session);

    ViStatus lastStep = VI_SUCCESS;
    ViStatus found = session->instrStatusStbQueryFirst ? checkByStatusByte(io, session, &lastStep)
                                                       : checkByErrorQueue(io, &lastStep);
    if (found < VI_SUCCESS) return found;
    return status < VI_SUCCESS ? status : lastStep;
}

ViStatus KvCore_CheckStatusAfterOpc(ViSession io, ViStatus status) {
    KvSession *session = nullptr;
    ViStatus lookup = KvCore_GetSession(io, &session);
    if (lookup < VI_SUCCESS) return lookup;
    if (std::strstr(session->errorElaboration, KV_OPC_TIMEOUT_MARK)) return status;
    return KvCore_CheckInstrumentStatus(io, status);
}
