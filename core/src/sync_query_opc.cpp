// Queries with operation-complete synchronisation, into a new buffer or a caller's buffer.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kvcore/kvcore.h"

namespace {

// Where a query's response goes: a new buffer of any length, or a fixed caller buffer.
class ResponseTarget {
public:
    virtual ~ResponseTarget() = default;
    virtual ViStatus read(ViSession io) = 0;
    // Called when an operation fails after its target was set up. The empty default leaves the
    // target as it is, so a target that owns memory must override it.
    virtual void discard() {}
};

class NewBufferTarget final : public ResponseTarget {
public:
    NewBufferTarget(ViChar **buffer, ViInt32 *length) : buffer_(buffer), length_(length) {}
    ViStatus read(ViSession io) override {
        return KvCore_ReadViStringUnknownLength(io, VI_TRUE, buffer_, length_);
    }
    // The read may have succeeded before a later step failed, so the buffer can hold a full
    // response here. Freeing null does nothing, and resetting the pointer keeps the caller from
    // freeing it twice.
    void discard() override {
        std::free(*buffer_);
        *buffer_ = nullptr;
        if (length_) *length_ = 0;
    }

private:
    ViChar **buffer_;
    ViInt32 *length_;
};

class CallerBufferTarget final : public ResponseTarget {
public:
    // Needs size of at least 1 and a non-null buffer, since the first byte is written even when
    // the read fails; QueryWithOpc checks both.
    CallerBufferTarget(ViBoolean trim, ViInt32 size, ViChar *buffer, ViInt32 *length)
        : trim_(trim), size_(size), buffer_(buffer), length_(length) {}
    ViStatus read(ViSession io) override {
        ViInt32 count = 0;
        ViStatus status = KvCoreInt_Read(io, VI_TRUE, size_, buffer_, &count);
        if (status < VI_SUCCESS) {
            buffer_[0] = '\0';
            return status;
        }
        terminate(count);
        // Measured after termination and trimming, so it counts the text the caller sees and not
        // the bytes read.
        if (length_) *length_ = static_cast<ViInt32>(std::strlen(buffer_));
        return status;
    }

private:
    // The response terminator gives way to the string terminator; a response that filled the
    // buffer loses its last byte to it.
    void terminate(ViInt32 count) {
        // With size 8, "1.25\n" gives count 5 and the newline at index 4 becomes the terminator;
        // "1.25" gives count 4 and index 4 is terminated; count 8 has no room left, so index 7 is
        // overwritten.
        if (count <= 0) buffer_[0] = '\0';
        else if (count >= size_ || buffer_[count - 1] == '\n') buffer_[count - 1] = '\0';
        else buffer_[count] = '\0';
        if (trim_) KvCore_TrimAndUnquote(buffer_, 3);
    }

