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
