// The initialisation sequence that both drivers' InitWithOptions functions run.
#include "kvcore/kvcore.h"

namespace {

// The status check runs even when the driver has no default set-up. A warning from the set-up is
// replaced by the result of the check.
ViStatus defaultSetupAndCheck(ViSession io, const KvDriverDescriptor &d) {
    ViStatus status = d.defaultSetup ? d.defaultSetup(io) : VI_SUCCESS;
    if (status < VI_SUCCESS) return status;
    return KvCore_CheckStatus(io);
}

// What follows the option string: the repeated capabilities, identification, reset or
// default set-up, the identification check and the status check.
ViStatus openingAfterOptions(ViSession io, const KvDriverDescriptor &d, ViBoolean idQuery,
                             ViBoolean reset) {
    // In this sequence negative statuses are failures and end it at once; positive ones are
    // warnings and let it go on.
    ViStatus status = KvCore_BuildChannelTable(io, d.repCaps, d.repCapCount);
    if (status < VI_SUCCESS) return status;
    status = KvCore_QueryIdentification(io, d.simulatedIdn, d.idnFormat, d.modelMap);
    if (status < VI_SUCCESS) return status;
    status = KvCore_QueryOptions(io, d.simulatedOptions, d.optionsParseMode);
    if (status < VI_SUCCESS) return status;
    // KvCore_ResetInstrument runs the default set-up itself, so the other branch is taken only
    // without a reset and the set-up is not run twice.
    if (reset) {
        status = KvCore_ResetInstrument(io, &d);
    } else if (d.defaultSetup) {
        status = d.defaultSetup(io);
    }
    if (status < VI_SUCCESS) return status;
    // The identification is queried above in either case; idQuery only adds the comparison with
    // the driver's patterns.
    if (idQuery) {
        status = KvCore_CheckIdnPattern(io, d.idnPattern, d.idnPattern2);
        if (status < VI_SUCCESS) return status;
    }
    return KvCore_CheckStatus(io);
}

ViStatus runSequence(ViSession io, const KvDriverDescriptor &d, ViBoolean idQuery, ViBoolean reset,
                     ViConstString optionString) {
    // This comes first, so that a version failure ends the sequence before the device clear.
    ViStatus status = KvCore_CheckCoreVersion(io, d.requiredCoreVersion[0],
                                              d.requiredCoreVersion[1], d.requiredCoreVersion[2]);
    if (status < VI_SUCCESS) return status;
    status = KvCore_DeviceClear(io);
    if (status < VI_SUCCESS) return status;
    KvSession *session = nullptr;
    status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    // These are set before the option string is parsed; set later, they would overwrite whatever
    // the parse stored in the same fields.
    session->autoSystemErrorQuery = VI_FALSE;
    session->sendOpcQueryInCheckStatus = VI_TRUE;
    status = KvCoreInt_ParseOptionString(io, optionString);
    if (status < VI_SUCCESS) return status;
    // Kept aside because `status` is reused for the remaining steps.
    const ViStatus optionWarning = status;
    status = openingAfterOptions(io, d, idQuery, reset);
    // A warning of the option string is the result unless a later step failed.
    return status < VI_SUCCESS || optionWarning == VI_SUCCESS ? status : optionWarning;
}

} // namespace

// The session lock is held until return, so the clear, reset and set-up run as one unit. In
// simulation no reset command is written, and only the default set-up and the check run.
ViStatus KvCore_ResetInstrument(ViSession io, const KvDriverDescriptor *d) {
    if (!d) return KV_ERROR_NULL_POINTER;
    KvSessionLock lock(io);
    if (lock.status() != VI_SUCCESS) return lock.status();
    if (KvCore_Simulating(io)) return defaultSetupAndCheck(io, *d);
    // Each step runs only if the one before did not fail, so the first failure falls through to
    // the return.
    ViStatus status = KvCore_ClearStatus(io);
    if (status >= VI_SUCCESS) status = KvCore_CheckStatus(io);
    if (status >= VI_SUCCESS) status = KvCore_Write(io, "*RST");
    // *OPC? is answered once the pending operations are complete, so the default set-up does not
    // start while the reset is still running.
    if (status >= VI_SUCCESS) status = KvCore_QueryShortDiscard(io, "*OPC?", nullptr);
    if (status >= VI_SUCCESS) status = defaultSetupAndCheck(io, *d);
    return status;
}

namespace {

// The instrument's error queue belongs in the report of a failed initialisation.
void addErrorQueueToReport(ViSession io, ViStatus status) {
    // Only an instrument status error is followed up, and only if the automatic error query was
    // off; with it on, the earlier check already ran in that mode.
    KvSession *session = nullptr;
    if (status != KV_ERROR_INSTRUMENT_STATUS || KvCore_GetSession(io, &session) != VI_SUCCESS ||
        session->autoSystemErrorQuery)
        return;
    session->autoSystemErrorQuery = VI_TRUE;
    (void)KvCore_CheckStatus(io); // run for the elaboration it records; the failure is known

    // Restoring to false is right because the function returned early if the flag was set.
    session->autoSystemErrorQuery = VI_FALSE;
}

} // namespace

ViStatus KvCore_InitDriverSession(const KvDriverDescriptor *descriptor, ViConstRsrc resourceName,
                                  ViBoolean idQuery, ViBoolean reset, ViConstString optionString,
                                  ViSession *handle) {
    // Cleared first, so a caller sees VI_NULL after any failure.
    if (handle) *handle = VI_NULL;
    if (!descriptor) return KV_ERROR_NULL_POINTER;
    ViSession io = VI_NULL;
    ViStatus status = KvCore_InitSession(descriptor, resourceName, optionString, &io);
    // KvCore_InitSession hands out a handle only on success, so there is nothing to close here.
    if (status < VI_SUCCESS) return status;
    status = runSequence(io, *descriptor, idQuery, reset, optionString);
    if (status < VI_SUCCESS) {
        // This talks to the instrument through the session and so must run before the session is
        // closed.
        addErrorQueueToReport(io, status);
        // Nothing of the session is left; the first failure is the result.
        (void)KvCore_CloseVisaSession(io);
        (void)KvCore_FreeSession(io);
        return status;
    }
    // The status may be a warning here; the session is open and handed over all the same.
    if (handle) *handle = io;
    return status;
}
