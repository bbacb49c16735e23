// The signaling driver's own forms of two utility exports: the system version (its buffer
// is parameter 2) and the sized identification query. The others are the shared exports.
#include <climits>

#include "ondri_common/frame.h"
#include "ondris.h"
#include "ondris_driver.h"

namespace {

// The core's buffer sizes are signed; no caller buffer is larger than that.
ViInt32 signedSize(ViUInt32 bufferSize) {
    return bufferSize > INT_MAX ? INT_MAX : static_cast<ViInt32>(bufferSize);
}

// In simulation the identification is the one the session read at initialisation, cut to
// the buffer as the instrument's reply would be.
ViStatus copySimulatedIdentification(ViSession io, ViInt32 bufferSize, ViChar buffer[]) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status < VI_SUCCESS) return status;
    const size_t length = KvCoreInt_CopyCut(buffer, bufferSize, session->idnResponse);
    return length < static_cast<size_t>(bufferSize) ? VI_SUCCESS
                                                    : static_cast<ViStatus>(length + 1);
}

ViStatus queryIdentification(ViSession io, ViUInt32 bufferSize, ViChar buffer[]) {
    const ViInt32 size = signedSize(bufferSize);
    if (KvCore_Simulating(io)) return copySimulatedIdentification(io, size, buffer);
    return KvCore_QueryViStringUnknownLength(io, "*IDN?", size, buffer, nullptr);
}

} // namespace

ViStatus ondris_SystemVersion(ViSession instrumentHandle, ViInt32 length, ViChar systemVersion[]) {
    return ondri::ExportFrame(instrumentHandle)
        .notNull(2, "System Version", systemVersion)
        .get(2, "System Version", ONDRIS_ATTR_SYSTEM_VERSION, length, systemVersion)
        .checkStatus()
        .result();
}

// A reply cut to the buffer returns the size it needs once the status check has passed.
ViStatus ondris_IDQueryResponse(ViSession instrumentHandle, ViUInt32 bufferSize,
                                ViChar idQueryResponse[]) {
    ViStatus neededSize = VI_SUCCESS;
    const ViStatus status = ondri::ExportFrame(instrumentHandle)
                                .notNull(3, "Value", idQueryResponse)
                                .run([&] {
                                    return neededSize = queryIdentification(
                                               instrumentHandle, bufferSize, idQueryResponse);
                                })
                                .checkStatus()
                                .result();
    return status == VI_SUCCESS ? neededSize : status;
}
