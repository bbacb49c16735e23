// The event machinery of a session: enabling per event type and mechanism, the event queue
// with its waiters, installed handlers, and the event context objects handed to callers.
#pragma once

#include "objects.h"

#include <visa/visa.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ondri::visa {

struct EventRecord {
    ViEventType type = 0;
    ViStatus status = VI_SUCCESS;
    ViJobId jobId = 0;
    ViUInt32 returnCount = 0;
    ViBuf buffer = nullptr;
    std::string operationName;
};

// What viWaitOnEvent returns and a handler receives; closed with viClose.
class EventContext final : public Object {
public:
    EventContext(ViObject session, EventRecord event)
        : Object(ObjectKind::Event, session), record(std::move(event)) {}
    const EventRecord record;
};

class SessionEvents {
public:
    // The event types this session can raise; VI_EVENT_EXCEPTION goes to handlers only.
    explicit SessionEvents(std::vector<ViEventType> supported);
    // Adds an event type the session's interface raises; only before the session is shared.
    void support(ViEventType type) { supported_.push_back(type); }

    ViStatus enable(ViSession session, ViEventType type, ViUInt16 mechanism, ViEventFilter context);
    ViStatus disable(ViEventType type, ViUInt16 mechanism);
    ViStatus discard(ViEventType type, ViUInt16 mechanism);
    ViStatus wait(ViSession session, ViEventType type, ViUInt32 timeoutMs, ViEventType *outType,
                  ViEvent *outContext);
    ViStatus installHandler(ViEventType type, ViHndlr handler, ViAddr userHandle);
    ViStatus uninstallHandler(ViEventType type, ViHndlr handler, ViAddr userHandle);

    // Delivers an occurrence to the queue and the handlers that are enabled for it.
    void raise(ViSession session, const EventRecord &record, ViUInt32 maxQueue);
    // Wakes waiters of a session being closed.
    void shutdown();

private:
    struct Handler {
        ViEventType type;
        ViHndlr function;
        ViAddr userHandle;
    };
    struct TypeState {
        bool queueEnabled = false;
        ViUInt16 handlerMode = 0; // 0, VI_HNDLR or VI_SUSPEND_HNDLR
        std::deque<EventRecord> suspended;
    };

    bool supports(ViEventType type) const;
    bool hasHandler(ViEventType type) const;
    std::vector<ViEventType> selectTypes(ViEventType type) const;
    std::vector<Handler> handlersFor(ViEventType type) const;
    static void callHandlers(ViSession session, const std::vector<Handler> &handlers,
                             const EventRecord &record);

    std::vector<ViEventType> supported_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::map<ViEventType, TypeState> states_;
    std::deque<EventRecord> queue_;
    std::vector<Handler> handlers_;
    bool overflowed_ = false;
    bool closed_ = false;
};

} // namespace ondri::visa
