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
    return sendNamed(instrumentHandle, instance, 1150023, "Multi Eval Measurement Init");
}
ViStatus ondrim_MEvalMeasAbort(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, 1150024, "Multi Eval Measurement Abort");
}
ViStatus ondrim_MEvalMeasStop(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, 1150025, "Multi Eval Measurement Stop");
}
ViStatus ondrim_TRXMeasInit(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, 1150115, "TRX Measurement Init");
}
ViStatus ondrim_TRXMeasAbort(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, 1150116, "TRX Measurement Abort");
}
ViStatus ondrim_TRXMeasStop(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, 1150117, "TRX Measurement Stop");
}
ViStatus ondrim_RXQualityMeasInit(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, 1150118, "RX Quality Measurement Init");
}
ViStatus ondrim_RXQualityMeasAbort(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, 1150119, "RX Quality Measurement Abort");
}
ViStatus ondrim_RXQualityMeasStop(ViSession instrumentHandle, ViInt32 instance) {
    return sendNamed(instrumentHandle, instance, 1150120, "RX Quality Measurement Stop");
}
ViStatus ondrim_PERMeasInit(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, 1150154);
}
ViStatus ondrim_PERMeasAbort(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, 1150155);
}
ViStatus ondrim_PERMeasStop(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, 1150156);
}
ViStatus ondrim_PERMeasSearchInit(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, 1150168);
}
ViStatus ondrim_PERMeasSearchAbort(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, 1150169);
}
ViStatus ondrim_PERMeasSearchStop(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, 1150170);
}
