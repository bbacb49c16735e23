// Start, abort and stop of the five measurements of an instance: each export sends one event
// attribute for the instance's repeated capability; the exports are the rows of
// measurement_control.def. The definitions have C linkage, as their declarations in
// ondrim.h, so a row whose parameters differ from the header does not compile.
#include "ondri_common/frame.h"
#include "ondri_common/instance_event.h"
#include "ondrim.h"

#define ONDRIM_INSTANCE_EVENT(name, event, displayName)                                            \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance) {                       \
        return ondri::ExportFrame(instrumentHandle)                                                \
            .instance(instance)                                                                    \
            .send(3, displayName, event)                                                           \
            .result();                                                                             \
    }
#define ONDRIM_INSTANCE_EVENT_PLAIN(name, event) ONDRI_INSTANCE_EVENT_EXPORT(name, event)

#include "measurement_control.def"
