// The multi-evaluation settings, list-mode and limit exports against zarnemu: every call
// accepted with nothing in the error queue, a limit change that flips a verdict, and a list
// sweep whose segments answer by their own set-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "emulator_session.h"
#include "testsupport/ondrim_limit_calls.h"
#include "testsupport/ondrim_multi_eval_calls.h"

namespace {

// A call of either table, by its name.
struct Accepted {
    std::string name;
    std::function<ViStatus(ViSession)> call;
};

std::vector<Accepted> everyCall() {
    std::vector<Accepted> calls;
    for (const auto &c : ondrimcalls::kSettingCalls) calls.push_back({c.name, c.call});
    for (const auto &c : ondrimcalls::kLimitCalls)
        calls.push_back({std::string("Limits") + c.name, c.call});
    return calls;
}

class SettingAndLimitCommands : public roundtrip::WithEmulator<testing::TestWithParam<Accepted>> {};

TEST_P(SettingAndLimitCommands, AreAccepted) {
    ASSERT_NE(io(), 0u);
    const ViStatus status = GetParam().call(io());
    EXPECT_EQ(status, VI_SUCCESS) << emulator->describe(status);
    emulator->expectNoQueuedError();
}

INSTANTIATE_TEST_SUITE_P(MultiEval, SettingAndLimitCommands, testing::ValuesIn(everyCall()),
                         [](const auto &test) { return test.param.name; });

class LimitVerdicts : public roundtrip::WithEmulator<testing::Test> {
protected:
    static constexpr ViInt32 kInstance = 5;

    // The current nominal-power verdict of a new basic-rate run under the given limits.
    static ViInt32 nominalPowerVerdict(ViReal64 lower, ViReal64 upper, ViBoolean currentOn) {
        ViBoolean nominal[4] = {currentOn, 1, 1, 1}, peak[4] = {1, 1, 1, 1};
        EXPECT_EQ(ondrim_ConfigureMEvalLimitsBasicPowerVsTime(io(), kInstance, lower, upper, 30,
                                                              nominal, peak),
                  VI_SUCCESS);
        EXPECT_EQ(ondrim_MEvalMeasInit(io(), kInstance), VI_SUCCESS);
        ViInt32 reliability = -1, verdicts[5] = {-9, -9, -9, -9, -9}, count = 0;
        EXPECT_EQ(ondrim_QueryMEvalMeasPVTBasicRateLimitCheckResults(
                      io(), kInstance, 0, 5, &reliability, verdicts, &count),
                  VI_SUCCESS);
        EXPECT_EQ(reliability, 0);
        EXPECT_EQ(count, 5);
        return verdicts[0];
    }
};

TEST_F(LimitVerdicts, ATightenedLimitFailsAndASwitchedOffLimitPasses) {
    ASSERT_NE(io(), 0u);
    ASSERT_EQ(ondrim_ConfigureInputSignalBurstType(io(), kInstance, 0), VI_SUCCESS);
    ASSERT_EQ(ondrim_ConfigureAnalyzer(io(), kInstance, 0, 0, 2.402e9), VI_SUCCESS);
    EXPECT_EQ(nominalPowerVerdict(-10, 30, 1), 0); // OK
    EXPECT_EQ(nominalPowerVerdict(-10, -5, 1), 1); // ULEU
    EXPECT_EQ(nominalPowerVerdict(5, 30, 1), 2);   // ULEL
    EXPECT_EQ(nominalPowerVerdict(-10, -5, 0), 0); // switched off
    emulator->expectNoQueuedError();
}

TEST_F(LimitVerdicts, AListSweepMeasuresEachSegmentByItsSetUp) {
    ASSERT_NE(io(), 0u);
    constexpr ViInt32 kList = 6;
    // Basic rate DH5 at 5 dBm, EDR 3-DH5 at -10 dBm, LE at 10 dBm.
    ASSERT_EQ(ondrim_ConfigureMEvalMeasListSegmentSetup(io(), kList, 1, 0, 2, 2, 339, 5, 10, 0, 5.0,
                                                        2.402e9, 0, 0),
              VI_SUCCESS);
    ASSERT_EQ(ondrim_ConfigureMEvalMeasListSegmentSetup(io(), kList, 2, 1, 8, 2, 1021, 5, 10, 0,
                                                        -10.0, 2.441e9, 0, 0),
              VI_SUCCESS);
    ASSERT_EQ(ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(io(), kList, 3, 2, 0, 0, 9, 2, 37,
                                                                1, 10, 0, 10.0, 2.480e9, 0, 0),
              VI_SUCCESS);
    ASSERT_EQ(ondrim_ConfigureMEvalMeasListCount(io(), kList, 3), VI_SUCCESS);
    ASSERT_EQ(ondrim_ConfigureMEvalMeasListMode(io(), kList, VI_TRUE), VI_SUCCESS);
    ASSERT_EQ(ondrim_MEvalMeasInit(io(), kList), VI_SUCCESS);
    const ViReal64 powers[] = {5.0, -10.0, 10.0};
    for (ViInt32 segment = 1; segment <= 3; ++segment) {
        ViInt32 reliability = -1, count = 0;
        ViReal64 values[16] = {};
        ASSERT_EQ(ondrim_FetchMEvalMeasListSegmentPowVsTime(io(), kList, segment, 0, 16,
                                                            &reliability, values, &count),
                  VI_SUCCESS)
            << segment;
        EXPECT_EQ(reliability, 0);
        EXPECT_NEAR(values[0], powers[segment - 1], 1.0) << segment;
    }
    // A segment beyond the list count was not measured: its values are not available (NAV).
    ViInt32 reliability = -1, count = 0;
    ViReal64 values[16] = {};
    EXPECT_EQ(ondrim_FetchMEvalMeasListSegmentPowVsTime(io(), kList, 4, 0, 16, &reliability, values,
                                                        &count),
              VI_SUCCESS);
    EXPECT_GT(count, 0);
    EXPECT_EQ(values[0], 9.91e37); // the instrument's "not a number"
    emulator->expectNoQueuedError();
}

} // namespace
