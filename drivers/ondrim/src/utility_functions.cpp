// The measurement driver's own forms of two utility exports: the system version (its
// buffer is parameter 3) and the identification query into a buffer of fixed size.
#include "ondrim.h"
#include "ondrim_driver.h"

ViStatus ondrim_SystemVersion(ViSession instrumentHandle, ViInt32 length, ViChar systemVersion[]) {
    return ondri::systemVersion(ondrim::kDriver, instrumentHandle, length, systemVersion);
}

ViStatus ondrim_IDQueryResponse(ViSession instrumentHandle, ViChar idQueryResponse[]) {
    return ondri::idQueryResponse(instrumentHandle, idQueryResponse);
}
