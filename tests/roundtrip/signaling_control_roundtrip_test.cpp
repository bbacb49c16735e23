// The connection state machine and the event log of a signaling instance driven through the
// driver's own exports against zarnemu: the generator, inquiry, connect, test mode and
// detach over BR/EDR and LE, each state read back through the state queries; an action the
// state does not allow, refused by the instrument and reported by the status check; and the
// event log's entries, categories and clearing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kvcore/status.h"
#include "ondris_values.h"
#include "signaling_session.h"

namespace {

using roundtrip::awaitValue;
using roundtrip::SignalingSession;
using roundtrip::text;
using testing::HasSubstr;
using testing::StartsWith;

constexpr ViInt32 kInstance = 5;

class SignalingControlRoundTrip : public roundtrip::WithEmulator<testing::Test, SignalingSession> {
protected:
    // Every test starts from a reset with transient states that last long enough to be read
    // right after the action that entered them.
    void SetUp() override {
        ASSERT_NE(io(), 0u);
        ASSERT_EQ(ondris_reset(io()), VI_SUCCESS);
        ASSERT_EQ(ondris_WriteInstrData(io(), text("EMUL:TIME:SIGN 300")), VI_SUCCESS);
        ASSERT_EQ(ondris_CleanEventLog(io(), kInstance), VI_SUCCESS);
    }

