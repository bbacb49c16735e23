// An event attribute of one instance sent by an exported function whose failure carries no
// parameter elaboration of its own: the engine's status is returned as it is.
#pragma once

#include "kvcore/kvcore.h"

namespace ondri {

ViStatus sendInstanceEvent(ViSession io, ViInt32 instance, ViAttr event);

} // namespace ondri
