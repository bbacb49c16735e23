// The life of a Script: activation, unconsumed steps, calls without a script, the call log.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <optional>

#include "session_fixture.h"

namespace {

using scripted_test::OpenedSession;
using scripted_test::writeText;
using testing::ElementsAre;

// The script sits in a std::optional so that the test can end its life at a chosen point, inside
// the failure check. The query adds two steps, a write and a read, and stb adds a third. Only the
// write is consumed, so two steps are left when the script goes.
TEST(ScriptLifetime, UnconsumedStepsAreReportedTogether) {
    std::optional<scripted::Script> script(std::in_place);
    script->query("*IDN?\n", "Vexholm,ZARN,1,2\n").stb(32);
    OpenedSession s;
    EXPECT_EQ(writeText(s.vi, "*IDN?\n"), VI_SUCCESS);
    // Destroying the script is what raises the report. The expected text is matched as a
    // substring, and it shows the leftover steps in script order, one to a line, with the newline
    // in the reply escaped.
    EXPECT_NONFATAL_FAILURE(script.reset(),
                            "2 step(s) not consumed:\n  read \"Vexholm,ZARN,1,2\\n\"\n  stb 32");
}

TEST(ScriptLifetime, ConsumedScriptEndsSilently) {
    std::optional<scripted::Script> script(std::in_place);
    script->clear();
    OpenedSession s;
    EXPECT_EQ(viClear(s.vi), VI_SUCCESS);
    script.reset(); // a failure here would fail this test
}

// With no script to take steps or session numbers from, the call reports a test failure and still
// returns an ordinary VISA error, so the calling code can carry on. The status starts as
// VI_SUCCESS to prove that the call changed it.
TEST(ScriptLifetime, CallWithoutActiveScriptFails) {
    ViSession rm = 0;
    ViStatus status = VI_SUCCESS;
    EXPECT_NONFATAL_FAILURE(status = viOpenDefaultRM(&rm),
                            "viOpenDefaultRM called without an active scripted::Script");
    EXPECT_EQ(status, VI_ERROR_SYSTEM_ERROR);
}

// Constructing a script while another is active is a test failure, but the object still exists and
// can be queried and destroyed. Calls keep going to the first script, so the second one's log
// stays empty.
TEST(ScriptLifetime, SecondScriptStaysInactive) {
    scripted::Script first;
    std::optional<scripted::Script> second;
    EXPECT_NONFATAL_FAILURE(second.emplace(), "already active");
    ViSession rm = 0;
    EXPECT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
    EXPECT_THAT(first.calls(), ElementsAre("viOpenDefaultRM"));
    EXPECT_TRUE(second->calls().empty());
    // The inactive script is destroyed before the last viClose, because its destructor must not
    // take the active role away from the first script.
    second.reset();
    EXPECT_EQ(viClose(rm), VI_SUCCESS); // the first script is still the active one
}

// OpenedSession closes nothing, so the first script ends with two sessions still open. The next
// script must neither inherit them nor continue their numbering: the manager gets kFirstSession
// again and the instrument the number after it.
TEST(ScriptLifetime, NewScriptAfterOneEndedStartsFresh) {
    ViSession first = 0;
    {
        scripted::Script script;
        OpenedSession s;
        first = s.vi;
    }
    scripted::Script script;
    OpenedSession s;
    EXPECT_EQ(s.vi, first);
    EXPECT_EQ(s.rm, scripted::kFirstSession);
    EXPECT_EQ(s.vi, scripted::kFirstSession + 1);
}

// Return values are ignored here because a call is logged whether or not it succeeds.
TEST(CallLog, LinesOfASessionOpeningInOrder) {
    scripted::Script script;
    // The write, read, status byte, clear, wait and trigger calls below consume these steps in
    // this order. The other calls, such as those for attributes, buffers and enabling events, need
    // no step.
    script.write("*IDN?\n").read("X\n").stb(0).clear().waitEvent(VI_ERROR_TMO).trigger();
    OpenedSession s("TCPIP::192.0.2.1::INSTR");
    int userData = 0;
    ViUInt16 type = 0;
    ViByte buf[8];
    // The value is an address that differs from run to run, so the log line leaves it out. The
    // stored value is checked through attributeSet instead.
    viSetAttribute(s.vi, VI_ATTR_USER_DATA_64, reinterpret_cast<ViAttrState>(&userData));
    viSetAttribute(s.vi, VI_ATTR_TMO_VALUE, 15000);
    viGetAttribute(s.vi, VI_ATTR_INTF_TYPE, &type);
    // The two mask bits are 1 and 2, so the log shows the mask as 3, and the flush below as 2.
    viSetBuf(s.vi, VI_READ_BUF | VI_WRITE_BUF, 4000);
    viFlush(s.vi, VI_WRITE_BUF);
    writeText(s.vi, "*IDN?\n");
    viRead(s.vi, buf, sizeof buf, nullptr);
    viReadSTB(s.vi, &type);
    viClear(s.vi);
    viEnableEvent(s.vi, VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL);
    viWaitOnEvent(s.vi, VI_EVENT_SERVICE_REQ, 5000, nullptr, nullptr);
    viDisableEvent(s.vi, VI_EVENT_SERVICE_REQ, VI_QUEUE);
    // VI_QUEUE is 1 and VI_SUSPEND_HNDLR is 4, which gives the 5 in the log line.
    viDiscardEvents(s.vi, VI_EVENT_SERVICE_REQ, VI_QUEUE | VI_SUSPEND_HNDLR);
    viAssertTrigger(s.vi, VI_TRIG_PROT_DEFAULT);
    ViChar text[256];
    viStatusDesc(VI_NULL, VI_ERROR_TMO, text);
    // This id is not in the attribute table, so the set is refused, yet it is logged, with the id
    // in hex in place of a name.
    viSetAttribute(s.vi, 0x3FFF7777, 1);
    viClose(s.vi);
    viClose(s.rm);
    EXPECT_THAT(
        script.calls(),
        ElementsAre(
            "viOpenDefaultRM", "viOpen TCPIP::192.0.2.1::INSTR",
            "viSetAttribute VI_ATTR_USER_DATA_64", "viSetAttribute VI_ATTR_TMO_VALUE 15000",
            "viGetAttribute VI_ATTR_INTF_TYPE", "viSetBuf 3 4000", "viFlush 2",
            "viWrite \"*IDN?\\n\" END", "viRead 8", "viReadSTB", "viClear",
            "viEnableEvent VI_EVENT_SERVICE_REQ 1", "viWaitOnEvent VI_EVENT_SERVICE_REQ 5000",
            "viDisableEvent VI_EVENT_SERVICE_REQ 1", "viDiscardEvents VI_EVENT_SERVICE_REQ 5",
            "viAssertTrigger 0", "viStatusDesc 0xBFFF0015", "viSetAttribute 0x3FFF7777 1",
            "viClose TCPIP::192.0.2.1::INSTR", "viClose RM"));
    EXPECT_EQ(script.attributeSet(VI_ATTR_USER_DATA_64), reinterpret_cast<ViAttrState>(&userData));
    EXPECT_THAT(script.calls("viSetAttribute"),
                ElementsAre("viSetAttribute VI_ATTR_USER_DATA_64",
                            "viSetAttribute VI_ATTR_TMO_VALUE 15000",
                            "viSetAttribute 0x3FFF7777 1"));
}

// The filter compares the whole name before the arguments. A plain prefix test would also return
// viOpenDefaultRM for "viOpen", and every line for "vi".
TEST(CallLog, FilterMatchesWholeFunctionNames) {
    scripted::Script script;
    script.write("A").read("B");
    OpenedSession s;
    writeText(s.vi, "A");
    ViByte buf[4];
    viRead(s.vi, buf, 4, nullptr);
    EXPECT_THAT(script.calls("viOpen"), ElementsAre("viOpen TCPIP::127.0.0.1::INSTR"));
    EXPECT_THAT(script.calls("viRead"), ElementsAre("viRead 4"));
    EXPECT_THAT(script.calls("vi"), testing::IsEmpty());
}

// Resetting the log also empties the recorded writes and the last attribute values set. The
// unconsumed step for "B" survives, so the second write still matches.
TEST(CallLog, ResetForgetsTrafficButNotSteps) {
    scripted::Script script;
    script.write("A").write("B");
    OpenedSession s;
    writeText(s.vi, "A");
    viSetAttribute(s.vi, VI_ATTR_TMO_VALUE, 100);
    script.resetLog();
    EXPECT_TRUE(script.calls().empty());
    EXPECT_TRUE(script.writes().empty());
    EXPECT_EQ(script.attributeSet(VI_ATTR_TMO_VALUE), std::nullopt);
    writeText(s.vi, "B");
    EXPECT_THAT(script.writes(), ElementsAre("B"));
}

TEST(CallLog, EscapingOfBytes) {
    // The length of 8 is given explicitly and counts the bytes after escapes are resolved. Bytes
    // without a short escape come out as \x and two upper-case hex digits.
    EXPECT_EQ(scripted::escape(std::string("a\"\\\r\n\t\x01\xFF", 8)),
              "a\\\"\\\\\\r\\n\\t\\x01\\xFF");
}

} // namespace
