// Traces through the driver when zarnemu was left in the REAL data format: the driver's
// default set-up selects ASCII again, and the trace reads as text.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "emulator_session.h"

namespace {

constexpr ViInt32 kInstance = 1;
constexpr ViInt32 kCurrent = 0;

TEST(TraceFormat, ASessionOpenedAfterRealFormatReadsTracesAsText) {
    roundtrip::EmulatorSession earlier;
    ASSERT_EQ(earlier.opened(), VI_SUCCESS) << earlier.describe(earlier.opened());
    ASSERT_EQ(ondrim_WriteInstrData(earlier.io(), roundtrip::text("FORM REAL,32")), VI_SUCCESS);
    ASSERT_EQ(ondrim_MEvalMeasInit(earlier.io(), kInstance), VI_SUCCESS);

    // The next program: its own session on the same emulator.
    ViSession io = 0;
    char resource[256] = {};
    ASSERT_EQ(ondrim_GetAttributeViString(earlier.io(), roundtrip::text(""),
                                          ONDRIM_ATTR_RESOURCE_DESCRIPTOR, sizeof resource,
                                          resource),
              VI_SUCCESS);
    ASSERT_EQ(ondrim_InitWithOptions(resource, VI_TRUE, VI_FALSE, roundtrip::text(""), &io),
              VI_SUCCESS);
    std::vector<ViReal64> values(4096);
    ViInt32 reliability = -1, returned = 0;
    const ViStatus status = ondrim_FetchMEvalMeasFrequencyDeviationTrace(
        io, kInstance, kCurrent, static_cast<ViInt32>(values.size()), &reliability, values.data(),
        &returned);
    EXPECT_EQ(status, VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_GT(returned, 100);
    ondrim_close(io);
}

} // namespace
