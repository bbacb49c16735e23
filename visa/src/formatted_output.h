// The writing half of formatted I/O: a VISA format string and its arguments to bytes.
#pragma once

#include <visa/visa.h>

#include <cstdarg>
#include <string>

namespace ondri::visa::format {

// Appends the formatted bytes to `out`, taking the arguments from `*args`.
// VI_ERROR_INV_FMT / VI_ERROR_NSUP_FMT for a format this library cannot apply,
// VI_ERROR_USER_BUF for a null string, array or block pointer.
ViStatus formatOutput(const char *format, va_list *args, std::string &out);

} // namespace ondri::visa::format
