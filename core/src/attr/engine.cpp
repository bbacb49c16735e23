// The attribute engine: set and get of an attribute through its callbacks, with access,
// type, coercion and range rules, the status check after a direct user call, and the
// attribute-error elaboration.
#include <cstring>

#include "errors/fail.h"
#include "kvcore/kvcore.h"

namespace {

// Carries an attribute set or get from the callers' typed functions to the attribute callbacks and
// back. begin looks up session and record and reads the switches into an AccessContext, which
// setValue or getValue then works from. A set converts, coerces and range-checks before the write
// callback runs and stores the value last; a get runs the read callback first and then copies the
// stored value out. Both can clear the session's recordLastCommand flag on the way, so the two
// entry points restore it afterwards and pass the status through elaborate.
bool isText(ViInt32 type) { return type == KV_VAL_STRING || type == KV_VAL_RAWSTRING; }

// What one set or get reads once at its start.
struct AccessContext {
    ViSession io;
    KvSession *session = nullptr;
    KvAttrProperties *attr = nullptr;
    // True for a direct user call. Only then do the access mode, the model and option lists and
    // the status check apply; a call without the flag bypasses them.
    bool direct = false;
    bool simulate = false;
    bool statusChecking = false;
    bool rangeChecking = false;
    ViBoolean savedRecording = VI_FALSE;
};

// Records the failure again behind the attribute head; type mismatches get the text that
// names both types.
ViStatus elaborate(const AccessContext &c, ViStatus result, const char *operation,
                   ViInt32 valueType) {
    if (result == VI_SUCCESS) return result;
    ViStatus primary = 0, secondary = 0;
    char text[KV_ELABORATION_SIZE] = {};
    // Read back what the failing step recorded, because the call below records the same codes and
    // text again in elaborated form.
    KvCore_GetErrorInfo(c.io, &primary, &secondary, text);
    if (result == KV_ERROR_INVALID_TYPE && c.attr) {
        const bool set = std::strcmp(operation, "SetAttribute") == 0;
        std::snprintf(text, sizeof text,
                      set ? "SetAttribute: The entered data value type '%s' does not match the "
                            "attribute data type '%s'"
                          : "GetAttribute: The return data value type '%s' does not match the "
                            "attribute data type '%s'",
                      KvCore_GetDataTypeName(valueType), KvCore_GetDataTypeName(c.attr->dataType));
    }
    KvCore_ElaborateAttributeError(c.io, c.attr, VI_TRUE, primary, secondary, text);
    return result;
}

// The session must be found before the attribute, and the recording flag is saved last: on an
// earlier return nothing has changed it yet, so the caller has nothing to restore.
ViStatus begin(AccessContext &c, ViAttr id, ViInt32 optionFlags) {
    c.simulate = KvCore_Simulating(c.io);
    c.statusChecking = KvCore_QueryInstrStatusEnabled(c.io);
    c.rangeChecking = KvCore_RangeCheckEnabled(c.io);
    c.direct = (optionFlags & KV_VAL_DIRECT_USER_CALL) != 0;
    ViStatus status = KvCore_GetSession(c.io, &c.session);
    if (status != VI_SUCCESS) return status;
    status = KvCoreInt_FindAttribute(c.io, id, &c.attr);
    if (status != VI_SUCCESS) return status;
    c.savedRecording = c.session->recordLastCommand;
    return VI_SUCCESS;
}

// The callback's result decides whether the access goes on: an instrument error or a
// VISA time-out still reaches the status check, which reports them in full.
bool callbackEndsAccess(ViStatus result) {
    // Positive results are warnings and let the access continue; the remaining negative ones stop
    // it before any status query.
    return result < VI_SUCCESS && result != KV_ERROR_INSTRUMENT_STATUS && result != VI_ERROR_TMO;
}

ViStatus statusCheckAfterAccess(const AccessContext &c, ViStatus result) {
    // Cleared before the status check runs; the entry points put the saved value back on success
    // and failure alike.
    c.session->recordLastCommand = VI_FALSE;
    if (!c.statusChecking || !c.direct || (c.attr->flags & KV_VAL_SKIP_STATUS_CHECK)) return result;
    if (c.attr->flags & KV_VAL_WAIT_FOR_OPC) return KvCore_CheckStatusAfterOpc(c.io, result);
    return KvCore_CheckInstrumentStatus(c.io, result);
}

// Coercion may change a numeric value in place, so the pointer must refer to writable storage.
// Text is neither coerced nor range-checked.
ViStatus setValue(AccessContext &c, ViConstString repCapName, ViInt32 valueType, void *value) {
    KvAttrProperties *attr = c.attr;
    if (c.direct && attr->access == KV_VAL_READ_ONLY)
        return kverrors::fail(c.io, kverrors::Earlier::Keep, KV_ERROR_ATTR_NOT_WRITABLE);

    alignas(8) unsigned char converted[8] = {};
    // Event attributes take a value of any type unconverted, and the two text kinds are
    // interchangeable. What remains is refused if the session reports mismatches and cast
    // otherwise: an INT32 value 3 for a REAL64 attribute becomes 3.0 in converted.
    if (valueType != attr->dataType && attr->dataType != KV_VAL_EVENT &&
        !(isText(valueType) && isText(attr->dataType))) {
        if (c.session->reportAttrDataTypeMismatch)
            return kverrors::fail(c.io, kverrors::Earlier::Keep, KV_ERROR_INVALID_TYPE);
        ViStatus status = KvCoreInt_CastValue(c.io, valueType, value, attr->dataType, converted);
        if (status != VI_SUCCESS) return status;
        value = converted;
    }
    // The callback and the store below thus get a terminated string even for a null text.
    if (isText(attr->dataType) && !value) value = const_cast<char *>("");

    ViStatus status = VI_SUCCESS;
    if (c.direct) status = KvCoreInt_CheckAttributeModelAndOptions(c.io, attr);
    // Coercion precedes the range check, so the check sees the value that will be written. With
    // coerced values 1, 5 and 10, an input of 12 becomes 10 first and then passes limits of 1..10.
    if (status == VI_SUCCESS && !isText(attr->dataType) && attr->dataType != KV_VAL_EVENT)
        status = KvCore_CoerceAttrValue(c.io, attr, value);
    if (status == VI_SUCCESS && c.rangeChecking && !isText(attr->dataType) &&
        attr->dataType != KV_VAL_EVENT)
        status = KvCoreInt_CheckAttributeRange(c.io, attr, value);
    if (status != VI_SUCCESS) return status;

    ViStatus result = VI_SUCCESS;
    // In simulation the attribute's own callback is skipped, yet the value is still stored at the
    // end, so a later get can return it.
    if (attr->writeCallback) {
        if (!c.simulate) result = attr->writeCallback(c.io, repCapName, attr, value);
    } else {
        result = KvCore_WriteCallback(c.io, repCapName, attr, nullptr, value);
    }
    if (callbackEndsAccess(result)) return result;

    result = statusCheckAfterAccess(c, result);
    if (result < VI_SUCCESS) return result;
    if (result == VI_SUCCESS && (attr->flags & KV_VAL_WAIT_FOR_OPC) &&
        c.session->opcWaitMode != KV_OPC_WAIT_OPC_QUERY) {
        result = KvCore_ReadEsr(c.io);
        if (result != VI_SUCCESS) return result;
    }
    // Reached only on plain success: after an error or a warning this store is skipped.
    if (result == VI_SUCCESS) result = KvCore_SetAttributeP2Value(c.io, attr, value);
    return result;
}

ViStatus copyOut(const AccessContext &c, ViInt32 requestedType, ViInt32 bufferSize, void *value) {
    const ViInt32 type = c.attr->dataType;
    if (requestedType == type || (isText(requestedType) && isText(type))) {
        ViStatus status = KvCoreInt_CopyAttributeValue(c.attr, value, bufferSize);
        // KvCoreInt_CopyAttributeValue has no session to record an error on, so the failure is
        // handed to kverrors::fail here.
        if (status != VI_SUCCESS) return kverrors::fail(c.io, kverrors::Earlier::Keep, status);
        return status;
    }
    return KvCoreInt_CastValue(c.io, type, c.attr->value, requestedType, value);
}

ViStatus getValue(AccessContext &c, ViConstString repCapName, ViInt32 requestedType,
                  ViConstString querySuffix, ViInt32 bufferSize, void *value,
                  ViInt32 *stringLength) {
    KvAttrProperties *attr = c.attr;
    if (c.direct && attr->access == KV_VAL_WRITE_ONLY)
        return kverrors::fail(c.io, kverrors::Earlier::Keep, KV_ERROR_ATTR_NOT_READABLE);
    // Rewritten even when there is no suffix, so that one from an earlier get does not stay
    // behind. A longer suffix is cut to the field size.
    std::snprintf(c.session->querySuffix, sizeof c.session->querySuffix, "%s",
                  querySuffix ? querySuffix : "");
    // Here even the two text kinds count as different, which is why the string getter asks for the
    // attribute's exact kind. With reporting off, copyOut converts after the read.
    if (requestedType != attr->dataType && c.session->reportAttrDataTypeMismatch) {
        KvCoreInt_RecordError(c.io, VI_FALSE, KV_ERROR_INVALID_TYPE, 0, KV_ELABORATION_SIZE,
                              "The required output data value type '%s' does not match the "
                              "attribute data type '%s'",
                              KvCore_GetDataTypeName(requestedType),
                              KvCore_GetDataTypeName(attr->dataType));
        return KV_ERROR_INVALID_TYPE;
    }
    ViStatus result = VI_SUCCESS;
    if (c.direct) result = KvCoreInt_CheckAttributeModelAndOptions(c.io, attr);
    if (result != VI_SUCCESS) return result;

    if (attr->readCallback) {
        if (!c.simulate) result = attr->readCallback(c.io, repCapName, attr);
    } else {
        result = KvCore_ReadCallback(c.io, repCapName, attr, nullptr);
    }
    if (callbackEndsAccess(result)) return result;
    result = statusCheckAfterAccess(c, result);
    // A warning also ends the get here, so copyOut runs only after plain success.
    if (result != VI_SUCCESS) return result;
    if ((attr->flags & KV_VAL_WAIT_FOR_OPC) && c.session->vxiCapable) {
        result = KvCore_ReadEsr(c.io);
        if (result != VI_SUCCESS) return result;
    }
    result = copyOut(c, requestedType, bufferSize, value);
    // The length comes from the stored text, not from the copy, so a caller can detect a value cut
    // to fit bufferSize.
    if (result == VI_SUCCESS && stringLength && isText(attr->dataType))
        *stringLength = static_cast<ViInt32>(std::strlen(static_cast<const char *>(attr->value)));
    return result;
}

} // namespace

