// Basic, formatted-buffer and asynchronous I/O operations of instrument sessions.
#include "export.h"
#include "instrument_session.h"
#include "trace.h"

#include <cstdio>
#include <cstring>

using namespace ondri::visa;

namespace {

// Runs an operation that reports a byte count; the count is written even on failure. A
// traced session's line shows the bytes that went `direction` ('>' written, '<' read).
template <class Operation>
ViStatus countedOperation(const char *name, char direction, ViSession vi, const void *buf,
                          ViUInt32 cnt, ViPUInt32 retCnt, Operation operation) {
    if (retCnt) *retCnt = 0;
    // A local counter lets the operation count without regard to a null retCnt, and the trace note
    // reads it after the call.
    ViUInt32 count = 0;
    const auto call = [&] {
        std::shared_ptr<InstrumentSession> session;
        if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
        // A null buffer is fine for a transfer of zero bytes. The file operations pass a cnt of 1,
        // which makes a null file name fail here.
        if (!buf && cnt > 0) return VI_ERROR_USER_BUF;
        return operation(*session, count);
    };
    const ViStatus status = trace::traced(vi, name, call, [&](ViStatus) {
        trace::Detail detail;
        // A blank direction marks the file operations, where buf is the file's name and not
        // transferred data. The name goes into the note, as in 12 bytes, file "dump.bin", and a
        // null one is given length 0 to keep strlen away from it.
        if (direction == ' ') {
            detail.note = std::to_string(count) + " bytes, file \"" +
                          trace::escapeBytes(
                              buf, buf ? std::strlen(static_cast<const char *>(buf)) : 0, 256) +
                          "\"";
            return detail;
        }
        detail.direction = direction;
        detail.data = buf;
        // The count moved, not the count asked for: when a read of 1024 bytes returns 20, the rest
        // of the buffer holds nothing the device sent.
        detail.size = buf ? count : 0;
        return detail;
    });
    if (retCnt) *retCnt = count;
    return status;
}

// Plain counterpart of countedOperation, without count or trace; callers that want a trace line
// wrap it themselves. The local shared pointer holds the session until the operation returns.
template <class Operation> ViStatus sessionOperation(ViSession vi, Operation operation) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus status = lookupInstrument(vi, session); status != VI_SUCCESS) return status;
    return operation(*session);
}

// hexNote("mask", 48) gives "mask=0x30". Label and digits share 48 bytes, and a longer text is
// cut.
std::string hexNote(const char *label, unsigned value) {
    char text[48];
    std::snprintf(text, sizeof text, "%s=0x%X", label, value);
    return text;
}

} // namespace

ONDRI_VISA_API ViStatus viRead(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return countedOperation("viRead", '<', vi, buf, cnt, retCnt,
                            [&](InstrumentSession &s, ViUInt32 &n) { return s.read(buf, cnt, n); });
}

ONDRI_VISA_API ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return countedOperation(
        "viWrite", '>', vi, buf, cnt, retCnt,
        [&](InstrumentSession &s, ViUInt32 &n) { return s.write(buf, cnt, n); });
}

// Uses the session's buffered path, unlike viRead, which calls its direct read.
ONDRI_VISA_API ViStatus viBufRead(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return countedOperation(
        "viBufRead", '<', vi, buf, cnt, retCnt,
        [&](InstrumentSession &s, ViUInt32 &n) { return s.bufferedRead(buf, cnt, n); });
}

// Goes through the same bufferedWrite as viPrintf, so a mode or size set for the write buffer
// matters to both.
ONDRI_VISA_API ViStatus viBufWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return countedOperation(
        "viBufWrite", '>', vi, buf, cnt, retCnt,
        [&](InstrumentSession &s, ViUInt32 &n) { return s.bufferedWrite(buf, cnt, n); });
}

// The real cnt reaches the session through the lambda; the 1 given to the helper just switches on
// its null check for the name.
ONDRI_VISA_API ViStatus viReadToFile(ViSession vi, ViConstString filename, ViUInt32 cnt,
                                     ViPUInt32 retCnt) {
    return countedOperation(
        "viReadToFile", ' ', vi, filename, 1, retCnt,
        [&](InstrumentSession &s, ViUInt32 &n) { return s.readToFile(filename, cnt, n); });
}

// As in viReadToFile, the helper's 1 stands for the name and the byte limit travels in the lambda.
ONDRI_VISA_API ViStatus viWriteFromFile(ViSession vi, ViConstString filename, ViUInt32 cnt,
                                        ViPUInt32 retCnt) {
    return countedOperation(
        "viWriteFromFile", ' ', vi, filename, 1, retCnt,
        [&](InstrumentSession &s, ViUInt32 &n) { return s.writeFromFile(filename, cnt, n); });
}

