// The signaling driver's RX-quality exports against zarnemu: every configuration and limit
// export with every type it takes accepted without a queued error; the six measurements'
// start, stop and abort followed through their state queries; and, with the EUT in BR/EDR
// test mode and connected over LE, every result export (kRxqCalls) answered in its reader's
// layout, the configured packet count and limit reaching the values and verdicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ondris_values.h"
#include "signaling_session.h"
#include "testsupport/ondris_result_calls.h"

namespace {

using ondriscalls::kRxqCalls;
using ondriscalls::Reader;
using ondriscalls::RxqBuffers;
using ondriscalls::RxqCall;
using roundtrip::awaitValue;
using roundtrip::SignalingSession;
using roundtrip::text;

// The LE action in connectBothLinks addresses the same instance through the text "i2", so a
// different number here has to be changed there as well.
constexpr ViInt32 kInstance = 2;
// Prefilled into the value buffer before a read. An element that still holds it afterwards was not
// written by the driver.
constexpr ViReal64 kUntouched = -12345.0;
// This is a finite double, so std::isfinite accepts it and the layout check has to compare against
// it separately.
constexpr ViReal64 kNotAvailable = 9.91e37;

using Call = std::function<ViStatus(ViSession)>;
struct ConfigCall {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits and underscores.
    std::string name;
    // Runs long after the list is built, so it has to own what it captures; it returns the
    // driver's status unchanged.
    Call call;
};

// Every configuration and limit export, once for each burst-and-measurement, limit or burst
// type (and antenna) that it takes.
std::vector<ConfigCall> configurationCalls() {
    // These six take no type. With the loops below the list comes to 154 entries: 6 fixed, 6 burst
    // limits, 20 packet counts, 12 integrity, 4 level step, 66 signaling limits and 40 for types 1
    // and 5.
    std::vector<ConfigCall> calls = {
        {"RXQConditionNone",
         [](ViSession io) {
             return ondris_ConfigureRXQCondition(io, kInstance, ONDRIS_VAL_RXQ_CONDITION_NONE);
         }},
        {"RXQConditionStopOnLimitFailure",
         [](ViSession io) {
             return ondris_ConfigureRXQCondition(io, kInstance, ONDRIS_VAL_RXQ_CONDITION_SLF);
         }},
        {"RXQTimeout", [](ViSession io) { return ondris_ConfigureRXQTimeout(io, kInstance, 10); }},
        {"RXQSearchTimeout",
         [](ViSession io) { return ondris_ConfigureRXQSearchTimeout(io, kInstance, 20); }},
        {"RXQDumpIQPairs",
         [](ViSession io) { return ondris_ConfigureRXQDumpIQPairs(io, kInstance, VI_TRUE); }},
        {"RFLEPERLimit",
         [](ViSession io) { return ondris_ConfigureRFLEPERLimit(io, kInstance, 25); }},
    };
    // The type is appended to keep names distinct: "RXQLevelStep" with type 9 becomes
    // "RXQLevelStep_9". The lambdas passed in capture the type by value, because the loop variable
    // is gone when the test runs.
    auto add = [&](std::string name, ViInt32 type, Call call) {
        calls.push_back({name + "_" + std::to_string(type), std::move(call)});
    };
    for (ViInt32 burst = 2; burst <= 7; ++burst)
        add("RFLExPERLimit", burst, [burst](ViSession io) {
            return ondris_ConfigureRFLExPERLimit(io, kInstance, burst, 20);
        });
    for (ViInt32 type = 0; type <= 19; ++type)
        add("RXQNumberOfDataPackets", type, [type](ViSession io) {
            return ondris_ConfigureRXQNumberOfDataPackets(io, kInstance, type, 500);
        });
    // The accepted types are not contiguous here, so they are listed one by one; a range would
    // include types such as 2 and 13 that this export is not tried with.
    for (ViInt32 type : {1, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19})
        add("RXQLEIntegrity", type, [type](ViSession io) {
            return ondris_ConfigureRXQLEIntegrity(io, kInstance, type, VI_TRUE);
        });
    for (ViInt32 type : {2, 3, 9, 17})
        add("RXQLevelStep", type, [type](ViSession io) {
            return ondris_ConfigureRXQLevelStep(io, kInstance, type, 1.5);
        });
    // Types 0 to 22 without 2 leave 22 limits, and three calls for each give 66 entries.
    for (ViInt32 limit = 0; limit <= 22; ++limit) {
        if (limit == 2) continue; // no limit
        // State 2 carries the limit value, here 12.5. The two calls after it use states 0 and 1,
        // which switch the limit, and pass 0 in the value's place.
        add("SignalingLimitsValue", limit, [limit](ViSession io) {
            return ondris_ConfigureSignalingLimits(io, kInstance, limit, 2, 12.5);
        });
        add("SignalingLimitsOff", limit, [limit](ViSession io) {
            return ondris_ConfigureSignalingLimits(io, kInstance, limit, 0, 0);
        });
        add("SignalingLimitsOn", limit, [limit](ViSession io) {
            return ondris_ConfigureSignalingLimits(io, kInstance, limit, 1, 0);
        });
    }
    // Each of the two types adds 20 entries: nine calls without an antenna, two for each of
    // antennas 0 to 3, and one for each of antennas 0 to 2.
    for (ViInt32 type : {1, 5}) {
        add("RXQIgnoreTestEnd", type, [type](ViSession io) {
            return ondris_ConfigureRXQIgnoreTestEnd(io, kInstance, type, VI_TRUE);
        });
        add("RXQIQCoherencyPacketsNumber", type, [type](ViSession io) {
            return ondris_ConfigureRXQIQCoherencyPacketsNumber(io, kInstance, type, 1000);
        });
        add("RXQIQCoherencyMeasureOnException", type, [type](ViSession io) {
            return ondris_ConfigureRXQIQCoherencyMeasureOnException(io, kInstance, type, VI_TRUE);
        });
        add("RXQIQDynamicRangePacketsNumber", type, [type](ViSession io) {
            return ondris_ConfigureRXQIQDynamicRangePacketsNumber(io, kInstance, type, 1000);
        });
        add("RXQIQDynamicRangeMeasureOnException", type, [type](ViSession io) {
            return ondris_ConfigureRXQIQDynamicRangeMeasureOnException(io, kInstance, type,
                                                                       VI_TRUE);
        });
        add("RXQInterBurstLength", type, [type](ViSession io) {
            return ondris_ConfigureRXQInterBurstLength(io, kInstance, type, VI_TRUE, 150);
        });
        add("RXQIQCoherencySamplesLimit", type, [type](ViSession io) {
            return ondris_ConfigureRXQIQCoherencySamplesLimit(io, kInstance, type, 1.25, VI_TRUE);
        });
        add("RXQIQDynamicRangeLimitCheckState", type, [type](ViSession io) {
            return ondris_ConfigureRXQIQDynamicRangeLimitCheckState(io, kInstance, type, VI_TRUE,
                                                                    VI_FALSE, VI_TRUE, VI_FALSE);
        });
        add("RXQIQDynamicRangeAntennaMeanAmplitudeLimitCheckState", type, [type](ViSession io) {
            return ondris_ConfigureRXQIQDynamicRangeAntennaMeanAmplitudeLimitCheckState(
                io, kInstance, type, VI_FALSE, VI_TRUE, VI_TRUE);
        });
        // The antenna joins the type in the name, as in "RXQIQCoherencySamplesNumber_1_A0", since
        // the type alone would give four entries the same name.
        for (ViInt32 antenna = 0; antenna <= 3; ++antenna) {
            const std::string suffix = std::to_string(type) + "_A" + std::to_string(antenna);
            calls.push_back({"RXQIQCoherencySamplesNumber_" + suffix, [=](ViSession io) {
                                 return ondris_ConfigureRXQIQCoherencySamplesNumber(
                                     io, kInstance, type, antenna, 200);
                             }});
            calls.push_back({"RXQIQDynamicRangeSamplesNumber_" + suffix, [=](ViSession io) {
                                 return ondris_ConfigureRXQIQDynamicRangeSamplesNumber(
                                     io, kInstance, type, antenna, 200);
                             }});
        }
        // Three antennas here, against four for the sample counts above.
        for (ViInt32 antenna = 0; antenna <= 2; ++antenna)
            calls.push_back({"RXQIQCoherencyNonReferenceSamplesLimit_" + std::to_string(type) +
                                 "_A" + std::to_string(antenna),
                             [=](ViSession io) {
                                 return ondris_ConfigureRXQIQCoherencyNonReferenceSamplesLimit(
                                     io, kInstance, type, antenna, 0.75, VI_TRUE);
                             }});
    }
    // The closures hold copies of type and antenna, so they stay valid after this function has
    // returned.
    return calls;
}

// The control and state exports of one measurement.
struct Measurement {
    // Used as the test name too, so it is limited to letters, digits and underscores.
    const char *name;
    // The control exports share one signature, session and instance, which lets a single test body
    // drive all six measurements through these pointers.
    ViStatus (*initiate)(ViSession, ViInt32);
    ViStatus (*stop)(ViSession, ViInt32);
    ViStatus (*abort)(ViSession, ViInt32);
    // Delivers the state through its last argument; the return value is the driver's status and
    // says nothing about the run.
    ViStatus (*state)(ViSession, ViInt32, ViInt32 *);
};

// clang-format off
const Measurement kMeasurements[] = {
    {"PER", ondris_InitiateRXQPERMeasurement, ondris_StopRXQPERMeasurement, ondris_AbortRXQPERMeasurement, ondris_QueryRXQualityPERState},
    {"BER", ondris_InitiateRXQBERMeasurement, ondris_StopRXQBERMeasurement, ondris_AbortRXQBERMeasurement, ondris_QueryRXQualityBERState},
    {"BERSearch", ondris_InitiateRXQBERSearchMeasurement, ondris_StopRXQBERSearchMeasurement, ondris_AbortRXQBERSearchMeasurement, ondris_QueryRXQualityBERSearchState},
    {"PERSearch", ondris_InitiateRXQPERSearchMeasurement, ondris_StopRXQPERSearchMeasurement, ondris_AbortRXQPERSearchMeasurement, ondris_QueryRXQualityPERSearchState},
    {"IQCoherency", ondris_InitiateRXQIQCoherencyMeasurement, ondris_StopRXQIQCoherencyMeasurement, ondris_AbortRXQIQCoherencyMeasurement, ondris_QueryRXQualityIQCoherencyState},
    {"IQDynamicRange", ondris_InitiateRXQIQDynamicRangeMeasurement, ondris_StopRXQIQDynamicRangeMeasurement, ondris_AbortRXQIQDynamicRangeMeasurement, ondris_QueryRXQualityIQDynamicRangeState},
};
// clang-format on

// The measurement state words, the same in each measurement's table.
constexpr ViInt32 kOff = ONDRIS_VAL_QUERY_RX_QUALITY_PER_STATE_OFF;
// Taken from the PER constants but compared with the states of all six measurements, so a
// measurement with differing values would need constants of its own.
constexpr ViInt32 kRun = ONDRIS_VAL_QUERY_RX_QUALITY_PER_STATE_RUN;
constexpr ViInt32 kReady = ONDRIS_VAL_QUERY_RX_QUALITY_PER_STATE_RDY;

// Templated on the gtest base so that parameterised and plain tests share the helpers. These are
// static because SetUpTestSuite, which is static, needs them before a test object exists.
template <typename Test>
class RxQualityRoundTrip : public roundtrip::WithEmulator<Test, SignalingSession> {
protected:
    using Base = roundtrip::WithEmulator<Test, SignalingSession>;
    // The base class depends on the template parameter, so its members are not found by
    // unqualified name inside this template; these forwarders make them available. A value of 0
    // means there is no session.
    static ViSession io() { return Base::io(); }
    static std::string describe(ViStatus status) { return Base::emulator->describe(status); }
    static void expectNoQueuedError() { Base::emulator->expectNoQueuedError(); }
    // Asks once, without waiting. The start value -2 matches none of the states compared here, so
    // a failed query that writes nothing cannot look like a valid answer.
    static ViInt32 stateOf(const Measurement &m) {
        ViInt32 state = -2;
        EXPECT_EQ(m.state(io(), kInstance, &state), VI_SUCCESS);
        return state;
    }
    // Returns the state instead of a yes or no, so callers compare the result with the wanted
    // state again and a failure message shows where the measurement stood.
    static ViInt32 awaitState(const Measurement &m, ViInt32 wanted) {
        return awaitValue([&m](ViInt32 *s) { return m.state(io(), kInstance, s); }, wanted);
    }
    // The generator on, the EUT in BR/EDR test mode and connected over LE.
    static void connectBothLinks() {
        // The reset goes first because it would undo the generator state and the connections made
        // below. An ASSERT that fails here leaves this function only; the caller goes on.
        ASSERT_EQ(ondris_reset(io()), VI_SUCCESS);
        // With a signaling time of 0 the actions below can follow one another without polling, and
        // a single query at the end is enough to check the result.
        ASSERT_EQ(ondris_WriteInstrData(io(), text("EMUL:TIME:SIGN 0")), VI_SUCCESS);
        ASSERT_EQ(ondris_ConfigureGeneratorState(io(), kInstance, VI_TRUE), VI_SUCCESS);
        // The order matters: the inquiry finds the EUT, the connect needs a found device, and test
        // mode is entered from the connection.
        for (ViInt32 action : {ONDRIS_VAL_SIGNALING_ACTION_INQ, ONDRIS_VAL_SIGNALING_ACTION_CONN,
                               ONDRIS_VAL_SIGNALING_ACTION_STM})
            ASSERT_EQ(ondris_SignalingAction(io(), kInstance, action), VI_SUCCESS);
        // LE has an action attribute of its own and goes through its own inquiry and connect,
        // separate from the BR/EDR sequence.
        for (ViInt32 action :
             {ONDRIS_VAL_SIGNALING_ACTION_LE_INQ, ONDRIS_VAL_SIGNALING_ACTION_LE_CONN})
            ASSERT_EQ(ondris_SetAttributeViInt32(io(), text("i2"), ONDRIS_ATTR_SIGNALING_ACTION_LE,
                                                 action),
                      VI_SUCCESS);
        // Both states are read after both sequences, which also shows that connecting over LE did
        // not take the BR/EDR link out of test mode.
        ViInt32 state = -2;
        ASSERT_EQ(ondris_QuerySignalingBREDRState(io(), kInstance, &state), VI_SUCCESS);
        ASSERT_EQ(state, ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_TCON);
        ASSERT_EQ(ondris_QueryConnectionSignalingLEState(io(), kInstance, &state), VI_SUCCESS);
        ASSERT_EQ(state, ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_CONN);
    }
};

using RxQualityConfiguration = RxQualityRoundTrip<testing::TestWithParam<ConfigCall>>;

// The fixture makes no connection, so the settings have to be accepted without one. The queue is
// checked besides the status, to catch an error the instrument recorded although the call returned
// success.
TEST_P(RxQualityConfiguration, IsAcceptedWithoutAnError) {
    ASSERT_NE(io(), 0u);
    const ViStatus status = GetParam().call(io());
    EXPECT_EQ(status, VI_SUCCESS) << describe(status);
    expectNoQueuedError();
}

// The list is built when gtest registers the tests, before a session exists, so configurationCalls
// must not talk to the instrument. A resulting name is
// "Calls/RxQualityConfiguration.IsAcceptedWithoutAnError/RXQLevelStep_9".
INSTANTIATE_TEST_SUITE_P(Calls, RxQualityConfiguration, testing::ValuesIn(configurationCalls()),
                         [](const auto &test) { return test.param.name; });

using RxQualityControl = RxQualityRoundTrip<testing::TestWithParam<Measurement>>;

// Abort leaves no results (OFF); a start runs (RUN) until the results are there (RDY); a
// stop of a running measurement keeps it ready; without a connection a run still ends. With
// the instrument status checked, the check's "*OPC?" returns from the start only once the
// run has ended; without it the start returns at once and the run can be followed.
TEST_P(RxQualityControl, StartStopAndAbortFollowTheStates) {
    ASSERT_NE(io(), 0u);
    const Measurement &m = GetParam();
    // The setting belongs to the session, which the tests of the suite share, so the test turns it
    // on again before it ends.
    auto checkStatus = [](ViBoolean on) {
        return ondris_SetAttributeViBoolean(io(), text(""), ONDRIS_ATTR_QUERY_INSTRUMENT_STATUS,
                                            on);
    };
    // Makes a run long enough that a state query sent right after an unchecked start still finds
    // it running.
    ASSERT_EQ(ondris_WriteInstrData(io(), text("EMUL:TIME:MEAS 400")), VI_SUCCESS);
    // Gives a known starting point whatever state the measurement was left in.
    ASSERT_EQ(m.abort(io(), kInstance), VI_SUCCESS);
    EXPECT_EQ(stateOf(m), kOff);
    ASSERT_EQ(m.initiate(io(), kInstance), VI_SUCCESS);
    EXPECT_EQ(stateOf(m), kReady) << "the status check waited for the run";

    // From here on a start returns while the run is in progress; with the check still on, the RUN
    // expectations below would find RDY.
    ASSERT_EQ(checkStatus(VI_FALSE), VI_SUCCESS);
    ASSERT_EQ(m.initiate(io(), kInstance), VI_SUCCESS);
    EXPECT_EQ(stateOf(m), kRun);
    ASSERT_EQ(m.stop(io(), kInstance), VI_SUCCESS);
    EXPECT_EQ(stateOf(m), kReady);
    // A new run is started so that the abort meets a running measurement, the counterpart of the
    // stop above: stop leads from RUN to RDY, abort from RUN to OFF.
    ASSERT_EQ(m.initiate(io(), kInstance), VI_SUCCESS);
    ASSERT_EQ(m.abort(io(), kInstance), VI_SUCCESS);
    EXPECT_EQ(stateOf(m), kOff);
    // A shorter run, since this one is left to end by itself: it is seen in RUN once and then
    // polled until it reaches RDY.
    ASSERT_EQ(ondris_WriteInstrData(io(), text("EMUL:TIME:MEAS 25")), VI_SUCCESS);
    ASSERT_EQ(m.initiate(io(), kInstance), VI_SUCCESS);
    EXPECT_EQ(stateOf(m), kRun);
    EXPECT_EQ(awaitState(m, kReady), kReady);
    // The next measurement's test expects its first start to wait for the run, which depends on
    // the check being on.
    ASSERT_EQ(checkStatus(VI_TRUE), VI_SUCCESS);
    expectNoQueuedError();
}

INSTANTIATE_TEST_SUITE_P(Measurements, RxQualityControl, testing::ValuesIn(kMeasurements),
                         [](const auto &test) { return std::string(test.param.name); });

// Opens a session of its own instead of using the suite's fixture, and starts no measurement, so
// the main state is expected to be OFF.
TEST(RxQualityBerStateAll, AnswersTheThreeStates) {
    SignalingSession session;
    ASSERT_EQ(session.opened(), VI_SUCCESS);
    ViInt32 main = -2, sync = -2, resource = -2;
    const ViStatus status =
        ondris_QueryRXQualityBERStateAll(session.io(), kInstance, &main, &sync, &resource);
    ASSERT_EQ(status, VI_SUCCESS) << session.describe(status);
    EXPECT_EQ(main, kOff);
    // The two secondary states are not tied to a particular word. Being 0 or more still proves
    // that the query replaced the initial -2.
    EXPECT_GE(sync, 0);
    EXPECT_GE(resource, 0);
    session.expectNoQueuedError();
}

// Every measurement has run once on the connected links.
template <typename Test> class ConnectedRoundTrip : public RxQualityRoundTrip<Test> {
protected:
    using Base = RxQualityRoundTrip<Test>;
    using Base::awaitState;
    using Base::connectBothLinks;
    using Base::io;
    // Runs once for the suite, so its tests share the links, the results and any setting an
    // earlier test changed. The base setup has to come first because it provides the session.
    static void SetUpTestSuite() {
        Base::SetUpTestSuite();
        // Without a session there is nothing to connect; the ASSERT_NE at the start of each test
        // then reports it.
        if (!io()) return;
        connectBothLinks();
        for (const Measurement &m : kMeasurements) {
            // The measurements run one after another, each awaited before the next starts, so
            // results are there for the queries whichever test comes first.
            ASSERT_EQ(m.initiate(io(), kInstance), VI_SUCCESS);
            ASSERT_EQ(awaitState(m, kReady), kReady) << m.name;
        }
    }
};

using RxQualityResults = ConnectedRoundTrip<testing::TestWithParam<RxqCall>>;

// Reliable results in the reader's layout: as many values as the family has (the most kept
// stored, every one a number), verdict words of the table, the trace whole; nothing queued.
void expectReadersLayout(ViSession io, const RxqCall &row,
                         const std::function<ViStatus(const RxqBuffers &)> &call) {
    // Has to be larger than the maximum of any value or verdict row, because the element just past
    // the maximum is inspected too.
    constexpr ViInt32 kSize = 64;
    ViReal64 values[kSize];
    ViInt32 verdicts[kSize];
    std::fill(std::begin(values), std::end(values), kUntouched);
    std::fill(std::begin(verdicts), std::end(verdicts), -99);
    ViInt32 reliability = -1, returned = -1;
    const ViStatus status = call(RxqBuffers{kSize, values, verdicts, &reliability, &returned});
    // Ends the helper before the buffers are looked at, as they may still hold the prefilled
    // values after a failed call.
    ASSERT_EQ(status, VI_SUCCESS);
    EXPECT_EQ(reliability, 0);
    switch (row.reader) {
    case Reader::Values:
        EXPECT_EQ(returned, row.maximum) << "the family's values";
        // With a maximum of 2, for example, values[0] and values[1] must be real numbers and
        // values[2] must still be -12345.
        for (ViInt32 i = 0; i < row.maximum; ++i)
            EXPECT_TRUE(std::isfinite(values[i]) && values[i] != kNotAvailable &&
                        values[i] != kUntouched)
                << i << ": " << values[i];
        // Shows that the reader stopped at the family's maximum although the buffer had room for
        // more.
        EXPECT_EQ(values[row.maximum], kUntouched);
        break;
    case Reader::Verdicts:
        EXPECT_EQ(returned, row.maximum);
        // The range test relies on OK being the lowest and ULEL the highest verdict constant, with
        // no foreign value between them.
        for (ViInt32 i = 0; i < row.maximum; ++i)
            EXPECT_TRUE(verdicts[i] >= ONDRIS_VAL_VERDICT_OK &&
                        verdicts[i] <= ONDRIS_VAL_VERDICT_ULEL)
                << i << ": " << verdicts[i];
        EXPECT_EQ(verdicts[row.maximum], -99);
        break;
    case Reader::Trace:
        EXPECT_GT(returned, 0);
        // A trace has no fixed length, so the count is only required to be positive, and the loop
        // is also bounded by the buffer in case the count exceeds 64.
        for (ViInt32 i = 0; i < returned && i < kSize; ++i)
            EXPECT_TRUE(std::isfinite(values[i]) && values[i] != kNotAvailable) << i;
        break;
    }
    // A free function cannot reach the fixture's queue check, so it reads the queue itself; code 0
    // means that no error was waiting.
    ViInt32 code = -1;
    char message[256] = {};
    ASSERT_EQ(ondris_error_query(io, &code, message), VI_SUCCESS);
    EXPECT_EQ(code, 0) << message;
}

using RxQualityResults = ConnectedRoundTrip<testing::TestWithParam<RxqCall>>;

TEST_P(RxQualityResults, AnswersInTheReadersLayout) {
    ASSERT_NE(io(), 0u);
    const RxqCall &row = GetParam();
    // The wrapper adds the driver's description of a failing status, which the helper cannot
    // produce, and hands the status on for the helper's own check.
    expectReadersLayout(io(), row, [&](const RxqBuffers &b) {
        const ViStatus status = row.call(io(), kInstance, b);
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
        return status;
    });
}

INSTANTIATE_TEST_SUITE_P(Calls, RxQualityResults, testing::ValuesIn(kRxqCalls),
                         [](const auto &test) { return std::string(test.param.name); });

using RxQualityConnected = ConnectedRoundTrip<testing::Test>;

// Every value of a selector (antenna or result type) selects a variant the instrument answers.
TEST_F(RxQualityConnected, EverySelectorValueIsAnswered) {
    ASSERT_NE(io(), 0u);
    std::size_t calls = 0;
    for (const RxqCall &row : kRxqCalls) {
        // Rows without a selector have a single variant, which AnswersInTheReadersLayout already
        // covers.
        if (!row.selector) continue;
        for (ViInt32 value = 0; value < 32; ++value) {
            // The allowed values are a bit mask in which bit n stands for value n: a mask of 7
            // admits 0, 1 and 2. The loop's 32 steps cover a 32-bit mask.
            if (!(row.selector->allowed & (1u << value))) continue;
            SCOPED_TRACE(std::string(row.name) + " " + row.selector->name + " " +
                         std::to_string(value));
            expectReadersLayout(io(), row, [&](const RxqBuffers &b) {
                const ViStatus status = row.callWith(io(), kInstance, value, b);
                EXPECT_EQ(status, VI_SUCCESS) << describe(status);
                return status;
            });
            ++calls;
        }
    }
    // The sum is 62. It guards against rows or mask bits dropping out unnoticed, and has to be
    // adapted when kRxqCalls gains or loses a selector variant.
    EXPECT_EQ(calls, 6u * 3 + 6u * 6 + 2u * 4) << "non-reference, dynamic range, trace";
}

// The packet count configured through the driver is the count the PER reports, and a limit
// below the measured rate fails it; switched off, the same rate passes.
TEST_F(RxQualityConnected, ConfiguredPacketsAndLimitReachTheResults) {
    ASSERT_NE(io(), 0u);
    ASSERT_EQ(ondris_ConfigureRXQNumberOfDataPackets(io(), kInstance, 1, 1234), VI_SUCCESS);
    // With a limit of 0 any error rate above zero fails, which is why the test checks values[0]
    // before it looks at the verdict.
    ASSERT_EQ(ondris_ConfigureRFLEPERLimit(io(), kInstance, 0), VI_SUCCESS);
    ViReal64 values[2] = {};
    ViInt32 verdicts[2] = {-99, -99}, reliability = -1, returned = -1;
    ASSERT_EQ(ondris_ReadRXQPERValues(io(), kInstance, 2, &reliability, values, &returned),
              VI_SUCCESS);
    // Element 1 is the packet count and element 0 the error rate. The setup's run took place
    // before 1234 was configured, so the read has to deliver a newer measurement.
    EXPECT_EQ(values[1], 1234);
    EXPECT_GT(values[0], 0) << "a packet error rate above the limit";
    ASSERT_EQ(
        ondris_QueryRXQPERLimitCheckResults(io(), kInstance, 2, &reliability, verdicts, &returned),
        VI_SUCCESS);
    EXPECT_EQ(verdicts[0], ONDRIS_VAL_VERDICT_ULEU);
    // Raises the limit above the measured rate. No new read follows, so the changed limit is
    // expected to apply to the result already there.
    ASSERT_EQ(ondris_ConfigureRFLEPERLimit(io(), kInstance, 100), VI_SUCCESS);
    ASSERT_EQ(
        ondris_QueryRXQPERLimitCheckResults(io(), kInstance, 2, &reliability, verdicts, &returned),
        VI_SUCCESS);
    EXPECT_EQ(verdicts[0], ONDRIS_VAL_VERDICT_OK);
    expectNoQueuedError();
}

// The BER limit written and switched through ondris_ConfigureSignalingLimits (limit type 0,
// state 2 the value, 0 off, 1 on) decides the BER verdict of the BR test-mode connection.
TEST_F(RxQualityConnected, TheBerLimitDecidesTheBerVerdict) {
    ASSERT_NE(io(), 0u);
    constexpr ViInt32 kBerBr = 0, kSwitchOff = 0, kSwitchOn = 1, kValue = 2;
    ViReal64 values[10] = {};
    ViInt32 verdicts[10] = {}, reliability = -1, returned = -1;
    ASSERT_EQ(ondris_ReadRXQBERValues(io(), kInstance, 10, &reliability, values, &returned),
              VI_SUCCESS);
    // An ASSERT, because with a lower rate the strict limit would not be exceeded and the failing
    // verdicts expected below would mean nothing.
    ASSERT_GT(values[0], 0.0001) << "a bit error rate above the strict limit below";
    // Queries the verdicts without measuring again, so the four verdicts below concern the same
    // bit error rate and differ through the limit alone.
    auto berVerdict = [&] {
        EXPECT_EQ(ondris_QueryRXQBERLimitCheckResults(io(), kInstance, 10, &reliability, verdicts,
                                                      &returned),
                  VI_SUCCESS);
        return verdicts[0];
    };
    ASSERT_EQ(ondris_ConfigureSignalingLimits(io(), kInstance, kBerBr, kValue, 0.0001), VI_SUCCESS);
    EXPECT_EQ(berVerdict(), ONDRIS_VAL_VERDICT_ULEU);
    // The rate is still above 0.0001, so the pass comes from the switch.
    ASSERT_EQ(ondris_ConfigureSignalingLimits(io(), kInstance, kBerBr, kSwitchOff, 0), VI_SUCCESS);
    EXPECT_EQ(berVerdict(), ONDRIS_VAL_VERDICT_OK);
    ASSERT_EQ(ondris_ConfigureSignalingLimits(io(), kInstance, kBerBr, kSwitchOn, 0), VI_SUCCESS);
    EXPECT_EQ(berVerdict(), ONDRIS_VAL_VERDICT_ULEU) << "on again with the value kept";
    // The limit is switched on at this point, so this pass comes from the new value of 100 and not
    // from the switch.
    ASSERT_EQ(ondris_ConfigureSignalingLimits(io(), kInstance, kBerBr, kValue, 100), VI_SUCCESS);
    EXPECT_EQ(berVerdict(), ONDRIS_VAL_VERDICT_OK);
    expectNoQueuedError();
}

} // namespace