ViStatus KvCoreInt_SetAttribute(ViSession io, ViConstString repCapName, ViAttr attributeId,
                                ViInt32 optionFlags, ViInt32 valueType, void *value) {
    AccessContext c{io};
    ViStatus status = begin(c, attributeId, optionFlags);
    if (status != VI_SUCCESS) {
        if (c.session) elaborate(c, status, "SetAttribute", valueType);
        return status;
    }
    status = setValue(c, repCapName, valueType, value);
    c.session->recordLastCommand = c.savedRecording;
    return elaborate(c, status, "SetAttribute", valueType);
}

ViStatus KvCoreInt_GetAttribute(ViSession io, ViConstString repCapName, ViAttr attributeId,
                                ViInt32 optionFlags, ViInt32 requestedType,
                                ViConstString querySuffix, ViInt32 bufferSize, void *value,
                                ViInt32 *stringLength) {
    AccessContext c{io};
    ViStatus status = begin(c, attributeId, optionFlags);
    if (status != VI_SUCCESS) {
        if (c.session) elaborate(c, status, "GetAttribute", requestedType);
        return status;
    }
    if (!value) {
        status = InvalidNullPointer(io, value);
    } else {
        status =
            getValue(c, repCapName, requestedType, querySuffix, bufferSize, value, stringLength);
    }
    c.session->recordLastCommand = c.savedRecording;
    return elaborate(c, status, "GetAttribute", requestedType);
}

ViStatus KvCoreInt_CheckAttributeModelAndOptions(ViSession io, KvAttrProperties *attr) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    const bool hasModels = attr->supportedModels && *attr->supportedModels;
    const bool hasOptions = attr->requiredOptions && *attr->requiredOptions;
    // With option checking off, or with both lists null or empty, the attribute is unrestricted
    // and neither check below runs.
    if (!session->optionChecking || (!hasModels && !hasOptions)) return VI_SUCCESS;
    status = KvCoreInt_CheckInstrumentModel(io, attr->supportedModels, VI_TRUE, nullptr);
    if (status != VI_SUCCESS) return status;
    return KvCoreInt_CheckInstrumentOptions(io, attr->requiredOptions, VI_TRUE, nullptr);
}