ONDRI_VISA_API ViStatus viReadAsync(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPJobId jobId) {
    return sessionOperation(vi, [&](InstrumentSession &s) {
        if (!buf && cnt > 0) return VI_ERROR_USER_BUF;
        ViJobId job = 0;
        const ViStatus status = s.readAsync(buf, cnt, job);
        // Stored whatever the status, 0 if no job number was assigned. A bad handle or buffer
        // returns earlier and leaves *jobId alone.
        if (jobId) *jobId = job;
        return status;
    });
}

// Mirrors viReadAsync, including when the job number is stored; neither call is traced.
ONDRI_VISA_API ViStatus viWriteAsync(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPJobId jobId) {
    return sessionOperation(vi, [&](InstrumentSession &s) {
        if (!buf && cnt > 0) return VI_ERROR_USER_BUF;
        ViJobId job = 0;
        const ViStatus status = s.writeAsync(buf, cnt, job);
        if (jobId) *jobId = job;
        return status;
    });
}

// Has no successful outcome: a valid session gets VI_ERROR_INV_DEGREE for a nonzero degree and
// VI_ERROR_INV_JOB_ID otherwise, whatever job is named.
ONDRI_VISA_API ViStatus viTerminate(ViObject vi, ViUInt16 degree, ViJobId /*jobId*/) {
    return sessionOperation(vi, [&](InstrumentSession &) {
        if (degree != VI_NULL) return VI_ERROR_INV_DEGREE;
        // Asynchronous jobs complete before their call returns: none is left to stop.
        return VI_ERROR_INV_JOB_ID;
    });
}

ONDRI_VISA_API ViStatus viReadSTB(ViSession vi, ViPUInt16 status) {
    // Starts from the caller's own value, so the write-back after a failed read that set nothing
    // leaves *status as it was.
    ViUInt16 value = status ? *status : 0;
    const auto call = [&] {
        return sessionOperation(vi, [&](InstrumentSession &s) {
            // Checked inside the operation so that an invalid session is reported first.
            if (!status) return VI_ERROR_INV_PARAMETER;
            const ViStatus result = s.readStatusByte(value);
            *status = value;
            return result;
        });
    };
    return trace::traced(vi, "viReadSTB", call, [&](ViStatus result) {
        trace::Detail detail;
        // VISA errors are negative. Success and warnings show the byte; after an error there is
        // none to show.
        if (result >= VI_SUCCESS) detail.note = hexNote("stb", value);
        return detail;
    });
}

// Traced without a note function, as viClear is, so the protocol does not appear in the note.
ONDRI_VISA_API ViStatus viAssertTrigger(ViSession vi, ViUInt16 protocol) {
    return trace::traced(vi, "viAssertTrigger", [&] {
        return sessionOperation(vi,
                                [&](InstrumentSession &s) { return s.assertTrigger(protocol); });
    });
}

// The mode is handed on unchecked; accepting or refusing it is up to controlRemoteLocal.
ONDRI_VISA_API ViStatus viGpibControlREN(ViSession vi, ViUInt16 mode) {
    return trace::traced(
        vi, "viGpibControlREN",
        [&] {
            return sessionOperation(
                vi, [&](InstrumentSession &s) { return s.controlRemoteLocal(mode); });
        },
        [&](ViStatus) {
            return trace::Detail{' ', nullptr, 0, "mode=" + std::to_string(mode)};
        });
}

ONDRI_VISA_API ViStatus viClear(ViSession vi) {
    return trace::traced(vi, "viClear", [&] {
        return sessionOperation(vi, [](InstrumentSession &s) { return s.clear(); });
    });
}

// The note mixes bases: mask 16 and size 4096 read "mask=0x10 size=4096".
ONDRI_VISA_API ViStatus viSetBuf(ViSession vi, ViUInt16 mask, ViUInt32 size) {
    return trace::traced(
        vi, "viSetBuf",
        [&] {
            return sessionOperation(vi,
                                    [&](InstrumentSession &s) { return s.setBuffers(mask, size); });
        },
        [&](ViStatus) {
            return trace::Detail{' ', nullptr, 0,
                                 hexNote("mask", mask) + " size=" + std::to_string(size)};
        });
}

// Public way to the same session flush that viPrintf and viQueryf call with VI_WRITE_BUF; here the
// caller picks the mask.
ONDRI_VISA_API ViStatus viFlush(ViSession vi, ViUInt16 mask) {
    return trace::traced(
        vi, "viFlush",
        [&] { return sessionOperation(vi, [&](InstrumentSession &s) { return s.flush(mask); }); },
        [&](ViStatus) {
            return trace::Detail{' ', nullptr, 0, hexNote("mask", mask)};
        });
}
