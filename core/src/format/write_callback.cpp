// Attribute writes: the value in SCPI form behind the expanded command template.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "errors/fail.h"
#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// How a write places the value behind the command.
struct ValueForm {
    ViConstString prefix; // in place of the separating space
    ViConstString suffix;
    // Has an effect for KV_VAL_STRING alone; KV_VAL_RAWSTRING text goes out as it stands whatever
    // this flag says.
    bool quoteStrings;  // KV_VAL_STRING as quoted string data
    const char *caller; // names the operation in elaborations
};

// (value + 0.5) truncated, saturated at the ViInt32 limits (not-a-number as the minimum)
// so that an unrepresentable value finds no entry instead of overflowing.
ViInt32 discreteValueOfReal(ViReal64 value) {
    ViReal64 shifted = value + 0.5;
    // Not-a-number needs its own test because every ordered comparison with it is false. Both
    // limits are tested before the cast, since casting a double outside the ViInt32 range is
    // undefined behaviour.
    if (std::isnan(shifted) || shifted <= static_cast<ViReal64>(INT_MIN)) return INT_MIN;
    if (shifted >= static_cast<ViReal64>(INT_MAX)) return INT_MAX;
    return static_cast<ViInt32>(shifted);
}

// Returns the code it records, so a caller can end with this call as its own return value.
ViStatus recordNullValue(ViSession io, const ValueForm &form) {
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_NULL_POINTER, 0, KV_ELABORATION_SIZE,
                          "%s: The value pointer is NULL", form.caller);
    return KV_ERROR_NULL_POINTER;
}

// Turns the value into a ViInt32 key, looks the key up in the attribute's range table and appends
// the mnemonic found there between prefix and suffix. The mnemonic is never quoted here, even when
// the form asks for quoted strings.
ViStatus appendDiscrete(ViSession io, ViChar **command, const KvAttrProperties *attr,
                        const void *value, const ValueForm &form) {
    // The type has to be settled before the value is touched: the pointer is untyped, and the
    // reads below know just these two layouts.
    if (attr->dataType != KV_VAL_INT32 && attr->dataType != KV_VAL_REAL64) {
        char context[160];
        std::snprintf(context, sizeof context,
                      "%s: Discrete Range Table data types can only be KV_VAL_INT32, "
                      "KV_VAL_REAL64",
                      form.caller);
        return kvformat::typeMismatch(io, attr->dataType, context);
    }
    if (value == nullptr) return recordNullValue(io, form);
    ViInt32 key = attr->dataType == KV_VAL_INT32
                      ? *static_cast<const ViInt32 *>(value)
                      : discreteValueOfReal(*static_cast<const ViReal64 *>(value));
    ViConstString mnemonic = nullptr;
    ViStatus status = KvCoreInt_DiscreteValueToCmd(io, attr->discreteRangeTable, key, &mnemonic);
    // A key without a usable entry ends the write here, with the command still lacking its value.
    if (status < 0) return status;
    return KvCoreInt_StrCatParts(io, command, {form.prefix, mnemonic, form.suffix});
}

// A line feed would end the program message early and let the rest of the text run as a
// command of its own; such a value is refused before anything is sent.
ViStatus checkTextValue(ViSession io, ViConstString text, const ValueForm &form) {
    // A null text passes this check; what becomes of it is decided where the text is appended.
    if (text == nullptr || std::strchr(text, '\n') == nullptr) return VI_SUCCESS;
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_VALUE, 0, KV_ELABORATION_SIZE,
                          "%s: The text value contains a line feed, which the instrument "
                          "would take as the end of the command; nothing was sent",
                          form.caller);
    return KV_ERROR_INVALID_VALUE;
}

ViStatus appendText(ViSession io, ViChar **command, const KvAttrProperties *attr,
                    ViConstString text, const ValueForm &form) {
    ViStatus status = checkTextValue(io, text, form);
    if (status < 0) return status;
    if (attr->dataType == KV_VAL_STRING && form.quoteStrings)
        return KvCoreInt_StrCatQuoted(io, command, form.prefix, text, form.suffix);
    // A null text is written as an empty one here, so prefix and suffix still appear. The quoted
    // branch above hands the pointer on unchanged.
    return KvCoreInt_StrCatParts(io, command, {form.prefix, text ? text : "", form.suffix});
}

