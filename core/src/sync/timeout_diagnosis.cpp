// What a query time-out left behind: a response the instrument still holds, and errors it
// queued. Both are added to the time-out's elaboration.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

constexpr ViUInt32 kUnreadOutputTimeoutMs = 500;
constexpr size_t kShownLength = 60;

struct Leftovers {
    KvMallocText bytes;
    ViInt32 count = 0;
    ViUInt32 statusByte = 0;
};

ViStatus readPendingOutput(ViSession io, ViBoolean lineCompletion, Leftovers &left) {
    ViChar *raw = nullptr;
    ViStatus status = KvCore_ReadViStringUnknownLength(io, lineCompletion, &raw, &left.count);
    left.bytes.reset(raw);
    if (status < VI_SUCCESS) left.count = 0;
    return status;
}

// On END-delimited sessions the status byte says whether a response waits; elsewhere a short
// read finds out, and the status byte is assumed to show errors unless it is read.
ViStatus collectLeftovers(ViSession io, const KvSession *session, Leftovers &left) {
    if (session->vxiCapable) {
        ViStatus status = KvCore_ReadStatusByte(io, &left.statusByte, VI_FALSE);
        if (status < VI_SUCCESS) return status;
        if (left.statusByte & KV_STB_MESSAGE_AVAILABLE) readPendingOutput(io, VI_FALSE, left);
        return VI_SUCCESS;
    }
    KvVisaTimeoutOverride timeout(io);
    // While resynchronisation queries wait for their replies, what is pending is theirs.
    if (session->pendingMarkers == 0 && timeout.apply(kUnreadOutputTimeoutMs) >= VI_SUCCESS)
        readPendingOutput(io, VI_FALSE, left);
    // Without a status byte the error queue is examined all the same.
    left.statusByte = KV_STB_ERROR_QUEUE;
    if (session->instrStatusStbQueryFirst)
        (void)KvCore_ReadStatusByte(io, &left.statusByte, VI_FALSE);
    // The diagnosis reports the query's time-out; what the restore says cannot change that.
    (void)timeout.restore();
    return VI_SUCCESS;
}

// Takes the current error information and records it again with `addition` appended.
void appendToElaboration(ViSession io, ViStatus secondary, const char *addition) {
    ViStatus primary = 0, oldSecondary = 0;
    char elaboration[KV_ELABORATION_SIZE] = {};
    KvCore_GetErrorInfo(io, &primary, &oldSecondary, elaboration);
    KvCoreInt_RecordError(io, VI_TRUE, VI_ERROR_TMO, secondary, KV_ELABORATION_SIZE, "%s%s",
                          elaboration, addition);
}

void reportUnreadOutput(ViSession io, const Leftovers &left) {
    char shown[64];
    KvCoreInt_DescribeUnreadOutput(left.bytes.get(), left.count, shown);
    char addition[160];
    std::snprintf(addition, sizeof addition,
                  "\nAfterwards:\nUnread %lld bytes long response in the instrument's output "
                  "buffer: '%s'",
                  static_cast<long long>(left.count), shown);
    appendToElaboration(io, KV_ERROR_UNEXPECTED_RESPONSE, addition);
}

void reportQueuedErrors(ViSession io, const KvSession *session, ViUInt32 statusByte) {
    char addition[KV_ELABORATION_SIZE];
    int head = std::snprintf(addition, sizeof addition, "%s",
                             "\nAdditionally, the instrument reports error(s) in the error "
                             "queue:\n");
    char *texts = addition + head;
    const ViInt32 room = static_cast<ViInt32>(sizeof addition) - head;
    if (session->instrStatusStbQueryFirst) {
        if (!(statusByte & KV_STB_ERROR_QUEUE)) return;
        if (!session->autoSystemErrorQuery) {
            std::snprintf(addition, sizeof addition,
                          "\nAdditionally, the instrument reports error(s) in the error queue. "
                          "Call the function %s_error_query() to read them out. Alternatively, "
                          "use the %s_ConfigureAutoSystemErrQuery(io, VI_TRUE) to read them "
                          "automatically.",
                          session->driverPrefix, session->driverPrefix);
        } else if (KvCore_QueryErrorQueue(io, nullptr, room, texts) < VI_SUCCESS) {
            return;
        }
    } else if (KvCore_QueryErrorQueue(io, nullptr, room, texts) < VI_SUCCESS || !texts[0]) {
        return;
    }
    appendToElaboration(io, KV_ERROR_INSTRUMENT_STATUS, addition);
}

} // namespace

void KvCoreInt_DescribeUnreadOutput(const ViChar *bytes, ViInt64 count, ViChar out[64]) {
    const size_t total = bytes && count > 0 ? static_cast<size_t>(count) : 0;
    const bool cut = total > kShownLength;
    const size_t shown = cut ? kShownLength - 3 : total;
    for (size_t i = 0; i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        out[i] = c == '\n' ? '.' : (c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '*');
    }
    std::snprintf(out + shown, 64 - shown, "%s", cut ? "..." : "");
}

ViStatus KvCoreInt_DiagnoseQueryTimeout(ViSession io, KvSession *session) {
    Leftovers left;
    if (collectLeftovers(io, session, left) < VI_SUCCESS) return VI_ERROR_TMO;
    if (left.count > 0) reportUnreadOutput(io, left);
    reportQueuedErrors(io, session, left.statusByte);
    return VI_ERROR_TMO;
}
