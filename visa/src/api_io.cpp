// Basic, formatted-buffer and asynchronous I/O operations of instrument sessions.
#include "export.h"
#include "instrument_session.h"

using namespace ondri::visa;

namespace {

// Runs an operation that reports a byte count; the count is written even on failure.
template <class Operation>
ViStatus countedOperation(ViSession vi, const void *buf, ViUInt32 cnt, ViPUInt32 retCnt,
                          Operation operation) {
    if (retCnt) *retCnt = 0;
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
    if (!buf && cnt > 0) return VI_ERROR_USER_BUF;
    ViUInt32 count = 0;
    const ViStatus status = operation(*session, count);
    if (retCnt) *retCnt = count;
    return status;
}

template <class Operation> ViStatus sessionOperation(ViSession vi, Operation operation) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
    return operation(*session);
}

} // namespace

ONDRI_VISA_API ViStatus viRead(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return countedOperation(vi, buf, cnt, retCnt,
                            [&](InstrumentSession &s, ViUInt32 &n) { return s.read(buf, cnt, n); });
}

ONDRI_VISA_API ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return countedOperation(vi, buf, cnt, retCnt, [&](InstrumentSession &s, ViUInt32 &n) {
        return s.write(buf, cnt, n);
    });
}

ONDRI_VISA_API ViStatus viBufRead(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return countedOperation(vi, buf, cnt, retCnt, [&](InstrumentSession &s, ViUInt32 &n) {
        return s.bufferedRead(buf, cnt, n);
    });
}

ONDRI_VISA_API ViStatus viBufWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return countedOperation(vi, buf, cnt, retCnt, [&](InstrumentSession &s, ViUInt32 &n) {
        return s.bufferedWrite(buf, cnt, n);
    });
}

ONDRI_VISA_API ViStatus viReadToFile(ViSession vi, ViConstString filename, ViUInt32 cnt,
                                     ViPUInt32 retCnt) {
    return countedOperation(vi, filename, 1, retCnt, [&](InstrumentSession &s, ViUInt32 &n) {
        return s.readToFile(filename, cnt, n);
    });
}

ONDRI_VISA_API ViStatus viWriteFromFile(ViSession vi, ViConstString filename, ViUInt32 cnt,
                                        ViPUInt32 retCnt) {
    return countedOperation(vi, filename, 1, retCnt, [&](InstrumentSession &s, ViUInt32 &n) {
        return s.writeFromFile(filename, cnt, n);
    });
}

ONDRI_VISA_API ViStatus viReadAsync(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPJobId jobId) {
    return sessionOperation(vi, [&](InstrumentSession &s) {
        if (!buf && cnt > 0) return VI_ERROR_USER_BUF;
        ViJobId job = 0;
        const ViStatus status = s.readAsync(buf, cnt, job);
        if (jobId) *jobId = job;
        return status;
    });
}

ONDRI_VISA_API ViStatus viWriteAsync(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPJobId jobId) {
    return sessionOperation(vi, [&](InstrumentSession &s) {
        if (!buf && cnt > 0) return VI_ERROR_USER_BUF;
        ViJobId job = 0;
        const ViStatus status = s.writeAsync(buf, cnt, job);
        if (jobId) *jobId = job;
        return status;
    });
}

ONDRI_VISA_API ViStatus viTerminate(ViObject vi, ViUInt16 degree, ViJobId /*jobId*/) {
    return sessionOperation(vi, [&](InstrumentSession &) {
        if (degree != VI_NULL) return VI_ERROR_INV_DEGREE;
        // Asynchronous jobs complete before their call returns: none is left to stop.
        return VI_ERROR_INV_JOB_ID;
    });
}

ONDRI_VISA_API ViStatus viReadSTB(ViSession vi, ViPUInt16 status) {
    return sessionOperation(vi, [&](InstrumentSession &s) {
        if (!status) return VI_ERROR_INV_PARAMETER;
        return s.readStatusByte(*status);
    });
}

ONDRI_VISA_API ViStatus viAssertTrigger(ViSession vi, ViUInt16 protocol) {
    return sessionOperation(vi, [&](InstrumentSession &s) { return s.assertTrigger(protocol); });
}

ONDRI_VISA_API ViStatus viClear(ViSession vi) {
    return sessionOperation(vi, [](InstrumentSession &s) { return s.clear(); });
}

ONDRI_VISA_API ViStatus viSetBuf(ViSession vi, ViUInt16 mask, ViUInt32 size) {
    return sessionOperation(vi, [&](InstrumentSession &s) { return s.setBuffers(mask, size); });
}

ONDRI_VISA_API ViStatus viFlush(ViSession vi, ViUInt16 mask) {
    return sessionOperation(vi, [&](InstrumentSession &s) { return s.flush(mask); });
}
