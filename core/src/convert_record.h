// Recording a conversion failure: the first error of a call is kept (no overwrite), and
// the failure's status is what the conversion returns.
#pragma once

#include "kvcore/kvcore.h"

namespace kvconvert {

ViStatus recordFailure(ViSession io, ViStatus status, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

} // namespace kvconvert
