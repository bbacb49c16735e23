// The size and time bounds of one reply: an endless or trickling reply ends the read with a
// clear error instead of holding the call or exhausting memory.
#include <chrono>

#include "errors/fail.h"
#include "io/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Uses the steady clock, so that setting the system time neither shortens nor extends a deadline.
long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The time starts to run at construction, so the object has to be created right before the first
// read of a reply and not be reused for the next one. Zero or negative session settings select the
// defaults.
KvReplyBounds::KvReplyBounds(const KvSession *session)
    : maxBytes_(static_cast<size_t>(session->maxReplySize > 0 ? session->maxReplySize
                                                              : KV_DEFAULT_MAX_REPLY_SIZE)),
      deadlineMs_(session->replyDeadline > 0 ? session->replyDeadline
                                             : KV_DEFAULT_REPLY_DEADLINE_MS),
      startMs_(nowMs()) {}

// The size bound also applies to a complete reply: with a limit of 1000, a total of 1000 passes
// and 1001 is refused.
ViStatus KvReplyBounds::check(ViSession io, const char *what, size_t total, bool complete) const {
    if (total > maxBytes_)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_UNEXPECTED_RESPONSE,
                              "%s: reply longer than %zu bytes (option MaxReplySize)%s", what,
                              maxBytes_,
                              complete ? "."
                                       : "; the rest of it is discarded before the next "
                                         "command.");
    // A reply that has ended is accepted however long it took. The deadline is looked at only
    // between reads, so one blocking read can run past it.
    if (!complete && nowMs() - startMs_ > deadlineMs_)
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_UNEXPECTED_RESPONSE,
                              "%s: reply not complete within %ld ms (option ReplyDeadline); the "
                              "rest of it is discarded before the next command.",
                              what, static_cast<long>(deadlineMs_));
    return VI_SUCCESS;
}
