// Session table, initialisation, lock, close.
#pragma once

#include "kvcore/types.h"

KV_NODISCARD ViStatus KvCore_InitSession(const KvDriverDescriptor *descriptor,
                                         ViConstRsrc resourceName, ViConstString optionString,
                                         ViSession *handle);
KV_NODISCARD ViStatus KvCore_CheckCoreVersion(ViSession io, ViInt32 major, ViInt32 minor,
                                              ViInt32 build);
KV_NODISCARD ViStatus KvCore_DeviceClear(ViSession io);
// The record of a handle. Outside a call that holds the session (below) the record may be
// released by a close on another thread at any moment.
KV_NODISCARD ViStatus KvCore_GetSession(ViSession io, KvSession **session);
// A call's hold on its session record, nested per thread: while any call holds it, a close
// only marks the session closing (new calls get KV_ERROR_INVALID_SESSION_HANDLE, the calls
// inside go on) and the last call to leave closes the VISA sessions and frees the record.
// Enter fails with KV_ERROR_INVALID_SESSION_HANDLE for an unknown or closing handle and then
// holds nothing; Leave releases one level of this thread's hold and ignores a handle the
// thread does not hold. Whatever multiThreadLocking says, calls hold their record.
KV_NODISCARD ViStatus KvCore_EnterSession(ViSession io);
void KvCore_LeaveSession(ViSession io);
// The session lock: the recursive lock while multiThreadLocking is on, else only the
// lookup. Without multiThreadLocking, calls of several threads on one session run at the
// same time and may take each other's replies; the application then serialises them itself.
KV_NODISCARD ViStatus KvCore_LockSession(ViSession io);
KV_NODISCARD ViStatus KvCore_UnlockSession(ViSession io);
ViBoolean KvCore_Simulating(ViSession io);
ViBoolean KvCore_QueryInstrStatusEnabled(ViSession io);
ViBoolean KvCore_RangeCheckEnabled(ViSession io);
KV_NODISCARD ViStatus KvCore_CloseVisaSession(ViSession io);
KV_NODISCARD ViStatus KvCore_FreeSession(ViSession io);
KV_NODISCARD ViStatus KvCore_SetVisaTimeout(ViSession io, ViUInt32 timeoutMs);

// Serve the drivers' export frame: the scoped session lock and the open, reset and close
// sequences both drivers share.

// The session of one call for its whole scope: the hold on its record (KvCore_EnterSession)
// and the session lock. An unknown or closing handle gives the lock's status and holds
// nothing.
class KvSessionLock {
public:
    explicit KvSessionLock(ViSession io) : io_(io), status_(enterAndLock(io)) {}
    // The end of a scope has no one to tell; an unlock fails only where the lock was not held.
    ~KvSessionLock() {
        (void)KvCore_UnlockSession(io_);
        KvCore_LeaveSession(io_);
    }
    KvSessionLock(const KvSessionLock &) = delete;
    KvSessionLock &operator=(const KvSessionLock &) = delete;
    KV_NODISCARD ViStatus status() const { return status_; }

private:
    static ViStatus enterAndLock(ViSession io) {
        const ViStatus entered = KvCore_EnterSession(io);
        return entered != VI_SUCCESS ? entered : KvCore_LockSession(io);
    }

    ViSession io_;
    ViStatus status_;
};

// RAII pair of KvCore_EnterSession / KvCore_LeaveSession, for calls that take no lock.
class KvSessionHold {
public:
    explicit KvSessionHold(ViSession io) : io_(io), status_(KvCore_EnterSession(io)) {}
    ~KvSessionHold() { KvCore_LeaveSession(io_); }
    KvSessionHold(const KvSessionHold &) = delete;
    KvSessionHold &operator=(const KvSessionHold &) = delete;
    KV_NODISCARD ViStatus status() const { return status_; }

private:
    ViSession io_;
    ViStatus status_;
};

// The close of both drivers: lock, mark the session closing; the VISA sessions close and the
// record is freed when the last call inside the session has left (at once when none is). Returns
// the lock's status when the handle is unknown, else 0; does not check instrument status.
KV_NODISCARD ViStatus KvCore_CloseSession(ViSession io);

// The reset of both drivers, under the session lock: clear-status with its check, "*RST",
// "*OPC?", the driver's default set-up and the status check (in simulation only the
// default set-up and the check).
KV_NODISCARD ViStatus KvCore_ResetInstrument(ViSession io, const KvDriverDescriptor *descriptor);

// The initialisation sequence of both drivers' InitWithOptions: opens the session, checks
// the core version, clears the device, parses the option string, builds the
// repeated-capability table, identifies the instrument, optionally resets it, runs the
// driver's default set-up and the status check. The handle reaches the caller only on
// success; on failure nothing of the session is left.
KV_NODISCARD ViStatus KvCore_InitDriverSession(const KvDriverDescriptor *descriptor,
                                               ViConstRsrc resourceName, ViBoolean idQuery,
                                               ViBoolean reset, ViConstString optionString,
                                               ViSession *handle);
