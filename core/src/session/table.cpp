// Session lookup, the session lock, and the lifetime of a session record: every call holds
// the record it works on, and a close releases it only when the last call has left.
#include "session/table.h"

#include <algorithm>
#include <type_traits>

#include "kvcore/kvcore.h"
#include "attrstore/internal.h"

KvSessionTable &KvCoreInt_SessionTable() {
    static KvSessionTable table;
    return table;
}

namespace {

// The records this thread's calls hold, each with its nesting depth.
struct Hold {
    ViSession io;
    KvSession *session;
    int depth;
};
// Trivially destructible, so that it is still there for calls made while the process exits
// (a static object that closes its session after the thread's own objects are gone). A
// thread's calls hold more than one session at a time only when a callback of one session
// calls another.
struct Holds {
    static constexpr int kCapacity = 64;
    Hold items[kCapacity];
    int count;
    Hold *begin() { return items; }
    Hold *end() { return items + count; }
};
static_assert(std::is_trivially_destructible_v<Holds>);
thread_local Holds tHolds;

Hold *holdOf(ViSession io) {
    for (Hold &hold : tHolds)
        if (hold.io == io) return &hold;
    return nullptr;
}

bool heldHere(const KvSession *session) {
    return std::any_of(tHolds.begin(), tHolds.end(),
                       [session](const Hold &hold) { return hold.session == session; });
}

// Takes a closing record that no call holds out of its slot; the caller holds the table lock.
std::unique_ptr<KvSession> takeIfReleasableLocked(KvSessionTable &table, KvSession *session) {
    if (!session->closing || session->activeCalls > 0) return nullptr;
    for (auto &slot : table.slots) {
        if (slot.get() != session) continue;
        if (table.count > 0) --table.count;
        return std::move(slot);
    }
    return nullptr;
}

// Releases a record taken out of the table: its VISA sessions when its close asked for that,
// then everything it owns. Runs outside the table lock.
void releaseRecord(std::unique_ptr<KvSession> record) {
    if (!record) return;
    if (record->closeVisaOnRelease) {
        // Failures of viClose leave nothing the caller could act on.
        (void)viClose(record->io);
        if (record->rmSession != record->io) (void)viClose(record->rmSession);
        record->rmSession = 0;
    }
    record->repCaps.clear();
    KvCoreInt_FreeAttributeStore(record.get());
    if (record->lockMutex) record->lockMutex->close();
}

// Marks a session closing; new calls no longer find it. Returns the record when no call
// holds it any more, for the caller to release outside the lock.
std::unique_ptr<KvSession> markClosing(ViSession io, bool closeVisa) {
    KvSessionTable &table = KvCoreInt_SessionTable();
    std::lock_guard<std::mutex> guard(table.lock);
    KvSession *session = KvCoreInt_FindSessionLocked(table, io);
    if (!session) return nullptr;
    session->closing = true;
    if (closeVisa) session->closeVisaOnRelease = true;
    // Threads waiting for the session lock give up with the invalid-session status.
    if (session->lockMutex) session->lockMutex->close();
    return takeIfReleasableLocked(table, session);
}

} // namespace

KvSession *KvCoreInt_FindSessionLocked(KvSessionTable &table, ViSession io) {
    if (io == VI_NULL || table.count < 0) return nullptr;
    // A closing record is seen only by the calls that hold it; an adopted external session
    // may meanwhile have a new record under the same handle.
    for (auto &slot : table.slots)
        if (slot && slot->io == io && (!slot->closing || heldHere(slot.get()))) return slot.get();
    return nullptr;
}

ViStatus KvCore_GetSession(ViSession io, KvSession **session) {
    KvSessionTable &table = KvCoreInt_SessionTable();
    std::lock_guard<std::mutex> guard(table.lock);
    KvSession *found = KvCoreInt_FindSessionLocked(table, io);
    if (session) *session = found;
    return found ? VI_SUCCESS : KV_ERROR_INVALID_SESSION_HANDLE;
}

ViInt32 KvCoreInt_SessionCount() {
    KvSessionTable &table = KvCoreInt_SessionTable();
    std::lock_guard<std::mutex> guard(table.lock);
    return table.count;
}

