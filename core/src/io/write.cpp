// Writing a command: the line feed is appended in the same write for ordinary commands;
// a very long command goes out with END suppressed and is closed by a separate line feed,
// so that the write path never allocates.
#include <cstdio>
#include <cstring>

#include "errors/fail.h"
#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

constexpr size_t kLineBufferSize = 4096;
constexpr size_t kMaxInlineCommand = kLineBufferSize - 4; // below 4092 characters

ViStatus writeBytes(ViSession io, const char *data, size_t length) {
    ViUInt32 written = 0;
    return viWrite(io, reinterpret_cast<ViConstBuf>(data), static_cast<ViUInt32>(length), &written);
}

void recordCommand(KvSession *session, const char *text) {
    if (session->recordLastCommand)
        std::snprintf(session->lastCommand, sizeof session->lastCommand, "%s", text);
}

// Sends the command with END suppressed and then a single line feed that carries END.
// END is switched back on also when the command write fails, so that later writes of the
// session are not left without a message end.
ViStatus writeLongCommandThenLf(ViSession io, const char *command, size_t length) {
    ViStatus status = viSetAttribute(io, VI_ATTR_SEND_END_EN, VI_FALSE);
    if (status < VI_SUCCESS) return status;
    status = writeBytes(io, command, length);
    status = kverrors::firstFailure(status, viSetAttribute(io, VI_ATTR_SEND_END_EN, VI_TRUE));
    if (status < VI_SUCCESS) return status;
    return writeBytes(io, "\n", 1);
}

} // namespace

ViStatus KvCore_Write(ViSession io, ViConstString command) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (KvCore_Simulating(io)) return VI_SUCCESS;
    if (command == nullptr || command[0] == '\0') return KV_ERROR_INVALID_VALUE;

    status = KvCoreInt_KeepRepliesInStep(io, session, command);
    if (status < VI_SUCCESS) return status;
    KvCoreInt_WaitMs(session->writeDelay);
    size_t length = std::strlen(command);
    if (!session->assureWriteWithLf || command[length - 1] == '\n') {
        status = writeBytes(io, command, length);
        recordCommand(session, command);
    } else if (length < kMaxInlineCommand) {
        char line[kLineBufferSize];
        std::memcpy(line, command, length);
        line[length] = '\n';
        line[length + 1] = '\0';
        status = writeBytes(io, line, length + 1);
        recordCommand(session, line);
    } else {
        status = writeLongCommandThenLf(io, command, length);
        recordCommand(session, command);
    }
    if (status >= VI_SUCCESS) KvCoreInt_NoteCommandWritten(session, command);
    return status;
}
