// The Driver Setup token "VisaTrace=<destination>" of the option string: the built-in VISA
// library's traffic trace for this one session.
#pragma once

#include <string>

#include "kvcore/kvcore.h"

namespace kvoptions {

// The key of the token, lower case as the option string's keys are compared.
inline constexpr const char *kVisaTraceKey = "visatrace";

// Asks the VISA library to trace the session's traffic to `destination` ("stderr", a file,
// or "off"). Nothing happens in simulation; a VISA library without the trace
// (VI_ERROR_NSUP_ATTR) is no failure; a file it cannot open fails the option string.
ViStatus applyVisaTrace(ViSession io, const std::string &destination);

} // namespace kvoptions
