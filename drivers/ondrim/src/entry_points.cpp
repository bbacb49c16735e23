// The measurement driver's entry points and utility functions: each is the shared body of
// the driver-common layer with this driver's description.
#include "ondrim.h"
#include "ondrim_driver.h"

using ondri::Driver;

namespace {
// A reference, not a copy: the functions below that need driver data all hand on this one object.
// Those that work from the session alone do not pass it.
const Driver &driver = ondrimDriver;
}

// The new session comes back through the pointer, while the return value carries the status.
// Callers need both, because the other functions here start from that handle.
ViStatus ondrim_init(ViRsrc resourceName, ViBoolean idQuery, ViBoolean resetDevice,
                     ViSession *instrumentHandle) {
    return ondri::init(driver, resourceName, idQuery, resetDevice, instrumentHandle);
}

// Same as ondrim_init with an option string added before the output handle. The string is
// forwarded unread.
ViStatus ondrim_InitWithOptions(ViRsrc resourceName, ViBoolean idQuery, ViBoolean resetDevice,
                                ViString optionString, ViSession *instrumentHandle) {
    return ondri::initWithOptions(driver, resourceName, idQuery, resetDevice, optionString,
                                  instrumentHandle);
}

// Takes only the session: no driver description is passed, unlike for reset and preset.
ViStatus ondrim_close(ViSession instrumentHandle) { return ondri::close(instrumentHandle); }

// The driver description goes along with the session here, because a session handle alone does not
// name this driver's data at the call.
ViStatus ondrim_reset(ViSession instrumentHandle) { return ondri::reset(driver, instrumentHandle); }

// The message buffer comes without a size, so the shared body cannot learn its length from this
// call. The caller has to provide enough room.
ViStatus ondrim_self_test(ViSession instrumentHandle, ViInt16 *selfTestResult,
                          ViChar selfTestMessage[]) {
    return ondri::selfTest(instrumentHandle, selfTestResult, selfTestMessage);
}

// Unlike ondrim_self_test, this call passes the size of the text buffer, so bufferSize must be the
// real capacity of results.
ViStatus ondrim_SelfTestResults(ViSession instrumentHandle, ViInt32 bufferSize,
                                ViChar results[]) {
    return ondri::selfTestResults(instrumentHandle, bufferSize, results);
}

// Fills two separate texts, driver revision first and firmware second. Neither has a size
// parameter, and a swap of the two would compile.
ViStatus ondrim_revision_query(ViSession instrumentHandle, ViChar instrumentDriverRevision[],
                               ViChar firmwareRevision[]) {
    return ondri::revisionQuery(instrumentHandle, instrumentDriverRevision, firmwareRevision);
}

// The driver is passed because its description names the attribute for the system version. The
// length stands before the buffer and describes it.
ViStatus ondrim_SystemVersion(ViSession instrumentHandle, ViInt32 length,
                              ViChar systemVersion[]) {
    return ondri::systemVersion(driver, instrumentHandle, length, systemVersion);
}

// Has no driver argument and no size for the message, in contrast to ondrim_ErrorList, which takes
// both.
ViStatus ondrim_error_query(ViSession instrumentHandle, ViInt32 *errorCode,
                            ViChar errorMessage[]) {
    return ondri::errorQuery(instrumentHandle, errorCode, errorMessage);
}

// The driver's description names the attribute that covers all errors, so the description is
// handed over with the buffer and its size.
ViStatus ondrim_ErrorList(ViSession instrumentHandle, ViInt32 bufferSize, ViChar errors[]) {
    return ondri::errorList(driver, instrumentHandle, bufferSize, errors);
}

// This function is also stored in kDriver as its errorMessage member, so shared code can reach it
// through the description. Its signature must therefore keep matching that member, and not only
// the public header.
ViStatus ondrim_error_message(ViSession instrumentHandle, ViStatus errorCode,
                              ViChar errorMessage[]) {
    return ondri::errorMessage(driver, instrumentHandle, errorCode, errorMessage);
}

// The code to explain is supplied by the caller and is not read here. The driver goes along
// because its description holds this driver's own reliability error code.
ViStatus ondrim_ReliabilityIndicator(ViSession instrumentHandle, ViInt32 reliabilityCode,
                                     ViChar reliabilityMessage[]) {
    return ondri::reliabilityIndicator(driver, instrumentHandle, reliabilityCode,
                                       reliabilityMessage);
}

// Needs the driver, whose description names the preset attribute. It is a separate path from
// ondrim_reset, which calls another shared body.
ViStatus ondrim_Preset(ViSession instrumentHandle) {
    return ondri::preset(driver, instrumentHandle);
}

ViStatus ondrim_ClearStatus(ViSession instrumentHandle) {
    return ondri::clearStatus(instrumentHandle);
}

// The response buffer has no size parameter, so its capacity is the caller's responsibility.
ViStatus ondrim_IDQueryResponse(ViSession instrumentHandle, ViChar idQueryResponse[]) {
    return ondri::idQueryResponse(instrumentHandle, idQueryResponse);
}

ViStatus ondrim_ProcessAllPreviousCommands(ViSession instrumentHandle) {
    return ondri::processAllPreviousCommands(instrumentHandle);
}

// The answer is written through opc, and the return value is only the status of the call.
ViStatus ondrim_QueryOPC(ViSession instrumentHandle, ViInt32 *opc) {
    return ondri::queryOpc(instrumentHandle, opc);
}

