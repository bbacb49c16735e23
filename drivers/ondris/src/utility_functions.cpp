// The utility functions: self-test, revisions, error information, timeouts, raw I/O. Each
// is the shared body of the driver-common layer; the signaling driver's own forms are the
// system version (its buffer is parameter 2) and the sized identification query.
#include <climits>

#include "ondri_common/frame.h"
#include "ondris.h"
#include "ondris_driver.h"

using ondris::kDriver;

namespace {

// The core's buffer sizes are signed; no caller buffer is larger than that.
ViInt32 signedSize(ViUInt32 bufferSize) {
    return bufferSize > INT_MAX ? INT_MAX : static_cast<ViInt32>(bufferSize);
}

// In simulation the identification is the one the session read at initialisation, cut to
// the buffer as the instrument's reply would be.
ViStatus copySimulatedIdentification(ViSession io, ViInt32 bufferSize, ViChar buffer[]) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    const size_t length = KvCoreInt_CopyCut(buffer, bufferSize, session->idnResponse);
    return length < static_cast<size_t>(bufferSize) ? VI_SUCCESS
                                                    : static_cast<ViStatus>(length + 1);
}

ViStatus queryIdentification(ViSession io, ViUInt32 bufferSize, ViChar buffer[]) {
    const ViInt32 size = signedSize(bufferSize);
    if (KvCore_Simulating(io)) return copySimulatedIdentification(io, size, buffer);
    return KvCore_QueryViStringUnknownLength(io, "*IDN?", size, buffer, nullptr);
}

} // namespace

ViStatus ondris_self_test(ViSession instrumentHandle, ViInt16 *selfTestResult,
                          ViChar selfTestMessage[]) {
    return ondri::selfTest(instrumentHandle, selfTestResult, selfTestMessage);
}

ViStatus ondris_SelfTestResults(ViSession instrumentHandle, ViInt32 bufferSize,
                                ViChar results[]) {
    return ondri::selfTestResults(instrumentHandle, bufferSize, results);
}

ViStatus ondris_revision_query(ViSession instrumentHandle, ViChar instrumentDriverRevision[],
                               ViChar firmwareRevision[]) {
    return ondri::revisionQuery(instrumentHandle, instrumentDriverRevision, firmwareRevision);
}

ViStatus ondris_SystemVersion(ViSession instrumentHandle, ViInt32 length,
                              ViChar systemVersion[]) {
    return ondri::ExportFrame(instrumentHandle)
        .notNull(2, "System Version", systemVersion)
        .get(2, "System Version", ONDRIS_ATTR_SYSTEM_VERSION, length, systemVersion)
        .checkStatus()
        .result();
}

// A reply cut to the buffer returns the size it needs once the status check has passed.
ViStatus ondris_IDQueryResponse(ViSession instrumentHandle, ViUInt32 bufferSize,
                                ViChar idQueryResponse[]) {
    ViStatus neededSize = VI_SUCCESS;
    const ViStatus status =
        ondri::ExportFrame(instrumentHandle)
            .notNull(3, "Value", idQueryResponse)
            .run([&] {
                return neededSize =
                           queryIdentification(instrumentHandle, bufferSize, idQueryResponse);
            })
            .checkStatus()
            .result();
    return status == VI_SUCCESS ? neededSize : status;
}

ViStatus ondris_error_query(ViSession instrumentHandle, ViInt32 *errorCode,
                            ViChar errorMessage[]) {
    return ondri::errorQuery(instrumentHandle, errorCode, errorMessage);
}

ViStatus ondris_ErrorList(ViSession instrumentHandle, ViInt32 bufferSize, ViChar errors[]) {
    return ondri::errorList(kDriver, instrumentHandle, bufferSize, errors);
}

ViStatus ondris_error_message(ViSession instrumentHandle, ViStatus errorCode,
                              ViChar errorMessage[]) {
    return ondri::errorMessage(kDriver, instrumentHandle, errorCode, errorMessage);
}

ViStatus ondris_ReliabilityIndicator(ViSession instrumentHandle, ViInt32 reliabilityCode,
                                     ViChar reliabilityMessage[]) {
    return ondri::reliabilityIndicator(kDriver, instrumentHandle, reliabilityCode,
                                       reliabilityMessage);
}

ViStatus ondris_GetError(ViSession instrumentHandle, ViStatus *code, ViInt32 bufferSize,
                         ViChar description[]) {
    return ondri::getError(kDriver, instrumentHandle, code, bufferSize, description);
}

