// Events of one instance without parameter elaboration.
#include "ondri_common/instance_event.h"

#include "ondri_common/frame.h"

namespace ondri {

// Sends an event attribute to one instance, using the frame for the range check and the path; a
// failed access is returned without a parameter name or position.
ViStatus sendInstanceEvent(ViSession io, ViInt32 instance, ViAttr event) {
    ExportFrame frame(io);
    frame.instance(instance).run([&] {
        KvSessionLock nested(io);
        return KvCoreInt_SetAttribute(io, frame.repCap(), event, KV_VAL_DIRECT_USER_CALL,
                                      KV_VAL_EVENT, nullptr);
    });
    return frame.result();
}

} // namespace ondri
