/*
 * Keeps the event state of one session: how each type is enabled, the shared queue, occurrences
 * held back per type, and the installed handlers. New events enter through raise(), which passes
 * them to the queue, the suspended list or the handlers as enabled; wait() takes from the queue,
 * and enable() releases suspended events. The changing state is guarded by mutex_, but handlers
 * run after it is released, so they can call back into these functions. After shutdown() waits end
 * with VI_ERROR_ABORT.
 */
#include "events.h"

#include <algorithm>
#include <utility>
#include <chrono>

namespace ondri::visa {
namespace {

constexpr ViUInt16 kAllMechanisms = VI_QUEUE | VI_HNDLR | VI_SUSPEND_HNDLR;

// The queue can be combined with either handler mode, but the two handler modes exclude each
// other: VI_QUEUE | VI_HNDLR passes, VI_HNDLR | VI_SUSPEND_HNDLR does not.
bool validEnableMechanism(ViUInt16 mechanism) {
    if (mechanism == 0 || (mechanism & ~kAllMechanisms)) return false;
    return (mechanism & (VI_HNDLR | VI_SUSPEND_HNDLR)) != (VI_HNDLR | VI_SUSPEND_HNDLR);
}

// Any mix of mechanisms may be switched off together. VI_ALL_MECH needs its own test because it
// also has bits outside the known three.
bool validDisableMechanism(ViUInt16 mechanism) {
    return mechanism == VI_ALL_MECH || (mechanism != 0 && !(mechanism & ~kAllMechanisms));
}

// Registers a context for the caller; a context nobody will close is not created.
ViEvent publishContext(ViSession session, const EventRecord &record) {
    return registerObject(std::make_shared<EventContext>(session, record));
}

} // namespace

SessionEvents::SessionEvents(std::vector<ViEventType> supported)
    : supported_(std::move(supported)) {}

bool SessionEvents::supports(ViEventType type) const {
    return std::find(supported_.begin(), supported_.end(), type) != supported_.end();
}

// Reads handlers_ without locking, as does handlersFor; callers hold mutex_.
bool SessionEvents::hasHandler(ViEventType type) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [type](const Handler &h) { return h.type == type; });
}

// The wildcard expands to the supported types, enabled or not; callers look at the enable state
// themselves.
std::vector<ViEventType> SessionEvents::selectTypes(ViEventType type) const {
    if (type == VI_ALL_ENABLED_EVENTS) return supported_;
    return {type};
}

// Returns copies in installation order, so the caller can run them after releasing mutex_ even if
// the list changes meanwhile.
std::vector<SessionEvents::Handler> SessionEvents::handlersFor(ViEventType type) const {
    std::vector<Handler> selected;
    for (const Handler &h : handlers_) {
        if (h.type == type) selected.push_back(h);
    }
    return selected;
}

// Must be called without mutex_, since a handler may call back into this object. The handlers
// share one context, which is closed when the chain ends, so a handler must not keep it.
void SessionEvents::callHandlers(ViSession session, const std::vector<Handler> &handlers,
                                 const EventRecord &record) {
    if (handlers.empty()) return;
    const ViEvent context = publishContext(session, record);
    // The most recently installed handler runs first; VI_SUCCESS_NCHAIN stops the chain.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if (it->function(session, record.type, context, it->userHandle) == VI_SUCCESS_NCHAIN) break;
    }
    closeObject(context);
}

