// Replies owed by earlier commands. A raw socket or a serial line has neither message ids
// nor a device clear that reaches the instrument, so a reply that arrives after its query
// timed out, a second reply to one command, or the rest of a reply cut short would be taken
// as the answer to the next query, and every later reply would be one behind. The core
// counts the reply messages it still owes; before it writes the next command on such an
// interface it reads and drops that many messages, each waited for at most one VISA
// timeout (one that does not come within it is taken as lost), and then drops whatever else
// has already arrived. Each dropped message is bounded like a reply (KvReplyBounds); a peer
// that keeps sending ends the write with that error, and the next command tries again.
#include <algorithm>

#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

constexpr ViUInt32 kScratchSize = 4096;
// More owed replies than this mean the count no longer describes the instrument: the wait
// for them stays bounded, and the first one that does not come clears the count.
constexpr ViInt32 kMaxOwedReplies = 64;
const char kResynchronising[] = "Discarding a reply that no query waits for";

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

void owe(KvSession *session, ViInt32 replies) {
    session->owedReplies = std::min(kMaxOwedReplies, session->owedReplies + replies);
}

// Reads one whole message and drops it; `arrived` is false when none came within the VISA
// timeout.
ViStatus dropOneMessage(ViSession io, const KvSession *session, bool &arrived) {
    const KvReplyBounds bounds(session);
    ViByte scratch[kScratchSize];
    size_t total = 0;
    arrived = false;
    for (;;) {
        ViUInt32 got = 0;
        const ViStatus status = viRead(io, scratch, kScratchSize, &got);
        total += got;
        if (status == VI_ERROR_TMO) return VI_SUCCESS;
        if (status < VI_SUCCESS) return status;
        if (status != VI_SUCCESS_MAX_CNT) {
            arrived = true;
            return VI_SUCCESS;
        }
        if (ViStatus bounded = bounds.check(io, kResynchronising, total); bounded < VI_SUCCESS)
            return bounded;
    }
}

} // namespace

ViStatus KvCoreInt_SettleOwedReplies(ViSession io, KvSession *session) {
    if (session->replyExpected) {
        session->replyExpected = false;
        owe(session, 1);
    }
    if (session->owedReplies == 0) return VI_SUCCESS;
    // END-delimited interfaces end a message in the VISA library; the count is not theirs.
    if (session->vxiCapable) {
        session->owedReplies = 0;
        return VI_SUCCESS;
    }
    while (session->owedReplies > 0) {
        bool arrived = false;
        const ViStatus status = dropOneMessage(io, session, arrived);
        if (status < VI_SUCCESS) return status;
        if (!arrived) {
            session->owedReplies = 0; // lost: the instrument dropped it or never sent it
            break;
        }
        --session->owedReplies;
    }
    // Whatever else has arrived before the next command answers none of its queries.
    return viFlush(io, VI_READ_BUF_DISCARD | VI_IO_IN_BUF_DISCARD);
}

void KvCoreInt_NoteCommandWritten(KvSession *session, const char *command) {
    const int queries = queryMessages(command);
    session->replyExpected = queries > 0;
    if (queries > 1) owe(session, queries - 1);
}

void KvCoreInt_NoteReplyEnd(ViSession io) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) != VI_SUCCESS) return;
    if (session->replyExpected)
        session->replyExpected = false;
    else if (session->owedReplies > 0)
        --session->owedReplies;
}

void KvCore_NoteReplyRefused(ViSession io) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) == VI_SUCCESS) owe(session, 1);
}
