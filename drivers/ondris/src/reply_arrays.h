// Array replies copied into a caller's array: the comma-separated numbers of a query parsed by
// the core's array queries, at most arraySize of them stored, the parsed array released on
// every path.
#pragma once

#include <string>

#include "ondri_common/frame.h"

namespace ondris {

// The at most `arraySize` numbers of the reply to `command` copied into `values`, then the
// status check. The number of elements the instrument sent is not reported.
ondri::ExportFrame &queryReals(ondri::ExportFrame &frame, const std::string &command,
                               ViInt32 arraySize, ViReal64 values[]);
ondri::ExportFrame &queryIntegers(ondri::ExportFrame &frame, const std::string &command,
                                  ViInt32 arraySize, ViInt32 values[]);

// The checks of an array output: arraySize at `position` at least 0, the array after it not
// null.
ondri::ExportFrame &arrayOutput(ondri::ExportFrame &frame, ViInt32 position, ViInt32 arraySize,
                                const void *values, const char *name);

} // namespace ondris
