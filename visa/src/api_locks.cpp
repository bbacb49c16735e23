// Resource locking between the sessions of this process.
#include "export.h"
#include "instrument_session.h"
#include "resource_locks.h"

using namespace ondri::visa;

ONDRI_VISA_API ViStatus viLock(ViSession vi, ViAccessMode lockType, ViUInt32 timeout,
                               ViConstKeyId requestedKey, ViChar accessKey[]) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
    return ResourceLocks::instance().lock(session->resource().canonicalName, vi, lockType, timeout,
                                          requestedKey, accessKey);
}

ONDRI_VISA_API ViStatus viUnlock(ViSession vi) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
    return ResourceLocks::instance().unlock(session->resource().canonicalName, vi);
}
