// The write callback of attributes whose values travel as "#H" hexadecimal numbers.
#include <cstdio>
#include <cstring>

#include "ondri_common/driver.h"
#include "kvcore/format.h"

namespace ondri {

namespace {

// Writes an integer attribute by expanding its command template, appending the value as
// hexadecimal text and sending the result. The text begins with the space that separates it from
// the command: 255 becomes " #Hff".
ViStatus formatHex(const KvAttrProperties &attr, const void *value, char (&text)[64]) {
    if (attr.dataType == KV_VAL_INT32) {
        ViInt32 v = 0;
        std::memcpy(&v, value, sizeof v);
        // Going through ViUInt32 first keeps a negative value at 32 bits: -1 gives ffffffff even
        // where long has 64 bits.
        std::snprintf(text, sizeof text, " #H%lx",
                      static_cast<unsigned long>(static_cast<ViUInt32>(v)));
        return VI_SUCCESS;
    }
    if (attr.dataType == KV_VAL_INT64) {
        ViInt64 v = 0;
        std::memcpy(&v, value, sizeof v);
        std::snprintf(text, sizeof text, " #H%llx", static_cast<unsigned long long>(v));
        return VI_SUCCESS;
    }
    return KV_ERROR_TYPES_DO_NOT_MATCH;
}

bool hasTemplate(const KvAttrProperties &attr) { return attr.command && attr.command[0]; }

} // namespace

ViStatus hexWrite(ViSession io, ViConstString repCapName, KvAttrProperties *attr, void *value,
                  const char *callbackName) {
    if (!attr) return KV_ERROR_NULL_POINTER;
    // An attribute without a command has nothing to send, which counts as success even if the
    // value is null.
    if (!hasTemplate(*attr)) return VI_SUCCESS;
    char text[64] = {};
    // A null value shares the error path of an unsupported type, and both are settled before the
    // command is expanded.
    if (!value || formatHex(*attr, value, text) != VI_SUCCESS) {
        char reason[128];
        std::snprintf(reason, sizeof reason, "%s only accepts type KV_VAL_INT32 and KV_VAL_INT64",
                      callbackName);
        KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_TYPES_DO_NOT_MATCH, 0, 255,
                              "Invalid data type - %s. %s", KvCore_GetDataTypeName(attr->dataType),
                              reason);
        return KV_ERROR_TYPES_DO_NOT_MATCH;
    }
    KvMallocText command;
    ViStatus status = KvCoreInt_ExpandAttributeCommand(io, attr, repCapName, nullptr, command);
    if (status < VI_SUCCESS) return status;
    status = KvCore_StrCatDynamicString(io, command.out(), text);
    if (status < VI_SUCCESS) return status;
    return KvCoreInt_WriteAttributeCommand(io, attr, command.get());
}

} // namespace ondri
