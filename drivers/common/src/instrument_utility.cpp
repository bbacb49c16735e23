// Instrument-level utility functions: self-test, revisions, the error queue, preset,
// clear-status, identification and operation complete.
#include "ondri_common/driver.h"
#include "ondri_common/frame.h"

namespace ondri {

namespace {

constexpr char kSelfTestPassed[] = "Self-Test Passed.";
constexpr char kSelfTestFailed[] = "Self-Test Failed.";

// Both outputs are written only after the query and its parsing are done, so a failed query
// returns early and leaves the caller's variables as they were.
ViStatus runSelfTest(ViSession io, ViInt16 *result, ViChar message[]) {
    ViInt16 code = 0;
    // In simulation nothing is queried and the code stays 0, which is reported below as a passed
    // self-test.
    if (!KvCore_Simulating(io)) {
        KvSession *session = nullptr;
        ViStatus status = KvCore_GetSession(io, &session);
        if (status < VI_SUCCESS) return status;
        // The query gets the self-test's own time-out from the session, because a self-test can
        // take far longer than an ordinary command.
        ViChar reply[64] = {};
        status = QueryWithOpc(io, "*TST?", VI_FALSE, session->selfTestTimeout, VI_TRUE,
                              sizeof reply, reply, nullptr);
        if (status < VI_SUCCESS) return status;
        code = static_cast<ViInt16>(KvCore_ParseViInt32(reply));
    }
    *result = code;
    // Only code 0 selects the passed text; 3 or -1 alike select the failed one. The function still
    // returns success for a failed test, so a caller must look at the result and not at the
    // status.
    KvCoreInt_CopyCut(message, kSelfTestMessageSize, code == 0 ? kSelfTestPassed : kSelfTestFailed);
    return VI_SUCCESS;
}

} // namespace

ViStatus selfTest(ViSession instrumentHandle, ViInt16 *selfTestResult, ViChar selfTestMessage[]) {
    // The pointer checks come before the run step because runSelfTest writes through both pointers
    // without testing them. The numbers are argument positions, with the session handle as 1.
    return ExportFrame(instrumentHandle)
        .notNull(2, "Null address for Test Result", selfTestResult)
        .notNull(3, "Null address for Test Message", selfTestMessage)
        .run([&]() -> ViStatus {
            return runSelfTest(instrumentHandle, selfTestResult, selfTestMessage);
        })
        .checkStatus()
        .result();
}

ViStatus selfTestResults(ViSession instrumentHandle, ViInt32 bufferSize, ViChar results[]) {
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus {
            // The buffer and its size go to the core function as the caller gave them, with no
            // check in this chain. The final null means that the reply length is not asked for.
            return KvCore_QueryViStringUnknownLength(instrumentHandle, "DIAG:SERV:STES:RES?",
                                                     bufferSize, results, nullptr);
        })
        .checkStatus()
        .result();
}

// Neither buffer comes with a size, so each must have room for kMessageBufferSize characters. The
// two reads are separate steps: if the firmware revision fails, the driver revision may already be
// in its buffer.
ViStatus revisionQuery(ViSession instrumentHandle, ViChar instrumentDriverRevision[],
                       ViChar firmwareRevision[]) {
    return ExportFrame(instrumentHandle)
        .notNull(2, "Null address for Instrument Driver Revision", instrumentDriverRevision)
        .notNull(3, "Null address for Instrument Revision", firmwareRevision)
        .run([&]() -> ViStatus {
            return KvCore_GetAttributeViString(instrumentHandle, "",
                                               KV_ATTR_SPECIFIC_DRIVER_REVISION, 0,
                                               kMessageBufferSize, instrumentDriverRevision);
        })
        .run([&]() -> ViStatus {
            return KvCore_GetAttributeViString(instrumentHandle, "",
                                               KV_ATTR_INSTRUMENT_FIRMWARE_REVISION, 0,
                                               kMessageBufferSize, firmwareRevision);
        })
        .checkStatus()
        .result();
}