ViStatus ondris_ClearError(ViSession instrumentHandle) {
    return ondri::clearError(instrumentHandle);
}

ViStatus ondris_Preset(ViSession instrumentHandle) {
    return ondri::preset(kDriver, instrumentHandle);
}

ViStatus ondris_ClearStatus(ViSession instrumentHandle) {
    return ondri::clearStatus(instrumentHandle);
}

ViStatus ondris_ProcessAllPreviousCommands(ViSession instrumentHandle) {
    return ondri::processAllPreviousCommands(instrumentHandle);
}

ViStatus ondris_QueryOPC(ViSession instrumentHandle, ViInt32 *opc) {
    return ondri::queryOpc(instrumentHandle, opc);
}

ViStatus ondris_SetVISATimeout(ViSession instrumentHandle, ViUInt32 visaTimeout) {
    return ondri::setVisaTimeout(instrumentHandle, visaTimeout);
}

ViStatus ondris_GetVISATimeout(ViSession instrumentHandle, ViUInt32 *visaTimeout) {
    return ondri::getVisaTimeout(instrumentHandle, visaTimeout);
}

ViStatus ondris_SetOPCTimeout(ViSession instrumentHandle, ViUInt32 opcTimeout) {
    return ondri::setOpcTimeout(instrumentHandle, opcTimeout);
}

ViStatus ondris_GetOPCTimeout(ViSession instrumentHandle, ViUInt32 *timeout) {
    return ondri::getOpcTimeout(instrumentHandle, timeout);
}

ViStatus ondris_setCheckOption(ViSession instrumentHandle, ViBoolean optionChecking) {
    return ondri::setCheckOption(instrumentHandle, optionChecking);
}

ViStatus ondris_ConfigureErrorChecking(ViSession instrumentHandle, ViBoolean optionChecking,
                                       ViBoolean rangeChecking, ViBoolean statusChecking) {
    return ondri::configureErrorChecking(instrumentHandle, optionChecking, rangeChecking,
                                         statusChecking);
}

ViStatus ondris_ConfigureAutoSystemErrQuery(ViSession instrumentHandle,
                                            ViBoolean autoSystErrQuery) {
    return ondri::configureAutoSystemErrQuery(instrumentHandle, autoSystErrQuery);
}

ViStatus ondris_ConfigureMultiThreadLocking(ViSession instrumentHandle,
                                            ViBoolean multiThreadLocking) {
    return ondri::configureMultiThreadLocking(instrumentHandle, multiThreadLocking);
}

ViStatus ondris_WriteInstrData(ViSession instrumentHandle, ViString writeBuffer) {
    return ondri::writeInstrData(instrumentHandle, writeBuffer);
}

ViStatus ondris_WriteCommandWithOPCSync(ViSession instrumentHandle, ViString writeBuffer,
                                        ViUInt32 timeout) {
    return ondri::writeCommandWithOpcSync(instrumentHandle, writeBuffer, timeout);
}

ViStatus ondris_QueryWithOPCSync(ViSession instrumentHandle, ViString writeBuffer,
                                 ViUInt32 timeout, ViInt32 bufferSize, ViChar readBuffer[],
                                 ViUInt32 *numBytesRead) {
    return ondri::queryWithOpcSync(instrumentHandle, writeBuffer, timeout, bufferSize,
                                   readBuffer, numBytesRead);
}

ViStatus ondris_QueryViBoolean(ViSession instrumentHandle, ViString command, ViBoolean *value) {
    return ondri::queryViBoolean(instrumentHandle, command, value);
}

ViStatus ondris_QueryViInt32(ViSession instrumentHandle, ViString command, ViInt32 *value) {
    return ondri::queryViInt32(instrumentHandle, command, value);
}

ViStatus ondris_QueryViReal64(ViSession instrumentHandle, ViString command, ViReal64 *value) {
    return ondri::queryViReal64(instrumentHandle, command, value);
}

ViStatus ondris_QueryViString(ViSession instrumentHandle, ViString command, ViInt32 bufferSize,
                              ViChar value[]) {
    return ondri::queryViString(instrumentHandle, command, bufferSize, value);
}

ViStatus ondris_WriteFromFileToInstrument(ViSession instrumentHandle, ViString source,
                                          ViString destination) {
    return ondri::writeFromFileToInstrument(instrumentHandle, source, destination);
}

ViStatus ondris_ReadToFileFromInstrument(ViSession instrumentHandle, ViString source,
                                         ViString destination) {
    return ondri::readToFileFromInstrument(instrumentHandle, source, destination);
}
