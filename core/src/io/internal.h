// Helpers of the instrument I/O shared with the block transfers. Private to the core.
#pragma once

#include "kvcore/io.h"

// Segment size used when a session's ioSegmentSize is zero or negative.
#define KV_IO_MIN_SEGMENT_SIZE 4096

// Waits `ms` milliseconds; zero or a negative delay waits not at all.
void KvCoreInt_WaitMs(ViInt32 ms);
// The session's segment size for large transfers: ioSegmentSize, or
// KV_IO_MIN_SEGMENT_SIZE when that setting is zero or negative.
ViInt32 KvCoreInt_IoSegmentSize(const KvSession *session);
// The status of a finished read as the core reports it: a read ended by the
// termination character is a plain success.
KV_NODISCARD ViStatus KvCoreInt_ReadStatus(ViStatus visaStatus);

// The bounds of one reply of unknown length, or of one drain: at most the session's
// maxReplySize bytes, and an end within its replyDeadline ms of the start.
class KvReplyBounds {
public:
    explicit KvReplyBounds(const KvSession *session);
    // 0 while `total` bytes read so far are within the bounds (a complete reply: its size
    // only); otherwise records KV_ERROR_UNEXPECTED_RESPONSE with "<what>: reply longer than
    // N bytes ..." or "<what>: reply not complete within N ms ..." and returns it.
    KV_NODISCARD ViStatus check(ViSession io, const char *what, size_t total,
                                bool complete = false) const;
    size_t maxBytes() const { return maxBytes_; }

private:
    size_t maxBytes_;
    ViInt32 deadlineMs_;
    long long startMs_;
};

// Reply accounting (see KvSession::replyExpected, repliesOutOfStep and pendingMarkers).
// Called before a command is written on a real session. A session whose replies may be out
// of step with their queries (a reply still expected counts as that) is resynchronised: on
// termination-character interfaces with the marker query, on END-delimited interfaces with
// viClear. Otherwise, on termination-character interfaces, input that arrived before a
// query is dropped.
KV_NODISCARD ViStatus KvCoreInt_KeepRepliesInStep(ViSession io, KvSession *session,
                                                  const char *command);
// Called after a command is written: it expects a reply when it holds a query; a command
// of several program messages with queries puts the replies out of step (the caller reads
// one).
void KvCoreInt_NoteCommandWritten(KvSession *session, const char *command);
// Called after a successful viClear: on END-delimited interfaces the instrument's output is
// empty, so nothing of an earlier query can come any more.
void KvCoreInt_NoteDeviceCleared(KvSession *session);
// Called when a read has reached the end of a reply message.
void KvCoreInt_NoteReplyEnd(ViSession io);
