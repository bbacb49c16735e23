/*
 * Turns the outcome of a traced VISA call into one text line and writes it to a file or stderr.
 * Lines go to the session's own sink if it has one, otherwise to the sink the environment names,
 * which is opened once. A flag tells callers whether a sink exists, so that untraced calls skip
 * the map lookup and its lock; it is recomputed under the map's mutex when a session sink is set
 * or dropped. Sinks are shared pointers, so a line being written keeps its file open while another
 * thread replaces the destination.
 */
#include "trace.h"

#include "instrument_session.h"
#include "ondri_visa/status_text.h"

#include <visa/ondri_visa_ext.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace ondri::visa::trace {

// Constant-initialised, so it already holds false before the dynamic initialiser below stores the
// environment's answer.
std::atomic<bool> gAnyDestination{false};

namespace {

// Longer data is cut in the line; its full length is always shown.
constexpr std::size_t kShownBytes = 256;

} // namespace

class Sink {
public:
    Sink(std::FILE *file, bool owned) : file_(file), owned_(owned) {}
    Sink(const Sink &) = delete;
    Sink &operator=(const Sink &) = delete;
    // The stderr sink is not owned and must stay open for the rest of the process.
    ~Sink() {
        if (owned_) std::fclose(file_);
    }
    // The lock spans write and flush, so lines of threads sharing this sink do not mix; the flush
    // hands each line to the system before the call returns.
    void write(const std::string &line) {
        std::lock_guard lock(mutex_);
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
    }

private:
    std::mutex mutex_;
    std::FILE *file_;
    bool owned_;
};

namespace {

bool isOff(const char *destination) {
    return !destination || !*destination || std::strcmp(destination, "off") == 0 ||
           std::strcmp(destination, "0") == 0;
}

// A sink for a destination text that is not "off"; null when the file cannot be opened.
std::shared_ptr<Sink> openSink(const char *destination) {
    if (std::strcmp(destination, "stderr") == 0 || std::strcmp(destination, "-") == 0)
        return std::make_shared<Sink>(stderr, false);
    // "a" appends to an existing trace; "e" sets close-on-exec, so programs the process starts do
    // not inherit the file.
    std::FILE *file = std::fopen(destination, "ae");
    if (!file) return nullptr;
    return std::make_shared<Sink>(file, true);
}

std::shared_ptr<Sink> openEnvironmentSink() {
    const char *destination = std::getenv(ONDRI_VISA_TRACE_ENV);
    if (isOff(destination)) return nullptr;
    std::shared_ptr<Sink> sink = openSink(destination);
    if (!sink)
        std::fprintf(stderr, "libondri_visa: cannot open the trace file '%s' named by %s\n",
                     destination, ONDRI_VISA_TRACE_ENV);
    return sink;
}

struct SessionSinks {
    std::mutex mutex;
    std::unordered_map<ViObject, std::shared_ptr<Sink>> byHandle;
};

// Built on first use, so it does not depend on the order of static initialisation.
SessionSinks &sessionSinks() {
    static SessionSinks sinks;
    return sinks;
}

const std::shared_ptr<Sink> &environmentSink() {
    static const std::shared_ptr<Sink> sink = openEnvironmentSink();
    return sink;
}

// Callers hold sinks.mutex, because the map is read here.
void updateAnyDestination(const SessionSinks &sinks) {
    gAnyDestination.store(environmentSink() != nullptr || !sinks.byHandle.empty(),
                          std::memory_order_relaxed);
}

// Reads the environment once when the library is loaded.
[[maybe_unused]] const bool gEnvironmentRead = [] {
    gAnyDestination.store(environmentSink() != nullptr, std::memory_order_relaxed);
    return true;
}();

// Keeps the description's text before its first colon. A status without a description or colon is
// shown as hex, so -1 would give 0xFFFFFFFF.
std::string statusName(ViStatus status) {
    ViChar desc[256] = {};
    if (ondriVisaDescribeStatus(status, desc) == VI_SUCCESS) {
        if (const char *colon = std::strchr(desc, ':'))
            return std::string(desc, static_cast<std::size_t>(colon - desc));
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(status));
    return hex;
}

} // namespace

