// Elaboration of VISA time-outs and closed VISA sessions, and the VISA timeout read.
#include <cstdio>
#include <cstring>

#include "kvcore/kvcore.h"

namespace {

// Named in the message when the session is simulated or its real timeout cannot be read.
constexpr ViUInt32 kSimulatedTimeoutMs = 10000;

// " Sent command: "<command trimmed>". " for a non-empty command, else an empty text.
void describeSentCommand(ViConstString command, char *text, size_t size) {
    // An empty result lets the messages insert this text without asking whether there was a
    // command.
    text[0] = '\0';
    if (command == nullptr || command[0] == '\0') return;
    // The 64 bytes held back leave room for the words and quotes put around the command, so a long
    // command is shortened here and the closing quote still fits the caller's buffer.
    char trimmed[KV_ELABORATION_SIZE - 64];
    // Works on a copy because the trimming edits its text in place and the command belongs to the
    // caller.
    std::snprintf(trimmed, sizeof trimmed, "%s", command);
    KvCore_TrimAndUnquote(trimmed, 3);
    std::snprintf(text, size, " Sent command: \"%s\". ", trimmed);
}

// Falls back to the error text kept outside sessions when the handle has no session.
const char *currentElaboration(ViSession io) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) == VI_SUCCESS) return session->errorElaboration;
    const char *text = "";
    KvCoreInt_GetSessionlessError(nullptr, nullptr, &text);
    return text;
}

// Keeps a more specific or earlier message from being replaced when the same time-out passes
// through several callers. The first phrase is part of the message in elaborateTimeout; the two
// wordings must change together.
bool timeoutAlreadyElaborated(ViSession io) {
    const char *text = currentElaboration(io);
    return std::strstr(text, "VISA Read resulted in timeout") != nullptr ||
           std::strstr(text, "Waiting for OPC resulted in timeout") != nullptr;
}

ViUInt32 timeoutForMessage(ViSession io) {
    ViUInt32 timeoutMs = kSimulatedTimeoutMs;
    // A timeout that cannot be read leaves the default in the message.
    if (!KvCore_Simulating(io)) (void)KvCore_GetVisaTimeout(io, &timeoutMs);
    return timeoutMs;
}

const char *driverPrefix(ViSession io) {
    KvSession *session = nullptr;
    return KvCore_GetSession(io, &session) == VI_SUCCESS ? session->driverPrefix : "";
}

void elaborateTimeout(ViSession io, const char *function, const char *sentCommand) {
    if (timeoutAlreadyElaborated(io)) return;
    KvCoreInt_RecordError(io, VI_TRUE, VI_ERROR_TMO, 0, KV_ELABORATION_SIZE,
                          "%s VISA Read resulted in timeout.%s This usually means the "
                          "instrument is not responding to a query. Current VISA timeout is "
                          "set to %lu ms. You can change it with the %s_SetVISATimeout function.",
                          function, sentCommand, static_cast<unsigned long>(timeoutForMessage(io)),
                          driverPrefix(io));
}

void elaborateClosedSession(ViSession io, const char *function, const char *sentCommand) {
    KvCoreInt_RecordError(io, VI_TRUE, VI_ERROR_INV_OBJECT, 0, KV_ELABORATION_SIZE,
                          "%s Invalid VISA session '%lu' (0x%lx).%sThe session might have been "
                          "closed outside the driver.",
                          function, static_cast<unsigned long>(io), static_cast<unsigned long>(io),
                          sentCommand);
}

} // namespace

// In simulation this succeeds without writing the output, so a caller has to preset it, as
// timeoutForMessage does. For the same reason a null pointer is refused on a real session only.
ViStatus KvCore_GetVisaTimeout(ViSession io, ViUInt32 *timeoutMs) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (KvCore_Simulating(io)) return VI_SUCCESS;
    if (timeoutMs == nullptr) return KV_ERROR_NULL_POINTER;
    // Read into a local first, so a failed read leaves the caller's value untouched.
    ViUInt32 value = 0;
    status = viGetAttribute(io, VI_ATTR_TMO_VALUE, &value);
    if (status >= VI_SUCCESS) *timeoutMs = value;
    return status;
}

// Adds a message for time-outs and invalid session handles and returns the given status unchanged
// in every case. Callers can therefore return this call directly or ignore its result.
ViStatus KvCore_ElaborateIoError(ViSession io, ViStatus status, ViConstString functionName,
                                 ViConstString command) {
    if (status != VI_ERROR_TMO && status != VI_ERROR_INV_OBJECT) return status;
    char sentCommand[KV_ELABORATION_SIZE];
    describeSentCommand(command, sentCommand, sizeof sentCommand);
    const char *function = functionName ? functionName : "";
    if (status == VI_ERROR_TMO)
        elaborateTimeout(io, function, sentCommand);
    else
        elaborateClosedSession(io, function, sentCommand);
    return status;
}
