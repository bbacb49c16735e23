// Session-wide settings read on every access, the core version check, device clear and
// the VISA timeout.
#include <cstring>

#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

// An attribute value read as a flag: Int32 above 0, Int64 and Real64 by the low 16 bits
// of their storage, Boolean as it is.
ViBoolean attributeAsFlag(const KvAttrProperties *attr) {
    // A missing attribute or value counts as true, the same answer flagOf gives when the session
    // lookup fails.
    if (!attr || !attr->value) return VI_TRUE;
    switch (attr->dataType) {
    case KV_VAL_INT32: {
        ViInt32 v;
        std::memcpy(&v, attr->value, sizeof v);
        return v > 0 ? VI_TRUE : VI_FALSE;
    }
    case KV_VAL_INT64:
    case KV_VAL_REAL64: {
        ViUInt16 low;
        std::memcpy(&low, attr->value, sizeof low);
        return low != 0 ? VI_TRUE : VI_FALSE;
    }
    default: {
        ViBoolean v;
        std::memcpy(&v, attr->value, sizeof v);
        return v;
    }
    }
}

// The member pointer selects which attribute of the session is read, so the getters below share
// one lookup and one conversion.
ViBoolean flagOf(ViSession io, KvAttrProperties *KvSession::*member) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) != VI_SUCCESS) return VI_TRUE;
    return attributeAsFlag(session->*member);
}

} // namespace

ViBoolean KvCore_Simulating(ViSession io) { return flagOf(io, &KvSession::simulateAttr); }

ViBoolean KvCore_QueryInstrStatusEnabled(ViSession io) {
    return flagOf(io, &KvSession::queryInstrStatusAttr);
}

ViBoolean KvCore_RangeCheckEnabled(ViSession io) { return flagOf(io, &KvSession::rangeCheckAttr); }

ViStatus KvCore_CheckCoreVersion(ViSession io, ViInt32 major, ViInt32 minor, ViInt32 build) {
    // Packing the three parts into one number lets a single comparison rank major before minor
    // before build, as long as minor and build stay below 10000: 2.5.30 becomes 200050030. The
    // 64-bit type is needed because a major of 22 already exceeds the 32-bit range.
    const long long required = (static_cast<long long>(major) * 10000 + minor) * 10000 + build;
    const long long own =
        (KV_CORE_MAJOR_VERSION * 10000LL + KV_CORE_MINOR_VERSION) * 10000 + KV_CORE_BUILD_VERSION;
    if (required <= own) return VI_SUCCESS;
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_INVALID_MODULE_FILE, 0, KV_ELABORATION_SIZE,
                          "Requirements for the minimum kvcore engine version are not "
                          "fulfilled. Please update the source files kvcore and kvcore to the "
                          "minimal version of '%ld.%ld.%ld'. Current kvcore version: '%s'",
                          static_cast<long>(major), static_cast<long>(minor),
                          static_cast<long>(build), KV_CORE_REVISION);
    return KV_ERROR_INVALID_MODULE_FILE;
}

ViStatus KvCore_DeviceClear(ViSession io) {
    KvSession *session = nullptr;
    // The lookup comes first so that an unknown handle returns its error; KvCore_Simulating
    // answers true for such a handle and would turn it into success.
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (KvCore_Simulating(io) || !session->deviceClearEnabled) return VI_SUCCESS;
    status = viClear(io);
    // VISA warnings are positive, so a clear that completes with a warning is still noted, and the
    // caller receives that warning.
    if (status >= VI_SUCCESS) KvCoreInt_NoteDeviceCleared(session);
    return status;
}

ViStatus KvCore_SetVisaTimeout(ViSession io, ViUInt32 timeoutMs) {
    // A handle without a session also reads as simulating, so it gets VI_SUCCESS here and
    // viSetAttribute is not reached.
    if (KvCore_Simulating(io)) return VI_SUCCESS;
    return viSetAttribute(io, VI_ATTR_TMO_VALUE, timeoutMs);
}
