// Typed forms of the attribute engine's set and get.
#include "attrstore/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Wraps the engine's untyped set and get in one function per value type. The wrappers pass a type
// code and a pointer and check nothing themselves, so access, casts and range rules stay in
// KvCoreInt_SetAttribute and KvCoreInt_GetAttribute. Text needs a lookup first, since an attribute
// may hold either of two text kinds and the engine's get compares them exactly. An unknown session
// or attribute falls back to KV_VAL_STRING and leaves the error to the engine call that follows.
ViInt32 textTypeOf(ViSession io, ViAttr id) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) != VI_SUCCESS) return KV_VAL_STRING;
    const KvAttrProperties *attr = KvCoreInt_LookupAttribute(session, id);
    return attr && attr->dataType == KV_VAL_RAWSTRING ? KV_VAL_RAWSTRING : KV_VAL_STRING;
}

} // namespace

ViStatus KvCore_SetAttributeViInt32(ViSession io, ViConstString repCapName, ViAttr id,
                                    ViInt32 optionFlags, ViInt32 value) {
    // Coercion may rewrite the value in place, which changes only this parameter and not the
    // caller's variable.
    return KvCoreInt_SetAttribute(io, repCapName, id, optionFlags, KV_VAL_INT32, &value);
}

ViStatus KvCore_SetAttributeViInt64(ViSession io, ViConstString repCapName, ViAttr id,
                                    ViInt32 optionFlags, ViInt64 value) {
    return KvCoreInt_SetAttribute(io, repCapName, id, optionFlags, KV_VAL_INT64, &value);
}

ViStatus KvCore_SetAttributeViReal64(ViSession io, ViConstString repCapName, ViAttr id,
                                     ViInt32 optionFlags, ViReal64 value) {
    return KvCoreInt_SetAttribute(io, repCapName, id, optionFlags, KV_VAL_REAL64, &value);
}

ViStatus KvCore_SetAttributeViBoolean(ViSession io, ViConstString repCapName, ViAttr id,
                                      ViInt32 optionFlags, ViBoolean value) {
    return KvCoreInt_SetAttribute(io, repCapName, id, optionFlags, KV_VAL_BOOLEAN, &value);
}

ViStatus KvCore_SetAttributeViString(ViSession io, ViConstString repCapName, ViAttr id,
                                     ViInt32 optionFlags, ViConstString value) {
    // The const is dropped only to fit the shared void pointer; the engine's own cast, coercion
    // and range steps do not write to text.
    return KvCoreInt_SetAttribute(io, repCapName, id, optionFlags, textTypeOf(io, id),
                                  const_cast<ViChar *>(value));
}

ViStatus KvCore_GetAttributeViInt32(ViSession io, ViConstString repCapName, ViAttr id,
                                    ViInt32 optionFlags, ViInt32 *value) {
    // No buffer size is needed for a number, since the type code fixes how many bytes are written.
    return KvCoreInt_GetAttribute(io, repCapName, id, optionFlags, KV_VAL_INT32, nullptr, 0, value,
                                  nullptr);
}

ViStatus KvCore_GetAttributeViInt64(ViSession io, ViConstString repCapName, ViAttr id,
                                    ViInt32 optionFlags, ViInt64 *value) {
    return KvCoreInt_GetAttribute(io, repCapName, id, optionFlags, KV_VAL_INT64, nullptr, 0, value,
                                  nullptr);
}

ViStatus KvCore_GetAttributeViReal64(ViSession io, ViConstString repCapName, ViAttr id,
                                     ViInt32 optionFlags, ViReal64 *value) {
    return KvCoreInt_GetAttribute(io, repCapName, id, optionFlags, KV_VAL_REAL64, nullptr, 0, value,
                                  nullptr);
}

ViStatus KvCore_GetAttributeViBoolean(ViSession io, ViConstString repCapName, ViAttr id,
                                      ViInt32 optionFlags, ViBoolean *value) {
    return KvCoreInt_GetAttribute(io, repCapName, id, optionFlags, KV_VAL_BOOLEAN, nullptr, 0,
                                  value, nullptr);
}

ViStatus KvCore_GetAttributeViString(ViSession io, ViConstString repCapName, ViAttr id,
                                     ViInt32 optionFlags, ViInt32 bufferSize, ViChar value[]) {
    // The size counts the terminating null: with 4, the stored text ABCDEF arrives as ABC and the
    // copy still succeeds. With 0 or less nothing is written.
    return KvCoreInt_GetAttribute(io, repCapName, id, optionFlags, textTypeOf(io, id), nullptr,
                                  bufferSize, value, nullptr);
}
