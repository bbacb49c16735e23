// Resource locking between the sessions of this process; an exclusive lock is also taken on
// the device itself where the interface has device locks (VXI-11), for other clients.
#include "export.h"
#include "instrument_session.h"
#include "resource_locks.h"

using namespace ondri::visa;

ONDRI_VISA_API ViStatus viLock(ViSession vi, ViAccessMode lockType, ViUInt32 timeout,
                               ViConstKeyId requestedKey, ViChar accessKey[]) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
    ResourceLocks &locks = ResourceLocks::instance();
    const std::string &name = session->resource().canonicalName;
    const ViStatus status = locks.lock(name, vi, lockType, timeout, requestedKey, accessKey);
    if (status < VI_SUCCESS || lockType != VI_EXCLUSIVE_LOCK || locks.exclusiveCount(name, vi) != 1)
        return status;
    if (ViStatus device = session->transport().lockDevice(timeout); device < VI_SUCCESS) {
        (void)locks.unlock(name, vi); // the lock just taken: its status is that of the device
        return device == VI_ERROR_RSRC_LOCKED ? VI_ERROR_TMO : device;
    }
    return status;
}

ONDRI_VISA_API ViStatus viUnlock(ViSession vi) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
    ResourceLocks &locks = ResourceLocks::instance();
    const std::string &name = session->resource().canonicalName;
    const bool lastExclusive = locks.exclusiveCount(name, vi) == 1;
    const ViStatus status = locks.unlock(name, vi);
    if (status < VI_SUCCESS || !lastExclusive) return status;
    const ViStatus device = session->transport().unlockDevice();
    return device < VI_SUCCESS ? device : status;
}
