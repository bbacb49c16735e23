// The traffic trace: one line per VISA operation of a traced session, with a monotonic
// timestamp in microseconds, the session and its resource, the operation, the direction and
// bytes of its data, its duration and its status. A session is traced when the process-wide
// destination is set (environment variable ONDRI_VISA_TRACE) or one of its own is
// (attribute ONDRI_VISA_ATTR_TRACE). With neither, an operation pays one relaxed atomic load.
#pragma once

#include "operation_notes.h"

#include <visa/visa.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace ondri::visa::trace {

// What the line says besides the operation: data with its direction, or a note.
struct Detail {
    char direction = ' '; // '>' to the instrument, '<' from it, ' ' no data
    const void *data = nullptr;
    std::size_t size = 0;
    std::string note;
};

class Sink;

// True while any destination is set; read on every operation.
extern std::atomic<bool> gAnyDestination;

// The destination of a session's lines, or null when the session is not traced.
std::shared_ptr<Sink> sinkFor(ViObject vi);
// The process-wide destination (for operations before a session exists), or null.
std::shared_ptr<Sink> processSink();

// Sets or clears the session's own destination (see ONDRI_VISA_ATTR_TRACE).
ViStatus setSessionDestination(ViObject vi, const char *destination);
// Drops what the trace keeps for a closed handle.
void forget(ViObject vi);

// The resource name of an instrument session ("" for other objects).
std::string resourceOf(ViObject vi);

using Clock = std::chrono::steady_clock;

// Writes one line.
void writeLine(Sink &sink, ViObject vi, const std::string &resource, const char *operation,
               Clock::time_point start, Clock::time_point end, const Detail &detail,
               ViStatus status);

// Escapes bytes for a trace line: printable ASCII as is, backslash and quote escaped, line
// feed, carriage return and tab as \n \r \t, anything else \xHH; at most `limit` bytes are
// shown, the caller adds the full length.
std::string escapeBytes(const void *data, std::size_t size, std::size_t limit);

// Runs `call` and, when the session is traced, writes its line; `describe(status)` gives the
// line's data or note after the call.
template <class Call, class Describe>
ViStatus traced(ViObject vi, const char *operation, Call call, Describe describe) {
    if (!gAnyDestination.load(std::memory_order_relaxed)) return call();
    std::shared_ptr<Sink> sink = sinkFor(vi);
    if (!sink) return call();
    const std::string resource = resourceOf(vi); // before the call: a close forgets it
    collectOperationNotes();
    const Clock::time_point start = Clock::now();
    const ViStatus status = call();
    const Clock::time_point end = Clock::now();
    writeLine(*sink, vi, resource, operation, start, end, describe(status), status);
    return status;
}

template <class Call> ViStatus traced(ViObject vi, const char *operation, Call call) {
    return traced(vi, operation, call, [](ViStatus) { return Detail{}; });
}

} // namespace ondri::visa::trace
