// Raw instrument I/O for commands the driver does not cover, and the file transfers.
#include <cstring>

#include "ondri_common/driver.h"
#include "ondri_common/frame.h"
#include "kvcore/format.h"

namespace ondri {

namespace {

// Shared by the queries that refuse an empty command, so that they report the argument under the
// same name.
constexpr char kCommandName[] = "Command (null string length)";

// A scalar query: the command must not be empty, the output must exist.
template <typename T, typename Query>
ViStatus scalarQuery(ViSession io, ViConstString command, T *value, Query query) {
    // Positions 2 and 3 suit the exported functions that call this, which all take handle, command
    // and value in that order. The value's type must match what the query callable writes.
    return ExportFrame(io)
        .stringLength(2, kCommandName, command, 1, -1)
        .notNull(3, "Value", value)
        .run([&]() -> ViStatus { return query(io, command, value); })
        .checkStatus()
        .result();
}

// An instrument file name travels inside a quoted string: a line feed would end the
// command early, so it is refused before anything is sent.
ViStatus instrumentFileName(ViSession io, ViConstString name) {
    // The null check must come first, because strchr needs a valid string. A plain name such as
    // "a.txt" passes with VI_SUCCESS, while one with a line feed anywhere in it goes on to the
    // refusal below.
    ViStatus status = InvalidNullPointer(io, name);
    if (status != VI_SUCCESS || !std::strchr(name, '\n')) return status;
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_INVALID_VALUE, 0, 255,
                          "The instrument file name must not contain a line feed: '%s'", name);
    return KV_ERROR_INVALID_VALUE;
}

// The error information of the session, taken aside and put back unchanged.
struct SavedError {
    // Create this before any call that may record an error of its own, since it captures the
    // session's error information at construction.
    explicit SavedError(ViSession io) : io_(io) {
        KvCore_GetErrorInfo(io_, &primary_, &secondary_, elaboration_);
    }
    // Restoring is an explicit call and not the destructor's work, because a newly recorded
    // instrument error must survive when the saved one is replaced.
    void restore() const { KvCore_SetErrorInfo(io_, VI_TRUE, primary_, secondary_, elaboration_); }

private:
    ViSession io_;
    ViStatus primary_ = VI_SUCCESS;
    ViStatus secondary_ = VI_SUCCESS;
    ViChar elaboration_[KV_ELABORATION_SIZE] = {};
};

// An instrument that cannot deliver a file (no such file, say) sends no block: it sends
// nothing, or some text, and queues the reason. That reason, when the error queue holds
// one, is the result instead of the time-out or the unexpected reply; otherwise the
// transfer's own failure stands as it was recorded.
ViStatus instrumentErrorInstead(ViSession io, ViStatus transfer, ViConstString source) {
    // Only these two failures lead to the error queue. Success and every other status return at
    // once, without further traffic to the instrument.
    if (transfer != VI_ERROR_TMO && transfer != KV_ERROR_UNEXPECTED_RESPONSE) return transfer;
    // The transfer's error is saved before the queue is read, as that query could overwrite it.
    const SavedError saved(io);
    ViChar texts[KV_ELABORATION_SIZE] = {};
    // The numeric code is not needed, hence the null. A failed query and an empty text are treated
    // alike: no reason was obtained, so the transfer's error is put back and its status returned.
    if (KvCore_QueryErrorQueue(io, nullptr, sizeof texts, texts) < VI_SUCCESS || !texts[0]) {
        saved.restore();
        return transfer;
    }
    // From here the instrument's reason replaces the transfer's error, so the saved one is
    // deliberately not restored. The recorded code and the returned code must stay the same.
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_INSTRUMENT_STATUS, 0, KV_ELABORATION_SIZE,
                          "The instrument file '%s' was not transferred. The instrument reports: "
                          "%s",
                          source, texts);
    return KV_ERROR_INSTRUMENT_STATUS;
}

} // namespace

ViStatus writeInstrData(ViSession instrumentHandle, ViConstString writeBuffer) {
    // The result covers the sending only. With no status check in the chain, an error that the
    // instrument raises over the command is not reported by this call.
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus { return KvCore_Write(instrumentHandle, writeBuffer); })
        .result();
}

ViStatus writeCommandWithOpcSync(ViSession instrumentHandle, ViConstString writeBuffer,
                                 ViUInt32 timeout) {
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus {
            // The time-out is converted to a signed type, so it must not exceed 2147483647.
            return KvCoreInt_WriteWithOpc(instrumentHandle, writeBuffer, VI_TRUE,
                                          static_cast<ViInt32>(timeout));
        })
        .checkStatus()
        .result();
}