// The order of the checks matters. Text types leave before the null check because a null text is
// accepted, and an unsupported type is reported as a type mismatch even when the value pointer is
// null as well.
ViStatus appendByType(ViSession io, ViChar **command, const KvAttrProperties *attr,
                      const void *value, const ValueForm &form) {
    ViInt32 type = attr->dataType;
    // An event carries no value: the expanded command stays as it is, without prefix or suffix,
    // and the value pointer is not looked at.
    if (type == KV_VAL_EVENT) return VI_SUCCESS;
    if (type == KV_VAL_STRING || type == KV_VAL_RAWSTRING)
        return appendText(io, command, attr, static_cast<ViConstString>(value), form);
    bool numeric = type == KV_VAL_INT32 || type == KV_VAL_INT64 || type == KV_VAL_REAL64 ||
                   type == KV_VAL_BOOLEAN;
    if (!numeric) return kvformat::typeMismatch(io, type, nullptr);
    if (value == nullptr) return recordNullValue(io, form);
    switch (type) {
    case KV_VAL_INT32:
        return KvCore_StrCatViInt32(io, command, form.prefix, *static_cast<const ViInt32 *>(value),
                                    form.suffix);
    case KV_VAL_INT64:
        return KvCore_StrCatViInt64(io, command, form.prefix, *static_cast<const ViInt64 *>(value),
                                    form.suffix);
    case KV_VAL_REAL64:
        return KvCore_StrCatViReal64(io, command, form.prefix,
                                     *static_cast<const ViReal64 *>(value), form.suffix);
    // Only KV_VAL_BOOLEAN can get here, because the numeric test above has turned away the types
    // without a case. A type added to that test needs its own case, or it would be read as a
    // ViBoolean.
    default:
        return KvCore_StrCatViBoolean(io, command, form.prefix,
                                      *static_cast<const ViBoolean *>(value), form.suffix);
    }
}

// Shared path of both public write functions: expand the command, append the value in the given
// form, then send. A failure in either of the first two steps returns before the send, so a
// half-built command never reaches KvCoreInt_WriteAttributeCommand.
ViStatus writeValue(ViSession io, ViConstString repCapName, KvAttrProperties *attr,
                    ViConstString commandOverride, void *value, const ValueForm &form) {
    KvMallocText command;
    ViStatus status =
        KvCoreInt_ExpandAttributeCommand(io, attr, repCapName, commandOverride, command);
    // An expansion may succeed and still yield no command. Then there is nothing to send, and its
    // status is the result.
    if (status < 0 || command.get() == nullptr) return status;
    // A range table takes precedence over the data type. An attribute with a table and type
    // KV_VAL_STRING therefore ends as a type mismatch and is not written as text.
    status = attr->discreteRangeTable ? appendDiscrete(io, command.out(), attr, value, form)
                                      : appendByType(io, command.out(), attr, value, form);
    if (status < 0) return status;
    return KvCoreInt_WriteAttributeCommand(io, attr, command.get());
}

} // namespace

ViStatus KvCore_WriteCallback(ViSession io, ViConstString repCapName, KvAttrProperties *attr,
                              ViConstString commandOverride, void *value) {
    static const ValueForm form{" ", nullptr, true, "KvCore_WriteCallback"};
    return writeValue(io, repCapName, attr, commandOverride, value, form);
}

ViStatus KvCore_SpecialCallback_SurroundParamWrite(ViSession io, ViConstString repCapName,
                                                   KvAttrProperties *attr, ViConstString prefix,
                                                   void *value, ViConstString suffix) {
    // The caller's prefix and suffix are the sole delimiters, so strings are not quoted on top of
    // them. No command override is passed on either. The form borrows both pointers for the
    // duration of the call.
    const ValueForm form{prefix, suffix, false, "KvCore_SpecialCallback_SurroundParamWrite"};
    return writeValue(io, repCapName, attr, nullptr, value, form);
}

// The context, when given, follows the type name as a second sentence; appendDiscrete uses it to
// list the types it accepts, while appendByType passes null. Returns what kverrors::fail returns,
// so callers can pass it straight on.
ViStatus kvformat::typeMismatch(ViSession io, ViInt32 dataType, const char *context) {
    const char *name = KvCore_GetDataTypeName(dataType);
    if (context)
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_TYPES_DO_NOT_MATCH,
                              "Invalid data type - %s. %s", name, context);
    return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_TYPES_DO_NOT_MATCH,
                          "Invalid data type - %s", name);
}
