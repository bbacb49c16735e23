// Status byte, device clear, triggers, events and status descriptions.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "session_fixture.h"

namespace {

using scripted_test::OpenedSession;

// The script is created before the session because a vi* call without an active Script fails the
// test. Opening the session takes no step, so the four calls below meet the four steps in their
// programmed order.
TEST(StatusByte, StepsGiveValueAndStatus) {
    scripted::Script script;
    script.stb(0x60).stb(0x44, VI_ERROR_TMO).clear(VI_ERROR_CONN_LOST).trigger(VI_ERROR_TMO);
    OpenedSession s;
    ViUInt16 stb = 0;
    EXPECT_EQ(viReadSTB(s.vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb, 0x60);
    // Overwrites the 0x60 of the first read, so the check for 0 after the failing call proves that
    // the programmed 0x44 was not delivered.
    stb = 0;
    EXPECT_EQ(viReadSTB(s.vi, &stb), VI_ERROR_TMO);
    EXPECT_EQ(stb, 0); // a failed read leaves the output alone
    EXPECT_EQ(viClear(s.vi), VI_ERROR_CONN_LOST);
    EXPECT_EQ(viAssertTrigger(s.vi, VI_TRIG_PROT_DEFAULT), VI_ERROR_TMO);
}

TEST(StatusByte, OutOfOrderCallFails) {
    scripted::Script script;
    script.clear().stb(0);
    OpenedSession s;
    ViUInt16 stb = 0;
    ViStatus status = VI_SUCCESS;
    // The macro absorbs the failure that the call adds to the test, and assigning inside it keeps
    // the returned status for the next check.
    EXPECT_NONFATAL_FAILURE(status = viReadSTB(s.vi, &stb),
                            "unexpected call viReadSTB; next step: clear");
    EXPECT_EQ(status, VI_ERROR_SYSTEM_ERROR);
    // The rejected call consumed nothing: the clear step is still first, and the status byte step
    // follows it.
    EXPECT_EQ(viClear(s.vi), VI_SUCCESS);
    EXPECT_EQ(viReadSTB(s.vi, &stb), VI_SUCCESS);
}

TEST(Events, WaitNeedsTheQueueEnabled) {
    scripted::Script script;
    script.waitEvent(VI_SUCCESS).waitEvent(VI_ERROR_TMO);
    OpenedSession s;
    // Refused before the steps are looked at, so both waitEvent steps stay for the waits made once
    // the queue is enabled.
    EXPECT_EQ(viWaitOnEvent(s.vi, VI_EVENT_SERVICE_REQ, 100, nullptr, nullptr), VI_ERROR_NENABLED);
    EXPECT_EQ(viDiscardEvents(s.vi, VI_EVENT_SERVICE_REQ, VI_QUEUE | VI_SUSPEND_HNDLR),
              VI_SUCCESS_QUEUE_EMPTY);
    EXPECT_EQ(viEnableEvent(s.vi, VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL), VI_SUCCESS);
    EXPECT_EQ(viEnableEvent(s.vi, VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL), VI_SUCCESS_EVENT_EN);
    ViEventType type = 0;
    ViEvent event = VI_NULL;
    EXPECT_EQ(viWaitOnEvent(s.vi, VI_EVENT_SERVICE_REQ, 100, &type, &event), VI_SUCCESS);
    EXPECT_EQ(type, VI_EVENT_SERVICE_REQ);
    ViEventType eventType = 0;
    // The event handed out by the wait is an object of its own, with attributes to read, and the
    // caller has to close it.
    EXPECT_EQ(viGetAttribute(event, VI_ATTR_EVENT_TYPE, &eventType), VI_SUCCESS);
    EXPECT_EQ(eventType, VI_EVENT_SERVICE_REQ);
    EXPECT_EQ(viClose(event), VI_SUCCESS);
    // This wait names no particular event; the service request queue is still enabled, so it gets
    // past the enabled check and takes the second step.
    EXPECT_EQ(viWaitOnEvent(s.vi, VI_ALL_ENABLED_EVENTS, 100, &type, nullptr), VI_ERROR_TMO);
    EXPECT_EQ(viDisableEvent(s.vi, VI_EVENT_SERVICE_REQ, VI_QUEUE), VI_SUCCESS);
    EXPECT_EQ(viDisableEvent(s.vi, VI_EVENT_SERVICE_REQ, VI_QUEUE), VI_SUCCESS_EVENT_DIS);
}

TEST(Events, ProgrammedStatusAndInvalidArguments) {
    scripted::Script script;
    script.eventStatus(VI_ERROR_NSUP_MECH);
    OpenedSession s;
    // Uses up the one queued status, so the three results after it come from the argument checks.
    EXPECT_EQ(viEnableEvent(s.vi, VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL), VI_ERROR_NSUP_MECH);
    EXPECT_EQ(viEnableEvent(s.vi, 0x12345678, VI_QUEUE, VI_NULL), VI_ERROR_INV_EVENT);
    EXPECT_EQ(viEnableEvent(s.vi, VI_ALL_ENABLED_EVENTS, VI_QUEUE, VI_NULL), VI_ERROR_INV_EVENT);
    EXPECT_EQ(viEnableEvent(s.vi, VI_EVENT_SERVICE_REQ, 0x40, VI_NULL), VI_ERROR_INV_MECH);
}

TEST(StatusDescription, TextOfKnownAndUnknownCodes) {
    scripted::Script script;
    ViChar desc[256];
    EXPECT_EQ(viStatusDesc(VI_NULL, VI_ERROR_TMO, desc), VI_SUCCESS);
    EXPECT_THAT(desc, testing::StartsWith("VI_ERROR_TMO: "));
    // The cast is needed because the code has its top bit set and ViStatus is signed. An unknown
    // code gives a warning, yet the description is still filled in.
    EXPECT_EQ(viStatusDesc(VI_NULL, static_cast<ViStatus>(0xBFFF7777), desc),
              VI_WARN_UNKNOWN_STATUS);
    EXPECT_THAT(desc, testing::HasSubstr("Unknown status value"));
}

TEST(Unsupported, OperationsOutsideTheScriptFail) {
    scripted::Script script;
    OpenedSession s;
    ViStatus status = VI_SUCCESS;
    EXPECT_NONFATAL_FAILURE(status = viLock(s.vi, VI_EXCLUSIVE_LOCK, 0, nullptr, nullptr),
                            "unexpected call viLock");
    // Differs from the VI_ERROR_SYSTEM_ERROR that a scripted function returns when it does not fit
    // the next step.
    EXPECT_EQ(status, VI_ERROR_NSUP_OPER);
}

} // namespace
