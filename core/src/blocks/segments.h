// Block data of known length read in reads of at most one segment, shared by every reader
// of definite blocks: into a buffer, into a host file, and widened into a ViReal64 array.
#pragma once

#include <algorithm>

#include "kvcore/kvcore.h"

namespace kvblocks {

// Reads `count` bytes in reads of at most `segment` bytes, each into `sink.target(delivered)`
// and then handed to `sink.commit(got)`, until all arrived or the message ended early.
// `lastStatus` is the status of the last read; read failures are elaborated under `name`.
template <typename Sink>
ViStatus readSegments(ViSession io, const char *name, ViInt64 count, ViInt32 segment, Sink &sink,
                      ViStatus *lastStatus, ViInt64 *delivered) {
    *lastStatus = VI_SUCCESS;
    *delivered = 0;
    while (*delivered < count) {
        const auto wanted = static_cast<ViUInt32>(std::min<ViInt64>(count - *delivered, segment));
        ViUInt32 got = 0;
        ViStatus status = viRead(io, sink.target(*delivered), wanted, &got);
        if (status < VI_SUCCESS) return KvCore_ElaborateIoError(io, status, name, nullptr);
        *lastStatus = status;
        *delivered += got;
        status = sink.commit(got);
        if (status < VI_SUCCESS) return status;
        if (got < wanted) break;
    }
    return VI_SUCCESS;
}

// Records and returns the error of a block whose data ended after `delivered` of the
// `expected` bytes.
ViStatus shortRead(ViSession io, ViInt64 expected, ViInt64 delivered);

// Consumes the end of the message behind `count` data bytes. An empty block leaves only the
// message end; data that ended without the message ending leave at least the terminator,
// discarded up to the message end (without a limit on the number of reads with
// `unlimitedAfterData`).
ViStatus finishMessage(ViSession io, const KvSession *session, ViInt64 count, ViStatus lastStatus,
                       ViBoolean unlimitedAfterData);

} // namespace kvblocks
