// viStatusDesc, and the operations the driver core never calls: each fails the running test.
#include <gtest/gtest.h>

#include "registry.h"
#include "status_text.h"
#include "text.h"

using scripted::Script;

namespace {

// Records the call, then fails the test without ending it, since ADD_FAILURE is not fatal; the
// caller goes on with VI_ERROR_NSUP_OPER. Without an active script, withActiveScript reports its
// own failure and nothing is recorded.
ViStatus unsupported(const char *function) {
    return scripted::withActiveScript(function, [&](Script::State &state) -> ViStatus {
        state.record(function);
        ADD_FAILURE() << "scripted instrument: unexpected call " << function
                      << " (not supported by the scripted instrument)";
        return VI_ERROR_NSUP_OPER;
    });
}

} // namespace

extern "C" {

ViStatus viStatusDesc(ViObject /*vi*/, ViStatus status, ViChar desc[]) {
    return scripted::withActiveScript("viStatusDesc", [&](Script::State &state) -> ViStatus {
        // ViStatus is signed and error codes are negative; the cast passes their 32-bit pattern to
        // hexId.
        state.record("viStatusDesc " + scripted::hexId(static_cast<ViUInt32>(status)));
        // No step is involved here: the text depends on the status alone, and the session is
        // ignored.
        if (desc == nullptr) return VI_ERROR_INV_PARAMETER;
        return scripted::describeStatus(status, desc);
    });
}

// As in the stubs below, the parameters are unnamed because they are unused, and output arguments
// are left as the caller set them.
ViStatus viFindRsrc(ViSession, ViConstString, ViPFindList, ViPUInt32, ViChar[]) {
    return unsupported("viFindRsrc");
}
ViStatus viFindNext(ViFindList, ViChar[]) { return unsupported("viFindNext"); }
ViStatus viTerminate(ViObject, ViUInt16, ViJobId) { return unsupported("viTerminate"); }
ViStatus viLock(ViSession, ViAccessMode, ViUInt32, ViConstKeyId, ViChar[]) {
    return unsupported("viLock");
}
ViStatus viUnlock(ViSession) { return unsupported("viUnlock"); }
// No handler is stored, so enabling VI_HNDLR through viEnableEvent only changes the session's
// mask.
ViStatus viInstallHandler(ViSession, ViEventType, ViHndlr, ViAddr) {
    return unsupported("viInstallHandler");
}
ViStatus viUninstallHandler(ViSession, ViEventType, ViHndlr, ViAddr) {
    return unsupported("viUninstallHandler");
}
// No job is started and no job id is written.
ViStatus viReadAsync(ViSession, ViPBuf, ViUInt32, ViPJobId) { return unsupported("viReadAsync"); }
ViStatus viReadToFile(ViSession, ViConstString, ViUInt32, ViPUInt32) {
    return unsupported("viReadToFile");
}
ViStatus viWriteAsync(ViSession, ViConstBuf, ViUInt32, ViPJobId) {
    return unsupported("viWriteAsync");
}
ViStatus viWriteFromFile(ViSession, ViConstString, ViUInt32, ViPUInt32) {
    return unsupported("viWriteFromFile");
}

} // extern "C"
