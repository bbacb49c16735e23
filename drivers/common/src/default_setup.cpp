// The drivers' default set-up (after a reset and at an initialisation without reset) and
// the reset sequence.
#include "ondri_common/driver.h"
#include "ondri_common/frame.h"

namespace ondri {

namespace {

ViStatus writeIdentity(ViSession io, const DriverIdentity &id) {
    struct Text {
        ViAttr attribute;
        const char *value;
    };
    struct Number {
        ViAttr attribute;
        ViInt32 value;
    };
    // The order of the writes is the order of the identity table.
    const Text leadingTexts[] = {
        {KV_ATTR_SPECIFIC_DRIVER_DESCRIPTION, id.description},
        {KV_ATTR_DRIVER_PREFIX, id.prefix},
        {KV_ATTR_DRIVER_LOCATOR, id.locator},
        {KV_ATTR_SPECIFIC_DRIVER_VENDOR, id.vendor},
    };
    const Number classSpec[] = {
        {KV_ATTR_SPECIFIC_DRIVER_CLASS_SPEC_MAJOR_VERSION, id.classSpecMajorVersion},
        {KV_ATTR_SPECIFIC_DRIVER_CLASS_SPEC_MINOR_VERSION, id.classSpecMinorVersion},
    };
    const Text capabilities[] = {
        {KV_ATTR_SUPPORTED_INSTRUMENT_MODELS, id.supportedModels},
        {KV_ATTR_GROUP_CAPABILITIES, id.groupCapabilities},
        {KV_ATTR_FUNCTION_CAPABILITIES, id.functionCapabilities},
    };
    const Number versions[] = {
        {KV_ATTR_SPECIFIC_DRIVER_MAJOR_VERSION, id.majorVersion},
        {KV_ATTR_SPECIFIC_DRIVER_MINOR_VERSION, id.minorVersion},
        {KV_ATTR_SPECIFIC_DRIVER_MINOR_MINOR_VERSION, id.minorMinorVersion},
        {KV_ATTR_CLASS_DRIVER_MAJOR_VERSION, id.classMajorVersion},
        {KV_ATTR_CLASS_DRIVER_MINOR_VERSION, id.classMinorVersion},
    };
    auto writeTexts = [io](const auto &texts) -> ViStatus {
        for (const Text &t : texts) {
            ViStatus status = KvCore_SetAttributeViString(io, "", t.attribute, 0,
                                                          t.value ? t.value : "");
            if (status < VI_SUCCESS) return status;
        }
        return VI_SUCCESS;
    };
    auto writeNumbers = [io](const auto &numbers) -> ViStatus {
        for (const Number &n : numbers) {
            ViStatus status = KvCore_SetAttributeViInt32(io, "", n.attribute, 0, n.value);
            if (status < VI_SUCCESS) return status;
        }
        return VI_SUCCESS;
    };
    ViStatus status = writeTexts(leadingTexts);
    if (status >= VI_SUCCESS) status = writeNumbers(classSpec);
    if (status >= VI_SUCCESS) status = writeTexts(capabilities);
    if (status >= VI_SUCCESS) status = writeNumbers(versions);
    if (status >= VI_SUCCESS) status = KvCore_BuildDriverRevision(io, KV_ATTR_SPECIFIC_DRIVER_REVISION);
    return status;
}

ViStatus clearFastSweep(ViSession io) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status == VI_SUCCESS) session->fastSweep = 0;
    return status;
}

// Clear-status and its check under a nested lock, then "*RST" and its completion.
ViStatus resetInstrument(ViSession io) {
    ViStatus status;
    {
        KvSessionLock nested(io);
        status = KvCore_ClearStatus(io);
        if (status >= VI_SUCCESS) status = KvCore_CheckStatus(io);
    }
    if (status >= VI_SUCCESS) status = KvCore_Write(io, "*RST");
    if (status >= VI_SUCCESS) status = KvCore_QueryShortDiscard(io, "*OPC?", nullptr);
    return status;
}

} // namespace

ViStatus defaultSetup(ViSession io, const DriverIdentity &identity) {
    ViStatus status = KvCore_ResetAttributeValues(io, VI_FALSE);
    if (status >= VI_SUCCESS) status = writeIdentity(io, identity);
    if (status >= VI_SUCCESS) status = clearFastSweep(io);
    if (status >= VI_SUCCESS) status = KvCore_SetupStatusReporting(io);
    if (status >= VI_SUCCESS) status = KvCore_Write(io, ":FORM:BASE ASC,10");
    if (status >= VI_SUCCESS) status = KvCore_Write(io, ":SYST:DISP:UPD OFF");
    if (status >= VI_SUCCESS) status = KvCore_QueryViInt32(io, "*OPC?", nullptr);
    return status;
}

ViStatus reset(const Driver &driver, ViSession instrumentHandle) {
    const KvDefaultSetupPtr setup = driver.descriptor->defaultSetup;
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus {
            return KvCore_Simulating(instrumentHandle) ? VI_SUCCESS
                                                       : resetInstrument(instrumentHandle);
        })
        .run([&]() -> ViStatus { return setup ? setup(instrumentHandle) : VI_SUCCESS; })
        .checkStatus()
        .result();
}

} // namespace ondri
