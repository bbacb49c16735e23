// Event operations of instrument sessions. The resource manager raises no events.
#include "events.h"
#include "export.h"
#include "instrument_session.h"

using namespace ondri::visa;

namespace {

template <class Operation> ViStatus withEvents(ViSession vi, Operation operation) {
    std::shared_ptr<Object> object = ObjectTable::instance().find(vi);
    if (!object) return VI_ERROR_INV_OBJECT;
    if (object->kind() == ObjectKind::ResourceManager) return VI_ERROR_INV_EVENT;
    if (object->kind() != ObjectKind::Instrument) return VI_ERROR_NSUP_OPER;
    return operation(static_cast<InstrumentSession &>(*object).events());
}

} // namespace

ONDRI_VISA_API ViStatus viEnableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism,
                                      ViEventFilter context) {
    return withEvents(
        vi, [&](SessionEvents &e) { return e.enable(vi, eventType, mechanism, context); });
}

ONDRI_VISA_API ViStatus viDisableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism) {
    return withEvents(vi, [&](SessionEvents &e) { return e.disable(eventType, mechanism); });
}

ONDRI_VISA_API ViStatus viDiscardEvents(ViSession vi, ViEventType eventType, ViUInt16 mechanism) {
    return withEvents(vi, [&](SessionEvents &e) { return e.discard(eventType, mechanism); });
}

ONDRI_VISA_API ViStatus viWaitOnEvent(ViSession vi, ViEventType inEventType, ViUInt32 timeout,
                                      ViPEventType outEventType, ViPEvent outContext) {
    if (outEventType) *outEventType = 0;
    if (outContext) *outContext = VI_NULL;
    return withEvents(vi, [&](SessionEvents &e) {
        return e.wait(vi, inEventType, timeout, outEventType, outContext);
    });
}

ONDRI_VISA_API ViStatus viInstallHandler(ViSession vi, ViEventType eventType, ViHndlr handler,
                                         ViAddr userHandle) {
    return withEvents(
        vi, [&](SessionEvents &e) { return e.installHandler(eventType, handler, userHandle); });
}

ONDRI_VISA_API ViStatus viUninstallHandler(ViSession vi, ViEventType eventType, ViHndlr handler,
                                           ViAddr userHandle) {
    return withEvents(
        vi, [&](SessionEvents &e) { return e.uninstallHandler(eventType, handler, userHandle); });
}