ViStatus SessionEvents::enable(ViSession session, ViEventType type, ViUInt16 mechanism,
                               ViEventFilter context) {
    if (type == VI_ALL_ENABLED_EVENTS || !supports(type)) return VI_ERROR_INV_EVENT;
    if (!validEnableMechanism(mechanism)) return VI_ERROR_INV_MECH;
    if (context != VI_NULL) return VI_ERROR_INV_CONTEXT;
    if (type == VI_EVENT_EXCEPTION && (mechanism & VI_QUEUE)) return VI_ERROR_NSUP_MECH;

    std::vector<EventRecord> release;
    std::vector<Handler> handlers;
    // Stays true only if each requested mechanism was already on. With the queue on and no handler
    // mode, VI_QUEUE | VI_HNDLR clears it and the call returns VI_SUCCESS.
    bool alreadyEnabled = true;
    {
        std::lock_guard lock(mutex_);
        // Tested before any state changes, so a request for VI_QUEUE | VI_HNDLR without a handler
        // does not leave the queue enabled.
        if ((mechanism & (VI_HNDLR | VI_SUSPEND_HNDLR)) && !hasHandler(type))
            return VI_ERROR_HNDLR_NINSTALLED;
        TypeState &state = states_[type];
        if (mechanism & VI_QUEUE) {
            alreadyEnabled = alreadyEnabled && state.queueEnabled;
            state.queueEnabled = true;
        }
        const ViUInt16 handlerMode = mechanism & (VI_HNDLR | VI_SUSPEND_HNDLR);
        if (handlerMode) {
            alreadyEnabled = alreadyEnabled && state.handlerMode == handlerMode;
            // Occurrences kept while suspended are delivered when handlers are enabled again.
            if (handlerMode == VI_HNDLR && state.handlerMode == VI_SUSPEND_HNDLR) {
                release.assign(state.suspended.begin(), state.suspended.end());
                state.suspended.clear();
                handlers = handlersFor(type);
            }
            state.handlerMode = handlerMode;
        }
    }
    for (const EventRecord &record : release) callHandlers(session, handlers, record);
    return alreadyEnabled ? VI_SUCCESS_EVENT_EN : VI_SUCCESS;
}

// Only switches mechanisms off; events already queued or suspended stay where they are.
ViStatus SessionEvents::disable(ViEventType type, ViUInt16 mechanism) {
    if (type != VI_ALL_ENABLED_EVENTS && !supports(type)) return VI_ERROR_INV_EVENT;
    if (!validDisableMechanism(mechanism)) return VI_ERROR_INV_MECH;
    std::lock_guard lock(mutex_);
    bool wasEnabled = false;
    for (ViEventType each : selectTypes(type)) {
        TypeState &state = states_[each];
        if ((mechanism & VI_QUEUE) && state.queueEnabled) {
            state.queueEnabled = false;
            wasEnabled = true;
        }
        // One handler mode is active at a time, and either bit switches off whichever it is.
        if ((mechanism & (VI_HNDLR | VI_SUSPEND_HNDLR)) && state.handlerMode != 0) {
            state.handlerMode = 0;
            wasEnabled = true;
        }
    }
    return wasEnabled ? VI_SUCCESS : VI_SUCCESS_EVENT_DIS;
}

// Enable states are not touched. VI_HNDLR alone has nothing to discard, since only the queue and
// the suspended lists hold events.
ViStatus SessionEvents::discard(ViEventType type, ViUInt16 mechanism) {
    if (type != VI_ALL_ENABLED_EVENTS && !supports(type)) return VI_ERROR_INV_EVENT;
    if (!validDisableMechanism(mechanism)) return VI_ERROR_INV_MECH;
    std::lock_guard lock(mutex_);
    bool discarded = false;
    const std::vector<ViEventType> types = selectTypes(type);
    auto selected = [&types](const EventRecord &r) {
        return std::find(types.begin(), types.end(), r.type) != types.end();
    };
    if (mechanism & VI_QUEUE) {
        const auto kept = std::remove_if(queue_.begin(), queue_.end(), selected);
        discarded = kept != queue_.end();
        queue_.erase(kept, queue_.end());
    }
    if (mechanism & VI_SUSPEND_HNDLR) {
        for (ViEventType each : types) {
            TypeState &state = states_[each];
            discarded = discarded || !state.suspended.empty();
            state.suspended.clear();
        }
    }
    return discarded ? VI_SUCCESS : VI_SUCCESS_QUEUE_EMPTY;
}

