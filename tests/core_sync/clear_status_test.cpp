// Clear-status: errors, events and stale output are drained until the status byte is clean.
#include <string>
#include <vector>

#include "sync_fixture.h"

namespace {

using namespace synctest;
using testing::ElementsAre;

TEST(ClearInstrumentStatus, DrainsErrorsEventsAndOutputUntilClean) {
    Instrument in(kInstr);
    // 52 is 4 + 16 + 32, so all three causes are pending at once, and the script expects them in
    // the order errors, events, output.
    in.query("*STB?", "52\n"); // errors, message available, event summary
    in.write("*CLS").query("SYST:ERR?", "-113,\"Undefined header\"\n");
    // The error queue is read until it answers 0, hence two SYST:ERR? queries for one error.
    in.query("SYST:ERR?", "0,\"No error\"\n");
    in.write("*CLS").query("*ESR?", "1\n");
    // Stale output is fetched by a read without a query before it, so the list of written commands
    // below has no entry for it.
    in.script.read("stale reply\n");
    in.query("*STB?", "0\n");
    EXPECT_EQ(KvCore_ClearInstrumentStatus(in.io()), VI_SUCCESS);
    EXPECT_THAT(in.traffic(),
                ElementsAre(in.written("*STB?"), in.written("*CLS"), in.written("SYST:ERR?"),
                            in.written("SYST:ERR?"), in.written("*CLS"), in.written("*ESR?"),
                            in.written("*STB?")));
}

TEST(ClearInstrumentStatus, SocketSynchronisesBeforeEveryStatusByteRead) {
    Instrument in(kSocket);
    // Each status read on a socket is the sequence *CLS, *OPC?, *STB?. The first returns 16,
    // output waiting, so one reply is read and the whole sequence runs again.
    in.clearStatusRead("16\n");
    in.script.read("1,2,3\n");
    in.clearStatusRead("0\n");
    EXPECT_EQ(KvCore_ClearInstrumentStatus(in.io()), VI_SUCCESS);
    EXPECT_THAT(in.traffic(),
                ElementsAre(in.written("*CLS"), in.written("*OPC?"), in.written("*STB?"),
                            in.written("*CLS"), in.written("*OPC?"), in.written("*STB?")));
}

TEST(ClearInstrumentStatus, StatusByteThatStaysFails) {
    Instrument in(kInstr);
    in.query("*STB?", "16\n");
    in.script.read("junk\n");
    // The byte is 16 before and after the draining. An unchanged value means that no progress was
    // made, so the loop fails at once.
    in.query("*STB?", "16\n");
    EXPECT_EQ(KvCore_ClearInstrumentStatus(in.io()), KV_ERROR_CANNOT_RECOVER);
    EXPECT_EQ(in.elaboration(), "Cannot clear the instrument status. Last STB value: 16");
}

TEST(ClearInstrumentStatus, StatusByteThatNeverSettlesIsGivenUpOn) {
    Instrument in(kInstr);
    in.query("*STB?", "16\n");
    // The byte alternates between 16 and 48, so it never repeats and only the limit on rounds can
    // end the loop. 48 is 16 + 32, so after each even round the event register is cleared as well.
    // The last round, 99, is odd and leaves the 16 named in the message.
    for (int round = 0; round < 100; ++round) {
        in.script.read("junk\n");
        in.query("*STB?", round % 2 ? "16\n" : "48\n");
        if (round % 2 == 0) in.write("*CLS").query("*ESR?", "0\n");
    }
    EXPECT_EQ(KvCore_ClearInstrumentStatus(in.io()), KV_ERROR_CANNOT_RECOVER);
    EXPECT_EQ(in.elaboration(), "Cannot clear the instrument status. Last STB value: 16");
}

TEST(ClearInstrumentStatus, FastSweepReadsTheStatusByteDirectly) {
    Instrument in(kInstr);
    // With fastSweep set, the status byte comes from viReadSTB and not from a *STB? query; the
    // handling of its bits stays the same.
    in.record().fastSweep = 1;
    in.script.stb(32);
    in.write("*CLS").query("*ESR?", "1\n");
    in.script.stb(0);
    EXPECT_EQ(KvCore_ClearInstrumentStatus(in.io()), VI_SUCCESS);
    EXPECT_THAT(in.traffic(),
                ElementsAre("viReadSTB", in.written("*CLS"), in.written("*ESR?"), "viReadSTB"));
}

TEST(ClearInstrumentStatus, FailingStepEndsTheLoop) {
    Instrument in(kInstr);
    in.query("*STB?", "4\n");
    // The status 4 asks for the error queue to be drained, but the first write of that step fails.
    // Its VISA status is returned as it is, and neither SYST:ERR? nor another *STB? is scripted to
    // follow.
    in.script.write("*CLS", true, VI_ERROR_CONN_LOST);
    EXPECT_EQ(KvCore_ClearInstrumentStatus(in.io()), VI_ERROR_CONN_LOST);
}

TEST(ClearStatus, DeviceClearComesFirst) {
    Instrument in(kInstr);
    in.script.clear();
    in.query("*STB?", "0\n");
    EXPECT_EQ(KvCore_ClearStatus(in.io()), VI_SUCCESS);
    EXPECT_THAT(in.traffic(), ElementsAre("viClear", in.written("*STB?")));

    // With device clear disabled, the second call goes straight to the status byte. It adds one
    // entry to the two already logged, which gives the 3 below.
    in.record().deviceClearEnabled = VI_FALSE;
    in.query("*STB?", "0\n");
    EXPECT_EQ(KvCore_ClearStatus(in.io()), VI_SUCCESS);
    EXPECT_EQ(in.traffic().size(), 3u);
}

TEST(ClearStatus, SimulationMakesNoTraffic) {
    scripted::Script script;
    testsupport::Session session("Simulate=1");
    EXPECT_EQ(KvCore_ClearStatus(session.handle()), VI_SUCCESS);
    EXPECT_TRUE(script.calls().empty());
}

} // namespace
