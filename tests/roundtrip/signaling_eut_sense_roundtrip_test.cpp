// The EUT sense queries of the signaling driver against zarnemu: after a BR/EDR and an LE
// connection to the simulated EUT each reply is split into its outputs (the address is the
// one zarnemu was started with, texts come without quotes, flags and words in their
// ranges); with no connection, the error the user sees. And the channel plan: the
// frequencies read for chosen channels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "kvcore/status.h"
#include "visa/visa.h"
#include "ondris_values.h"
#include "signaling_session.h"

namespace {

using roundtrip::awaitValue;
using roundtrip::text;
using testing::HasSubstr;

// Connects the simulated EUT over BR/EDR or LE and checks that each sense query splits the reply
// into the right outputs. SetUp resets the instrument, and the connect helpers then switch the
// generator on and step through inquiry and connect, awaiting the stable state after each action.
// Outputs are preset to values no good reply contains, so an output left unwritten fails. Two
// tests provoke refusals and compare the driver's time-out with the text in the instrument's
// queue. The channel plan test needs no connection.
constexpr ViInt32 kInstance = 3;
// A 48-bit address that reads back as twelve hex digits. The string expected in the BR/EDR test
// has to change with it.
constexpr uint64_t kEutAddress = 0xA1B2C3D4E5F6ULL;

// A zarnemu whose simulated EUT has an address of its own, not the default one.
class EutSession : public roundtrip::SignalingSession {
public:
    // The options are needed before the base class is constructed, so they come from a static
    // function that uses no member of the object.
    EutSession() : roundtrip::SignalingSession(options()) {}

private:
    static zarnemu::Options options() {
        // Starts from the emulator's defaults and replaces only the address.
        zarnemu::Options o;
        o.eutAddress = kEutAddress;
        return o;
    }
};

class SignalingEutSense : public roundtrip::WithEmulator<testing::Test, EutSession> {
protected:
    void SetUp() override {
        // The session is static and serves the tests of the suite in turn, so the reset below
        // keeps a connection or setting of one test from reaching the next.
        ASSERT_NE(io(), 0u);
        ASSERT_EQ(ondris_reset(io()), VI_SUCCESS);
        // The control test uses 300 here to catch transient states. These tests wait only for the
        // stable states, so a small value keeps them quick.
        ASSERT_EQ(ondris_WriteInstrData(io(), text("EMUL:TIME:SIGN 10")), VI_SUCCESS);
    }
    // Leaves the BR/EDR link connected. The state must settle after inquiry before connect is
    // sent, because an action is refused in a state that does not allow it.
    static void connectBrEdr() {
        ASSERT_EQ(ondris_ConfigureGeneratorState(io(), kInstance, VI_TRUE), VI_SUCCESS);
        for (ViInt32 action : {ONDRIS_VAL_SIGNALING_ACTION_INQ, ONDRIS_VAL_SIGNALING_ACTION_CONN}) {
            ASSERT_EQ(ondris_SignalingAction(io(), kInstance, action), VI_SUCCESS);
            // Inquiry finds devices without connecting, so it ends back in standby, while connect
            // ends in the connected state.
            const ViInt32 end = action == ONDRIS_VAL_SIGNALING_ACTION_INQ
                                    ? ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_SBY
                                    : ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_CONN;
            ASSERT_EQ(
                awaitValue(
                    [](ViInt32 *s) { return ondris_QuerySignalingBREDRState(io(), kInstance, s); },
                    end),
                end);
        }
    }
    // The LE counterpart of connectBrEdr, with its own actions and its own state query. The two
    // links are separate machines, so this does not connect BR/EDR.
    static void connectLe() {
        ASSERT_EQ(ondris_ConfigureGeneratorState(io(), kInstance, VI_TRUE), VI_SUCCESS);
        for (ViInt32 action :
             {ONDRIS_VAL_SIGNALING_ACTION_LE_INQ, ONDRIS_VAL_SIGNALING_ACTION_LE_CONN}) {
            // The LE action is written as an attribute, and "i3" has to name the same instance as
            // kInstance, or the state awaited below would belong to another instance.
            ASSERT_EQ(ondris_SetAttributeViInt32(io(), text("i3"), ONDRIS_ATTR_SIGNALING_ACTION_LE,
                                                 action),
                      VI_SUCCESS);
            const ViInt32 end = action == ONDRIS_VAL_SIGNALING_ACTION_LE_INQ
                                    ? ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_SBY
                                    : ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_CONN;
            ASSERT_EQ(awaitValue(
                          [](ViInt32 *s) {
                              return ondris_QueryConnectionSignalingLEState(io(), kInstance, s);
                          },
                          end),
                      end);
        }
    }
    void expectNoQueuedError() { emulator->expectNoQueuedError(); }
    // The instrument's queue holds the refusal of a query with its text.
    static void expectQueuedRefusal(const char *text) {
        // Reading an entry also removes it from the queue, so callers can check for an empty queue
        // right afterwards.
        ViInt32 queued = 0;
        char message[256] = {};
        ASSERT_EQ(ondris_error_query(io(), &queued, message), VI_SUCCESS);
        EXPECT_EQ(queued, -221) << message;
        EXPECT_STREQ(message, text);
    }
};

// A support flag or a word index: -1 (another word) is no plausible answer of the simulated
// EUT, whose replies are all in their tables.
void expectIndex(ViInt32 value, ViInt32 size, const char *name) {
    // The valid range is 0 to size - 1. With size 4, the values 0 to 3 pass, while -1 and the
    // preset -2 fail.
    EXPECT_GE(value, 0) << name;
    EXPECT_LT(value, size) << name;
}
void expectFlag(ViInt32 value, const char *name) { expectIndex(value, 2, name); }
void expectPlainText(const char *value, const char *name) {
    // An empty text fails as well, so a buffer that the query left zeroed is noticed.
    EXPECT_GT(std::strlen(value), 0u) << name;
    EXPECT_EQ(std::strchr(value, '"'), nullptr) << name << ": " << value;
}

TEST_F(SignalingEutSense, BrEdrQueriesSplitIntoTheirOutputs) {
    connectBrEdr();
    constexpr ViInt32 kSize = 128;
    // The query takes one size for all its texts, so the seven buffers have to be equally long.
    ViChar name[kSize] = {}, lmp[kSize] = {}, lmpSub[kSize] = {}, company[kSize] = {},
           address[kSize] = {}, major[kSize] = {}, minor[kSize] = {};
    ASSERT_EQ(ondris_QueryEUTDeviceInformation(io(), kInstance, kSize, name, lmp, lmpSub, company,
                                               address, major, minor),
              VI_SUCCESS)
        << emulator->describe(-1);
    EXPECT_STREQ(address, "A1B2C3D4E5F6") << "the address zarnemu was started with";
    EXPECT_STREQ(name, "ZARNEMU EUT");
    EXPECT_STREQ(lmp, "5.2");
    EXPECT_STREQ(lmpSub, "8713");
    EXPECT_STREQ(company, "Emulated Devices");
    EXPECT_STREQ(major, "Phone");
    EXPECT_STREQ(minor, "Smartphone");

    ViChar serviceClass[kSize] = {};
    ASSERT_EQ(ondris_QueryEUTServiceClass(io(), kInstance, kSize, serviceClass), VI_SUCCESS);
    expectPlainText(serviceClass, "service class");

    // The preset is -2 and not -1, because -1 already stands for an unknown word. A failure
    // message thus tells an unwritten output from an unrecognized one.
    ViInt32 pc = -2, epc = -2;
    ASSERT_EQ(ondris_QueryEUTPowerControl(io(), kInstance, &pc, &epc), VI_SUCCESS);
    expectFlag(pc, "power control");
    expectFlag(epc, "enhanced power control");

    ViInt32 acl[7] = {-2, -2, -2, -2, -2, -2, -2};
    ASSERT_EQ(ondris_QueryEUTACLCapabilities(io(), kInstance, &acl[0], &acl[1], &acl[2], &acl[3],
                                             &acl[4], &acl[5], &acl[6]),
              VI_SUCCESS);
    // The first output is a number and not a flag, so it gets only a lower bound and the flag loop
    // starts at index 1.
    EXPECT_GE(acl[0], 0) << "flow control lag";
    for (int i = 1; i < 7; ++i) expectFlag(acl[i], "ACL");

    ViInt32 sco[8] = {-2, -2, -2, -2, -2, -2, -2, -2};
    ASSERT_EQ(ondris_QueryEUTSCOCapabilities(io(), kInstance, &sco[0], &sco[1], &sco[2], &sco[3],
                                             &sco[4], &sco[5], &sco[6], &sco[7]),
              VI_SUCCESS);
    for (ViInt32 flag : sco) expectFlag(flag, "SCO");

    ViInt32 saving[3] = {-2, -2, -2};
    ASSERT_EQ(ondris_QueryEUTPowerSavingModes(io(), kInstance, &saving[0], &saving[1], &saving[2]),
              VI_SUCCESS);
    for (ViInt32 flag : saving) expectFlag(flag, "power saving");

    ViInt32 paging[9] = {-2, -2, -2, -2, -2, -2, -2, -2, -2};
    ASSERT_EQ(ondris_QueryEUTPagingInformation(io(), kInstance, &paging[0], &paging[1], &paging[2],
                                               &paging[3], &paging[4], &paging[5], &paging[6],
                                               &paging[7], &paging[8]),
              VI_SUCCESS)
        << emulator->describe(-1);
    // The first three outputs are word indexes with tables of their own size, and the remaining
    // six are flags.
    expectIndex(paging[0], 4, "page scan mode");
    expectIndex(paging[1], 3, "page scan period mode");
    expectIndex(paging[2], 3, "page scan repetition mode");
    for (int i = 3; i < 9; ++i) expectFlag(paging[i], "paging");

    ViInt32 states[6] = {-2, -2, -2, -2, -2, -2};
    ASSERT_EQ(ondris_QueryEUTPowerControlStates(io(), kInstance, &states[0], &states[1], &states[2],
                                                &states[3], &states[4], &states[5]),
              VI_SUCCESS);
    // The outputs come in pairs, the change at an even index and the limit after it, so i = 2
    // checks states[2] and states[3].
    for (int i = 0; i < 6; i += 2) {
        expectIndex(states[i], 4, "power change");
        expectIndex(states[i + 1], 5, "power limit");
    }
    // Reads the same kind of pair for one modulation at a time, with the table sizes used above.
    for (ViInt32 modulation = 0; modulation < 3; ++modulation) {
        ViInt32 change = -2, limit = -2;
        ASSERT_EQ(ondris_QueryEUTPowerControlState(io(), kInstance, modulation, &change, &limit),
                  VI_SUCCESS)
            << modulation;
        expectIndex(change, 4, "power change");
        expectIndex(limit, 5, "power limit");
    }
    // This function takes no buffer size, so the caller alone has to provide enough room for the
    // reply.
    ViChar legacy[4096] = {};
    ASSERT_EQ(ondris_QueryEUTPowerControlling(io(), kInstance, legacy), VI_SUCCESS);
    EXPECT_STREQ(legacy, "NNE");

    ViBoolean esco[16];
    // ViBoolean is unsigned, so 7 serves as the mark for an unwritten element, and the upper bound
    // of 1 is enough to check a flag.
    std::fill(std::begin(esco), std::end(esco), ViBoolean{7});
    ASSERT_EQ(ondris_QueryEUTeSCO(io(), kInstance, 16, esco), VI_SUCCESS);
    // Only the first seven elements are checked. The array is larger than that.
    for (int i = 0; i < 7; ++i) EXPECT_LE(esco[i], 1) << "eSCO flag " << i;

    // The audio link follows the configured codec: mSBC runs on eSCO at 16 kHz.
    ASSERT_EQ(ondris_ConfigureConnectionSpeechCodec(io(), kInstance, 1), VI_SUCCESS);
    // These are read after the codec was set to 1, so the expected codec, link type and rates
    // belong to that codec and change with it.
    ViInt32 codec = -2, link = -2, packet = -2;
    ViReal64 sampleRate = 0, dataRate = 0;
    ASSERT_EQ(
        ondris_QueryAudioLinkInfo(io(), kInstance, &codec, &link, &packet, &sampleRate, &dataRate),
        VI_SUCCESS);
    EXPECT_EQ(codec, 1);
    EXPECT_EQ(link, 1) << "eSCO";
    expectIndex(packet, 10, "packet type");
    EXPECT_DOUBLE_EQ(sampleRate, 16000);
    EXPECT_DOUBLE_EQ(dataRate, 64000);
    expectNoQueuedError();
}

TEST_F(SignalingEutSense, LeQueriesSplitIntoTheirOutputs) {
    connectLe();
    constexpr ViInt32 kSize = 64;
    ViChar name[kSize] = {};
    ViInt32 addressType = -2;
    // As above, 7 is neither true nor false, so a mode that the query does not write fails the
    // check.
    ViBoolean modes[4] = {7, 7, 7, 7};
    ASSERT_EQ(ondris_QueryEUTSignalingInformation(io(), kInstance, kSize, name, &addressType,
                                                  &modes[0], &modes[1], &modes[2], &modes[3]),
              VI_SUCCESS);
    EXPECT_STREQ(name, "ZARNEMU EUT");
    expectIndex(addressType, 4, "address type");
    for (ViBoolean mode : modes) EXPECT_LE(mode, 1);

    ViChar capabilityName[kSize] = {};
    ViBoolean capabilities[32];
    std::fill(std::begin(capabilities), std::end(capabilities), ViBoolean{7});
    ViInt32 returned = -1;
    ASSERT_EQ(ondris_QueryEUTLESignalingCapabilities(io(), kInstance, kSize, capabilityName, 32,
                                                     capabilities, &returned),
              VI_SUCCESS);
    EXPECT_STREQ(capabilityName, "ZARNEMU EUT");
    EXPECT_GT(returned, 0);
    for (ViInt32 i = 0; i < returned; ++i) EXPECT_LE(capabilities[i], 1) << i;
    // The first element after the returned ones must still hold its 7. If 10 values were returned,
    // elements 0 to 9 are at most 1 and element 10 is untouched. The check needs a reply shorter
    // than the 32 elements.
    EXPECT_EQ(capabilities[returned], 7) << "nothing written past the returned values";

    ViInt32 interval = -2, timeout = -2, latency = -2;
    ASSERT_EQ(
        ondris_QueryEUTNormalModeConnectionSettings(io(), kInstance, &interval, &timeout, &latency),
        VI_SUCCESS);
    EXPECT_GT(interval, 0);
    EXPECT_GT(timeout, 0);
    EXPECT_GE(latency, 0);
    // A second function reports the same two settings, so its results are compared with those of
    // the first and need no fixed numbers.
    ViInt32 interval2 = -2, timeout2 = -2;
    ASSERT_EQ(ondris_QueryEUTNormalModeSettings(io(), kInstance, &interval2, &timeout2),
              VI_SUCCESS);
    EXPECT_EQ(interval2, interval);
    EXPECT_EQ(timeout2, timeout);

    ViInt32 flag = -2, eutState = -2;
    // The preset lies far outside the accepted range of -100 to 100, so an unwritten value fails.
    ViReal64 delta = -1e9, power = -1e9;
    ASSERT_EQ(ondris_QueryEUTPowerControlLEState(io(), kInstance, &flag, &delta, &power, &eutState),
              VI_SUCCESS);
    expectIndex(flag, 3, "LE power-control flag");
    EXPECT_LE(std::abs(delta), 100.0);
    EXPECT_LE(std::abs(power), 100.0);
    EXPECT_EQ(eutState, 1) << "OK";
    expectNoQueuedError();
}

// Without a connection the instrument refuses each query with -221 "Settings conflict;no
// EUT connected" and sends no reply, as a tester does: the user sees the VISA time-out as
// the query's status and in GetError's description, and the error queue holds the
// instrument's text. The session stays usable for the next call.
TEST_F(SignalingEutSense, WithoutAConnectionTheQueryFails) {
    // The generator is on but no action follows, so the missing connection is what the queries run
    // into.
    ASSERT_EQ(ondris_ConfigureGeneratorState(io(), kInstance, VI_TRUE), VI_SUCCESS);
    constexpr ViInt32 kShortTimeout = 300, kTimeout = 15000; // ms
    // Each refused query waits for the whole time-out. Six queries take about 1.8 seconds at 300
    // ms, against 90 seconds at 15000 ms.
    ASSERT_EQ(ondris_SetVISATimeout(io(), kShortTimeout), VI_SUCCESS);
    struct Query {
        const char *name;
        std::function<ViStatus()> call;
    };
    constexpr ViInt32 kSize = 64;
    // Static storage lets the lambdas below use these buffers without capturing them. The queries
    // may share them because their contents are not checked.
    static ViChar t1[kSize], t2[kSize], t3[kSize], t4[kSize], t5[kSize], t6[kSize], t7[kSize];
    static ViInt32 i[9];
    static ViReal64 r[2];
    static ViBoolean b[8];
    const Query queries[] = {
        {"DeviceInformation",
         [] {
             return ondris_QueryEUTDeviceInformation(io(), kInstance, kSize, t1, t2, t3, t4, t5, t6,
                                                     t7);
         }},
        {"ACLCapabilities",
         [] {
             return ondris_QueryEUTACLCapabilities(io(), kInstance, &i[0], &i[1], &i[2], &i[3],
                                                   &i[4], &i[5], &i[6]);
         }},
        {"PowerSavingModes",
         [] { return ondris_QueryEUTPowerSavingModes(io(), kInstance, &i[0], &i[1], &i[2]); }},
        {"AudioLinkInfo",
         [] {
             return ondris_QueryAudioLinkInfo(io(), kInstance, &i[0], &i[1], &i[2], &r[0], &r[1]);
         }},
        {"SignalingInformation",
         [] {
             return ondris_QueryEUTSignalingInformation(io(), kInstance, kSize, t1, &i[0], &b[0],
                                                        &b[1], &b[2], &b[3]);
         }},
        {"NormalModeSettings",
         [] { return ondris_QueryEUTNormalModeSettings(io(), kInstance, &i[0], &i[1]); }},
    };
    for (const Query &q : queries) {
        SCOPED_TRACE(q.name);
        const ViStatus status = q.call();
        EXPECT_LT(status, VI_SUCCESS) << "no success without a connection";
        ViStatus code = 0;
        char description[1024] = {};
        // The driver's own error is read first, directly after the failed call, and the
        // instrument's queue after that. The two tell different things: the driver reports a
        // time-out, the instrument its reason.
        ASSERT_EQ(ondris_GetError(io(), &code, sizeof description, description), VI_SUCCESS);
        EXPECT_EQ(code, status);
        EXPECT_EQ(status, VI_ERROR_TMO) << description;
        EXPECT_THAT(description, HasSubstr("Timeout expired before operation completed."));
        expectQueuedRefusal("Settings conflict;no EUT connected");
        // The refusal was taken out just before, so the queue must be empty now. This also gives
        // the next query a clean start.
        emulator->expectNoQueuedError();
    }
    // Puts the longer time-out back, since the session lives on and SetUp does not set one.
    ASSERT_EQ(ondris_SetVISATimeout(io(), kTimeout), VI_SUCCESS);
}

// The frequency read for a chosen channel follows the channel plan: BR/EDR channels k at
// 2402 + k MHz (TX test and loopback, 0..78), LE channels k at 2402 + 2k MHz (direct and LE
// test mode, 0..39).
TEST_F(SignalingEutSense, FrequenciesFollowTheChannelPlan) {
    struct Plan {
        const char *name;
        // The three modes share these signatures, so one loop can test them with only the
        // functions, the spacing and the channels exchanged.
        ViStatus (*configure)(ViSession, ViInt32, ViInt32);
        ViStatus (*query)(ViSession, ViInt32, ViReal64 *);
        double spacing;
        std::vector<ViInt32> channels;
    };
    // Each list includes the first and the last channel of its plan, 78 for 1 MHz spacing and 39
    // for 2 MHz spacing.
    const Plan plans[] = {
        {"TX test", ondris_ConfigureRFTxTest, ondris_QueryRFFrequencyTXTest, 1e6, {0, 1, 39, 78}},
        {"direct test mode",
         ondris_ConfigureRFChannelNumber,
         ondris_QueryRFFrequencyForDirectTestMode,
         2e6,
         {0, 1, 19, 39}},
        {"test mode",
         ondris_ConfigureRFRxTxChannelNumber,
         ondris_QueryRFFrequencyForTestMode,
         2e6,
         {0, 2, 38, 39}},
    };
    for (const Plan &plan : plans)
        for (ViInt32 channel : plan.channels) {
            SCOPED_TRACE(std::string(plan.name) + " channel " + std::to_string(channel));
            ASSERT_EQ(plan.configure(io(), kInstance, channel), VI_SUCCESS);
            ViReal64 frequency = 0;
            ASSERT_EQ(plan.query(io(), kInstance, &frequency), VI_SUCCESS);
            // Channel 39 gives 2402 + 39 = 2441 MHz in the TX test and 2402 + 78 = 2480 MHz with
            // the LE spacing.
            EXPECT_DOUBLE_EQ(frequency, 2402e6 + plan.spacing * channel);
        }
    // The two channels of a pair differ, so swapped outputs would be noticed: {10, 40} has to read
    // 2412 MHz for rx and 2442 MHz for tx.
    const ViInt32 loopback[][2] = {{0, 78}, {78, 0}, {10, 40}};
    for (const auto &pair : loopback) {
        SCOPED_TRACE("loopback " + std::to_string(pair[0]) + "," + std::to_string(pair[1]));
        ASSERT_EQ(ondris_ConfigureRFLoopback(io(), kInstance, pair[0], pair[1]), VI_SUCCESS);
        ViReal64 rx = 0, tx = 0;
        ASSERT_EQ(ondris_QueryRFFrequencyLoopback(io(), kInstance, &rx, &tx), VI_SUCCESS);
        EXPECT_DOUBLE_EQ(rx, 2402e6 + 1e6 * pair[0]) << "the tester receives on the EUT's TX";
        EXPECT_DOUBLE_EQ(tx, 2402e6 + 1e6 * pair[1]);
    }
    expectNoQueuedError();
}

// The descriptor of an EUT attached over USB, split into its eight texts without quotes once
// an interface set is a USB interface; while none is, the instrument refuses the query.
TEST_F(SignalingEutSense, UsbDescriptorOfAnAttachedEut) {
    constexpr ViInt32 kSize = 64;
    ViChar fields[8][kSize] = {};
    // The same query runs twice, first refused and then answered, so it is kept in one lambda that
    // writes to the buffers by reference.
    auto query = [&] {
        return ondris_QueryUSBInformation(io(), kInstance, kSize, fields[0], fields[1], fields[2],
                                          fields[3], fields[4], fields[5], fields[6], fields[7]);
    };
    // The short time-out covers only the query that is expected to be refused. The normal one is
    // back before the query that has to succeed.
    ASSERT_EQ(ondris_SetVISATimeout(io(), 300), VI_SUCCESS);
    EXPECT_EQ(query(), VI_ERROR_TMO);
    expectQueuedRefusal("Settings conflict;no USB EUT attached");
    ASSERT_EQ(ondris_SetVISATimeout(io(), 15000), VI_SUCCESS);
    expectNoQueuedError();

    constexpr ViInt32 kUsb = 2;
    // This setting is what makes the difference between the two queries, so the refusal has to be
    // tested before it.
    ASSERT_EQ(ondris_ConfigureConnectionLEHWInterface(io(), kInstance, kUsb), VI_SUCCESS);
    ASSERT_EQ(query(), VI_SUCCESS) << emulator->describe(-1);
    // The order is that of the function's eight output arguments, since the loop compares by
    // index.
    const char *const expected[] = {"Wireless Controller",
                                    "Bluetooth Programming Interface",
                                    "RF Controller",
                                    "0x0001",
                                    "0xFFFF",
                                    "Emulated Devices",
                                    "ZARNEMU EUT",
                                    "000000000001"};
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(fields[i], expected[i]) << i;
    expectNoQueuedError();
}

} // namespace
