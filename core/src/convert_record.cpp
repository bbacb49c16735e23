/*
 * Formats a failure message, cut to KV_ELABORATION_SIZE, passes it to KvCore_SetErrorInfo and
 * returns the status it was given.
 */
#include "convert_record.h"

#include <cstdarg>
#include <cstdio>

namespace kvconvert {

ViStatus recordFailure(ViSession io, ViStatus status, const char *format, ...) {
    char text[KV_ELABORATION_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    KvCore_SetErrorInfo(io, VI_FALSE, status, 0, text);
    return status;
}

} // namespace kvconvert
