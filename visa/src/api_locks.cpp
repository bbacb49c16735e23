// Resource locking between the sessions of this process; the device's own locks (VXI-11's
// exclusive one, HiSLIP's exclusive and shared ones) are taken as well, for other clients.
#include "export.h"
#include "instrument_session.h"
#include "resource_locks.h"

using namespace ondri::visa;

// A session's first lock of a kind is taken on the device too; a refusal takes it back here.
ONDRI_VISA_API ViStatus viLock(ViSession vi, ViAccessMode lockType, ViUInt32 timeout,
                               ViConstKeyId requestedKey, ViChar accessKey[]) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
    ResourceLocks &locks = ResourceLocks::instance();
    const std::string &name = session->resource().canonicalName;
    const ViStatus status = locks.lock(name, vi, lockType, timeout, requestedKey, accessKey);
    if (status < VI_SUCCESS) return status;
    const ResourceLocks::Held held = locks.held(name, vi);
    const bool shared = lockType == VI_SHARED_LOCK;
    if ((shared ? held.shared : held.exclusive) != 1) return status;
    if (ViStatus device =
            session->transport().lockDevice(timeout, shared ? held.sharedKey : std::string());
        device < VI_SUCCESS) {
        locks.withdraw(name, vi, lockType); // its status is that of the device
        return device;
    }
    return status;
}

// The last lock of a kind is released on the device too; exclusive locks go first.
ONDRI_VISA_API ViStatus viUnlock(ViSession vi) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
    ResourceLocks &locks = ResourceLocks::instance();
    const std::string &name = session->resource().canonicalName;
    const ResourceLocks::Held before = locks.held(name, vi);
    const ViStatus status = locks.unlock(name, vi);
    if (status < VI_SUCCESS) return status;
    const bool shared = before.exclusive == 0;
    if ((shared ? before.shared : before.exclusive) != 1) return status;
    const ViStatus device = session->transport().unlockDevice(shared);
    return device < VI_SUCCESS ? device : status;
}
