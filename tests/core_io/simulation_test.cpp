// Simulation: every I/O operation answers without traffic (no scripted instrument is
// active, so any VISA call would fail the test).
#include <cstdlib>
#include <string>

#include "io_fixture.h"

namespace {

using testsupport::Session;

TEST(Simulation, WriteSendsNothing) {
    Session s;
    EXPECT_EQ(KvCore_Write(s.handle(), "*RST"), VI_SUCCESS);
}

// One row: the size asked for, the count the call must report, and the text it must leave.
struct SimulatedRead {
    ViInt32 count;
    ViInt32 reported;
    const char *text; // null: buffer untouched
};

TEST(Simulation, ReadAndQueryAnswerZero) {
    Session s;
    // The reported count takes in the terminating null: a read of 5 gives "0" and its null, so 2,
    // while a read of 1 has room for the null alone, so 1.
    const SimulatedRead reads[] = {{0, 0, nullptr}, {1, 1, ""}, {5, 2, "0"}};
    for (const SimulatedRead &r : reads) {
        SCOPED_TRACE(r.count);
        // The "x" tells an untouched buffer from one that was cleared, which the row with count 0
        // depends on.
        char buffer[8] = "x";
        ViInt32 count = -1;
        EXPECT_EQ(KvCoreInt_Read(s.handle(), VI_TRUE, r.count, buffer, &count), VI_SUCCESS);
        EXPECT_EQ(count, r.reported);
        EXPECT_STREQ(buffer, r.text ? r.text : "x");
    }
    // A query into a buffer of size 1 reports 0 where the plain read of 1 reports 1; with room to
    // spare both report 2.
    const SimulatedRead queries[] = {{1, 0, ""}, {64, 2, "0"}};
    for (const SimulatedRead &q : queries) {
        SCOPED_TRACE(q.count);
        char buffer[64] = "x";
        ViInt32 length = -1;
        EXPECT_EQ(KvCore_Query(s.handle(), "*IDN?", VI_TRUE, q.count, buffer, &length), VI_SUCCESS);
        EXPECT_EQ(length, q.reported);
        EXPECT_STREQ(buffer, q.text);
    }
}

TEST(Simulation, TypedQueriesGiveFixedValues) {
    Session s;
    ViInt32 integer = 0;
    ViReal64 real = 0;
    // Starts as the opposite of the expected answer, so a call that stores nothing is noticed.
    ViBoolean flag = VI_TRUE;
    EXPECT_EQ(KvCore_QueryViInt32(s.handle(), "A?", &integer), VI_SUCCESS);
    EXPECT_EQ(KvCore_QueryViReal64(s.handle(), "B?", &real), VI_SUCCESS);
    EXPECT_EQ(KvCore_QueryViBoolean(s.handle(), "C?", &flag), VI_SUCCESS);
    EXPECT_EQ(integer, 1);
    EXPECT_EQ(real, 1.0);
    EXPECT_EQ(flag, VI_FALSE);
}

TEST(Simulation, UnknownLengthGivesZeroTriple) {
    Session s;
    ViChar *text = nullptr;
    ViInt32 length = 0;
    ASSERT_EQ(KvCore_ReadViStringUnknownLength(s.handle(), VI_TRUE, &text, &length), VI_SUCCESS);
    EXPECT_STREQ(text, "0,0,0");
    EXPECT_EQ(length, 5);
    // The text is heap memory that the caller owns, in simulation too.
    std::free(text);
    char buffer[16];
    EXPECT_EQ(KvCore_QueryViStringUnknownLength(s.handle(), "X?", sizeof buffer, buffer, &length),
              VI_SUCCESS);
    EXPECT_STREQ(buffer, "0,0,0");
}

TEST(Simulation, VisaTimeoutIsLeftAlone) {
    Session s;
    // The call succeeds without storing anything, so the caller's own value must survive.
    ViUInt32 ms = 1234;
    EXPECT_EQ(KvCore_GetVisaTimeout(s.handle(), &ms), VI_SUCCESS);
    EXPECT_EQ(ms, 1234u);
}

TEST(Simulation, TimeoutTextUsesTheSimulatedTimeout) {
    Session s;
    // The null detail must come out as an empty text, and 10000 as the timeout.
    KvCore_ElaborateIoError(s.handle(), VI_ERROR_TMO, "Query", nullptr);
    EXPECT_EQ(std::string(s.record()->errorElaboration), iotest::timeoutText("Query", "", 10000));
}

} // namespace
