// Resource manager operations: sessions to the default resource manager, opening and
// closing sessions, resource-name parsing and resource search.
#include "export.h"
#include "find_list.h"
#include "instrument_session.h"
#include "name_diagnosis.h"
#include "open_failure.h"
#include "resource_fields.h"
#include "objects.h"
#include "resource_locks.h"
#include "resource_name.h"
#include "trace.h"
#include "transport_table.h"

#include <cstdio>
#include <cstring>

using namespace ondri::visa;

namespace {

// Resource managers, instrument sessions and find lists are all created here and reached by handle
// through the object table. An open parses the name, reserves a handle, takes the requested lock
// under that handle, connects the transport and then publishes the session and makes it a child of
// its manager. When locking or connecting fails, lock and handle are given back. The reason for a
// failed open is stored as text that the resource manager's open-failure attribute returns. A
// search puts its matches in a find list, which later calls step through.
constexpr ViUInt32 kDefaultOpenTimeoutMs = 2000;
constexpr std::size_t kNameBufferSize = 256;

ViStatus lookupManager(ViSession session, std::shared_ptr<ResourceManager> &out) {
    return lookupObject(session, ObjectKind::ResourceManager, out);
}

// A null out means the caller does not want the text. Other buffers must have 256 bytes, as longer
// text is cut to 255 characters and the NUL.
void copyName(const std::string &text, ViChar *out) {
    if (out) std::snprintf(out, kNameBufferSize, "%s", text.c_str());
}

// Accepts no lock or one kind of lock, each with or without VI_LOAD_CONFIG. With the standard
// values 1, 2 and 4, mode 5 passes, 3 asks for both locks and fails, and 8 is an unknown bit and
// fails first.
bool validAccessMode(ViAccessMode mode) {
    constexpr ViAccessMode kKnown = VI_EXCLUSIVE_LOCK | VI_SHARED_LOCK | VI_LOAD_CONFIG;
    if (mode & ~kKnown) return false;
    return (mode & (VI_EXCLUSIVE_LOCK | VI_SHARED_LOCK)) != (VI_EXCLUSIVE_LOCK | VI_SHARED_LOCK);
}

ViStatus openTransport(const std::string &name, const ParsedResource &resource,
                       const SessionSettings &settings, const Deadline &deadline,
                       std::unique_ptr<Transport> &transport) {
    // "TCPIP::host::SOCKET" reads as an instrument named SOCKET: most likely a port is missing
    // (the first reason given is the one kept).
    const std::string className(resource.transport->resourceClass);
    // "::SOCKET" has 8 characters; without the size test a shorter name would make the subtraction
    // wrap and substr throw. The hint does not end the attempt, since an instrument may really
    // have that name.
    if (className != "SOCKET" && name.size() >= 8 &&
        equalsIgnoreCase(std::string_view(name).substr(name.size() - 8), "::SOCKET"))
        setOpenFailure(diagnoseResourceName(name));
    // A null function pointer marks a resource class that the table knows by name but this build
    // cannot open.
    const OpenTransport *open = resource.transport->open;
    if (open) return open(resource, settings, deadline, transport);
    setOpenFailure(std::string(resource.transport->interfaceKeyword) + " " + className +
                   " resources are not built into this library");
    return VI_ERROR_RSRC_NFOUND;
}

// Takes the lock the access mode asks for, then connects; on failure nothing stays held.
ViStatus openSession(InstrumentSession &session, const char *requested, ViAccessMode mode,
                     const Deadline &deadline, ViUInt32 timeoutMs) {
    const std::string &name = session.resource().canonicalName;
    // Drops VI_LOAD_CONFIG, which is no lock type.
    const ViAccessMode lockType = mode & (VI_EXCLUSIVE_LOCK | VI_SHARED_LOCK);
    if (lockType != VI_NO_LOCK) {
        // The wait for the lock and the connection share one time budget, because the deadline was
        // fixed before this call. If the lock takes 500 of 2000 ms, about 1500 remain for
        // connecting. No key is requested or handed back.
        const ViStatus locked = ResourceLocks::instance().lock(name, session.handle(), lockType,
                                                               timeoutMs, nullptr, nullptr);
        if (locked < VI_SUCCESS) return locked;
    }
    std::unique_ptr<Transport> transport;
    const ViStatus status = openTransport(requested, session.resource(), session.settingsSnapshot(),
                                          deadline, transport);
    if (status < VI_SUCCESS) {
        // The lock is recorded under a handle about to be released, so it has to go first.
        ResourceLocks::instance().releaseAll(name, session.handle());
        return status;
    }
    session.attach(std::move(transport));
    return VI_SUCCESS;
}

} // namespace

