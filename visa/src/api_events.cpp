// Event operations of instrument sessions. The resource manager raises no events.
#include "events.h"
#include "export.h"
#include "instrument_session.h"
#include "trace.h"

#include <cstdio>

using namespace ondri::visa;

namespace {

// Event calls reach a session's SessionEvents object through one helper, which resolves the
// handle, checks the object's kind and runs the given operation. Its shared pointer keeps the
// session alive during the operation, so a close on another thread cannot destroy it under a long
// wait. Enabling, disabling, discarding and waiting are also traced with their arguments;
// installing and removing handlers is not.
template <class Operation> ViStatus withEvents(ViSession vi, Operation operation) {
    std::shared_ptr<Object> object = ObjectTable::instance().find(vi);
    if (!object) return VI_ERROR_INV_OBJECT;
    // Both kind checks must precede the static_cast below, which verifies nothing itself. Other
    // objects, such as a find list, get VI_ERROR_NSUP_OPER.
    if (object->kind() == ObjectKind::ResourceManager) return VI_ERROR_INV_EVENT;
    if (object->kind() != ObjectKind::Instrument) return VI_ERROR_NSUP_OPER;
    return operation(static_cast<InstrumentSession &>(*object).events());
}

trace::Detail eventNote(ViEventType eventType, ViUInt16 mechanism) {
    char text[64];
    std::snprintf(text, sizeof text, "event=0x%08X mechanism=%u", static_cast<unsigned>(eventType),
                  mechanism);
    return trace::Detail{' ', nullptr, 0, text};
}

} // namespace

ONDRI_VISA_API ViStatus viEnableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism,
                                      ViEventFilter context) {
    return trace::traced(
        vi, "viEnableEvent",
        [&] {
            return withEvents(
                vi, [&](SessionEvents &e) { return e.enable(vi, eventType, mechanism, context); });
        },
        [&](ViStatus) { return eventNote(eventType, mechanism); });
}

ONDRI_VISA_API ViStatus viDisableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism) {
    return trace::traced(
        vi, "viDisableEvent",
        [&] {
            return withEvents(vi,
                              [&](SessionEvents &e) { return e.disable(eventType, mechanism); });
        },
        [&](ViStatus) { return eventNote(eventType, mechanism); });
}

ONDRI_VISA_API ViStatus viDiscardEvents(ViSession vi, ViEventType eventType, ViUInt16 mechanism) {
    return trace::traced(
        vi, "viDiscardEvents",
        [&] {
            return withEvents(vi,
                              [&](SessionEvents &e) { return e.discard(eventType, mechanism); });
        },
        [&](ViStatus) { return eventNote(eventType, mechanism); });
}

ONDRI_VISA_API ViStatus viWaitOnEvent(ViSession vi, ViEventType inEventType, ViUInt32 timeout,
                                      ViPEventType outEventType, ViPEvent outContext) {
    // Cleared before the handle is looked up, so a call that fails early leaves no stale event or
    // context behind.
    if (outEventType) *outEventType = 0;
    if (outContext) *outContext = VI_NULL;
    // A local receives the type, so wait gets a valid pointer when outEventType is null and the
    // trace note can still show the result.
    ViEventType received = 0;
    const auto call = [&] {
        return withEvents(vi, [&](SessionEvents &e) {
            const ViStatus status = e.wait(vi, inEventType, timeout, &received, outContext);
            // Copied whatever the status: a wait that sets nothing reports 0.
            if (outEventType) *outEventType = received;
            return status;
        });
    };
    return trace::traced(vi, "viWaitOnEvent", call, [&](ViStatus) {
        char text[80];
        // At most 55 characters and the NUL, with a ten-digit timeout, so 80 bytes are enough.
        std::snprintf(text, sizeof text, "event=0x%08X timeout=%u received=0x%08X",
                      static_cast<unsigned>(inEventType), static_cast<unsigned>(timeout),
                      static_cast<unsigned>(received));
        return trace::Detail{' ', nullptr, 0, text};
    });
}

// The handler is not checked here; a null one gets whatever status installHandler chooses.
ONDRI_VISA_API ViStatus viInstallHandler(ViSession vi, ViEventType eventType, ViHndlr handler,
                                         ViAddr userHandle) {
    return withEvents(
        vi, [&](SessionEvents &e) { return e.installHandler(eventType, handler, userHandle); });
}

// Handler and user handle are both passed on, as at installation, so SessionEvents can tell apart
// registrations that share a function.
ONDRI_VISA_API ViStatus viUninstallHandler(ViSession vi, ViEventType eventType, ViHndlr handler,
                                           ViAddr userHandle) {
    return withEvents(
        vi, [&](SessionEvents &e) { return e.uninstallHandler(eventType, handler, userHandle); });
}
