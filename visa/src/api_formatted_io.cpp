// Formatted I/O operations: viPrintf, viScanf, viQueryf and their va_list and user-buffer
// forms, over the session's formatted write and read buffers.
#include "export.h"
#include "formatted_input.h"
#include "formatted_output.h"
#include "instrument_session.h"
#include "trace.h"

#include <cstdarg>
#include <cstring>
#include <string>

using namespace ondri::visa;

namespace {

// The format ends with a line feed: VISA sends the write buffer then.
bool endsWithLineFeed(const char *format) {
    // The length test guards the index, which would wrap for an empty format. The format is
    // examined, not the output: "*IDN?\n" has length 6 and matches at index 5, while "%s" with an
    // argument ending in a line feed does not match.
    const std::size_t length = std::strlen(format);
    return length > 0 && format[length - 1] == '\n';
}

// Formats the whole text in memory before the session sees any of it, so a formatting error sends
// nothing.
ViStatus printToDevice(InstrumentSession &session, ViConstString format, va_list *args) {
    std::string bytes;
    if (ViStatus s = format::formatOutput(format, args, bytes); s != VI_SUCCESS) return s;
    ViUInt32 written = 0;
    ViStatus status = session.bufferedWrite(reinterpret_cast<const ViByte *>(bytes.data()),
                                            static_cast<ViUInt32>(bytes.size()), written);
    if (status < VI_SUCCESS) return status;
    // In VI_FLUSH_ON_ACCESS mode VISA already has each formatted write flushed, so the explicit
    // flush is left out. Otherwise its status replaces that of the write.
    if (endsWithLineFeed(format) &&
        session.settingsSnapshot().writeBufferMode != VI_FLUSH_ON_ACCESS)
        status = session.flush(VI_WRITE_BUF);
    return status;
}

// The parser pulls its input from a source that the session supplies for the duration of the
// callback. The parser's status goes back through scanBuffered, which decides what the caller
// sees.
ViStatus scanFromDevice(InstrumentSession &session, ViConstString format, va_list *args) {
    return session.scanBuffered(
        [&](format::InputSource &source) { return format::scanInput(source, format, args); });
}

// Common frame of the device forms: trace, look up the session, check the format, run the
// operation. A bad handle is therefore reported ahead of a null format.
template <class Operation>
ViStatus withInstrument(ViSession vi, const char *name, ViConstString format, Operation operation) {
    return trace::traced(
        vi, name,
        [&] {
            std::shared_ptr<InstrumentSession> session;
            if (ViStatus s = lookupInstrument(vi, session); s != VI_SUCCESS) return s;
            if (!format) return VI_ERROR_USER_BUF;
            return operation(*session);
        },
        [&](ViStatus) {
            trace::Detail detail;
            // strlen must not see a null format; the trace line then has no note.
            if (format)
                detail.note =
                    "format \"" + trace::escapeBytes(format, std::strlen(format), 256) + "\"";
            return detail;
        });
}

// Runs `body` with its own copy of the caller's argument list.
template <class Body> ViStatus withArguments(va_list params, Body body) {
    // Where va_list is an array type, a parameter of that type is really a pointer and its address
    // is no va_list *. The local copy gives a proper one and leaves the caller's list where it
    // was.
    va_list args;
    va_copy(args, params);
    const ViStatus status = body(&args);
    va_end(args);
    return status;
}

} // namespace

// Traced as viPrintf, since that call forwards here and both forms share the line.
ONDRI_VISA_API ViStatus viVPrintf(ViSession vi, ViConstString writeFmt, ViVAList params) {
    return withArguments(params, [&](va_list *args) {
        return withInstrument(vi, "viPrintf", writeFmt, [&](InstrumentSession &s) {
            return printToDevice(s, writeFmt, args);
        });
    });
}

ONDRI_VISA_API ViStatus viPrintf(ViSession vi, ViConstString writeFmt, ...) {
    va_list args;
    va_start(args, writeFmt);
    const ViStatus status = viVPrintf(vi, writeFmt, args);
    va_end(args);
    return status;
}

