// Keeping replies in step with their queries. A raw socket or a serial line has neither
// message ids nor a device clear that reaches the instrument, so a reply that arrives after
// its query timed out, a second reply to one command, or the rest of a reply cut short
// would be taken as the answer to the next query, and every later reply would be one
// behind. Once that may have happened, the core resynchronises before it writes the next
// command: it drops what has already arrived, sends the marker query "*IDN?" and reads and
// drops every message up to the marker's reply, which it knows from the identification
// (the instrument answers in order, so whatever comes before it is stale). Each message is
// waited for at most one VISA timeout and bounded like a reply (KvReplyBounds). When the
// marker's reply does not come in time the write fails and the session stays out of step;
// the next command sends another marker and reads up to the reply of the last one sent, so
// a reply that never comes costs one time-out and a very late one is still dropped.
// Interfaces that end a message with END (VXI-11, HiSLIP, GPIB, USB) have the device
// clear for this: it empties the instrument's input and output and ends the message it is
// executing, so the session is cleared before the next command instead. When the clear
// fails the command is not sent and the session stays out of step; the next command clears
// again.
#include <cstring>
#include <string>

#include "errors/fail.h"
#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

constexpr ViUInt32 kScratchSize = 4096;
constexpr char kMarkerQuery[] = "*IDN?\n";
// Without a known identification the marker is the operation-complete query.
constexpr char kFallbackMarkerQuery[] = "*OPC?\n";
constexpr char kFallbackMarkerReply[] = "1";
const char kResynchronising[] = "Resynchronising replies with their queries";
constexpr ViInt32 kMaxPendingMarkers = 8;

// The program messages (separated by line feeds) of a command that hold a query: a '?'
// outside quoted text.
int queryMessages(const char *command) {
    int count = 0;
    bool query = false;
    char quote = 0;
    for (const char *p = command; *p; ++p) {
        const char c = *p;
        if (c == '\n') {
            count += query ? 1 : 0;
            query = false;
            quote = 0;
        } else if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '?') {
            query = true;
        }
    }
    return count + (query ? 1 : 0);
}

const char *markerQuery(const KvSession *session) {
    return session->idnResponse[0] ? kMarkerQuery : kFallbackMarkerQuery;
}

const char *markerReply(const KvSession *session) {
    return session->idnResponse[0] ? session->idnResponse : kFallbackMarkerReply;
}

ViStatus sendMarker(ViSession io, const KvSession *session) {
    const char *query = markerQuery(session);
    ViUInt32 written = 0;
    return viWrite(io, reinterpret_cast<ViConstBuf>(query),
                   static_cast<ViUInt32>(std::strlen(query)), &written);
}

// Reads one whole message; its start (up to the scratch size) goes to `start`.
ViStatus readMessage(ViSession io, const KvSession *session, std::string &start) {
    const KvReplyBounds bounds(session);
    ViByte scratch[kScratchSize];
    size_t total = 0;
    start.clear();
    for (;;) {
        ViUInt32 got = 0;
        const ViStatus status = viRead(io, scratch, kScratchSize, &got);
        if (start.size() < kScratchSize) start.append(reinterpret_cast<char *>(scratch), got);
        total += got;
        if (status < VI_SUCCESS) return status;
        if (status != VI_SUCCESS_MAX_CNT) return VI_SUCCESS;
        if (ViStatus bounded = bounds.check(io, kResynchronising, total); bounded < VI_SUCCESS)
            return bounded;
    }
}

// The identification is stored cut to 254 characters; the reply is compared alike.
bool isMarkerReply(const KvSession *session, std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text.substr(0, sizeof session->idnResponse - 1) == markerReply(session);
}

// The text names the time-out as the first of the call, so that later steps keep it.
ViStatus markerNotAnswered(ViSession io, const KvSession *session, ViStatus status) {
    if (status != VI_ERROR_TMO) return status;
    const std::string query(markerQuery(session), std::strlen(markerQuery(session)) - 1);
    return kverrors::fail(io, kverrors::Earlier::Replace, VI_ERROR_TMO,
                          "%s: VISA Read resulted in timeout waiting for the reply of '%s'; "
                          "replies of earlier queries may still be on their way. The command "
                          "was not sent; the next command tries again.",
                          kResynchronising, query.c_str());
}

ViStatus resynchronise(ViSession io, KvSession *session) {
    ViStatus status = viFlush(io, VI_IO_IN_BUF_DISCARD);
    if (status < VI_SUCCESS) return status;
    // An instrument that answers no marker is not sent ever more of them.
    if (session->pendingMarkers < kMaxPendingMarkers) {
        status = sendMarker(io, session);
        if (status < VI_SUCCESS) return status;
        ++session->pendingMarkers;
    }
    std::string message;
    while (session->pendingMarkers > 0) {
        status = readMessage(io, session, message);
        if (status < VI_SUCCESS) return markerNotAnswered(io, session, status);
        if (isMarkerReply(session, message)) --session->pendingMarkers;
    }
    session->repliesOutOfStep = false;
    return VI_SUCCESS;
}

ViStatus clearDevice(ViSession io, KvSession *session) {
    const ViStatus status = viClear(io);
    if (status < VI_SUCCESS)
        return kverrors::fail(io, kverrors::Earlier::Replace, status,
                              "%s: the device clear after an unfinished or refused reply "
                              "failed; replies of earlier queries may still be on their way. "
                              "The command was not sent; the next command tries again.",
                              kResynchronising);
    KvCoreInt_NoteDeviceCleared(session);
    return VI_SUCCESS;
}

} // namespace

ViStatus KvCoreInt_KeepRepliesInStep(ViSession io, KvSession *session, const char *command) {
    if (session->replyExpected) {
        session->replyExpected = false;
        session->repliesOutOfStep = true;
    }
    // END-delimited interfaces take a device clear; the marker is not theirs.
    if (session->vxiCapable) {
        session->pendingMarkers = 0;
        return session->repliesOutOfStep ? clearDevice(io, session) : VI_SUCCESS;
    }
    if (session->repliesOutOfStep || session->pendingMarkers > 0) return resynchronise(io, session);
    // What has arrived before a query is written cannot be its reply: an extra line of the
    // instrument is dropped here.
    if (queryMessages(command) > 0) return viFlush(io, VI_IO_IN_BUF_DISCARD);
    return VI_SUCCESS;
}

void KvCoreInt_NoteCommandWritten(KvSession *session, const char *command) {
    const int queries = queryMessages(command);
    session->replyExpected = queries > 0;
    if (queries > 1) session->repliesOutOfStep = true;
}

void KvCoreInt_NoteDeviceCleared(KvSession *session) {
    if (!session->vxiCapable) return; // a socket's or serial line's clear reaches no instrument
    session->replyExpected = false;
    session->repliesOutOfStep = false;
}

void KvCoreInt_NoteReplyEnd(ViSession io) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) == VI_SUCCESS) session->replyExpected = false;
}

void KvCore_NoteReplyRefused(ViSession io) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) == VI_SUCCESS) session->repliesOutOfStep = true;
}
