// Writing a command and waiting for its operation complete in the session's OPC wait mode.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "errors/fail.h"
#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

constexpr size_t kCommandBufferSize = 4096;
constexpr ViUInt16 kDiscardMechanism = VI_QUEUE | VI_SUSPEND_HNDLR;

bool isKnownWaitMode(ViInt32 mode) {
    return mode >= KV_OPC_WAIT_STB_POLLING && mode <= KV_OPC_WAIT_OPC_QUERY;
}

ViStatus checkCommand(ViSession io, ViConstString command) {
    const char *problem = nullptr;
    if (!command)
        problem = "KvCoreInt_WriteWithOpc: input parameter command is NULL";
    else if (!*command)
        problem = "KvCoreInt_WriteWithOpc: input parameter command string is empty";
    if (!problem) return VI_SUCCESS;
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_VALUE, 0, 255, "%s", problem);
    return KV_ERROR_INVALID_VALUE;
}

// The command with ";*OPC" appended (and a line feed on termination-character sessions).
// A command that ends in a line feed is trimmed first so that the suffix joins its last
// message unit. Short commands use the stack buffer, long ones an exact heap buffer.
class OpcCommand {
public:
    ViStatus build(ViSession io, ViConstString command, ViBoolean withLf) {
        size_t begin = 0, end = std::strlen(command);
        if (command[end - 1] == '\n') {
            while (begin < end && std::isspace(static_cast<unsigned char>(command[begin]))) ++begin;
            while (end > begin && std::isspace(static_cast<unsigned char>(command[end - 1]))) --end;
        }
        const size_t needed = end - begin + 10;
        char *target = stack_;
        size_t size = sizeof stack_;
        if (needed > sizeof stack_) {
            heap_.reset(new (std::nothrow) char[needed]);
            if (!heap_) {
                KvCoreInt_RecordError(
                    io, VI_FALSE, KV_ERROR_ALLOC, 0, 255, "%s",
                    "KvCoreInt_WriteWithOpc: Allocation of a dynamic buffer for long command");
                return KV_ERROR_ALLOC;
            }
            target = heap_.get();
            size = needed;
        }
        std::snprintf(target, size, "%.*s;*OPC%s", static_cast<int>(end - begin), command + begin,
                      withLf ? "\n" : "");
        text_ = target;
        return VI_SUCCESS;
    }
    const char *text() const { return text_; }

private:
    char stack_[kCommandBufferSize];
    std::unique_ptr<char[]> heap_;
    const char *text_ = "";
};

// Service-request events are queued only for the length of one wait.
class ServiceRequestQueue {
public:
    explicit ServiceRequestQueue(ViSession io) : io_(io) {}
    // Reached with the queue still enabled only after a failure, which is what the caller
    // hears; a failing disable does not mask it.
    ~ServiceRequestQueue() { (void)disable(); }
    ServiceRequestQueue(const ServiceRequestQueue &) = delete;
    ServiceRequestQueue &operator=(const ServiceRequestQueue &) = delete;

    ViStatus enable() {
        ViStatus status = viDiscardEvents(io_, VI_EVENT_SERVICE_REQ, kDiscardMechanism);
        if (status < VI_SUCCESS) return status;
        status = viEnableEvent(io_, VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL);
        enabled_ = status >= VI_SUCCESS;
        return status;
    }
    ViStatus disable() {
        if (!enabled_) return VI_SUCCESS;
        enabled_ = false;
        return viDisableEvent(io_, VI_EVENT_SERVICE_REQ, VI_QUEUE);
    }

private:
    ViSession io_;
    bool enabled_ = false;
};

// Waits for the service request that the event summary bit raises, then reads the status
// byte, which also tells whether errors were queued meanwhile.
ViStatus waitForServiceRequest(ViSession io, ServiceRequestQueue &queue, ViInt32 timeoutMs) {
    ViStatus result =
        viWaitOnEvent(io, VI_EVENT_SERVICE_REQ, static_cast<ViUInt32>(timeoutMs), VI_NULL, VI_NULL);
    ViUInt32 statusByte = 0;
    if (result >= VI_SUCCESS) {
        result = KvCore_ReadStatusByte(io, &statusByte, VI_FALSE);
    } else if (result == VI_ERROR_TMO) {
        ViStatus read = KvCore_ReadStatusByte(io, &statusByte, VI_FALSE);
        if (read < VI_SUCCESS) result = read;
    }
    const ViStatus disabled = queue.disable();
    if (statusByte & KV_STB_ERROR_QUEUE) result = KV_ERROR_INSTRUMENT_STATUS;
    return kverrors::firstFailure(result, disabled);
}