// The session is validated but takes no part in the formatting: nothing is sent and no trace line
// is written.
ONDRI_VISA_API ViStatus viVSPrintf(ViSession vi, ViPBuf buf, ViConstString writeFmt,
                                   ViVAList parms) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus s = lookupInstrument(vi, session); s != VI_SUCCESS) return s;
    if (!buf || !writeFmt) return VI_ERROR_USER_BUF;
    std::string bytes;
    const ViStatus status = withArguments(
        parms, [&](va_list *args) { return format::formatOutput(writeFmt, args, bytes); });
    // The standard form has no buffer size: the caller's buffer holds the text and a NUL.
    if (status == VI_SUCCESS) {
        // Copying by size keeps NUL bytes inside the text. The caller needs one byte more than the
        // text, 4 for "OK\n"; after a failure buf is untouched.
        std::memcpy(buf, bytes.data(), bytes.size());
        buf[bytes.size()] = '\0';
    }
    return status;
}

ONDRI_VISA_API ViStatus viSPrintf(ViSession vi, ViPBuf buf, ViConstString writeFmt, ...) {
    va_list args;
    va_start(args, writeFmt);
    const ViStatus status = viVSPrintf(vi, buf, writeFmt, args);
    va_end(args);
    return status;
}

ONDRI_VISA_API ViStatus viVScanf(ViSession vi, ViConstString readFmt, ViVAList arglist) {
    return withArguments(arglist, [&](va_list *args) {
        return withInstrument(vi, "viScanf", readFmt, [&](InstrumentSession &s) {
            return scanFromDevice(s, readFmt, args);
        });
    });
}

ONDRI_VISA_API ViStatus viScanf(ViSession vi, ViConstString readFmt, ...) {
    va_list args;
    va_start(args, readFmt);
    const ViStatus status = viVScanf(vi, readFmt, args);
    va_end(args);
    return status;
}

// Scans memory instead of the device. No length is passed, so the end of the input has to be found
// in buf itself, and each call starts again at its beginning.
ONDRI_VISA_API ViStatus viVSScanf(ViSession vi, ViConstBuf buf, ViConstString readFmt,
                                  ViVAList arglist) {
    std::shared_ptr<InstrumentSession> session;
    if (ViStatus s = lookupInstrument(vi, session); s != VI_SUCCESS) return s;
    if (!buf || !readFmt) return VI_ERROR_USER_BUF;
    format::StringSource source(reinterpret_cast<const char *>(buf));
    return withArguments(arglist,
                         [&](va_list *args) { return format::scanInput(source, readFmt, args); });
}

ONDRI_VISA_API ViStatus viSScanf(ViSession vi, ViConstBuf buf, ViConstString readFmt, ...) {
    va_list args;
    va_start(args, readFmt);
    const ViStatus status = viVSScanf(vi, buf, readFmt, args);
    va_end(args);
    return status;
}

// The write format's arguments come first, then the read format's, in one list.
ONDRI_VISA_API ViStatus viVQueryf(ViSession vi, ViConstString writeFmt, ViConstString readFmt,
                                  ViVAList params) {
    // Both halves use the same va_list pointer, so scanning resumes where printing stopped. With
    // "CH%d?\n" and "%lf", the arguments 3 and &x go to the write and the read in turn.
    return withArguments(params, [&](va_list *args) {
        return withInstrument(vi, "viQueryf", writeFmt, [&](InstrumentSession &s) {
            // Tested before anything is written, so a null read format does not leave a query
            // without its reader.
            if (!readFmt) return VI_ERROR_USER_BUF;
            ViStatus written = printToDevice(s, writeFmt, args);
            if (written < VI_SUCCESS) return written;
            // Needed when the write format has no final line feed: the query could otherwise sit
            // in the buffer while the scan waits for its answer.
            if (ViStatus flushed = s.flush(VI_WRITE_BUF); flushed < VI_SUCCESS) return flushed;
            return scanFromDevice(s, readFmt, args);
        });
    });
}

// va_start names readFmt, the last fixed parameter, so the list begins with the write format's
// arguments.
ONDRI_VISA_API ViStatus viQueryf(ViSession vi, ViConstString writeFmt, ViConstString readFmt, ...) {
    va_list args;
    va_start(args, readFmt);
    const ViStatus status = viVQueryf(vi, writeFmt, readFmt, args);
    va_end(args);
    return status;
}