ViStatus SessionEvents::wait(ViSession session, ViEventType type, ViUInt32 timeoutMs,
                             ViEventType *outType, ViEvent *outContext) {
    if (type != VI_ALL_ENABLED_EVENTS && !supports(type)) return VI_ERROR_INV_EVENT;
    std::unique_lock lock(mutex_);
    const std::vector<ViEventType> types = selectTypes(type);
    auto queueEnabled = [this](ViEventType t) {
        auto it = states_.find(t);
        return it != states_.end() && it->second.queueEnabled;
    };
    if (std::none_of(types.begin(), types.end(), queueEnabled)) return VI_ERROR_NENABLED;

    auto matching = [&types](const EventRecord &r) {
        return std::find(types.begin(), types.end(), r.type) != types.end();
    };
    // Also finds events queued before the call and sees through wake-ups for other types; with a
    // timeout of 0 it is just a check of the queue. closed_ is included so that shutdown() ends
    // the wait.
    auto ready = [&] {
        return closed_ || std::find_if(queue_.begin(), queue_.end(), matching) != queue_.end();
    };
    if (timeoutMs == VI_TMO_INFINITE) {
        arrived_.wait(lock, ready);
    } else if (!arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready)) {
        return VI_ERROR_TMO;
    }
    // Closing takes priority over events still in the queue.
    if (closed_) return VI_ERROR_ABORT;

    auto found = std::find_if(queue_.begin(), queue_.end(), matching);
    // Copied first because erase() invalidates the iterator.
    EventRecord record = *found;
    queue_.erase(found);
    const bool more = std::find_if(queue_.begin(), queue_.end(), matching) != queue_.end();
    // Reported once and then cleared. The overflow warning takes priority over
    // VI_SUCCESS_QUEUE_NEMPTY.
    const bool overflowed = std::exchange(overflowed_, false);
    lock.unlock();

    if (outType) *outType = record.type;
    if (outContext) {
        *outContext = publishContext(session, record);
        if (*outContext == VI_NULL) return VI_ERROR_ALLOC;
    }
    if (overflowed) return VI_WARN_QUEUE_OVERFLOW;
    return more ? VI_SUCCESS_QUEUE_NEMPTY : VI_SUCCESS;
}

// Duplicates are accepted: a handler installed twice runs twice per event, and one matching
// uninstallHandler call removes both entries.
ViStatus SessionEvents::installHandler(ViEventType type, ViHndlr handler, ViAddr userHandle) {
    if (type == VI_ALL_ENABLED_EVENTS || !supports(type)) return VI_ERROR_INV_EVENT;
    if (handler == nullptr) return VI_ERROR_INV_HNDLR_REF;
    std::lock_guard lock(mutex_);
    handlers_.push_back({type, handler, userHandle});
    return VI_SUCCESS;
}

ViStatus SessionEvents::uninstallHandler(ViEventType type, ViHndlr handler, ViAddr userHandle) {
    if (type != VI_ALL_ENABLED_EVENTS && !supports(type)) return VI_ERROR_INV_EVENT;
    std::lock_guard lock(mutex_);
    // VI_ANY_HNDLR removes every handler of the type, whatever its user handle.
    const auto removed = std::remove_if(handlers_.begin(), handlers_.end(), [&](const Handler &h) {
        if (type != VI_ALL_ENABLED_EVENTS && h.type != type) return false;
        if (handler == VI_ANY_HNDLR) return true;
        return h.function == handler && h.userHandle == userHandle;
    });
    if (removed == handlers_.end()) return VI_ERROR_INV_HNDLR_REF;
    handlers_.erase(removed, handlers_.end());
    return VI_SUCCESS;
}

// The maxQueue limit covers the queue across all types, but each type's suspended list separately.
// One event can go both to the queue and to handlers.
void SessionEvents::raise(ViSession session, const EventRecord &record, ViUInt32 maxQueue) {
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(mutex_);
        TypeState &state = states_[record.type];
        if (state.queueEnabled) {
            // A full queue drops the new event and keeps the older ones: with maxQueue 50, the
            // 51st only sets overflowed_ for a later wait().
            if (queue_.size() < maxQueue) {
                queue_.push_back(record);
                // Waiters may want different types, so all are woken to test the queue; waking
                // just one could pick a waiter this event does not match.
                arrived_.notify_all();
            } else {
                overflowed_ = true;
            }
        }
        if (state.handlerMode == VI_SUSPEND_HNDLR && state.suspended.size() < maxQueue)
            state.suspended.push_back(record);
        // Copied under the lock; in other modes the list stays empty and callHandlers returns at
        // once.
        if (state.handlerMode == VI_HNDLR) handlers = handlersFor(record.type);
    }
    callHandlers(session, handlers, record);
}

void SessionEvents::shutdown() {
    std::lock_guard lock(mutex_);
    // Set under mutex_ so that a waiter between its test and its sleep cannot miss it.
    closed_ = true;
    arrived_.notify_all();
}

} // namespace ondri::visa
