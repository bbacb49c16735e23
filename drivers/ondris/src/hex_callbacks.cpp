// The write callback of the BD addresses that travel as "#H" and hexadecimal text. The
// hexadecimal number callback is one of the shared exports (common_exports.cpp).
#include <cstring>

#include "ondri_common/driver.h"
#include "ondris_callbacks.h"

namespace {

constexpr char kStringToHex[] = "ondris_stringToHex_WriteCallback";

// The text goes on the wire unquoted behind " #H": anything but hexadecimal digits would
// change the command (a ';' starts another one), so such a value is refused unsent.
bool isHexDigits(const char *text) {
    return std::strspn(text, "0123456789abcdefABCDEF") == std::strlen(text);
}

} // namespace

ViStatus ondris_stringToHex_WriteCallback(ViSession io, ViConstString repCapName,
                                          KvAttrProperties *attr, void *value) {
    if (!attr) return KV_ERROR_NULL_POINTER;
    if (attr->dataType != KV_VAL_STRING) {
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_TYPES_DO_NOT_MATCH, 0, KV_ELABORATION_SIZE,
                              "Invalid data type - %s. %s only accepts KV_VAL_STRING data types",
                              KvCore_GetDataTypeName(attr->dataType), kStringToHex);
        return KV_ERROR_TYPES_DO_NOT_MATCH;
    }
    const char *text = static_cast<const char *>(value);
    if (text && !isHexDigits(text)) {
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_VALUE, 0, KV_ELABORATION_SIZE,
                              "%s: The value '%.64s' is not a string of hexadecimal digits; "
                              "nothing was sent",
                              kStringToHex, text);
        return KV_ERROR_INVALID_VALUE;
    }
    return KvCore_SpecialCallback_SurroundParamWrite(io, repCapName, attr, " #H", value, nullptr);
}