ViStatus queryWithOpcSync(ViSession instrumentHandle, ViConstString writeBuffer, ViUInt32 timeout,
                          ViInt32 bufferSize, ViChar readBuffer[], ViUInt32 *numBytesRead) {
    return ExportFrame(instrumentHandle)
        .stringLength(2, "Write Buffer (string length)", writeBuffer, 1, -1)
        .notNull(5, "Read Buffer", readBuffer)
        .run([&]() -> ViStatus {
            ViInt32 length = 0;
            ViStatus status = KvCore_QueryViStringWithOpc(instrumentHandle, writeBuffer,
                                                          static_cast<ViInt32>(timeout), bufferSize,
                                                          readBuffer, &length);
            // The byte count is optional and is written only if the query succeeded; a positive
            // status is a warning and counts as success. On failure the caller's variable keeps
            // its old value.
            if (status >= VI_SUCCESS && numBytesRead) *numBytesRead = static_cast<ViUInt32>(length);
            return status;
        })
        .checkStatus()
        .result();
}

ViStatus queryViBoolean(ViSession instrumentHandle, ViConstString command, ViBoolean *value) {
    // The three typed queries differ only in the output type and the core function that reads it;
    // argument checks and the status check are in scalarQuery.
    return scalarQuery(instrumentHandle, command, value, KvCore_QueryViBoolean);
}

ViStatus queryViInt32(ViSession instrumentHandle, ViConstString command, ViInt32 *value) {
    return scalarQuery(instrumentHandle, command, value, KvCore_QueryViInt32);
}

ViStatus queryViReal64(ViSession instrumentHandle, ViConstString command, ViReal64 *value) {
    return scalarQuery(instrumentHandle, command, value, KvCore_QueryViReal64);
}

ViStatus queryViString(ViSession instrumentHandle, ViConstString command, ViInt32 bufferSize,
                       ViChar value[]) {
    // The value is argument 4 here, not 3 as in scalarQuery, because the buffer size stands before
    // it.
    return ExportFrame(instrumentHandle)
        .stringLength(2, kCommandName, command, 1, -1)
        .notNull(4, "Value", value)
        .run([&]() -> ViStatus {
            return KvCore_QueryViStringUnknownLength(instrumentHandle, command, bufferSize, value,
                                                     nullptr);
        })
        .checkStatus()
        .result();
}

ViStatus writeFromFileToInstrument(ViSession instrumentHandle, ViConstString source,
                                   ViConstString destination) {
    // Declared outside the chain because one run step fills it and the next one reads it.
    KvMallocText prefix;
    // Only the destination is an instrument file name and gets the line feed check. The source is
    // a local path that never enters the command, so a null check is enough.
    return ExportFrame(instrumentHandle)
        .notNull(2, "Source", source)
        .param(3, "Destination",
               [&]() -> ViStatus { return instrumentFileName(instrumentHandle, destination); })
        .run([&]() -> ViStatus {
            // The trailing comma separates the quoted file name from the binary data that follows
            // it in the same command.
            return KvCoreInt_StrCatQuoted(instrumentHandle, prefix.out(), "MMEM:DATA ", destination,
                                          ",");
        })
        .run([&]() -> ViStatus {
            return KvCore_WriteBinaryDataFromFile(instrumentHandle, prefix.get(), source);
        })
        .checkStatus()
        .result();
}

ViStatus readToFileFromInstrument(ViSession instrumentHandle, ViConstString source,
                                  ViConstString destination) {
    KvMallocText command;
    // The roles are reversed from writeFromFileToInstrument: the source now names the instrument's
    // file and the destination the local one.
    return ExportFrame(instrumentHandle)
        .param(2, "Source",
               [&]() -> ViStatus { return instrumentFileName(instrumentHandle, source); })
        .notNull(3, "Destination", destination)
        .run([&]() -> ViStatus {
            // A query ends after the file name, so no suffix is given.
            return KvCoreInt_StrCatQuoted(instrumentHandle, command.out(), "MMEM:DATA? ", source,
                                          nullptr);
        })
        .run([&]() -> ViStatus {
            // The transfer is an argument and therefore completes before instrumentErrorInstead
            // looks at its status. This happens ahead of the chain's status check, while the
            // instrument's reason can still be fetched from the queue and reported with the file
            // name.
            return instrumentErrorInstead(instrumentHandle,
                                          Kv_QueryBinaryDataBlockToFile(instrumentHandle,
                                                                        command.get(), destination,
                                                                        KV_FILE_REPLACE_ON_SUCCESS),
                                          source);
        })
        .checkStatus()
        .result();
}

} // namespace ondri
