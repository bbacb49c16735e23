// The detected signal properties, RX quality, TRX and PER results against zarnemu: the
// detected values follow the configured signal, the results follow the configured levels,
// and a PER limit change flips the verdict.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "emulator_session.h"

namespace {

// Configures a signal or level on instance 5, runs a measurement and compares the fetched results
// with what was configured. The measure helper starts a run through one function pointer and polls
// the state through another until it reads ready, so fetches come after a finished run. The PER
// tests need no polling of their own, because they use Read functions and then look at the values
// those return. TearDown checks the error queue after each test.
constexpr ViInt32 kInstance = 5;
constexpr ViInt32 kReady = 1;
constexpr int kStatePolls = 200;

class SignalResults : public roundtrip::WithEmulator<testing::Test> {
protected:
    // Starts a measurement and waits until it is ready.
    void measure(ViStatus (*init)(ViSession, ViInt32),
                 ViStatus (*state)(ViSession, ViInt32, ViInt32 *)) {
        // A failed assertion in this helper marks the test as failed but returns only from the
        // helper.
        ASSERT_EQ(init(io(), kInstance), VI_SUCCESS);
        ViInt32 main = -1;
        // The start value -1 makes sure the state is read at least once. With 200 polls and 10 ms
        // between them, a run gets about two seconds plus the time of the queries before the check
        // below fails.
        for (int poll = 0; poll < kStatePolls && main != kReady; ++poll) {
            ASSERT_EQ(state(io(), kInstance, &main), VI_SUCCESS);
            if (main != kReady) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(main, kReady);
    }
    void measureMultiEvaluation() {
        // The status query has two more outputs than measure expects, so the lambda drops them. It
        // captures nothing, which lets it convert to the plain function pointer.
        measure(ondrim_MEvalMeasInit, [](ViSession io, ViInt32 instance, ViInt32 *main) {
            ViInt32 sync = 0, resources = 0;
            return ondrim_QueryMEvalMeasurementStatus(io, instance, main, &sync, &resources);
        });
    }
    void set(ViAttr id, ViInt32 value) {
        // Builds the repeated capability name from the constant, here "i5", so attribute calls and
        // function calls address the same instance.
        const std::string repCap = "i" + std::to_string(kInstance);
        ASSERT_EQ(ondrim_SetAttributeViInt32(io(), roundtrip::text(repCap.c_str()), id, value),
                  VI_SUCCESS)
            << emulator->describe(0);
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion, and the pointer is null when no emulator is
        // there to ask.
        if (emulator) emulator->expectNoQueuedError();
    }
};

TEST_F(SignalResults, DetectedPropertiesFollowTheConfiguredSignal) {
    set(ONDRIM_ATTR_INPUT_SIGNAL_BASIC_PACKET_TYPE, 2);        // DH5
    set(ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE, 4); // AOA2 in the setting's order
    // One entry per packet type, all different, so the result shows which one was used. Packet
    // type 2 selects the third entries, 300 and 5, and these are the values expected below.
    ViInt32 basic[3] = {27, 183, 300}, slots[3] = {1, 3, 5};
    ASSERT_EQ(ondrim_ConfigureInputSignalBasicBurstSettings(io(), kInstance, 2, 0, basic, slots),
              VI_SUCCESS);
    measureMultiEvaluation();
    ViInt32 reliability = -1, value = -1;
    EXPECT_EQ(
        ondrim_FetchMultiEvalDetectedBasicRatePacketType(io(), kInstance, &reliability, &value),
        VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedLowEnergyCTEType(io(), kInstance, nullptr, &value),
              VI_SUCCESS);
    EXPECT_EQ(value, 1); // AOA2 in the order of the detected CTE types
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedPayloadLength(io(), kInstance, 0, nullptr, &value),
              VI_SUCCESS);
    EXPECT_EQ(value, 300);
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedOffSlotsCount(io(), kInstance, 0, nullptr, &value),
              VI_SUCCESS);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedCoding(io(), kInstance, 3, nullptr, &value), VI_SUCCESS);
    EXPECT_EQ(value, 0); // S8 after reset

    set(ONDRIM_ATTR_INPUT_SIGNAL_BASIC_RATE_PATTERN, 1); // P44
    // The pattern was changed after the first run, so a new run is needed before the yield is
    // fetched.
    measureMultiEvaluation();
    // The -1 presets differ from the expected 0, so p11 passes only if the fetch wrote it.
    ViReal64 p44 = 0, p11 = -1, other = -1;
    EXPECT_EQ(ondrim_FetchMultiEvalDetectedPatternYield(io(), kInstance, &reliability, &p44, &p11,
                                                        &other),
              VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_GE(p44, 98);
    EXPECT_EQ(p11, 0);
    EXPECT_DOUBLE_EQ(p44 + other, 100);
}