// Each successful call registers a manager of its own, so two calls yield independent handles.
ONDRI_VISA_API ViStatus viOpenDefaultRM(ViPSession vi) {
    if (!vi) return VI_ERROR_INV_PARAMETER;
    *vi = VI_NULL;
    const ViObject handle = registerObject(std::make_shared<ResourceManager>());
    // *vi is still VI_NULL here, so the caller is not left with a stale handle.
    if (handle == VI_NULL) return VI_ERROR_ALLOC;
    *vi = handle;
    return VI_SUCCESS;
}

namespace {

// Reports the first problem found, in the order output pointer, manager, name, access mode, name
// syntax; nothing is reserved until all have passed.
ViStatus openResource(ViSession sesn, ViConstRsrc name, ViAccessMode mode, ViUInt32 timeout,
                      ViPSession vi) {
    if (!vi) return VI_ERROR_INV_PARAMETER;
    *vi = VI_NULL;
    std::shared_ptr<ResourceManager> manager;
    if (ViStatus status = lookupManager(sesn, manager); status != VI_SUCCESS) return status;
    if (!name) return VI_ERROR_INV_RSRC_NAME;
    if (!validAccessMode(mode)) return VI_ERROR_INV_ACC_MODE;
    ParsedResource resource;
    if (ViStatus status = parseResourceName(name, resource); status != VI_SUCCESS) {
        setOpenFailure(diagnoseResourceName(name));
        return status;
    }

    // A timeout of 0 selects the default of 2000 ms instead of an immediate give-up.
    const ViUInt32 timeoutMs = timeout == 0 ? kDefaultOpenTimeoutMs : timeout;
    const Deadline deadline = Deadline::afterMs(timeoutMs);
    auto session = std::make_shared<InstrumentSession>(sesn, std::move(resource));
    ObjectTable &table = ObjectTable::instance();
    // The handle is needed before the session is usable, since locks are held in its name.
    const ViObject handle = table.reserveHandle();
    if (handle == VI_NULL) return VI_ERROR_ALLOC;
    session->setHandle(handle);
    if (ViStatus status = openSession(*session, name, mode, deadline, timeoutMs);
        status < VI_SUCCESS) {
        table.release(handle);
        return status;
    }
    // The table gets the session once it is connected, so a lookup cannot return one without a
    // transport.
    table.publish(handle, session);
    manager->addChild(handle);
    // The resource manager may have been closed by another thread meanwhile.
    if (!table.find(sesn)) {
        // By now the session is published, connected and perhaps locked, so it takes a full close
        // and not just the release of the handle.
        closeObject(handle);
        return VI_ERROR_INV_OBJECT;
    }
    *vi = handle;
    // There is no configuration store: VISA's defaults are what a session starts with.
    return (mode & VI_LOAD_CONFIG) ? VI_WARN_CONFIG_NLOADED : VI_SUCCESS;
}

// An open is traced only by the process-wide destination: the session does not exist before.
void traceOpen(ViConstRsrc name, ViAccessMode mode, ViUInt32 timeout, ViSession vi,
               trace::Clock::time_point start, ViStatus status) {
    std::shared_ptr<trace::Sink> sink = trace::processSink();
    if (!sink) return;
    const std::string asked = name ? trace::escapeBytes(name, std::strlen(name), 256) : "(null)";
    trace::Detail detail;
    detail.note =
        "\"" + asked + "\" mode=" + std::to_string(mode) + " timeout=" + std::to_string(timeout);
    trace::writeLine(*sink, vi, trace::resourceOf(vi), "viOpen", start, trace::Clock::now(), detail,
                     status);
}

} // namespace