ViStatus KvCore_EnterSession(ViSession io) {
    KvSessionTable &table = KvCoreInt_SessionTable();
    std::lock_guard<std::mutex> guard(table.lock);
    KvSession *session = KvCoreInt_FindSessionLocked(table, io);
    if (!session) return KV_ERROR_INVALID_SESSION_HANDLE;
    if (Hold *hold = holdOf(io)) {
        ++hold->depth;
        return VI_SUCCESS;
    }
    if (tHolds.count == Holds::kCapacity) return VI_ERROR_SYSTEM_ERROR;
    tHolds.items[tHolds.count++] = Hold{io, session, 1};
    ++session->activeCalls;
    return VI_SUCCESS;
}

void KvCore_LeaveSession(ViSession io) {
    std::unique_ptr<KvSession> released;
    {
        KvSessionTable &table = KvCoreInt_SessionTable();
        std::lock_guard<std::mutex> guard(table.lock);
        Hold *hold = holdOf(io);
        if (!hold || --hold->depth > 0) return;
        KvSession *session = hold->session;
        *hold = tHolds.items[--tHolds.count];
        --session->activeCalls;
        released = takeIfReleasableLocked(table, session);
    }
    releaseRecord(std::move(released));
}

namespace {

// The session's lock, created on first use; null when the session does not lock.
std::shared_ptr<KvRecursiveLock> sessionLock(ViSession io, bool create, ViStatus &status) {
    KvSessionTable &table = KvCoreInt_SessionTable();
    std::lock_guard<std::mutex> guard(table.lock);
    KvSession *session = KvCoreInt_FindSessionLocked(table, io);
    if (!session) {
        status = KV_ERROR_INVALID_SESSION_HANDLE;
        return nullptr;
    }
    status = VI_SUCCESS;
    if (create && session->multiThreadLocking && !session->lockMutex)
        session->lockMutex = std::make_shared<KvRecursiveLock>();
    if (create && !session->multiThreadLocking) return nullptr;
    return session->lockMutex;
}

} // namespace

ViStatus KvCore_LockSession(ViSession io) {
    ViStatus status;
    std::shared_ptr<KvRecursiveLock> lock = sessionLock(io, true, status);
    if (status != VI_SUCCESS || !lock) return status;
    // A waiter keeps the lock object alive; a close meanwhile makes the wait fail.
    return lock->lock() ? VI_SUCCESS : KV_ERROR_INVALID_SESSION_HANDLE;
}

ViStatus KvCore_UnlockSession(ViSession io) {
    ViStatus status;
    std::shared_ptr<KvRecursiveLock> lock = sessionLock(io, false, status);
    if (lock) lock->unlockIfOwner();
    return status;
}

ViStatus KvCore_FreeSession(ViSession io) {
    releaseRecord(markClosing(io, false));
    return VI_SUCCESS;
}

ViStatus KvCore_CloseVisaSession(ViSession io) {
    KvSession *session = nullptr;
    // A close always succeeds: failures of viClose leave nothing the caller could act on.
    if (KvCore_GetSession(io, &session) != VI_SUCCESS) {
        (void)viClose(io);
        return VI_SUCCESS;
    }
    if (!KvCore_Simulating(io) && !session->useExternalSession) {
        (void)viClose(session->io);
        if (session->rmSession != session->io) (void)viClose(session->rmSession);
        session->rmSession = 0;
    }
    return VI_SUCCESS;
}

ViStatus KvCore_CloseSession(ViSession io) {
    const KvSessionLock lock(io);
    if (lock.status() != VI_SUCCESS) return lock.status();
    KvSession *session = nullptr;
    bool closeVisa = false;
    if (KvCore_GetSession(io, &session) == VI_SUCCESS)
        closeVisa = !KvCore_Simulating(io) && !session->useExternalSession;
    // The VISA sessions close with the record, once no call is inside the session any more.
    releaseRecord(markClosing(io, closeVisa)); // nothing yet: this call still holds it
    return VI_SUCCESS;
}
