// Session lookup, the session lock, and releasing a session.
#include "session/table.h"

#include "kvcore/kvcore.h"
#include "attrstore/internal.h"

KvSessionTable &KvCoreInt_SessionTable() {
    static KvSessionTable table;
    return table;
}

KvSession *KvCoreInt_FindSessionLocked(KvSessionTable &table, ViSession io) {
    if (io == VI_NULL || table.count < 0) return nullptr;
    for (auto &slot : table.slots)
        if (slot && slot->io == io) return slot.get();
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
    std::unique_ptr<KvSession> released;
    {
        KvSessionTable &table = KvCoreInt_SessionTable();
        std::lock_guard<std::mutex> guard(table.lock);
        if (table.count < 0) return VI_SUCCESS;
        for (auto &slot : table.slots) {
            if (slot && slot->io == io) {
                released = std::move(slot);
                if (table.count > 0) --table.count;
                break;
            }
        }
    }
    if (!released) return VI_SUCCESS;
    released->repCaps.clear();
    KvCoreInt_FreeAttributeStore(released.get());
    if (released->lockMutex) released->lockMutex->close();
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
    ViStatus status = KvCore_LockSession(io);
    if (status != VI_SUCCESS) {
        (void)KvCore_UnlockSession(io); // the lock's status is the result
        return status;
    }
    // A close always succeeds once the lock is taken.
    (void)KvCore_CloseVisaSession(io);
    (void)KvCore_FreeSession(io);
    return VI_SUCCESS;
}
