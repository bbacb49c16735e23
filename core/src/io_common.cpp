// Helpers shared by the instrument I/O operations: delays, segment size, read status.
#include <chrono>
#include <thread>

#include "kvcore/kvcore.h"

void KvCoreInt_WaitMs(ViInt32 ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ViInt32 KvCoreInt_IoSegmentSize(const KvSession *session) {
    return session->ioSegmentSize > 0 ? session->ioSegmentSize : KV_IO_MIN_SEGMENT_SIZE;
}

ViStatus KvCoreInt_ReadStatus(ViStatus visaStatus) {
    return visaStatus == VI_SUCCESS_TERM_CHAR ? VI_SUCCESS : visaStatus;
}
