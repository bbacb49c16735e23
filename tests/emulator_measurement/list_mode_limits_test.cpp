// The composed list-mode and view commands writing the single settings they stand for, and
// the limits: stored per instance, and deciding the verdicts of the fields they check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scpi_client.h"

namespace zarnemu::test {
namespace {

// The tests write through one form of a command and read through the other, so a mistake in
// mapping a parameter to its setting shows. Limit tests change the limits after a run and ask for
// the verdicts again.
class ListModeAndLimits : public EmulatorTest {};

// Splits at each comma and keeps empty fields: "a,,b" gives three entries and an empty reply gives
// one empty entry. Quotes get no special treatment, so a quoted text with a comma would be split
// too.
std::vector<std::string> fieldsOf(const std::string &reply) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The condition both finds the next comma and stores it. For "0,OK" the first pass pushes "0"
    // and moves start to 2; no further comma is found, and "OK" is left for the push after the
    // loop.
    for (std::size_t comma; (comma = reply.find(',', start)) != std::string::npos;
         start = comma + 1)
        out.push_back(reply.substr(start, comma - start));
    out.push_back(reply.substr(start));
    return out;
}

TEST_F(ListModeAndLimits, ASegmentSetUpWritesTheSegmentsSettingsOnly) {
    auto client = connect();
    client->write("CONF:BLU:MEAS1:MEV:LIST:SEGM5:SET EDR,E23P,P44,100,3,0,ON,-5,2.45E9,WIDE,ON");
    // Headers after a semicolon without a colon stay at the level of the previous one, so all four
    // queries read segment 5.
    EXPECT_EQ(client->query("CONF:BLU:MEAS1:MEV:LIST:SEGM5:PTYP?;SLEN?;ENP?;FILT?"),
              "E23P;0;-5;WIDE");
    // The reply is in normal form and not an echo: ON comes back as 1 and 2.45E9 as 2450000000.
    EXPECT_EQ(client->query("CONF:BLU:MEAS1:MEV:LIST:SEGM5:SET?"),
              "EDR,E23P,P44,100,3,0,1,-5,2450000000,WIDE,1");
    // The extended form takes thirteen parameters, two more than SET: the PHY after the burst type
    // and the coding scheme after the packet type. It overwrites what SET stored in the same
    // segment.
    client->write("CONF:BLU:MEAS1:MEV:LIST:SEGM5:SET:EXT LE,LELR,ADV,S8,ALL1,37,1,10,OFF,3,2.48E9,"
                  "NARR,OFF");
    EXPECT_EQ(client->query("CONF:BLU:MEAS1:MEV:LIST:SEGM5:PHY?;CSCH?;PTYP?;BTYP?"),
              "LELR;S8;ADV;LE");
    // Neither the next segment nor the same segment of another instance may have moved from its
    // defaults.
    EXPECT_EQ(client->query("CONF:BLU:MEAS1:MEV:LIST:SEGM6:BTYP?;:CONF:BLU:MEAS2:MEV:LIST:SEGM5:"
                            "PTYP?"),
              "BR;DH1");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(ListModeAndLimits, TheViewsCommandSetsTheViewsItIsGiven) {
    auto client = connect();
    // Only three of the fourteen views are given. The missing parameters are no error, and the
    // views behind them stay on.
    client->write("CONF:BLU:MEAS1:MEV:RES OFF,ON,OFF");
    EXPECT_EQ(client->query("CONF:BLU:MEAS1:MEV:RES:DEVM?;PSC?;PDIF?;PENC?"), "0;1;0;1");
    EXPECT_EQ(client->query("CONF:BLU:MEAS1:MEV:RES?"), "0,1,0,1,1,1,1,1,1,1,1,1,1,1");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(ListModeAndLimits, LimitsBelongToTheirInstance) {
    auto client = connect();
    // The limit is followed by three switches. The second switch is turned off so that a mixed-up
    // order would show in the reply.
    client->write("CONF:BLU:MEAS2:MEV:LIM:LEN:FOFF 1000,ON,OFF,ON");
    EXPECT_EQ(client->query("CONF:BLU:MEAS2:MEV:LIM:LEN:FOFF?"), "1000,1,0,1");
    EXPECT_EQ(client->query("CONF:BLU:MEAS3:MEV:LIM:LEN:FOFF?"), "150000,1,1,1");
    client->write("*RST");
    EXPECT_EQ(client->query("CONF:BLU:MEAS2:MEV:LIM:LEN:FOFF?"), "150000,1,1,1");
    EXPECT_EQ(client->errors(), "");
}

// The frequency offset of an LE 1M run (field 10 of the modulation results) under a limit of
// 0 Hz: above it while the current limit is on, passing once it is switched off.
TEST_F(ListModeAndLimits, VerdictsFollowTheConfiguredLimitAndItsSwitch) {
    auto client = connect();
    // LEN:PHY has no leading colon, so it continues below ISIG and sets the PHY of the input
    // signal.
    client->write("EMUL:TIME:MEAS 1;:CONF:BLU:MEAS1:ISIG:BTYP LE;LEN:PHY LE1M");
    // The index counts the reliability indicator as 0, so this is the tenth value behind it.
    constexpr std::size_t kOffset = 10;
    for (int run = 0; run < 5; ++run) {
        // The current switch is turned on again here because the previous pass left it off. *WAI
        // makes sure that the fetch and the verdicts belong to this run.
        client->write("CONF:BLU:MEAS1:MEV:LIM:LEN:FOFF 0,ON,ON,ON;:INIT:BLU:MEAS1:MEV;*WAI");
        const std::string value =
            fieldsOf(client->query("FETC:BLU:MEAS1:MEV:MOD:LEN:CURR?"))[kOffset];
        std::vector<std::string> verdicts =
            fieldsOf(client->query("CALC:BLU:MEAS1:MEV:MOD:LEN:CURR?"));
        EXPECT_EQ(verdicts[kOffset], "ULEU") << value;
        // No new run follows. The verdict changes because the limits are applied to the stored
        // results when CALC is asked.
        client->write("CONF:BLU:MEAS1:MEV:LIM:LEN:FOFF 0,OFF,ON,ON");
        verdicts = fieldsOf(client->query("CALC:BLU:MEAS1:MEV:MOD:LEN:CURR?"));
        EXPECT_EQ(verdicts[kOffset], "OK");
        // The average is checked by its own switch.
        verdicts = fieldsOf(client->query("CALC:BLU:MEAS1:MEV:MOD:LEN:AVER?"));
        EXPECT_EQ(verdicts[kOffset], "ULEU");
    }
    // A generous limit passes whatever the offset.
    client->write("CONF:BLU:MEAS1:MEV:LIM:LEN:FOFF 250000,ON,ON,ON");
    EXPECT_EQ(fieldsOf(client->query("CALC:BLU:MEAS1:MEV:MOD:LEN:CURR?"))[kOffset], "OK");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(ListModeAndLimits, TheNominalPowerBandGivesBothFailures) {
    auto client = connect();
    client->write("EMUL:TIME:MEAS 1;:CONF:BLU:MEAS1:ISIG:BTYP BR;:CONF:BLU:MEAS1:RFS:ENP 0;"
                  ":INIT:BLU:MEAS1:MEV;*WAI");
    // One run is judged against three bands given as lower and upper bound. With a nominal power
    // of 0 the result lies above -5 and below 5, so "-10,-5" fails at the upper bound and "5,30"
    // at the lower one.
    const char *bands[][2] = {{"-10,30", "OK"}, {"-10,-5", "ULEU"}, {"5,30", "ULEL"}};
    for (const auto &[band, verdict] : bands) {
        client->write(std::string("CONF:BLU:MEAS1:MEV:LIM:BRAT:PVT ") + band +
                      ",30,ON,ON,ON,ON,ON,ON,ON,ON");
        // Field 1 is the first value behind the reliability indicator.
        EXPECT_EQ(fieldsOf(client->query("CALC:BLU:MEAS1:MEV:PVT:BRAT:MAX?"))[1], verdict) << band;
    }
    EXPECT_EQ(client->errors(), "");
}

} // namespace
} // namespace zarnemu::test
