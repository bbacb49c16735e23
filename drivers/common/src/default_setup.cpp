// The drivers' default set-up (after a reset and at an initialisation without reset) and
// the reset sequence.
#include "ondri_common/driver.h"
#include "ondri_common/frame.h"

namespace ondri {

namespace {

// One identity attribute: a text, or a number when `text` is null.
struct IdentityValue {
    ViAttr attribute;
    const char *text;
    ViInt32 number;
};

// The pointer decides the setter, not the content: an empty text still goes out as a string, and
// `number` is then ignored.
ViStatus writeIdentityValue(ViSession io, const IdentityValue &v) {
    if (v.text) return KvCore_SetAttributeViString(io, "", v.attribute, 0, v.text);
    return KvCore_SetAttributeViInt32(io, "", v.attribute, 0, v.number);
}

// The identity attributes in the order of the identity table, then the revision text that
// the core composes from them.
ViStatus writeIdentity(ViSession io, const DriverIdentity &id) {
    // A null text has to become an empty one here. Left null, it would mark the row as a number,
    // and 0 would be written through the ViInt32 setter to a string attribute.
    auto text = [](const char *t) { return t ? t : ""; };
    const IdentityValue values[] = {
        {KV_ATTR_SPECIFIC_DRIVER_DESCRIPTION, text(id.description), 0},
        {KV_ATTR_DRIVER_PREFIX, text(id.prefix), 0},
        {KV_ATTR_DRIVER_LOCATOR, text(id.locator), 0},
        {KV_ATTR_SPECIFIC_DRIVER_VENDOR, text(id.vendor), 0},
        {KV_ATTR_SPECIFIC_DRIVER_CLASS_SPEC_MAJOR_VERSION, nullptr, id.classSpecMajorVersion},
        {KV_ATTR_SPECIFIC_DRIVER_CLASS_SPEC_MINOR_VERSION, nullptr, id.classSpecMinorVersion},
        {KV_ATTR_SUPPORTED_INSTRUMENT_MODELS, text(id.supportedModels), 0},
        {KV_ATTR_GROUP_CAPABILITIES, text(id.groupCapabilities), 0},
        {KV_ATTR_FUNCTION_CAPABILITIES, text(id.functionCapabilities), 0},
        {KV_ATTR_SPECIFIC_DRIVER_MAJOR_VERSION, nullptr, id.majorVersion},
        {KV_ATTR_SPECIFIC_DRIVER_MINOR_VERSION, nullptr, id.minorVersion},
        {KV_ATTR_SPECIFIC_DRIVER_MINOR_MINOR_VERSION, nullptr, id.minorMinorVersion},
        {KV_ATTR_CLASS_DRIVER_MAJOR_VERSION, nullptr, id.classMajorVersion},
        {KV_ATTR_CLASS_DRIVER_MINOR_VERSION, nullptr, id.classMinorVersion},
    };
    for (const IdentityValue &v : values) {
        // The first negative status ends the loop, leaving the rows before it written and the
        // revision text not rebuilt. Positive warnings are passed over.
        ViStatus status = writeIdentityValue(io, v);
        if (status < VI_SUCCESS) return status;
    }
    return KvCore_BuildDriverRevision(io, KV_ATTR_SPECIFIC_DRIVER_REVISION);
}

ViStatus clearFastSweep(ViSession io) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    // The pointer is used on exact VI_SUCCESS alone; a warning from the lookup leaves fastSweep as
    // it was and is returned.
    if (status == VI_SUCCESS) session->fastSweep = 0;
    return status;
}

} // namespace

// Each step runs only while the status is not negative, so the first error skips the rest and is
// returned. A warning lets the chain go on and is then overwritten by the next step's status.
ViStatus defaultSetup(ViSession io, const DriverIdentity &identity) {
    ViStatus status = KvCore_ResetAttributeValues(io, VI_FALSE);
    if (status >= VI_SUCCESS) status = writeIdentity(io, identity);
    if (status >= VI_SUCCESS) status = clearFastSweep(io);
    if (status >= VI_SUCCESS) status = KvCore_SetupStatusReporting(io);
    if (status >= VI_SUCCESS) status = KvCore_Write(io, ":FORM:BASE ASC,10");
    if (status >= VI_SUCCESS) status = KvCore_Write(io, ":SYST:DISP:UPD OFF");
    // The instrument answers *OPC? once its pending operations are complete, so the set-up waits
    // here for the two commands above.
    if (status >= VI_SUCCESS) status = KvCore_QueryViInt32(io, "*OPC?", nullptr);
    return status;
}

ViStatus reset(const Driver &driver, ViSession instrumentHandle) {
    // The frame is a temporary that lives until the end of the return expression, so its session
    // lock is held across the whole reset.
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus {
            return KvCore_ResetInstrument(instrumentHandle, driver.descriptor);
        })
        .result();
}

} // namespace ondri
