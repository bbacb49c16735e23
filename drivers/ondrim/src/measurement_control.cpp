// Start, abort and stop of the five measurements of an instance: each function sends one
// event attribute for the instance's repeated capability.
#include "ondri_common/frame.h"
#include "ondri_common/instance_event.h"
#include "ondrim.h"

namespace {

// MEV, TRX and RXQ: a failed send is elaborated with position 3 and the function's name.
ViStatus sendNamed(ViSession io, ViInt32 instance, ViAttr event, const char *name) {
    return ondri::ExportFrame(io).instance(instance).send(3, name, event).result();
}

} // namespace

ViStatus ondrim_MEvalMeasInit(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_INIT,
                     "Multi Eval Measurement Init");
}
ViStatus ondrim_MEvalMeasAbort(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ABORT,
                     "Multi Eval Measurement Abort");
}
ViStatus ondrim_MEvalMeasStop(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STOP,
                     "Multi Eval Measurement Stop");
}
ViStatus ondrim_TRXMeasInit(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, ONDRIM_ATTR_TRX_MEASUREMENT_INIT,
                     "TRX Measurement Init");
}
ViStatus ondrim_TRXMeasAbort(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, ONDRIM_ATTR_TRX_MEASUREMENT_ABORT,
                     "TRX Measurement Abort");
}
ViStatus ondrim_TRXMeasStop(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, ONDRIM_ATTR_TRX_MEASUREMENT_STOP,
                     "TRX Measurement Stop");
}
ViStatus ondrim_RXQualityMeasInit(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, ONDRIM_ATTR_RXQ_MEASUREMENT_INIT,
                     "RX Quality Measurement Init");
}
ViStatus ondrim_RXQualityMeasAbort(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, ONDRIM_ATTR_RXQ_MEASUREMENT_ABORT,
                     "RX Quality Measurement Abort");
}
ViStatus ondrim_RXQualityMeasStop(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, ONDRIM_ATTR_RXQ_MEASUREMENT_STOP,
                     "RX Quality Measurement Stop");
}
ViStatus ondrim_PERMeasInit(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, ONDRIM_ATTR_PER_MEASUREMENT_INIT);
}
ViStatus ondrim_PERMeasAbort(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, ONDRIM_ATTR_PER_MEASUREMENT_ABORT);
}
ViStatus ondrim_PERMeasStop(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, ONDRIM_ATTR_PER_MEASUREMENT_STOP);
}
ViStatus ondrim_PERMeasSearchInit(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance,
                                    ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INIT);
}
ViStatus ondrim_PERMeasSearchAbort(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance,
                                    ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_ABORT);
}
ViStatus ondrim_PERMeasSearchStop(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance,
                                    ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_STOP);
}