ONDRI_VISA_API ViStatus viOpen(ViSession sesn, ViConstRsrc name, ViAccessMode mode,
                               ViUInt32 timeout, ViPSession vi) {
    // Must come first: the earliest reason is the one kept, so text from a previous open would
    // otherwise hide the new one.
    clearOpenFailure();
    // Skips the clock reads when nobody traces. Relaxed order is enough because traceOpen fetches
    // the sink itself; a change seen late costs at most a line.
    if (!trace::gAnyDestination.load(std::memory_order_relaxed))
        return openResource(sesn, name, mode, timeout, vi);
    const trace::Clock::time_point start = trace::Clock::now();
    const ViStatus status = openResource(sesn, name, mode, timeout, vi);
    traceOpen(name, mode, timeout, vi ? *vi : VI_NULL, start, status);
    return status;
}

ONDRI_VISA_API ViStatus viClose(ViObject vi) {
    // Closing VI_NULL is a warning, not an error, and is answered before any lookup or trace.
    if (vi == VI_NULL) return VI_WARN_NULL_OBJECT;
    return trace::traced(vi, "viClose", [&] { return closeObject(vi); });
}

ONDRI_VISA_API ViStatus viParseRsrc(ViSession rmSesn, ViConstRsrc rsrcName, ViPUInt16 intfType,
                                    ViPUInt16 intfNum) {
    // The null outputs are skipped by the extended form.
    return viParseRsrcEx(rmSesn, rsrcName, intfType, intfNum, nullptr, nullptr, nullptr);
}

// Opens nothing and, unlike viOpen, records no failure reason. The outputs are written after
// parsing succeeds and each may be null.
ONDRI_VISA_API ViStatus viParseRsrcEx(ViSession rmSesn, ViConstRsrc rsrcName, ViPUInt16 intfType,
                                      ViPUInt16 intfNum, ViChar rsrcClass[],
                                      ViChar expandedUnaliasedName[], ViChar aliasIfExists[]) {
    std::shared_ptr<ResourceManager> manager;
    if (ViStatus status = lookupManager(rmSesn, manager); status != VI_SUCCESS) return status;
    if (!rsrcName) return VI_ERROR_INV_RSRC_NAME;
    ParsedResource resource;
    if (ViStatus status = parseResourceName(rsrcName, resource); status != VI_SUCCESS)
        return status;
    if (intfType) *intfType = resource.transport->interfaceType;
    if (intfNum) *intfNum = resource.boardNumber;
    copyName(std::string(resource.transport->resourceClass), rsrcClass);
    copyName(resource.canonicalName, expandedUnaliasedName);
    copyName("", aliasIfExists); // no aliases are configured
    return VI_SUCCESS;
}

ONDRI_VISA_API ViStatus viFindRsrc(ViSession sesn, ViConstString expr, ViPFindList vi,
                                   ViPUInt32 retCnt, ViChar desc[]) {
    // Cleared ahead of the checks so that a failed search leaves no old results.
    if (vi) *vi = VI_NULL;
    if (retCnt) *retCnt = 0;
    copyName("", desc);
    std::shared_ptr<ResourceManager> manager;
    if (ViStatus status = lookupManager(sesn, manager); status != VI_SUCCESS) return status;
    std::vector<std::string> names;
    if (ViStatus status = findResources(expr, names); status != VI_SUCCESS) return status;
    if (names.empty()) return VI_ERROR_RSRC_NFOUND;
    // Counts all matches, including the one in desc: with three, retCnt is 3 and two are left for
    // viFindNext. Count and first name must be taken before the vector is moved into the list.
    if (retCnt) *retCnt = static_cast<ViUInt32>(names.size());
    copyName(names.front(), desc);
    if (!vi) return VI_SUCCESS; // no list wanted: only the first match
    auto list = std::make_shared<FindList>(sesn, std::move(names));
    std::string first;
    // Uses up the name already returned in desc, so that viFindNext continues with the second.
    list->next(first);
    const ViObject handle = registerObject(list);
    if (handle == VI_NULL) return VI_ERROR_ALLOC;
    *vi = handle;
    return VI_SUCCESS;
}

// Advances the list's own position, so callers sharing a handle share the progress. At the end
// desc is empty and the status is VI_ERROR_RSRC_NFOUND.
ONDRI_VISA_API ViStatus viFindNext(ViFindList vi, ViChar desc[]) {
    copyName("", desc);
    std::shared_ptr<FindList> list = findObject<FindList>(vi, ObjectKind::FindList);
    if (!list) return VI_ERROR_INV_OBJECT;
    std::string name;
    if (!list->next(name)) return VI_ERROR_RSRC_NFOUND;
    copyName(name, desc);
    return VI_SUCCESS;
}
