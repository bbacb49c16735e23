// Status texts, the session's error information and the reliability indicator.
#include "ondri_common/driver.h"
#include "ondri_common/frame.h"

namespace ondri {

namespace {

// Turns status and reliability codes into texts and gives access to the error information kept by
// the core. The driver supplies the tables, so the same functions serve different drivers.
// Parameter numbers in the error reports leave out the `driver` argument and count from the
// instrument handle.
constexpr char kUnknownReliability[] =
    "Unrecognized reliability indicator! Report problem to Vexholm support!";

const char *findReliabilityText(const ReliabilityEntry *table, ViInt32 code) {
    // A null table is accepted and finds nothing. The first row with the code wins, so code 0
    // gives its text before the closing row is reached.
    for (const ReliabilityEntry *entry = table; entry && entry->text; ++entry)
        if (entry->code == code) return entry->text;
    return nullptr;
}

} // namespace

ViStatus errorMessage(const Driver &driver, ViSession instrumentHandle, ViStatus errorCode,
                      ViChar errorMessage[]) {
    const KvSessionHold hold(instrumentHandle); // an unknown handle uses the session-less set
    // This check stands outside an ExportFrame, so the parameter error is elaborated by hand, with
    // the message as parameter 3.
    ViStatus status = InvalidNullPointer(instrumentHandle, errorMessage);
    if (status != VI_SUCCESS) {
        KvCore_ElaborateParamError(instrumentHandle, status, VI_ERROR_PARAMETER3,
                                   "Null address for Error Message");
        return status;
    }
    // The array's size is not passed in: the caller must provide kMessageBufferSize characters.
    return KvCore_ErrorMessage(instrumentHandle, errorCode, errorMessage, kMessageBufferSize,
                               driver.statusTable);
}

ViStatus reliabilityIndicator(const Driver &driver, ViSession instrumentHandle,
                              ViInt32 reliabilityCode, ViChar reliabilityMessage[]) {
    return ExportFrame(instrumentHandle)
        .notNull(3, "Null address for Reliability Message", reliabilityMessage)
        .run([&]() -> ViStatus {
            const char *text = findReliabilityText(driver.reliabilityTable, reliabilityCode);
            // The text is written before the status is chosen, so the caller gets a message for an
            // unknown code too.
            KvCoreInt_CopyCut(reliabilityMessage, kMessageBufferSize,
                              text ? text : kUnknownReliability);
            if (!text) return KV_WARN_INSTRUMENT_STATUS_NOT_CHECKED;
            // With the shared table, 0 gives "OK" and VI_SUCCESS, 3 gives "Overdriven" and the
            // driver's reliabilityError, and 5, which has no row, gives the fallback text and the
            // warning above.
            return reliabilityCode == 0 ? VI_SUCCESS : driver.reliabilityError;
        })
        .result();
}

ViStatus getError(const Driver &driver, ViSession instrumentHandle, ViStatus *code,
                  ViInt32 bufferSize, ViChar description[]) {
    // An unknown handle (VI_NULL after a failed initialisation) reads the session-less set.
    return ExportFrame(instrumentHandle, ExportFrame::Lock::Unchecked)
        .notNull(2, "Null address for Error", code)
        .notNull(4, "Null address for Description", description)
        .run([&]() -> ViStatus {
            return KvCore_GetErrorDescription(instrumentHandle, driver.errorMessage, code,
                                              bufferSize, description);
        })
        .result();
}

ViStatus clearError(ViSession instrumentHandle) {
    const KvSessionHold hold(instrumentHandle); // an unknown handle clears the session-less set
    KvCore_ClearErrorInfo(instrumentHandle);
    return VI_SUCCESS;
}

} // namespace ondri
