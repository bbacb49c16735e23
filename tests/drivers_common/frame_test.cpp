// The export frame: instance check, parameter elaboration, attribute steps that stop at the
// first failure, the closing status check and the lock released on every path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "ondri_common/frame.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

using ondri::ExportFrame;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct ErrorInfo {
    ViStatus primary = 0;
    ViStatus secondary = 0;
    std::string elaboration;
};

// Copies the error of the session out of the stack buffer, which has the full KV_ELABORATION_SIZE
// the core may fill.
ErrorInfo takeError(ViSession io) {
    ErrorInfo info;
    char text[KV_ELABORATION_SIZE] = {};
    KvCore_GetErrorInfo(io, &info.primary, &info.secondary, text);
    info.elaboration = text;
    return info;
}

TEST(ExportFrame, InstanceBecomesTheRepeatedCapabilityName) {
    testsupport::Session session;
    struct Case {
        ViInt32 instance;
        // Both ends of the allowed range 1..16.
        const char *repCap;
    } cases[] = {{1, "i1"}, {16, "i16"}};
    for (const Case &c : cases) {
        // A new frame for each row, because the frame carries the name and the failed state from
        // step to step.
        ExportFrame frame(session.handle());
        frame.instance(c.instance);
        EXPECT_FALSE(frame.failed());
        EXPECT_STREQ(frame.repCap(), c.repCap);
    }
}

TEST(ExportFrame, InstanceOutsideOneToSixteenFailsAsParameterTwo) {
    testsupport::Session session;
    // The nearest values outside 1..16 on either side.
    for (ViInt32 instance : {0, 17}) {
        SCOPED_TRACE(instance);
        bool ran = false;
        // The frame is a temporary and is destroyed at the end of this statement, so its session
        // lock is gone before takeError uses the same handle.
        const ViStatus status = ExportFrame(session.handle())
                                    .instance(instance)
                                    .run([&] {
                                        ran = true;
                                        return VI_SUCCESS;
                                    })
                                    .result();
        EXPECT_EQ(status, KV_ERROR_INVALID_PARAMETER);
        // run is a step like the others: after the refused instance its body must not be entered.
        EXPECT_FALSE(ran);
        const ErrorInfo e = takeError(session.handle());
        // instance() takes no position from the caller; it is reported as parameter 2, which comes
        // after the session handle.
        EXPECT_EQ(e.secondary, VI_ERROR_PARAMETER2);
        // The frame puts its line with position and name on top, and the text of the range check
        // follows after a line break.
        EXPECT_EQ(e.elaboration, "Error related to function parameter no. 2 - 'Instance'.\n"
                                 "InvalidViInt32Range: value " +
                                     std::to_string(instance) + " is out of allowed range 1..16");
    }
}

TEST(ExportFrame, WithoutRangeCheckAnyInstanceFormsItsName) {
    testsupport::Session session;
    // The range check is an attribute of the session, so switching it off here reaches the frame
    // made below. 17, refused in the test above, then simply becomes "i17".
    ASSERT_EQ(KvCore_SetAttributeViBoolean(session.handle(), "", KV_ATTR_RANGE_CHECK, 0, VI_FALSE),
              VI_SUCCESS);
    ExportFrame frame(session.handle());
    frame.instance(17);
    EXPECT_FALSE(frame.failed());
    EXPECT_STREQ(frame.repCap(), "i17");
}