    static ViInt32 brEdrState() { return read(ondris_QuerySignalingBREDRState); }
    static ViInt32 leConnectionState() { return read(ondris_QueryConnectionSignalingLEState); }
    static ViInt32 read(ViStatus (*query)(ViSession, ViInt32, ViInt32 *)) {
        ViInt32 state = -2;
        EXPECT_EQ(query(io(), kInstance, &state), VI_SUCCESS);
        return state;
    }
    static ViInt32 awaitBrEdr(ViInt32 wanted) {
        return awaitValue(
            [](ViInt32 *s) { return ondris_QuerySignalingBREDRState(io(), kInstance, s); }, wanted);
    }
    static ViInt32 awaitLe(ViInt32 wanted) {
        return awaitValue(
            [](ViInt32 *s) { return ondris_QueryConnectionSignalingLEState(io(), kInstance, s); },
            wanted);
    }
    // The LE link's actions have no export of their own: they are its attribute.
    static ViStatus leAction(ViInt32 action) {
        return ondris_SetAttributeViInt32(io(), text("i5"), ONDRIS_ATTR_SIGNALING_ACTION_LE,
                                          action);
    }
    static void expectGenerator(ViBoolean main, ViInt32 sub) {
        ViBoolean mainState = 7;
        ViInt32 subState = -2;
        ASSERT_EQ(ondris_QueryGeneratorState(io(), kInstance, &mainState, &subState), VI_SUCCESS);
        EXPECT_EQ(mainState, main);
        EXPECT_EQ(subState, sub);
    }
    void expectNoQueuedError() { emulator->expectNoQueuedError(); }
};

TEST_F(SignalingControlRoundTrip, BrEdrInquiryConnectTestModeAndDetach) {
    expectGenerator(VI_FALSE, ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_OFF);
    EXPECT_EQ(read(ondris_QuerySignalingLEState), ONDRIS_VAL_QUERY_SIGNALING_LE_STATE_OFF);
    ASSERT_EQ(ondris_ConfigureGeneratorState(io(), kInstance, VI_TRUE), VI_SUCCESS);
    expectGenerator(VI_TRUE, ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_SBY);
    EXPECT_EQ(read(ondris_QuerySignalingLEState), ONDRIS_VAL_QUERY_SIGNALING_LE_STATE_IDLE);

    // Each action passes through its transient state and ends in the next stable one.
    struct Step {
        ViInt32 action, transient, end;
    };
    const Step steps[] = {
        {ONDRIS_VAL_SIGNALING_ACTION_INQ, ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_INQ,
         ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_SBY},
        {ONDRIS_VAL_SIGNALING_ACTION_CONN, ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_CNN,
         ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_CONN},
        {ONDRIS_VAL_SIGNALING_ACTION_STM, ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_TCNN,
         ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_TCON},
        {ONDRIS_VAL_SIGNALING_ACTION_DET, ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_DET,
         ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_SBY},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE("action " + std::to_string(step.action));
        ASSERT_EQ(ondris_SignalingAction(io(), kInstance, step.action), VI_SUCCESS);
        EXPECT_EQ(brEdrState(), step.transient);
        EXPECT_EQ(awaitBrEdr(step.end), step.end);
        if (step.end == ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_TCON) {
            // The scenario state and the generator's sub-state follow the same machine.
            EXPECT_EQ(read(ondris_QuerySignalingState), ONDRIS_VAL_QUERY_SIGNALING_STATE_TCON);
            expectGenerator(VI_TRUE, ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_TCON);
        }
    }
    EXPECT_EQ(leConnectionState(), ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_SBY)
        << "the LE link stays where it was";
    ASSERT_EQ(ondris_ConfigureGeneratorState(io(), kInstance, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(brEdrState(), ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_OFF);
    expectNoQueuedError();
}

TEST_F(SignalingControlRoundTrip, LeConnectTestModeAndDetach) {
    ASSERT_EQ(ondris_ConfigureGeneratorState(io(), kInstance, VI_TRUE), VI_SUCCESS);
    EXPECT_EQ(leConnectionState(), ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_SBY);
    ASSERT_EQ(leAction(ONDRIS_VAL_SIGNALING_ACTION_LE_INQ), VI_SUCCESS);
    EXPECT_EQ(leConnectionState(), ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_INQ);
    EXPECT_EQ(awaitLe(ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_SBY),
              ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_SBY);
    ASSERT_EQ(leAction(ONDRIS_VAL_SIGNALING_ACTION_LE_CONN), VI_SUCCESS);
    EXPECT_EQ(leConnectionState(), ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_CNN);
    EXPECT_EQ(awaitLe(ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_CONN),
              ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_CONN);
    ASSERT_EQ(leAction(ONDRIS_VAL_SIGNALING_ACTION_LE_DET), VI_SUCCESS);
    EXPECT_EQ(awaitLe(ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_SBY),
              ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_SBY);
    ASSERT_EQ(leAction(ONDRIS_VAL_SIGNALING_ACTION_LE_TMC), VI_SUCCESS);
    EXPECT_EQ(leConnectionState(), ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_TCNN);
    EXPECT_EQ(awaitLe(ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_TCON),
              ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_TCON);
    EXPECT_EQ(brEdrState(), ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_SBY)
        << "the BR/EDR link stays where it was";
    expectNoQueuedError();
}

// An action the state does not allow: the instrument refuses it with -221, the status check
// after the write returns KV_ERROR_INSTRUMENT_STATUS (0xBFFC0101) with a description that
// sends the user to the error queue, which holds the instrument's text; the state stays.
TEST_F(SignalingControlRoundTrip, ARefusedActionIsTheInstrumentsError) {
    struct Refusal {
        bool generatorOn;
        ViInt32 action;
        const char *message;
    };
    const Refusal refusals[] = {
        {false, ONDRIS_VAL_SIGNALING_ACTION_INQ, "Settings conflict;INQ not allowed in state OFF"},
        {true, ONDRIS_VAL_SIGNALING_ACTION_STM, "Settings conflict;STM not allowed in state SBY"},
        {true, ONDRIS_VAL_SIGNALING_ACTION_DET, "Settings conflict;DET not allowed in state SBY"},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.message);
        ASSERT_EQ(ondris_ConfigureGeneratorState(io(), kInstance, r.generatorOn), VI_SUCCESS);
        const ViInt32 before = brEdrState();
        EXPECT_EQ(ondris_SignalingAction(io(), kInstance, r.action),
                  static_cast<ViStatus>(KV_ERROR_INSTRUMENT_STATUS));
        ViStatus code = 0;
        char description[1024] = {};
        ASSERT_EQ(ondris_GetError(io(), &code, sizeof description, description), VI_SUCCESS);
        EXPECT_EQ(code, static_cast<ViStatus>(KV_ERROR_INSTRUMENT_STATUS));
        EXPECT_THAT(description, HasSubstr("(Hex 0xBFFC0101) Instrument error detected."));
        EXPECT_THAT(description, HasSubstr("parameter no. 3 - 'action'"));
        EXPECT_THAT(description, HasSubstr("call the function ondris_error_query()"));
        ViInt32 queued = 0;
        char message[256] = {};
        ASSERT_EQ(ondris_error_query(io(), &queued, message), VI_SUCCESS);
        EXPECT_EQ(queued, -221);
        EXPECT_STREQ(message, r.message);
        EXPECT_EQ(brEdrState(), before);
    }
    expectNoQueuedError();
}

// The event log records each transition with its category; the last entry is the newest,
// and clearing empties it.
TEST_F(SignalingControlRoundTrip, EventLogEntriesAndClearing) {
    constexpr ViInt32 kEntries = 16, kText = 2048;
    ViChar stamps[kText] = {}, messages[kText] = {};
    ViInt32 categories[kEntries] = {}, entries = -1;
    auto readAll = [&] {
        return ondris_QueryEventLogAllEntries(io(), kInstance, kEntries, kText, stamps, categories,
                                              messages, &entries);
    };
    ASSERT_EQ(ondris_ConfigureGeneratorState(io(), kInstance, VI_TRUE), VI_SUCCESS);
    ASSERT_EQ(readAll(), VI_SUCCESS);
    EXPECT_EQ(entries, 3);
    EXPECT_STREQ(messages, "\"Generator on\",\"BR/EDR state SBY\",\"LE state SBY\"");
    for (ViInt32 i = 0; i < 3; ++i) EXPECT_EQ(categories[i], ONDRIS_VAL_EVENT_CATEGORY_INFO);

    // A measurement without the link it needs ends with a warning.
    ASSERT_EQ(ondris_InitiateRXQBERMeasurement(io(), kInstance), VI_SUCCESS);
    EXPECT_EQ(
        awaitValue([](ViInt32 *s) { return ondris_QueryRXQualityBERState(io(), kInstance, s); },
                   ONDRIS_VAL_QUERY_RX_QUALITY_BER_STATE_RDY),
        ONDRIS_VAL_QUERY_RX_QUALITY_BER_STATE_RDY);
    ViChar stamp[32] = {}, event[128] = {};
    ViInt32 category = -2;
    ASSERT_EQ(ondris_QueryEventLogLastEntry(io(), kInstance, sizeof stamp, sizeof event, stamp,
                                            &category, event),
              VI_SUCCESS);
    EXPECT_EQ(category, ONDRIS_VAL_EVENT_CATEGORY_WARN);
    EXPECT_STREQ(event, "\"RX quality: no connection to measure\"");
    EXPECT_THAT(stamp, StartsWith("\"")) << "a quoted time of day";
    EXPECT_EQ(std::string(stamp).size(), std::string("\"hh:mm:ss\"").size()) << stamp;

    ASSERT_EQ(ondris_CleanEventLog(io(), kInstance), VI_SUCCESS);
    ASSERT_EQ(readAll(), VI_SUCCESS);
    EXPECT_EQ(entries, 0);
    expectNoQueuedError();
}

} // namespace
