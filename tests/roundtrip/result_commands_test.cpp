// Every result function of the driver's result tables against zarnemu after one
// multi-evaluation measurement: the command the driver composes exists in the emulator's
// tree, its reply has the layout the driver's reader expects, and nothing is left in the
// error queue. The results of the other measurements (TRX, RX quality, PER) are read before
// their first run, when zarnemu answers them unreliable with every value invalid.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "emulator_session.h"
#include "testsupport/ondrim_result_calls.h"

namespace {

constexpr ViInt32 kSize = 256;
constexpr ViInt32 kInstance = 3;
constexpr ViInt32 kReady = 1;
constexpr int kStatePolls = 200;

// Every output any result function has.
struct Outputs {
    ViInt32 reliability = -1;
    ViInt32 returned = -1;
    ViReal64 values[kSize] = {};
    ViInt32 integers[kSize] = {};
    ViReal64 realA = 0, realB = 0;
    ViInt32 integerA = 0, integerB = 0;
    ViInt32 exceptions = 0;
    ViChar text[ondri::results::kAddressBufferSize] = {};

    ondrimcalls::ResultBuffers buffers() {
        return {kSize,  values,    integers,  &reliability, &returned, &realA,
                &realB, &integerA, &integerB, &exceptions,  text};
    }
};

using ondrimcalls::ResultCall;

// The suite's measurement runs once, before the first result is read.
class ResultCommands : public roundtrip::WithEmulator<testing::TestWithParam<ResultCall>> {
protected:
    static void SetUpTestSuite() {
        WithEmulator::SetUpTestSuite();
        if (!emulator) return;
        ASSERT_EQ(ondrim_MEvalMeasInit(io(), kInstance), VI_SUCCESS);
        ViInt32 main = -1, sync = -1, resources = -1;
        for (int poll = 0; poll < kStatePolls && main != kReady; ++poll) {
            ASSERT_EQ(ondrim_QueryMEvalMeasurementStatus(io(), kInstance, &main, &sync, &resources),
                      VI_SUCCESS);
            if (main != kReady) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(main, kReady);
    }
};

TEST_P(ResultCommands, AreAnsweredInTheReadersLayout) {
    ASSERT_NE(io(), 0u);
    Outputs out;
    const ViStatus status = GetParam().call(io(), kInstance, out.buffers());
    EXPECT_EQ(status, VI_SUCCESS) << emulator->describe(status);
    EXPECT_GE(out.reliability, 0);
    EXPECT_NE(out.returned, 0) << "no result values";
    emulator->expectNoQueuedError();
}

INSTANTIATE_TEST_SUITE_P(MultiEvaluation, ResultCommands,
                         testing::ValuesIn(ondrimcalls::kResultCalls),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