TEST(ExportFrame, PositionsBeyondEightAreNamedWithoutNumber) {
    testsupport::Session session;
    const ViStatus status =
        ExportFrame(session.handle()).notNull(9, "Null address for Results", nullptr).result();
    EXPECT_EQ(status, KV_ERROR_INVALID_PARAMETER);
    const ErrorInfo e = takeError(session.handle());
    // VISA has parameter codes for positions 1 to 8. For 9 the secondary code repeats the primary
    // one, and the text gives the name without "no. 9".
    EXPECT_EQ(e.secondary, KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(e.elaboration, "Error related to function parameter 'Null address for Results'.\n"
                             "InvalidNullPointer: parameter pointer is NULL");
}

TEST(ExportFrame, WarningOfAParameterStepEndsTheCall) {
    testsupport::Session session;
    bool ran = false;
    // VISA warnings are positive, not negative like errors. The chain still stops at one: run is
    // skipped and the warning itself is returned.
    const ViStatus status = ExportFrame(session.handle())
                                .param(3, "Level", [] { return VI_WARN_UNKNOWN_STATUS; })
                                .run([&] {
                                    ran = true;
                                    return VI_SUCCESS;
                                })
                                .result();
    EXPECT_EQ(status, VI_WARN_UNKNOWN_STATUS);
    EXPECT_FALSE(ran);
}

// The second attribute fails its limits: the first is written, the third is not sent, and the
// elaboration names parameter 4 on top of the engine's own text.
TEST(ExportFrame, AttributeStepsStopAtTheFirstFailure) {
    // Declared before the session, so it is destroyed after it and still stands while the session
    // closes.
    scripted::Script script;
    testsupport::Session session("", "TCPIP::192.0.2.1::INSTR");
    ASSERT_EQ(session.status(), VI_SUCCESS);
    // Forgets the traffic of the opening, so that writes() below holds just what the frame sent.
    script.resetLog();
    // Scripts the first attribute alone: its command, then the *STB? that the engine adds to the
    // write.
    script.write("CONF:BLU:MEAS1:RFS:ENP 10").write("*STB?").read("0\n");
    const ViStatus status = ExportFrame(session.handle())
                                .instance(1)
                                .set(3, "Expected Nominal Power", testsupport::kExpectedPower, 10.0)
                                .set(4, "Center Frequency", testsupport::kCenterFrequency, 7e9)
                                .set(5, "Attenuation", testsupport::kExternalAttenuation, 1.0)
                                .checkStatus()
                                .result();
    EXPECT_EQ(status, KV_ERROR_INVALID_VALUE);
    // The single *STB? belongs to the first attribute. After the refusal neither the attenuation
    // nor the closing checkStatus sends anything.
    EXPECT_THAT(script.writes(), ElementsAre("CONF:BLU:MEAS1:RFS:ENP 10", "*STB?"));
    const ErrorInfo e = takeError(session.handle());
    EXPECT_EQ(e.secondary, VI_ERROR_PARAMETER4);
    EXPECT_THAT(e.elaboration,
                HasSubstr("parameter no. 4 - 'Center Frequency'.\nAttribute 'Analyzer Center "
                          "Frequency', SCPI cmd 'CONF:BLU:MEAS{instance}:RFS:FREQ' - Entered "
                          "value 7000000000 is out of allowed range"));
}

// An instrument error found by the closing check is the result, with the core's own text
// and no parameter named.
TEST(ExportFrame, ClosingStatusCheckGivesTheResult) {
    scripted::Script script;
    testsupport::Session session("", "TCPIP::192.0.2.1::INSTR");
    script.resetLog();
    // This *STB? follows the command itself and answers 0, so the send step succeeds.
    script.write("ABOR:BLU:MEAS2:MEV").write("*STB?").read("0\n");
    // The second *STB? comes from checkStatus. With bit 2 set here, the failure belongs to the
    // closing check and not to parameter 3.
    script.write("*STB?").read("4\n");
    const ViStatus status = ExportFrame(session.handle())
                                .instance(2)
                                .send(3, "Abort", testsupport::kAbort)
                                .checkStatus()
                                .result();
    EXPECT_EQ(status, KV_ERROR_INSTRUMENT_STATUS);
    // Shows that both status queries were made; a failure at the first one would leave the second
    // in the script.
    EXPECT_TRUE(script.pending().empty());
    const ErrorInfo e = takeError(session.handle());
    EXPECT_THAT(e.elaboration, HasSubstr("Instrument reports error(s) in the error queue."));
    EXPECT_THAT(e.elaboration, testing::Not(HasSubstr("parameter")));
}

TEST(ExportFrame, UnknownHandleEndsTheCallWithTheLookupStatus) {
    bool ran = false;
    // No session with this handle is open, so the lookup fails in the constructor's check and the
    // steps are skipped.
    const ViStatus status = ExportFrame(0x7777)
                                .run([&] {
                                    ran = true;
                                    return VI_SUCCESS;
                                })
                                .result();
    EXPECT_EQ(status, KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_FALSE(ran);
    // With Unchecked the frame does not report the unknown handle, and a chain without steps gives
    // VI_SUCCESS.
    EXPECT_EQ(ExportFrame(0x7777, ExportFrame::Lock::Unchecked).result(), VI_SUCCESS);
}

// With multi-thread locking on, a failed call must not keep the session lock.
TEST(ExportFrame, FailedCallReleasesTheSessionLock) {
    testsupport::Session session;
    const ViSession io = session.handle();
    // Locking is switched on in the record after the opening, so it takes effect for the frames
    // below.
    session.record()->multiThreadLocking = VI_TRUE;
    // The null pointer makes the step fail while the frame holds the lock; the destructor at the
    // end of this statement has to release it.
    EXPECT_EQ(ExportFrame(io).notNull(2, "Value", nullptr).result(), KV_ERROR_INVALID_PARAMETER);
    // The second call must run on another thread, since a lock that can be re-entered would let
    // the same thread through and hide the fault. The async policy forces that thread; a deferred
    // call would not start by itself.
    auto other = std::async(std::launch::async, [io] {
        return ExportFrame(io).run([] { return VI_SUCCESS; }).result();
    });
    // 10 seconds is just the upper limit: wait_for returns as soon as the call has ended.
    ASSERT_EQ(other.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(other.get(), VI_SUCCESS);
}

} // namespace
