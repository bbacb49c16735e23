// The 33 inherent attributes with which both drivers begin their attribute tables.
#include "kvcore/kvcore.h"

namespace {

// Builds the constant table of attributes that the drivers' own tables start with. The helper
// takes what differs between rows and fills the remaining members alike, and the table is a list
// of calls to it. The records carry no callbacks, limits or value tables, so as declared here the
// engine uses its default read and write callbacks for them and neither coerces nor range-checks
// their values.
constexpr KvAttrProperties inherent(ViAttr id, const char *name, ViInt32 access, ViInt32 type,
                                    ViInt32 defInt = 0, ViBoolean defBool = VI_FALSE,
                                    const char *defString = nullptr) {
    // The initialisation is positional, so a member added to or moved in KvAttrProperties must be
    // followed here. The skip flag is the same for each row: statusCheckAfterAccess then returns
    // before it checks the instrument, even on a direct user call.
    return KvAttrProperties{
        id,       name,    access,  type,    nullptr, nullptr,   nullptr,
        nullptr,  defInt,  0,       0.0,     defBool, defString, KV_VAL_SKIP_STATUS_CHECK,
        VI_FALSE, nullptr, nullptr, nullptr, nullptr, nullptr};
}

constexpr ViInt32 RW = KV_VAL_READ_WRITE;
// Read-only stops direct user calls alone; a set without KV_VAL_DIRECT_USER_CALL can still fill
// such a value.
constexpr ViInt32 RO = KV_VAL_READ_ONLY;

} // namespace

// Change KV_INHERENT_ATTRIBUTE_COUNT along with the rows: one row too many does not compile, but a
// missing one silently leaves a zeroed record at the end. Defaults a row omits are 0, VI_FALSE and
// a null string. Range checking and the status query default to on, simulation to off.
const KvAttrProperties kvInherentAttributes[KV_INHERENT_ATTRIBUTE_COUNT] = {
    inherent(KV_ATTR_RANGE_CHECK, "Range Check", RW, KV_VAL_BOOLEAN, 0, VI_TRUE),
    inherent(KV_ATTR_QUERY_INSTRUMENT_STATUS, "Query Instrument Status", RW, KV_VAL_BOOLEAN, 0,
             VI_TRUE),
    inherent(KV_ATTR_SIMULATE, "Simulate", RW, KV_VAL_BOOLEAN, 0, VI_FALSE),
    inherent(KV_ATTR_SPECIFIC_DRIVER_DESCRIPTION, "Driver Description", RO, KV_VAL_STRING),
    inherent(KV_ATTR_DRIVER_PREFIX, "Driver Prefix", RO, KV_VAL_STRING),
    inherent(KV_ATTR_DRIVER_LOCATOR, "Driver Locator", RO, KV_VAL_STRING),
    inherent(KV_ATTR_SPECIFIC_DRIVER_VENDOR, "Driver Vendor", RO, KV_VAL_STRING),
    inherent(KV_ATTR_SPECIFIC_DRIVER_REVISION, "Driver Revision", RO, KV_VAL_STRING),
    inherent(KV_ATTR_SPECIFIC_DRIVER_CLASS_SPEC_MAJOR_VERSION, "Class Specification Major Version",
             RO, KV_VAL_INT32),
    inherent(KV_ATTR_SPECIFIC_DRIVER_CLASS_SPEC_MINOR_VERSION, "Class Specification Minor Version",
             RO, KV_VAL_INT32),
    inherent(KV_ATTR_SUPPORTED_INSTRUMENT_MODELS, "Supported Instrument Models", RO, KV_VAL_STRING),
    inherent(KV_ATTR_GROUP_CAPABILITIES, "Class Group Capabilities", RO, KV_VAL_STRING),
    inherent(KV_ATTR_FUNCTION_CAPABILITIES, "Function Capabilities", RO, KV_VAL_STRING),
    inherent(KV_ATTR_CHANNEL_COUNT, "Channel Count", RO, KV_VAL_INT32),
    inherent(KV_ATTR_DRIVER_SETUP, "Driver Setup", RO, KV_VAL_STRING),
    inherent(KV_ATTR_INSTRUMENT_MANUFACTURER, "Instrument Manufacturer", RO, KV_VAL_STRING, 0,
             VI_FALSE, "Vexholm"),
    inherent(KV_ATTR_INSTRUMENT_MODEL, "Instrument Model", RO, KV_VAL_STRING),
    inherent(KV_ATTR_INSTRUMENT_FIRMWARE_REVISION, "Instrument Firmware Revision", RO,
             KV_VAL_STRING),
    inherent(KV_ATTR_OPTIONS_LIST, "Options List", RO, KV_VAL_STRING),
    inherent(KV_ATTR_RESOURCE_DESCRIPTOR, "Resource Descriptor", RO, KV_VAL_STRING),
    inherent(KV_ATTR_LOGICAL_NAME, "Logical Name", RO, KV_VAL_STRING),
    inherent(KV_ATTR_PRIMARY_ERROR, "Primary Error", RW, KV_VAL_INT32),
    inherent(KV_ATTR_SECONDARY_ERROR, "Secondary Error", RW, KV_VAL_INT32),
    inherent(KV_ATTR_ERROR_ELABORATION, "Error Elaboration", RW, KV_VAL_STRING),
    inherent(KV_ATTR_SPECIFIC_DRIVER_MAJOR_VERSION, "Driver Major Version", RO, KV_VAL_INT32),
    inherent(KV_ATTR_SPECIFIC_DRIVER_MINOR_VERSION, "Driver Minor Version", RO, KV_VAL_INT32),
    inherent(KV_ATTR_SPECIFIC_DRIVER_MINOR_MINOR_VERSION, "Driver Minor Minor Version", RO,
             KV_VAL_INT32),
    inherent(KV_ATTR_CLASS_DRIVER_MAJOR_VERSION, "Class Major Version", RO, KV_VAL_INT32),
    inherent(KV_ATTR_CLASS_DRIVER_MINOR_VERSION, "Class Minor Version", RO, KV_VAL_INT32),
    inherent(KV_ATTR_ENGINE_MAJOR_VERSION, "Engine Major Version", RO, KV_VAL_INT32),
    inherent(KV_ATTR_ENGINE_MINOR_VERSION, "Engine Minor Version", RO, KV_VAL_INT32),
    inherent(KV_ATTR_ENGINE_REVISION, "Engine Revision", RO, KV_VAL_STRING, 0, VI_FALSE, "0"),
    inherent(KV_ATTR_OPC_TIMEOUT, "Operation Complete (OPC) Timeout", RW, KV_VAL_INT32),
};
