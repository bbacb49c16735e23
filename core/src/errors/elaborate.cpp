// Elaborations that name the failing function parameter or attribute.
#include <cstdio>

#include "kvcore/kvcore.h"

namespace {

// Builds error texts that say which function parameter or attribute a failure belongs to, and
// records them in the error information. For a parameter, the code is turned into a number, the
// recorded elaboration is read back, and a new text with the parameter put before it replaces the
// old one. For an attribute, the text is built from the attribute's name and command alone, and
// the caller decides whether it may replace an earlier error.
constexpr ViInt32 kParameterCount = 8;
// Room for an elaboration plus the parameter head and name put before it.
constexpr size_t kParamTextSize = 2 * KV_ELABORATION_SIZE;
// The ", SCPI cmd '...'" part of an attribute elaboration holds at most 254 characters.
constexpr size_t kCommandPartSize = 255;
// KvCore_TrimAndUnquote mode that trims white space and leaves quotes alone.
constexpr ViInt32 kTrimOnly = 3;

// 1..8 for VI_ERROR_PARAMETER1..8, 0 for the unknown parameter, -1 for any other code.
long parameterNumber(ViStatus parameterCode) {
    if (parameterCode == KV_ERROR_INVALID_PARAMETER) return 0;
    // VI_ERROR_PARAMETER1 + 2 gives 3; VI_ERROR_PARAMETER1 + 8 gives 9, which is past the count
    // and becomes -1.
    long number = static_cast<long>(parameterCode) - static_cast<long>(VI_ERROR_PARAMETER1) + 1;
    return number >= 1 && number <= kParameterCount ? number : -1;
}

// A negative number marks a code that is no parameter code; then the earlier text comes first and
// the name, if given, follows on its own line.
void formatParameterText(char *text, size_t size, long number, const char *name,
                         const char *previous) {
    if (number > 0 && name)
        std::snprintf(text, size, "Error related to function parameter no. %ld - '%s'.\n%s", number,
                      name, previous);
    else if (number == 0 && name)
        std::snprintf(text, size, "Error related to function parameter '%s'.\n%s", name, previous);
    else if (number > 0)
        std::snprintf(text, size, "Error related to function parameter no. %ld.\n%s", number,
                      previous);
    else if (number == 0)
        std::snprintf(text, size, "Error related to unknown function parameter.\n%s", previous);
    else
        std::snprintf(text, size, "%s\n%s", previous, name ? name : "");
}

} // namespace

ViStatus KvCore_ParamErrorCode(ViInt32 parameterNumber) {
    // Numbers outside 1..8 have no code of their own and share the unknown-parameter code.
    if (parameterNumber < 1 || parameterNumber > kParameterCount) return KV_ERROR_INVALID_PARAMETER;
    return VI_ERROR_PARAMETER1 + (parameterNumber - 1);
}

ViStatus KvCore_ElaborateParamError(ViSession io, ViStatus status, ViStatus parameterCode,
                                    ViConstString parameterName) {
    if (status == VI_SUCCESS) return VI_SUCCESS;
    ViStatus previousPrimary = 0, previousSecondary = 0;
    char previous[KV_ELABORATION_SIZE] = {};
    // Reading also clears the recorded error, so `previous` holds the only copy until the new text
    // is stored.
    KvCore_GetErrorInfo(io, &previousPrimary, &previousSecondary, previous);

    char text[kParamTextSize];
    formatParameterText(text, sizeof text, parameterNumber(parameterCode), parameterName, previous);
    // With no earlier elaboration the text ends in a newline, which is trimmed here.
    KvCore_TrimAndUnquote(text, kTrimOnly);
    KvCore_SetErrorInfo(io, VI_TRUE, status, parameterCode, text);
    return VI_SUCCESS;
}

ViStatus KvCore_ElaborateAttributeError(ViSession io, const KvAttrProperties *attr,
                                        ViBoolean overwrite, ViStatus primary, ViStatus secondary,
                                        ViConstString text) {
    char message[KV_ELABORATION_SIZE];
    const char *detail = text ? text : "";
    if (!attr) {
        std::snprintf(message, sizeof message, "<NULL> - %s", detail);
    } else {
        char commandPart[kCommandPartSize] = "";
        // Without a command the part stays empty and the name is followed directly by " - ".
        if (attr->command && attr->command[0] != '\0')
            std::snprintf(commandPart, sizeof commandPart, ", SCPI cmd '%s'", attr->command);
        std::snprintf(message, sizeof message, "Attribute '%s'%s - %s",
                      attr->attributeName ? attr->attributeName : "", commandPart, detail);
    }
    return KvCore_SetErrorInfo(io, overwrite, primary, secondary, message);
}