// The timeout is unsigned, so a negative argument is converted to a large number: -1 arrives as
// 4294967295.
ViStatus ondrim_SetVISATimeout(ViSession instrumentHandle, ViUInt32 visaTimeout) {
    return ondri::setVisaTimeout(instrumentHandle, visaTimeout);
}

ViStatus ondrim_GetVISATimeout(ViSession instrumentHandle, ViUInt32 *visaTimeout) {
    return ondri::getVisaTimeout(instrumentHandle, visaTimeout);
}

// Kept apart from the VISA timeout: each has its own setter and getter, and setting one here does
// not pass a value for the other.
ViStatus ondrim_SetOPCTimeout(ViSession instrumentHandle, ViUInt32 opcTimeout) {
    return ondri::setOpcTimeout(instrumentHandle, opcTimeout);
}

ViStatus ondrim_GetOPCTimeout(ViSession instrumentHandle, ViUInt32 *timeout) {
    return ondri::getOpcTimeout(instrumentHandle, timeout);
}

// Passes the option check alone. ondrim_ConfigureErrorChecking takes the same switch together with
// those for range and status.
ViStatus ondrim_setCheckOption(ViSession instrumentHandle, ViBoolean optionChecking) {
    return ondri::setCheckOption(instrumentHandle, optionChecking);
}

// Three switches of one type are passed by position as option, range, status. Swapping them would
// compile and turn on the wrong check.
ViStatus ondrim_ConfigureErrorChecking(ViSession instrumentHandle, ViBoolean optionChecking,
                                       ViBoolean rangeChecking, ViBoolean statusChecking) {
    return ondri::configureErrorChecking(instrumentHandle, optionChecking, rangeChecking,
                                         statusChecking);
}

ViStatus ondrim_ConfigureAutoSystemErrQuery(ViSession instrumentHandle,
                                            ViBoolean autoSystErrQuery) {
    return ondri::configureAutoSystemErrQuery(instrumentHandle, autoSystErrQuery);
}

ViStatus ondrim_ConfigureMultiThreadLocking(ViSession instrumentHandle,
                                            ViBoolean multiThreadLocking) {
    return ondri::configureMultiThreadLocking(instrumentHandle, multiThreadLocking);
}

// The stored code comes back through the pointer, apart from the returned status of this call. The
// size precedes the text it describes.
ViStatus ondrim_GetError(ViSession instrumentHandle, ViStatus *code, ViInt32 bufferSize,
                         ViChar description[]) {
    return ondri::getError(driver, instrumentHandle, code, bufferSize, description);
}

ViStatus ondrim_ClearError(ViSession instrumentHandle) {
    return ondri::clearError(instrumentHandle);
}

ViStatus ondrim_WriteInstrData(ViSession instrumentHandle, ViString writeBuffer) {
    return ondri::writeInstrData(instrumentHandle, writeBuffer);
}

// Takes a timeout with the call, so the caller chooses it for this one command.
ViStatus ondrim_WriteCommandWithOPCSync(ViSession instrumentHandle, ViString writeBuffer,
                                        ViUInt32 timeout) {
    return ondri::writeCommandWithOpcSync(instrumentHandle, writeBuffer, timeout);
}

// The size limits readBuffer, while numBytesRead is a separate output. Both the text and the count
// are results, and neither replaces the returned status.
ViStatus ondrim_QueryWithOPCSync(ViSession instrumentHandle, ViString writeBuffer,
                                 ViUInt32 timeout, ViInt32 bufferSize, ViChar readBuffer[],
                                 ViUInt32 *numBytesRead) {
    return ondri::queryWithOpcSync(instrumentHandle, writeBuffer, timeout, bufferSize,
                                   readBuffer, numBytesRead);
}

// This and the typed queries after it take the full command text from the caller and differ in the
// type written to value. The command is not checked against the attribute table here.
ViStatus ondrim_QueryViBoolean(ViSession instrumentHandle, ViString command, ViBoolean *value) {
    return ondri::queryViBoolean(instrumentHandle, command, value);
}

ViStatus ondrim_QueryViInt32(ViSession instrumentHandle, ViString command, ViInt32 *value) {
    return ondri::queryViInt32(instrumentHandle, command, value);
}

ViStatus ondrim_QueryViReal64(ViSession instrumentHandle, ViString command, ViReal64 *value) {
    return ondri::queryViReal64(instrumentHandle, command, value);
}

// The text form needs the buffer size in addition, placed before the buffer as in the other sized
// calls.
ViStatus ondrim_QueryViString(ViSession instrumentHandle, ViString command, ViInt32 bufferSize,
                              ViChar value[]) {
    return ondri::queryViString(instrumentHandle, command, bufferSize, value);
}

// Source and destination keep this order in both transfer directions, so the file comes first here
// and second in ondrim_ReadToFileFromInstrument. Both are plain strings, and a mix-up is not
// caught by the compiler.
ViStatus ondrim_WriteFromFileToInstrument(ViSession instrumentHandle, ViString source,
                                          ViString destination) {
    return ondri::writeFromFileToInstrument(instrumentHandle, source, destination);
}

ViStatus ondrim_ReadToFileFromInstrument(ViSession instrumentHandle, ViString source,
                                         ViString destination) {
    return ondri::readToFileFromInstrument(instrumentHandle, source, destination);
}