ViStatus writeWithOpcQuery(ViSession io, ViConstString command, ViInt32 timeoutMs) {
    ViStatus status = KvCore_ClearInstrumentStatus(io);
    if (status < VI_SUCCESS) return status;
    status = KvCore_Write(io, command);
    if (status < VI_SUCCESS) return status;
    KvVisaTimeoutOverride timeout(io);
    status = timeout.apply(static_cast<ViUInt32>(timeoutMs));
    if (status < VI_SUCCESS) return status;
    status = KvCore_QueryShortDiscard(io, "*OPC?", nullptr);
    status = KvCoreInt_ElaborateOpcTimeout(io, status, timeoutMs);
    ViStatus restored = timeout.restore();
    return status < VI_SUCCESS ? status : restored;
}

ViStatus writeAndWaitForOpcEvent(ViSession io, KvSession *session, ViConstString command,
                                 ViInt32 timeoutMs) {
    OpcCommand extended;
    ViStatus status = extended.build(io, command, session->assureWriteWithLf);
    if (status < VI_SUCCESS) return status;
    status = KvCore_ClearInstrumentStatus(io);
    if (status < VI_SUCCESS) return status;

    const bool simulating = KvCore_Simulating(io);
    const bool serviceRequest = session->opcWaitMode == KV_OPC_WAIT_SERVICE_REQUEST;
    ServiceRequestQueue queue(io);
    if (serviceRequest && !simulating) {
        status = queue.enable();
        if (status < VI_SUCCESS) return status;
    }
    status = KvCore_Write(io, extended.text());
    if (status < VI_SUCCESS || simulating) return status;
    if (serviceRequest)
        status = waitForServiceRequest(io, queue, timeoutMs);
    else
        status = KvCoreInt_PollStbForOpc(io, timeoutMs);
    return KvCoreInt_ElaborateOpcTimeout(io, status, timeoutMs);
}

} // namespace

ViStatus KvCoreInt_FinishOpcWait(ViSession io, ViStatus result, ViBoolean checkStatus,
                                 ViBoolean readEsr) {
    const bool examined =
        result >= VI_SUCCESS || result == KV_ERROR_INSTRUMENT_STATUS || result == VI_ERROR_TMO;
    if (!checkStatus || !examined) return result;
    if (KvCore_QueryInstrStatusEnabled(io)) {
        result = KvCore_CheckStatusAfterOpc(io, result);
        if (result < VI_SUCCESS) return result;
    }
    if (!readEsr) return result;
    // Clearing the event status register re-arms the summary bit for the next wait; it does
    // not turn a failed wait into a success.
    ViStatus esr = KvCore_ReadEsr(io);
    return result < VI_SUCCESS ? result : esr;
}

ViStatus KvCoreInt_WriteWithOpc(ViSession io, ViConstString command, ViBoolean checkStatus,
                                ViInt32 opcTimeoutMs) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    status = checkCommand(io, command);
    if (status < VI_SUCCESS) return status;
    if (!isKnownWaitMode(session->opcWaitMode)) return KV_ERROR_INVALID_VALUE;
    const ViInt32 timeoutMs = KvCoreInt_ResolveOpcTimeout(session, opcTimeoutMs);

    if (session->opcWaitMode == KV_OPC_WAIT_OPC_QUERY) {
        status = writeWithOpcQuery(io, command, timeoutMs);
        return KvCoreInt_FinishOpcWait(io, status, checkStatus, VI_FALSE);
    }
    status = writeAndWaitForOpcEvent(io, session, command, timeoutMs);
    return KvCoreInt_FinishOpcWait(io, status, checkStatus, VI_TRUE);
}
