// The one shape of the core's failure paths: record the status with its elaboration in the
// session's error information and return it.
#pragma once

#include "kvcore/types.h"

namespace kverrors {

// Whether the failure replaces an error that the call recorded before it.
enum class Earlier { Keep, Replace };

// Records `status` with an empty elaboration and returns it.
KV_NODISCARD ViStatus fail(ViSession io, Earlier earlier, ViStatus status);
// Records `status` with a printf-style elaboration, cut to the elaboration size, and
// returns it. The format is always a literal of the core.
KV_NODISCARD ViStatus fail(ViSession io, Earlier earlier, ViStatus status, const char *format, ...)
    __attribute__((format(printf, 4, 5)));

// The status of an operation followed by a step that restores what the operation changed:
// the operation's failure when it failed (a failing restore must not mask it), else the
// restoring step's failure, else the operation's status.
KV_NODISCARD constexpr ViStatus firstFailure(ViStatus result, ViStatus restored) {
    if (result < VI_SUCCESS) return result;
    if (restored < VI_SUCCESS) return restored;
    return result;
}

} // namespace kverrors
