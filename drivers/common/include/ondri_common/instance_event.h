// An event attribute of one instance sent by an exported function whose failure carries no
// parameter elaboration of its own: the engine's status is returned as it is.
#pragma once

#include "kvcore/kvcore.h"

namespace ondri {

ViStatus sendInstanceEvent(ViSession io, ViInt32 instance, ViAttr event);

} // namespace ondri

// The export that sends one instance's event attribute, as a row of a driver's table. The
// definition has C linkage, as its declaration in the driver's header, so a row whose
// parameters differ from that declaration does not compile.
#define ONDRI_INSTANCE_EVENT_EXPORT(name, event)                                                   \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance) {                       \
        return ondri::sendInstanceEvent(instrumentHandle, instance, event);                        \
    }
