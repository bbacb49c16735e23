// SCPI error numbers and their standard texts, and the exception a handler throws to
// abandon a command with one of them.
#pragma once

#include <string>

namespace zarnemu {

// err::kUndefinedHeader and the like, one per line of scpi_errors.def.
namespace err {
#define ZARNEMU_SCPI_ERROR(name, code, text) constexpr int name = code;
#include "scpi_errors.def"
#undef ZARNEMU_SCPI_ERROR
} // namespace err

// The standard text of an error number (scpi_errors.def); "Unknown error" for numbers we
// do not know, so that an error pushed by a test with an unlisted number still reads sensibly.
const char *errorText(int code);
bool hasStandardText(int code);

// The classes of standard errors, each the hundred below its class number (-100 command
// errors, -200 execution errors, -300 device-specific errors, -400 query errors). Command
// errors abandon the rest of the program message; the others only the command that raised
// them.
inline bool isInErrorClass(int code, int classCode) {
    return code <= classCode && code > classCode - 100;
}
inline bool isCommandError(int code) { return isInErrorClass(code, err::kCommandError); }
inline bool isExecutionError(int code) { return isInErrorClass(code, err::kExecutionError); }
inline bool isQueryError(int code) { return isInErrorClass(code, err::kQueryError); }

struct ScpiError {
    int code;
    std::string info; // device-dependent detail appended to the text after ";"
};

[[noreturn]] inline void fail(int code, std::string info = {}) {
    throw ScpiError{code, std::move(info)};
}

} // namespace zarnemu
