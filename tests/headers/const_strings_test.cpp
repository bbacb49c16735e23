// String literals go straight into the drivers' input strings; a declaration that takes a
// mutable char pointer fails this file's build (-Wwrite-strings -Werror).
#include <gtest/gtest.h>

#include <ondrim.h>
#include <ondris.h>

namespace {

// Runs in simulation, so nothing has to listen on the address. What matters is that the calls
// compile with literals and const arrays and return VI_SUCCESS.
TEST(ConstInputStrings, MeasurementDriverTakesLiterals) {
    ViSession vi = 0;
    ASSERT_EQ(ondrim_InitWithOptions("TCPIP::127.0.0.1::5025::SOCKET", VI_FALSE, VI_FALSE,
                                     "Simulate=1", &vi),
              VI_SUCCESS);
    EXPECT_EQ(ondrim_WriteInstrData(vi, "*CLS"), VI_SUCCESS);
    EXPECT_EQ(ondrim_SetAttributeViInt32(vi, "i1", ONDRIM_ATTR_INPUT_SIGNAL_BURST_TYPE,
                                         ONDRIM_VAL_INPUT_SIGNAL_BURST_TYPE_LE),
              VI_SUCCESS);
    // Starts at -1, so a getter that returns success without storing anything fails the comparison
    // with 2.
    ViInt32 burstType = -1;
    EXPECT_EQ(ondrim_GetAttributeViInt32(vi, "i1", ONDRIM_ATTR_INPUT_SIGNAL_BURST_TYPE, &burstType),
              VI_SUCCESS);
    EXPECT_EQ(burstType, 2);
    EXPECT_EQ(ondrim_ConfigureAnalyzerCombinedSignalPath(vi, 1, "Bluetooth Sig1"), VI_SUCCESS);
    // Const arrays on purpose: the call below compiles only while the driver declares both
    // parameters as pointers to const.
    const ViInt32 lengths[] = {27, 183, 339};
    const ViInt32 offSlots[] = {1, 1, 1};
    EXPECT_EQ(ondrim_ConfigureInputSignalBasicBurstSettings(
                  vi, 1, ONDRIM_VAL_INPUT_SIGNAL_BASIC_PACKET_TYPE_DH1,
                  ONDRIM_VAL_INPUT_SIGNAL_BASIC_RATE_PATTERN_P11, lengths, offSlots),
              VI_SUCCESS);
    EXPECT_EQ(ondrim_close(vi), VI_SUCCESS);
}

// The same check for the second driver, with a literal as a query too. Only the status of the
// query is checked; the number a simulated session yields for it is left open.
TEST(ConstInputStrings, SignalingDriverTakesLiterals) {
    ViSession vi = 0;
    ASSERT_EQ(ondris_InitWithOptions("TCPIP::127.0.0.1::5025::SOCKET", VI_FALSE, VI_FALSE,
                                     "Simulate=1", &vi),
              VI_SUCCESS);
    EXPECT_EQ(ondris_WriteInstrData(vi, "*CLS"), VI_SUCCESS);
    ViInt32 value = 0;
    EXPECT_EQ(ondris_QueryViInt32(vi, "*ESR?", &value), VI_SUCCESS);
    EXPECT_EQ(ondris_close(vi), VI_SUCCESS);
}

} // namespace
