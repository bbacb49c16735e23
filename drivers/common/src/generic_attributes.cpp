// Generic attribute access for applications: the engine's own checks and status, under the
// session lock, with the direct-user-call flag.
#include "ondri_common/driver.h"
#include "ondri_common/frame.h"

namespace ondri {

namespace {

// The lock is taken without looking at its result: the engine reports an unknown handle.
template <typename Access, typename... Args>
ViStatus locked(ViSession io, Access access, ViConstString repCap, ViAttr id, Args... args) {
    // The lock is a local object, so it is released only after the access has returned its status.
    KvSessionLock lock(io);
    // The flag always sits between the attribute and the value arguments, which lets one helper
    // serve setters and getters alike.
    return access(io, repCap, id, KV_VAL_DIRECT_USER_CALL, args...);
}

} // namespace

// The C++ type of the value selects the core function for this and the following overloads. A
// caller with another integer type should convert it first, so that the intended overload is
// chosen.
ViStatus setAttribute(ViSession io, ViConstString repCap, ViAttr id, ViInt32 value) {
    return locked(io, KvCore_SetAttributeViInt32, repCap, id, value);
}

ViStatus setAttribute(ViSession io, ViConstString repCap, ViAttr id, ViInt64 value) {
    return locked(io, KvCore_SetAttributeViInt64, repCap, id, value);
}

ViStatus setAttribute(ViSession io, ViConstString repCap, ViAttr id, ViReal64 value) {
    return locked(io, KvCore_SetAttributeViReal64, repCap, id, value);
}

ViStatus setAttribute(ViSession io, ViConstString repCap, ViAttr id, ViConstString value) {
    return locked(io, KvCore_SetAttributeViString, repCap, id, value);
}

ViStatus setAttribute(ViSession io, ViConstString repCap, ViAttr id, ViBoolean value) {
    return locked(io, KvCore_SetAttributeViBoolean, repCap, id, value);
}

// The getters hand the caller's pointer on without a null check of their own, and the core's
// status comes back unchanged.
ViStatus getAttribute(ViSession io, ViConstString repCap, ViAttr id, ViInt32 *value) {
    return locked(io, KvCore_GetAttributeViInt32, repCap, id, value);
}

ViStatus getAttribute(ViSession io, ViConstString repCap, ViAttr id, ViInt64 *value) {
    return locked(io, KvCore_GetAttributeViInt64, repCap, id, value);
}

ViStatus getAttribute(ViSession io, ViConstString repCap, ViAttr id, ViReal64 *value) {
    return locked(io, KvCore_GetAttributeViReal64, repCap, id, value);
}

// Text needs the buffer size as well, placed before the buffer as the core function takes it.
ViStatus getAttribute(ViSession io, ViConstString repCap, ViAttr id, ViInt32 bufferSize,
                      ViChar value[]) {
    return locked(io, KvCore_GetAttributeViString, repCap, id, bufferSize, value);
}

ViStatus getAttribute(ViSession io, ViConstString repCap, ViAttr id, ViBoolean *value) {
    return locked(io, KvCore_GetAttributeViBoolean, repCap, id, value);
}

ViStatus getAttributeRepCapName(ViSession instrumentHandle, ViAttr attributeID,
                                ViConstString repcapNameID, ViInt32 index, ViInt32 bufferSize,
                                ViChar repcapname[]) {
    // Unlike the plain accessors above, this goes through an ExportFrame, which looks at the
    // result of taking the lock. None of the arguments is checked here.
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus {
            return KvCore_GetAttributeRepCapName(instrumentHandle, attributeID, repcapNameID, index,
                                                 bufferSize, repcapname);
        })
        .result();
}

ViStatus getAttributeRepeatedCapabilityIds(ViSession instrumentHandle, ViAttr attributeID,
                                           ViInt32 bufferSize, ViChar repeatedCapabilityId_s[]) {
    // Declared outside the chain because the first step fills it and the second reads it.
    KvAttrProperties *attr = nullptr;
    return ExportFrame(instrumentHandle)
        .range(3, "Buffer Size", bufferSize, 1, 64)
        .run([&]() -> ViStatus {
            // The core function below wants the attribute's properties instead of its ID, so the
            // lookup has to come first.
            return KvCoreInt_FindAttribute(instrumentHandle, attributeID, &attr);
        })
        .run([&]() -> ViStatus {
            // Runs under the same frame as the lookup, so the session lock is held from finding
            // `attr` to using it.
            return KvCore_GetAttributeRepCapIDs(instrumentHandle, attr, bufferSize,
                                                repeatedCapabilityId_s);
        })
        .result();
}

ViStatus getAttributeRepeatedCapabilityIdNames(ViSession instrumentHandle, ViAttr attributeID,
                                               ViConstString repeatedCapabilityId,
                                               ViInt32 bufferSize,
                                               ViChar repeatedCapabilityIdName_s[]) {
    // No lookup step is needed, since this core function takes the attribute ID itself. The buffer
    // size is parameter 4 here because the capability ID comes before it.
    return ExportFrame(instrumentHandle)
        .range(4, "Buffer Size", bufferSize, 1, 64)
        .run([&]() -> ViStatus {
            return KvCore_GetAttributeRepCapIdNames(instrumentHandle, attributeID,
                                                    repeatedCapabilityId, bufferSize,
                                                    repeatedCapabilityIdName_s);
        })
        .result();
}

} // namespace ondri
