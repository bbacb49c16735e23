// The status check after an operation: queued instrument errors become
// KV_ERROR_INSTRUMENT_STATUS with the instrument's own texts, a status byte that is no
// number KV_ERROR_UNEXPECTED_RESPONSE; a query time-out is examined for its cause.
#include <algorithm>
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

constexpr int kShownReplyLength = 40;
constexpr ViInt32 kStatusByteReplySize = 64;

ViStatus refuseStatusByte(ViSession io, const char *reply, size_t length) {
    while (length > 0 && (reply[length - 1] == '\n' || reply[length - 1] == '\r')) --length;
    KvCore_NoteReplyRefused(io); // its own reply may still be on its way
    return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_UNEXPECTED_RESPONSE,
                          "Status query '*STB?' returned '%.*s', not a number",
                          static_cast<int>(std::min<size_t>(length, kShownReplyLength)), reply);
}

// "*STB?" sent and read as the typed integer query does (in simulation: 1, no traffic). A
// reply that is not wholly a number is refused (`refused` is then the failure) rather than
// taken as 0, which would pass every check.
ViStatus queryStatusByte(ViSession io, ViInt32 *statusByte, ViStatus *refused) {
    *refused = VI_SUCCESS;
    if (KvCore_Simulating(io)) return KvCore_QueryViInt32(io, "*STB?", statusByte);
    ViChar reply[kStatusByteReplySize] = {};
    ViInt32 count = 0;
    ViStatus status = KvCore_Query(io, "*STB?", VI_FALSE, sizeof reply, reply, &count);
    if (status < VI_SUCCESS) return status;
    const size_t length =
        strnlen(reply, static_cast<size_t>(std::clamp(count, 0, kStatusByteReplySize)));
    if (!KvCoreInt_ParseStrictViInt32(reply, reply + length, statusByte))
        *refused = refuseStatusByte(io, reply, length);
    return status;
}

ViStatus recordQueuedErrors(ViSession io, const char *texts) {
    return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_INSTRUMENT_STATUS, kErrorsHead,
                          texts);
}

// With the status byte read first, the error queue is touched only when the status byte
// shows queued errors.
ViStatus checkByStatusByte(ViSession io, const KvSession *session, ViStatus *lastStep) {
    ViInt32 statusByte = 0;
    ViStatus refused = VI_SUCCESS;
    *lastStep = queryStatusByte(io, &statusByte, &refused);
    if (refused < VI_SUCCESS) return refused;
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