    ViBoolean trim_;
    ViInt32 size_;
    ViChar *buffer_;
    ViInt32 *length_;
};

// The ";*OPC" rides on the query and the status byte or service request tells completion.
ViStatus queryWithOpcEvent(ViSession io, ViConstString command, ViBoolean checkStatus,
                           ViInt32 timeoutMs, ResponseTarget &target) {
    ViStatus status = KvCoreInt_WriteWithOpc(io, command, VI_FALSE, timeoutMs);
    if (status >= VI_SUCCESS) status = target.read(io);
    // Runs after a failed write or read too, taking that status along, so the wait is finished on
    // each path.
    return KvCoreInt_FinishOpcWait(io, status, checkStatus, VI_TRUE);
}

// The response itself and a following "*OPC?" are read with the VISA timeout raised to the
// OPC timeout.
ViStatus queryWithOpcQuery(ViSession io, ViConstString command, ViBoolean checkStatus,
                           ViInt32 timeoutMs, ResponseTarget &target) {
    ViStatus status = KvCore_ClearInstrumentStatus(io);
    if (status >= VI_SUCCESS) status = KvCore_Write(io, command);
    if (status >= VI_SUCCESS) {
        // Declared after the command is written, so the raised timeout covers only the two reads
        // below.
        KvVisaTimeoutOverride timeout(io);
        status = timeout.apply(static_cast<ViUInt32>(timeoutMs));
        if (status >= VI_SUCCESS)
            status = KvCoreInt_ElaborateOpcTimeout(io, target.read(io), timeoutMs);
        // Sent only once the response has been read, so the two replies cannot mix.
        if (status >= VI_SUCCESS)
            status = KvCoreInt_ElaborateOpcTimeout(
                io, KvCore_QueryShortDiscard(io, "*OPC?", nullptr), timeoutMs);
        // Restored whatever the reads returned; a failure to restore is reported only when no
        // earlier error exists.
        ViStatus restored = timeout.restore();
        if (status >= VI_SUCCESS) status = restored;
    }
    return KvCoreInt_FinishOpcWait(io, status, checkStatus, VI_FALSE);
}

ViStatus queryWithOpc(ViSession io, ViConstString command, ViBoolean checkStatus,
                      ViInt32 opcTimeoutMs, ResponseTarget &target, const char *name) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    if (!command || !*command) return KV_ERROR_INVALID_VALUE;
    // In simulation nothing is written; the target alone supplies the response, and its status is
    // returned directly.
    if (KvCore_Simulating(io)) return target.read(io);
    const ViInt32 timeoutMs = KvCoreInt_ResolveOpcTimeout(session, opcTimeoutMs);
    // The event variant needs a VXI-capable session; any other session, or one set to the "*OPC?"
    // mode, takes the query variant.
    if (session->vxiCapable && session->opcWaitMode != KV_OPC_WAIT_OPC_QUERY)
        status = queryWithOpcEvent(io, command, checkStatus, timeoutMs, target);
    else
        status = queryWithOpcQuery(io, command, checkStatus, timeoutMs, target);
    // An error can arise after a good read, for example in the closing status check, so the new
    // buffer is released here.
    if (status < VI_SUCCESS) target.discard();
    return KvCore_ElaborateIoError(io, status, name, command);
}

} // namespace

// On success the caller owns the buffer and releases it with std::free; on failure the pointer is
// null.
ViStatus KvCoreInt_QueryUnknownLengthWithOpc(ViSession io, ViConstString command,
                                             ViBoolean checkStatus, ViInt32 opcTimeoutMs,
                                             ViChar **buffer, ViInt32 *length) {
    if (!buffer) return KV_ERROR_NULL_POINTER;
    *buffer = nullptr;
    if (length) *length = 0;
    NewBufferTarget target(buffer, length);
    return queryWithOpc(io, command, checkStatus, opcTimeoutMs, target,
                        "KvCoreInt_QueryUnknownLengthWithOpc");
}

ViStatus QueryWithOpc(ViSession io, ViConstString command, ViBoolean checkStatus,
                      ViInt32 opcTimeoutMs, ViBoolean trim, ViInt32 bufferSize,
                      ViChar buffer[], ViInt32 *length) {
    if (!buffer) return KV_ERROR_NULL_POINTER;
    if (bufferSize < 1) return KV_ERROR_INVALID_VALUE;
    buffer[0] = '\0';
    if (length) *length = 0;
    CallerBufferTarget target(trim, bufferSize, buffer, length);
    return queryWithOpc(io, command, checkStatus, opcTimeoutMs, target, "QueryWithOpc");
}

// Can be called with size 0 and a null buffer to learn the size needed, but each call sends the
// query again.
ViStatus KvCore_QueryViStringWithOpc(ViSession io, ViConstString command, ViInt32 opcTimeoutMs,
                                     ViInt32 bufferSize, ViChar buffer[], ViInt32 *length) {
    if (bufferSize > 0 && !buffer) return KV_ERROR_NULL_POINTER;
    if (length) *length = 0;
    ViChar *response = nullptr;
    // No length is requested because the one reported below is that of the trimmed text.
    ViStatus status = KvCoreInt_QueryUnknownLengthWithOpc(io, command, VI_TRUE, opcTimeoutMs,
                                                          &response, nullptr);
    if (status < VI_SUCCESS) {
        if (bufferSize > 0) buffer[0] = '\0';
        return status;
    }
    const ViInt32 textLength = response ? KvCore_TrimAndUnquote(response, 3) : 0;
    if (length) *length = textLength;
    if (bufferSize > 0)
        std::snprintf(buffer, static_cast<size_t>(bufferSize), "%s", response ? response : "");
    std::free(response);
    // A positive return is the size needed, terminator included. Ten characters into a buffer of 8
    // store seven and return 11; a buffer of 11 holds them all and returns the query's status.
    if (textLength >= bufferSize) return textLength + 1;
    return status;
}
