// Events: enabling, disabling and discarding them, and waiting through the waitEvent steps.
#include <array>

#include "registry.h"
#include "step_calls.h"
#include "text.h"

using scripted::Object;
using scripted::Script;
using scripted::Step;
using scripted::StepKind;

namespace {

struct EventInfo {
    ViEventType id;
    const char *name;
};

// #id is taken before the argument is expanded, so name holds the macro's spelling from visa.h and
// not its number.
#define ONDRI_EVENT(id)                                                                            \
    EventInfo { id, #id }
// Serves both as the list of accepted event types and as the source of their names. The size must
// equal the number of entries: with fewer entries, the spare ones would have id 0 and a null name,
// and findEvent(0) would match them.
constexpr std::array<EventInfo, 15> kEvents{{
    ONDRI_EVENT(VI_EVENT_IO_COMPLETION),
    ONDRI_EVENT(VI_EVENT_TRIG),
    ONDRI_EVENT(VI_EVENT_SERVICE_REQ),
    ONDRI_EVENT(VI_EVENT_CLEAR),
    ONDRI_EVENT(VI_EVENT_EXCEPTION),
    ONDRI_EVENT(VI_EVENT_GPIB_CIC),
    ONDRI_EVENT(VI_EVENT_GPIB_TALK),
    ONDRI_EVENT(VI_EVENT_GPIB_LISTEN),
    ONDRI_EVENT(VI_EVENT_VXI_VME_SYSFAIL),
    ONDRI_EVENT(VI_EVENT_VXI_VME_SYSRESET),
    ONDRI_EVENT(VI_EVENT_VXI_SIGP),
    ONDRI_EVENT(VI_EVENT_VXI_VME_INTR),
    ONDRI_EVENT(VI_EVENT_TCPIP_CONNECT),
    ONDRI_EVENT(VI_EVENT_USB_INTR),
    ONDRI_EVENT(VI_ALL_ENABLED_EVENTS),
}};
#undef ONDRI_EVENT

const EventInfo *findEvent(ViEventType id) {
    for (const EventInfo &info : kEvents)
        if (info.id == id) return &info;
    return nullptr;
}

// VI_ALL_MECH has bits outside this mask, so checkEventCall tests for it separately.
constexpr ViUInt16 kMechanisms = VI_QUEUE | VI_HNDLR | VI_SUSPEND_HNDLR;

// Builds the recorded line. The argument is the mechanism mask or the timeout, in decimal:
// enabling VI_EVENT_SERVICE_REQ for VI_QUEUE gives "viEnableEvent VI_EVENT_SERVICE_REQ 1".
std::string eventLine(const char *function, ViEventType type, unsigned long argument) {
    return std::string(function) + " " + scripted::eventName(type) + " " + std::to_string(argument);
}

// Checks the session, event type and mechanism of an enable, disable or discard call.
ViStatus checkEventCall(Script::State &state, ViSession vi, ViEventType type, ViUInt16 mechanism,
                        bool allowAll, Object *&object) {
    // object is assigned before any check, so it is null exactly when the session is unknown. The
    // argument checks come before takeFreeResult, so a refused call never reaches it.
    object = state.findInstrument(vi);
    if (object == nullptr) return VI_ERROR_INV_OBJECT;
    if (findEvent(type) == nullptr || (type == VI_ALL_ENABLED_EVENTS && !allowAll))
        return VI_ERROR_INV_EVENT;
    // A mask may combine the known bits, such as 3 for VI_QUEUE | VI_HNDLR, but one foreign bit,
    // such as 8, refuses the whole call.
    if (mechanism == 0 || (mechanism != VI_ALL_MECH && (mechanism & ~kMechanisms) != 0))
        return VI_ERROR_INV_MECH;
    return state.takeFreeResult(scripted::FreeCall::Event);
}

// The event type a wait for `type` can receive through the queue, or 0 when none is enabled.
ViEventType queuedEventType(const Object &object, ViEventType type) {
    // Disabling leaves an entry behind with a cleared mask, so the presence of an event proves
    // nothing and its queue bit must be tested. For VI_ALL_ENABLED_EVENTS the first match in the
    // container's order wins.
    for (const auto &[event, mechanisms] : object.enabledEvents)
        if ((type == VI_ALL_ENABLED_EVENTS || event == type) && (mechanisms & VI_QUEUE))
            return event;
    return 0;
}

} // namespace

namespace scripted {

// Types outside the table still get a readable text, so eventLine can record a call before its
// event type is checked.
std::string eventName(ViEventType id) {
    const EventInfo *info = findEvent(id);
    return info ? info->name : hexId(id);
}

} // namespace scripted

extern "C" {

ViStatus viEnableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism,
                       ViEventFilter /*context*/) {
    return scripted::withActiveScript("viEnableEvent", [&](Script::State &state) -> ViStatus {
        // Recorded before the checks, so refused calls appear in the record too.
        state.record(eventLine("viEnableEvent", eventType, mechanism));
        Object *object = nullptr;
        const ViStatus status = checkEventCall(state, vi, eventType, mechanism, false, object);
        if (status < VI_SUCCESS) return status;
        // The first enable of a type inserts an empty mask here; later ones add bits to it.
        ViUInt16 &enabled = object->enabledEvents[eventType];
        // Must be worked out before the mask changes. With enabled 1 and mechanism 3, one
        // requested bit is new, so the call counts as a fresh enable and the mask becomes 3.
        const bool already = (enabled & mechanism) == mechanism;
        enabled |= mechanism;
        // A completion code other than VI_SUCCESS from checkEventCall takes precedence over the
        // "already enabled" code.
        return status == VI_SUCCESS && already ? VI_SUCCESS_EVENT_EN : status;
    });
}

ViStatus viDisableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism) {
    return scripted::withActiveScript("viDisableEvent", [&](Script::State &state) -> ViStatus {
        state.record(eventLine("viDisableEvent", eventType, mechanism));
        Object *object = nullptr;
        const ViStatus status = checkEventCall(state, vi, eventType, mechanism, true, object);
        if (status < VI_SUCCESS) return status;
        bool wasEnabled = false;
        for (auto &[event, enabled] : object->enabledEvents) {
            if (eventType != VI_ALL_ENABLED_EVENTS && event != eventType) continue;
            // Read before the bits are cleared. One matching bit in one selected event is enough;
            // disabling mechanism 1 on a mask of 3 counts as enabled and leaves 2.
            wasEnabled = wasEnabled || (enabled & mechanism) != 0;
            enabled &= static_cast<ViUInt16>(~mechanism);
        }
        return status == VI_SUCCESS && !wasEnabled ? VI_SUCCESS_EVENT_DIS : status;
    });
}