TEST_F(SignalResults, RxQualityFollowsTheTransmitLevel) {
    auto rxqState = [](ViSession io, ViInt32 instance, ViInt32 *main) {
        return ondrim_FetchRXQualityState(io, instance, main);
    };
    set(ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_BD_ADDRESS, 0x1A2B3C);
    set(ONDRIM_ATTR_RXQ_PER_TX_LEVEL, -40);
    measure(ondrim_RXQualityMeasInit, rxqState);
    ViInt32 reliability = -1, perStrong = -1, perWeak = -1, spot = -1;
    ViChar address[16] = {};
    // The result at -40 is kept in its own variable, because the second run at -95 replaces it in
    // the instrument. Both are judged at the end.
    EXPECT_EQ(ondrim_FetchRXQualityPER(io(), kInstance, &reliability, &perStrong), VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_EQ(
        ondrim_FetchRXQualityDetectedAdvertiserAddress(io(), kInstance, &reliability, address),
        VI_SUCCESS);
    // The configured 0x1A2B3C comes back as twelve hex digits, filled up with leading zeros.
    EXPECT_STREQ(address, "0000001A2B3C");
    EXPECT_EQ(ondrim_FetchRXQualitySpotCheck(io(), kInstance, nullptr, &spot), VI_SUCCESS);
    EXPECT_EQ(spot, 1); // PASS at the default spot level

    set(ONDRIM_ATTR_RXQ_PER_TX_LEVEL, -95);
    measure(ondrim_RXQualityMeasInit, rxqState);
    EXPECT_EQ(ondrim_FetchRXQualityPER(io(), kInstance, nullptr, &perWeak), VI_SUCCESS);
    EXPECT_EQ(perStrong, 0);
    EXPECT_GT(perWeak, 50);
    EXPECT_LE(perWeak, 100);
}

// The PER verdict of the last LE 1M run with its limit `limit`, switched on or off.
ViInt32 le1MVerdictWithLimit(ViSession io, ViBoolean on, ViReal64 limit) {
    // Only the first element starts at -9. If the query writes nothing, the returned -9 matches
    // neither verdict the test expects.
    ViInt32 verdicts[4] = {-9}, returned = 0;
    // The three pairs each hold a switch and a limit. Only the first is used, and the other two
    // stay off so they cannot affect the verdict.
    EXPECT_EQ(
        ondrim_ConfigurePERMeasLowEnergyLimits(io, kInstance, on, limit, VI_FALSE, 0, VI_FALSE, 0),
        VI_SUCCESS);
    // This is the Query form, not Read: the caller has already run the measurement, so successive
    // verdicts differ only by the limit.
    EXPECT_EQ(ondrim_QueryPERRxLE1MPHY(io, kInstance, 4, nullptr, verdicts, &returned), VI_SUCCESS);
    EXPECT_EQ(returned, 2);
    return verdicts[0];
}

TEST_F(SignalResults, APerLimitChangeFlipsTheVerdict) {
    ASSERT_EQ(ondrim_ConfigurePERMeasTxLevel(io(), kInstance, -96), VI_SUCCESS);
    ViReal64 values[4] = {};
    ViInt32 reliability = -1, returned = 0;
    ASSERT_EQ(ondrim_ReadPERRxLE1MPHY(io(), kInstance, 4, &reliability, values, &returned),
              VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    ASSERT_EQ(returned, 2);
    EXPECT_GT(values[0], 50); // below the receiver's sensitivity
    EXPECT_LT(values[0], 90);
    // The second value has to agree with the first as the remaining share of 1500, give or take 1.
    // A first value of 60 would need about 600.
    EXPECT_NEAR(values[1], 1500 * (100 - values[0]) / 100, 1);
    // The limits 90 and 50 are the bounds checked above. A value between them passes the first
    // limit and fails the second, so the bounds and the limits have to change together.
    EXPECT_EQ(le1MVerdictWithLimit(io(), VI_TRUE, 90), 0); // OK
    EXPECT_EQ(le1MVerdictWithLimit(io(), VI_TRUE, 50), 1); // ULEU
    // Switched off, the limit fails nothing.
    EXPECT_EQ(le1MVerdictWithLimit(io(), VI_FALSE, 50), 0);
}

TEST_F(SignalResults, PerSearchFindsTheLevelThatMeetsItsLimit) {
    ASSERT_EQ(ondrim_ConfigurePERMeasSearchLevel(io(), kInstance, -80, 1), VI_SUCCESS);
    // Only the second pair is switched on, with limit 10, and the 2M search below is the one that
    // has to meet it.
    ASSERT_EQ(ondrim_ConfigurePERMeasSearchLowEnergyLimits(io(), kInstance, VI_FALSE, 0, VI_TRUE,
                                                           10, VI_FALSE, 0),
              VI_SUCCESS);
    ViReal64 loose[4] = {}, strict[4] = {};
    ViInt32 returned = 0;
    ASSERT_EQ(ondrim_ReadPERSearchRxLE2MPHY(io(), kInstance, 4, nullptr, strict, &returned),
              VI_SUCCESS);
    ASSERT_EQ(returned, 2);
    // The second value is compared with the limit and the first is the level found, which is why
    // the last check compares the first values of both searches.
    EXPECT_LE(strict[1], 10);
    ASSERT_EQ(ondrim_ConfigurePERMeasSearchLowEnergyLimits(io(), kInstance, VI_FALSE, 0, VI_TRUE,
                                                           60, VI_FALSE, 0),
              VI_SUCCESS);
    ASSERT_EQ(ondrim_ReadPERSearchRxLE2MPHY(io(), kInstance, 4, nullptr, loose, &returned),
              VI_SUCCESS);
    EXPECT_LE(loose[1], 60);
    EXPECT_LT(loose[0], strict[0]); // a looser limit is met further down
}

TEST_F(SignalResults, TrxResultsAfterARun) {
    measure(ondrim_TRXMeasInit, [](ViSession io, ViInt32 instance, ViInt32 *main) {
        ViInt32 sync = 0, resources = 0;
        return ondrim_QueryTRXMeasurementStatus(io, instance, main, &sync, &resources);
    });
    // The presets for exceptions and verdict are -1, outside the accepted results, so an output
    // that was not written fails its check.
    ViReal64 values[64] = {}, nominal = 0;
    ViInt32 reliability = -1, returned = 0, exceptions = -1, verdict = -1;
    EXPECT_EQ(ondrim_FetchTRXMeasurementPower(io(), kInstance, 64, &reliability, values, &returned),
              VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    EXPECT_GT(returned, 0);
    EXPECT_EQ(
        ondrim_FetchTRXMeasurementSpectrumACP(io(), kInstance, &reliability, &nominal, &exceptions),
        VI_SUCCESS);
    EXPECT_EQ(exceptions, 0);
    EXPECT_EQ(ondrim_FetchTRXMeasurementSpotCheck(io(), kInstance, nullptr, &verdict), VI_SUCCESS);
    EXPECT_TRUE(verdict == 0 || verdict == 1) << verdict;
}

} // namespace