ViStatus systemVersion(const Driver &driver, ViSession instrumentHandle, ViInt32 length,
                       ViChar systemVersion[]) {
    // The driver reference is not counted in the argument positions: the handle is 1, the length 2
    // and the buffer 3.
    return ExportFrame(instrumentHandle)
        .notNull(3, "System Version", systemVersion)
        .get(3, "System Version", driver.attributes.systemVersion, length, systemVersion)
        .checkStatus()
        .result();
}

ViStatus errorQuery(ViSession instrumentHandle, ViInt32 *errorCode, ViChar errorMessage[]) {
    // There is no status check at the end of this chain; the entry read from the queue reaches the
    // caller through the two outputs.
    return ExportFrame(instrumentHandle)
        .notNull(2, "Null address for Error Code", errorCode)
        .notNull(3, "Null address for Error Message", errorMessage)
        .run([&]() -> ViStatus {
            // The message buffer must hold kErrorQueueMessageSize characters, since the caller
            // passes no size.
            return KvCore_QueryErrorQueue(instrumentHandle, errorCode, kErrorQueueMessageSize,
                                          errorMessage);
        })
        .result();
}

ViStatus errorList(const Driver &driver, ViSession instrumentHandle, ViInt32 bufferSize,
                   ViChar errors[]) {
    // A buffer size of 0 passes the check and only negative sizes are refused. Positions again
    // leave out the driver reference.
    return ExportFrame(instrumentHandle)
        .rangeMin(2, "Buffer Size", bufferSize, 0)
        .notNull(3, "Null address for Errors", errors)
        .run([&]() -> ViStatus {
            // The lock lives until the lambda returns, so it covers the whole attribute read.
            KvSessionLock nested(instrumentHandle);
            return KvCore_GetAttributeViString(instrumentHandle, "",
                                               driver.attributes.systemAllErrors,
                                               KV_VAL_DIRECT_USER_CALL, bufferSize, errors);
        })
        .result();
}

ViStatus preset(const Driver &driver, ViSession instrumentHandle) {
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus {
            KvSessionLock nested(instrumentHandle);
            // The preset is started by writing an attribute. It has no setting to carry, so
            // KV_VAL_EVENT stands in the value's place.
            return KvCoreInt_SetAttribute(instrumentHandle, "", driver.attributes.systemPreset,
                                          KV_VAL_DIRECT_USER_CALL, KV_VAL_EVENT, nullptr);
        })
        .checkStatus()
        .result();
}

ViStatus clearStatus(ViSession instrumentHandle) {
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus { return KvCore_ClearStatus(instrumentHandle); })
        .checkStatus()
        .result();
}

ViStatus idQueryResponse(ViSession instrumentHandle, ViChar idQueryResponse[]) {
    return ExportFrame(instrumentHandle)
        .notNull(2, "Value", idQueryResponse)
        .run([&]() -> ViStatus {
            // Inside this function the name idQueryResponse means the output buffer, which must
            // hold kMessageBufferSize characters.
            return KvCore_Query(instrumentHandle, "*IDN?", VI_TRUE, kMessageBufferSize,
                                idQueryResponse, nullptr);
        })
        .checkStatus()
        .result();
}

ViStatus processAllPreviousCommands(ViSession instrumentHandle) {
    // *WAI makes the instrument finish pending operations before it runs later commands. It sends
    // no reply, so this call does not wait for them on the computer's side; queryOpc does.
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus { return KvCore_Write(instrumentHandle, "*WAI"); })
        .result();
}

ViStatus queryOpc(ViSession instrumentHandle, ViInt32 *opc) {
    return ExportFrame(instrumentHandle)
        .notNull(2, "Value", opc)
        .run([&]() -> ViStatus { return KvCore_QueryViInt32(instrumentHandle, "*OPC?", opc); })
        .checkStatus()
        .result();
}

} // namespace ondri