ViStatus viDiscardEvents(ViSession vi, ViEventType eventType, ViUInt16 mechanism) {
    return scripted::withActiveScript("viDiscardEvents", [&](Script::State &state) -> ViStatus {
        state.record(eventLine("viDiscardEvents", eventType, mechanism));
        Object *object = nullptr;
        const ViStatus status = checkEventCall(state, vi, eventType, mechanism, true, object);
        // Events arrive only through waitEvent steps, so the queue is always empty.
        return status == VI_SUCCESS ? VI_SUCCESS_QUEUE_EMPTY : status;
    });
}

ViStatus viWaitOnEvent(ViSession vi, ViEventType inEventType, ViUInt32 timeout,
                       ViPEventType outEventType, ViPEvent outContext) {
    return scripted::withActiveScript("viWaitOnEvent", [&](Script::State &state) -> ViStatus {
        const std::string line = eventLine("viWaitOnEvent", inEventType, timeout);
        // Cleared first, so every later failure leaves defined outputs.
        if (outEventType) *outEventType = 0;
        if (outContext) *outContext = VI_NULL;
        const Object *object = state.findInstrument(vi);
        const ViEventType received = object ? queuedEventType(*object, inEventType) : 0;
        // An unknown session is left for singleStep to handle. This path returns before
        // singleStep, so it records the line itself and uses up no step.
        if (object != nullptr && received == 0) {
            state.record(line);
            return VI_ERROR_NENABLED;
        }
        // The callback fills the outputs from the step; a step with an error status leaves them
        // cleared.
        return scripted::singleStep(state, line, vi, StepKind::WaitEvent, [&](const Step &step) {
            if (step.status < VI_SUCCESS) return;
            if (outEventType) *outEventType = received;
            // Without outContext no event object is created, so there is no session number that
            // the caller could not learn.
            if (outContext) {
                Object event;
                event.kind = scripted::ObjectKind::Event;
                event.parent = vi;
                // The concrete type chosen by queuedEventType, even when the caller waited for
                // VI_ALL_ENABLED_EVENTS.
                event.numbers[VI_ATTR_EVENT_TYPE] = received;
                *outContext = state.nextSession++;
                state.objects.emplace(*outContext, std::move(event));
            }
        });
    });
}

} // extern "C"