std::shared_ptr<Sink> processSink() { return environmentSink(); }

// The pointer is copied under the lock, so the sink outlives a later erase of its entry.
std::shared_ptr<Sink> sinkFor(ViObject vi) {
    SessionSinks &sinks = sessionSinks();
    {
        std::lock_guard lock(sinks.mutex);
        auto it = sinks.byHandle.find(vi);
        if (it != sinks.byHandle.end()) return it->second;
    }
    return environmentSink();
}

// The file is opened before the map is touched: a failed open leaves the previous destination in
// force, and the mutex is not held during the open. An "off" text only removes the session's own
// sink, after which its lines go to the environment's sink if there is one.
ViStatus setSessionDestination(ViObject vi, const char *destination) {
    std::shared_ptr<Sink> sink;
    if (!isOff(destination)) {
        sink = openSink(destination);
        if (!sink) return VI_ERROR_FILE_ACCESS;
    }
    SessionSinks &sinks = sessionSinks();
    std::lock_guard lock(sinks.mutex);
    if (sink)
        sinks.byHandle[vi] = std::move(sink);
    else
        sinks.byHandle.erase(vi);
    updateAnyDestination(sinks);
    return VI_SUCCESS;
}

void forget(ViObject vi) {
    // An entry in the map keeps the flag true, so false means there is nothing to erase.
    if (!gAnyDestination.load(std::memory_order_relaxed)) return;
    SessionSinks &sinks = sessionSinks();
    std::lock_guard lock(sinks.mutex);
    if (sinks.byHandle.erase(vi) > 0) updateAnyDestination(sinks);
}

std::string resourceOf(ViObject vi) {
    std::shared_ptr<InstrumentSession> session =
        findObject<InstrumentSession>(vi, ObjectKind::Instrument);
    return session ? session->resource().canonicalName : std::string();
}

// The limit counts input bytes, not output characters: the bytes 41 0A 00 with limit 2 give A\n
// followed by three dots.
std::string escapeBytes(const void *data, std::size_t size, std::size_t limit) {
    const auto *bytes = static_cast<const unsigned char *>(data);
    std::string text;
    const std::size_t shown = std::min(size, limit);
    text.reserve(shown + 8);
    for (std::size_t i = 0; i < shown; ++i) {
        const unsigned char c = bytes[i];
        switch (c) {
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\\':
            text += "\\\\";
            break;
        case '"':
            text += "\\\"";
            break;
        default:
            if (c >= 0x20 && c < 0x7F) {
                text.push_back(static_cast<char>(c));
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                text += hex;
            }
        }
    }
    if (shown < size) text += "...";
    return text;
}

void writeLine(Sink &sink, ViObject vi, const std::string &resource, const char *operation,
               Clock::time_point start, Clock::time_point end, const Detail &detail,
               ViStatus status) {
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    // Counted from the steady clock's epoch, so stamps give intervals between lines, not the time
    // of day.
    const long long stamp = duration_cast<microseconds>(start.time_since_epoch()).count();
    const long long took = duration_cast<microseconds>(end - start).count();
    std::string line = std::to_string(stamp) + " vi=" + std::to_string(vi) + " " +
                       (resource.empty() ? "-" : resource) + " " + operation;
    // The data pointer is used only when a direction is set. With 300 bytes, 256 are shown, then
    // three dots and "300 bytes".
    if (detail.direction != ' ') {
        line += ' ';
        line.push_back(detail.direction);
        line += " \"" + escapeBytes(detail.data, detail.size, kShownBytes) + "\" " +
                std::to_string(detail.size) + " bytes";
    }
    if (!detail.note.empty()) line += " " + detail.note;
    if (const std::string notes = takeOperationNotes(); !notes.empty()) line += " (" + notes + ")";
    line += ", " + std::to_string(took) + " us, " + statusName(status) + "\n";
    sink.write(line);
}

} // namespace ondri::visa::trace
