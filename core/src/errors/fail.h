// The one shape of the core's failure paths: record the status with its elaboration in the
// session's error information and return it.
#pragma once

#include "kvcore/types.h"

namespace kverrors {

// Whether the failure replaces an error that the call recorded before it.
enum class Earlier { Keep, Replace };

// Records `status` with an empty elaboration and returns it.
ViStatus fail(ViSession io, Earlier earlier, ViStatus status);
// Records `status` with a printf-style elaboration, cut to the elaboration size, and
// returns it. The format is always a literal of the core.
ViStatus fail(ViSession io, Earlier earlier, ViStatus status, const char *format, ...)
    __attribute__((format(printf, 4, 5)));

} // namespace kverrors
