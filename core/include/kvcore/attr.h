// The attribute engine: typed set and get of attributes.
#pragma once

#include "kvcore/types.h"

// Option flag of KvCoreInt_SetAttribute / KvCoreInt_GetAttribute: a direct user call.
#define KV_VAL_DIRECT_USER_CALL 0x1

// `value` is untyped, so the compiler can't check it: `valueType` must name the type it really
// points at. KV_VAL_DIRECT_USER_CALL goes in `optionFlags`.
KV_NODISCARD ViStatus KvCoreInt_SetAttribute(ViSession io, ViConstString repCapName,
                                             ViAttr attributeId, ViInt32 optionFlags,
                                             ViInt32 valueType, void *value);
// `requestedType` describes the storage behind `value`, which must be large enough for it.
KV_NODISCARD ViStatus KvCoreInt_GetAttribute(ViSession io, ViConstString repCapName,
                                             ViAttr attributeId, ViInt32 optionFlags,
                                             ViInt32 requestedType, ViConstString querySuffix,
                                             ViInt32 bufferSize, void *value,
                                             ViInt32 *stringLength);

// The typed forms fix the value type in the signature, so a wrong argument type can't hide behind
// a void pointer.
KV_NODISCARD ViStatus KvCore_SetAttributeViInt32(ViSession io, ViConstString repCapName, ViAttr id,
                                                 ViInt32 optionFlags, ViInt32 value);
// Widen before calculating: 65536 * 65536 overflows in ViInt32 before it is converted for this
// parameter.
KV_NODISCARD ViStatus KvCore_SetAttributeViInt64(ViSession io, ViConstString repCapName, ViAttr id,
                                                 ViInt32 optionFlags, ViInt64 value);
KV_NODISCARD ViStatus KvCore_SetAttributeViReal64(ViSession io, ViConstString repCapName, ViAttr id,
                                                  ViInt32 optionFlags, ViReal64 value);
KV_NODISCARD ViStatus KvCore_SetAttributeViBoolean(ViSession io, ViConstString repCapName,
                                                   ViAttr id, ViInt32 optionFlags, ViBoolean value);
KV_NODISCARD ViStatus KvCore_SetAttributeViString(ViSession io, ViConstString repCapName, ViAttr id,
                                                  ViInt32 optionFlags, ViConstString value);
KV_NODISCARD ViStatus KvCore_GetAttributeViInt32(ViSession io, ViConstString repCapName, ViAttr id,
                                                 ViInt32 optionFlags, ViInt32 *value);
KV_NODISCARD ViStatus KvCore_GetAttributeViInt64(ViSession io, ViConstString repCapName, ViAttr id,
                                                 ViInt32 optionFlags, ViInt64 *value);
KV_NODISCARD ViStatus KvCore_GetAttributeViReal64(ViSession io, ViConstString repCapName, ViAttr id,
                                                  ViInt32 optionFlags, ViReal64 *value);
// A ViBoolean is 16 bits wide in VISA, so a ViInt32 variable must not be passed here through a
// cast.
KV_NODISCARD ViStatus KvCore_GetAttributeViBoolean(ViSession io, ViConstString repCapName,
                                                   ViAttr id, ViInt32 optionFlags,
                                                   ViBoolean *value);
// `value` decays to a pointer, so `bufferSize` alone tells the capacity of the caller's buffer.
KV_NODISCARD ViStatus KvCore_GetAttributeViString(ViSession io, ViConstString repCapName, ViAttr id,
                                                  ViInt32 optionFlags, ViInt32 bufferSize,
                                                  ViChar value[]);

// `value` is not const, so pass storage that may be changed, not a shared constant. With no type
// argument, it must match the attribute's own type.
KV_NODISCARD ViStatus KvCore_CoerceAttrValue(ViSession io, KvAttrProperties *attr, void *value);
KV_NODISCARD ViStatus KvCoreInt_CheckAttributeRange(ViSession io, KvAttrProperties *attr,
                                                    void *value);
// `target` needs room for `targetType`, not `sourceType`: casting a ViInt32 to a ViReal64 takes 4
// bytes in and 8 bytes out.
KV_NODISCARD ViStatus KvCoreInt_CastValue(ViSession io, ViInt32 sourceType, const void *source,
                                          ViInt32 targetType, void *target);
// `attr` must be the session's own record, since the entries of kvInherentAttributes are constant.
KV_NODISCARD ViStatus KvCore_SetAttributeP2Value(ViSession io, KvAttrProperties *attr,
                                                 const void *value);
// No session is passed, so the caller must carry a failure status on to the session concerned.
KV_NODISCARD ViStatus KvCoreInt_CopyAttributeValue(const KvAttrProperties *attr, void *target,
                                                   ViInt32 bufferSize);
// Takes no value, so it judges the attribute itself, apart from KvCoreInt_CheckAttributeRange.
KV_NODISCARD ViStatus KvCoreInt_CheckAttributeModelAndOptions(ViSession io, KvAttrProperties *attr);
