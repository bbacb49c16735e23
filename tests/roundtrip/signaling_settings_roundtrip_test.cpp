// The signaling driver's connection, RF and dirty-transmitter, general set-up and EUT
// control-interface exports against zarnemu: every row of the settings .def files and every
// hand-written export of those groups called with valid arguments, accepted with an empty
// error queue; a setter's value read back through its attribute.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <functional>
#include <string>
#include <vector>

#include "kvcore/status.h"
#include "ondris_values.h"
#include "signaling_session.h"

namespace {

using roundtrip::SignalingSession;
using roundtrip::text;

// The setters take this number while the attribute reads take the string kRepCap below, so the two
// have to name the same instance. Changing one alone would make a round trip write in one place
// and read in another.
constexpr ViInt32 kInstance = 4;
constexpr char kRepCap[] = "i4";

// The three overloads differ in the type of the output pointer, so the templated roundTrip can
// pass a Value pointer and overload resolution picks the matching typed attribute read. A setting
// of a further value type needs its own overload here and one of another().
ViStatus getAttribute(ViSession io, ViConstString rc, ViAttr id, ViInt32 *v) {
    return ondris_GetAttributeViInt32(io, text(rc), id, v);
}
ViStatus getAttribute(ViSession io, ViConstString rc, ViAttr id, ViBoolean *v) {
    return ondris_GetAttributeViBoolean(io, text(rc), id, v);
}
ViStatus getAttribute(ViSession io, ViConstString rc, ViAttr id, ViReal64 *v) {
    return ondris_GetAttributeViReal64(io, text(rc), id, v);
}

// Another value than the current one where the driver takes it (the next integer, the other
// switch, one more for reals); the current value where it does not.
ViInt32 another(ViInt32 v) { return v + 1; }
// Toggles instead of adding one, which would turn VI_TRUE into 2, a value that is neither switch
// position.
ViBoolean another(ViBoolean v) { return v ? VI_FALSE : VI_TRUE; }
// From -40 this gives -39, far outside the 4e-8 that roundTrip tolerates at that size, so a write
// that had no effect shows up in the comparison.
ViReal64 another(ViReal64 v) { return v + 1.0; }

// The helpers are static and each handles one row. A fatal assertion inside a helper returns from
// that helper alone, so when one table row fails the rows after it still run and report their own
// failures.
class SignalingSettingsRoundTrip : public roundtrip::WithEmulator<testing::Test, SignalingSession> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing session is
        // reported once here and not again by each row.
        ASSERT_NE(io(), 0u);
        // The session is shared, so the reset keeps values written by one test from becoming the
        // starting point of the next.
        ASSERT_EQ(ondris_reset(io()), VI_SUCCESS);
    }

    // The setter writes a value the instrument accepts and the attribute reads it back: first
    // another value than the current one; where the driver refuses that one before sending
    // (outside the attribute's range or table), the current one. An instrument that refuses
    // what the driver sends is a disagreement between the two.
    template <typename Value>
    static void roundTrip(const char *name, ViStatus (*setter)(ViSession, ViInt32, Value),
                          ViAttr id, const std::string &repCap) {
        // Rows share the assertions below, so a failure's line number doesn't tell which setting
        // broke; the trace adds the setter's name to the message.
        SCOPED_TRACE(name);
        Value current{};
        // The read does two jobs: its status tells a write-only attribute from a readable one, and
        // its value is the base for the new value and the fallback if the driver refuses that one.
        const ViStatus readable = getAttribute(io(), repCap.c_str(), id, &current);
        if (readable == static_cast<ViStatus>(KV_ERROR_ATTR_NOT_READABLE)) {
            // A write-only attribute: its first value is accepted, nothing to read back.
            const ViStatus status = setter(io(), kInstance, Value{});
            // Value{} is 0, VI_FALSE or 0.0, so a write-only setting has to accept its zero value
            // to pass.
            ASSERT_EQ(status, VI_SUCCESS) << emulator->describe(status);
            emulator->expectNoQueuedError();
            return;
        }
        // Any other read failure ends the row, because `current` would not hold the instrument's
        // value and neither the changed value nor the fallback would mean anything.
        ASSERT_EQ(readable, VI_SUCCESS);
        // With a current value of 3 the setter is tried with 4; if the driver refuses 4, the row
        // goes on with 3.
        Value written = another(current);
        ViStatus status = setter(io(), kInstance, written);
        // This has to come before the fallback. Otherwise the second call would overwrite the
        // status, and a value the driver sent but the instrument rejected would pass unnoticed.
        ASSERT_NE(status, static_cast<ViStatus>(KV_ERROR_INSTRUMENT_STATUS))
            << emulator->describe(status);
        // Error statuses are negative. A positive warning is not retried and then fails the
        // equality check below.
        if (status < VI_SUCCESS) {
            // `written` follows the value really sent, since the comparison at the end uses it. On
            // this path the read-back equals the earlier value, so it shows that the setter
            // accepts it, not that anything changed.
            written = current;
            status = setter(io(), kInstance, written);
        }
        ASSERT_EQ(status, VI_SUCCESS) << emulator->describe(status);
        Value read{};
        // The read goes through the attribute id of the row, not through the setter, so a row that
        // pairs a setter with the wrong attribute fails when the changed value doesn't appear
        // there.
        ASSERT_EQ(getAttribute(io(), repCap.c_str(), id, &read), VI_SUCCESS);
        // Reals may lose digits on their way through text or arithmetic, so they get a tolerance
        // that grows with the value: 1e-9 for 0, and 1e-9 * 41 = 4.1e-8 for -40. Integers and
        // switches must match exactly.
        if constexpr (std::is_same_v<Value, ViReal64>)
            EXPECT_NEAR(read, written, 1e-9 * (1 + std::fabs(written)));
        else
            EXPECT_EQ(read, written);
        // Runs last so that it covers the read-back as well as the write.
        emulator->expectNoQueuedError();
    }
    // For exports that only read. The value itself is not compared; the row passes on the status
    // and the empty error queue.
    template <typename Value>
    static void reading(const char *name, ViStatus (*getter)(ViSession, ViInt32, Value *)) {
        SCOPED_TRACE(name);
        Value value{};
        const ViStatus status = getter(io(), kInstance, &value);
        ASSERT_EQ(status, VI_SUCCESS) << emulator->describe(status);
        emulator->expectNoQueuedError();
    }
    static void textReading(const char *name,
                            ViStatus (*getter)(ViSession, ViInt32, ViInt32, ViChar[])) {
        SCOPED_TRACE(name);
        ViChar value[512] = {};
        // `value` is a real array here, so sizeof gives its 512 bytes, the capacity the getter is
        // told. Replacing it with a pointer would pass the pointer's size.
        const ViStatus status = getter(io(), kInstance, sizeof value, value);
        ASSERT_EQ(status, VI_SUCCESS) << emulator->describe(status);
        emulator->expectNoQueuedError();
    }
    // An address setter: twelve hexadecimal digits, read back through the attribute.
    static void address(const char *name, ViStatus (*setter)(ViSession, ViInt32, ViConstString),
                        ViAttr id) {
        SCOPED_TRACE(name);
        // The sample mixes decimal digits and upper-case letters, and the comparison below is
        // case-sensitive.
        const ViStatus status = setter(io(), kInstance, "0A1B2C3D4E5F");
        ASSERT_EQ(status, VI_SUCCESS) << emulator->describe(status);
        ViChar read[64] = {};
        ASSERT_EQ(ondris_GetAttributeViString(io(), text(kRepCap), id, sizeof read, read),
                  VI_SUCCESS);
        // A substring match leaves room for other characters around the twelve digits in the
        // returned text.
        EXPECT_THAT(read, testing::HasSubstr("0A1B2C3D4E5F"));
        emulator->expectNoQueuedError();
    }
    // A setter whose burst type picks the attribute: every burst type it takes is accepted
    // by the instrument with a neutral value; at least one type is taken.
    template <typename Value>
    static void byType(const char *name, ViStatus (*setter)(ViSession, ViInt32, ViInt32, Value)) {
        // The burst types a setter takes are found by trying, not read from its table. A refusal
        // by the driver just means the type isn't counted, while a refusal by the instrument is
        // fatal.
        SCOPED_TRACE(name);
        int accepted = 0;
        // The sweep covers 0 to 20 inclusive; a burst type constant above 20 would need a higher
        // bound here and in readingByType.
        for (ViInt32 type = 0; type <= 20; ++type) {
            const ViStatus status = setter(io(), kInstance, type, Value{});
            // The type goes into the message because the trace names only the setter, and one
            // setter is called 21 times.
            ASSERT_NE(status, static_cast<ViStatus>(KV_ERROR_INSTRUMENT_STATUS))
                << "type " << type << ": " << emulator->describe(status);
            if (status == VI_SUCCESS) ++accepted;
        }
        // Without this count a setter that refused each type would pass, since driver refusals are
        // tolerated in the loop.
        EXPECT_GT(accepted, 0);
        // Checked once after the sweep, so a queued error is tied to the setter but not to a
        // particular type.
        emulator->expectNoQueuedError();
    }
    // The same sweep as byType for getters, with a fresh value for each type; what is read is not
    // compared.
    template <typename Value>
    static void readingByType(const char *name,
                              ViStatus (*getter)(ViSession, ViInt32, ViInt32, Value *)) {
        SCOPED_TRACE(name);
        int accepted = 0;
        for (ViInt32 type = 0; type <= 20; ++type) {
            Value value{};
            const ViStatus status = getter(io(), kInstance, type, &value);
            ASSERT_NE(status, static_cast<ViStatus>(KV_ERROR_INSTRUMENT_STATUS))
                << "type " << type << ": " << emulator->describe(status);
            if (status == VI_SUCCESS) ++accepted;
        }
        // Guards against a getter that turns down the whole sweep, which the loop alone would let
        // through.
        EXPECT_GT(accepted, 0);
        emulator->expectNoQueuedError();
    }
};

// Every row of the three settings tables, in the shape it was written with.
TEST_F(SignalingSettingsRoundTrip, EveryTableRowReachesTheInstrument) {
// The .def files included below hold rows that expand in place to helper calls, so these macros
// must be defined before the includes. `#name` supplies the trace text and `name` the exported
// function itself. A new kind of row needs a macro here and an #undef after the includes.
#define ONDRIS_SETTING(name, Value, displayName, id) roundTrip<Value>(#name, name, id, kRepCap);
// The interface set must be a string literal, because it is joined to "," by literal
// concatenation. A set "X" gives the attribute read the selector "i4,X", while the setter still
// receives just the instance number.
#define ONDRIS_INTERFACE_SETTING(name, Value, displayName, id, interfaceSet)                       \
    roundTrip<Value>(#name, name, id, std::string(kRepCap) + "," interfaceSet);
// Has no Value parameter, since addresses are passed as strings.
#define ONDRIS_ADDRESS_SETTING(name, displayName, id) address(#name, name, id);
#define ONDRIS_READING(name, Value, displayName, id) reading<Value>(#name, name);
// The id and interface set are part of the row but not needed here, as the getter is called
// directly and no attribute is read.
#define ONDRIS_TEXT_READING(name, displayName, id, interfaceSet) textReading(#name, name);
// The table is dropped on purpose of the sweep: byType learns the accepted types from the
// statuses.
#define ONDRIS_SETTING_BY_TYPE(name, Value, displayName, table) byType<Value>(#name, name);
#define ONDRIS_READING_BY_TYPE(name, Value, displayName, table) readingByType<Value>(#name, name);
#include "connection_settings.def"
#include "general_setup.def"
#include "rf_settings.def"
#undef ONDRIS_SETTING
#undef ONDRIS_INTERFACE_SETTING
#undef ONDRIS_ADDRESS_SETTING
#undef ONDRIS_READING
#undef ONDRIS_TEXT_READING
#undef ONDRIS_SETTING_BY_TYPE
#undef ONDRIS_READING_BY_TYPE
}

// The hand-written exports of the same groups, one row each with valid arguments; `check`
// reads back what the row wrote, where the driver has a reading export or attribute.
TEST_F(SignalingSettingsRoundTrip, EveryComposedExportReachesTheInstrument) {
    // `call` makes the driver call and returns its status; `check` may be nullptr, which leaves
    // the std::function empty and makes the loop skip it.
    struct Row {
        const char *name;
        std::function<ViStatus(ViSession)> call;
        std::function<void(ViSession)> check;
    };
    // Checks capture these readers by value. They use EXPECT because a fatal ASSERT can't be used
    // in a lambda that returns a value.
    auto int32 = [](ViSession io, ViAttr id) {
        // A start value no row expects, so a read that fails or leaves the output alone can't
        // match by accident.
        ViInt32 v = -12345;
        EXPECT_EQ(ondris_GetAttributeViInt32(io, text(kRepCap), id, &v), VI_SUCCESS);
        return v;
    };
    auto real = [](ViSession io, ViAttr id) {
        ViReal64 v = -12345;
        EXPECT_EQ(ondris_GetAttributeViReal64(io, text(kRepCap), id, &v), VI_SUCCESS);
        return v;
    };
    auto boolean = [](ViSession io, ViAttr id) {
        // 7 is neither VI_TRUE nor VI_FALSE, so an untouched output is noticed.
        ViBoolean v = 7;
        EXPECT_EQ(ondris_GetAttributeViBoolean(io, text(kRepCap), id, &v), VI_SUCCESS);
        return v;
    };
    // Static storage lets the lambdas without captures use these arrays. The count 9 in the
    // ConfigureAFHUserChannels row and in its check must follow the length of this one.
    static const ViInt32 kUserChannels[] = {0, 10, 20, 30, 40, 50, 60, 70, 78};
    // The payload calls pass no element count, so each array must be as long as its burst type
    // requires: three lengths for BR, six for EDR and one for LE.
    static const ViInt32 kBrPayloads[] = {17, 121, 224};
    static const ViInt32 kEdrPayloads[] = {54, 300, 600, 83, 500, 1000};
    static const ViInt32 kLePayload[] = {200};
    // clang-format off
    const Row rows[] = {
        {"ConfigureAFHMode", [](ViSession io) { return ondris_ConfigureAFHMode(io, kInstance, VI_TRUE, ONDRIS_VAL_AFH_MODE_USER); }, nullptr},
        {"ConfigureAFHUserChannels", [](ViSession io) { return ondris_ConfigureAFHUserChannels(io, kInstance, 9, kUserChannels); },
         [](ViSession io) {
             ViInt32 channels[79];
             // Filling with -7, which is not in kUserChannels, exposes entries the query didn't
             // write.
             std::fill(std::begin(channels), std::end(channels), -7);
             ASSERT_EQ(ondris_QueryAFHUserChannels(io, kInstance, 79, channels), VI_SUCCESS);
             // Compares the first nine of the 79 entries, those the row configured; the rest are
             // left unchecked.
             EXPECT_THAT(std::vector<ViInt32>(channels, channels + 9), testing::ElementsAreArray(kUserChannels));
         }},
        {"ConfigureAudioProfileRoles", [](ViSession io) { return ondris_ConfigureAudioProfileRoles(io, kInstance, ONDRIS_VAL_PROFILE_ROLE_ASIN, ONDRIS_VAL_ZARN_ROLE_SLAV); },
         [=](ViSession io) { EXPECT_EQ(int32(io, ONDRIS_ATTR_PROFILE_ROLE), ONDRIS_VAL_PROFILE_ROLE_ASIN); EXPECT_EQ(int32(io, ONDRIS_ATTR_ZARN_ROLE), ONDRIS_VAL_ZARN_ROLE_SLAV); }},
        {"ConfigureConnectionAudioLinkSetup", [](ViSession io) { return ondris_ConfigureConnectionAudioLinkSetup(io, kInstance, 0, 3, 3, 3, 1, 1, 4, 53); },
         [=](ViSession io) { EXPECT_EQ(int32(io, ONDRIS_ATTR_AUDIO_A2DP_SAMPLING_FREQUENCY), 3); EXPECT_EQ(int32(io, ONDRIS_ATTR_AUDIO_A2DP_MAXIMUM_BITPOOL), 53); }},
        {"ConfigureConnectionAudioProfiles", [](ViSession io) { return ondris_ConfigureConnectionAudioProfiles(io, kInstance, "4321", ONDRIS_VAL_AUDIO_SECURITY_MODE_SEC3, VI_TRUE); },
         [=](ViSession io) {
             ViChar pin[32] = {};
             ASSERT_EQ(ondris_GetAttributeViString(io, text(kRepCap), ONDRIS_ATTR_AUDIO_PIN_CODE, sizeof pin, pin), VI_SUCCESS);
             // Unlike the address check this needs the exact text, so added quotes or padding
             // would fail.
             EXPECT_STREQ(pin, "4321");
             EXPECT_EQ(int32(io, ONDRIS_ATTR_AUDIO_SECURITY_MODE), ONDRIS_VAL_AUDIO_SECURITY_MODE_SEC3);
             EXPECT_EQ(boolean(io, ONDRIS_ATTR_AUDIO_CALL_ACTIVE_AT_STARTUP), VI_TRUE);
         }},
        {"ConfigureConnectionAudioVolumes", [](ViSession io) { return ondris_ConfigureConnectionAudioVolumes(io, kInstance, 3, 12); },
         [=](ViSession io) { EXPECT_EQ(int32(io, ONDRIS_ATTR_AUDIO_MICROPHONE_GAIN), 3); EXPECT_EQ(int32(io, ONDRIS_ATTR_AUDIO_SPEAKER_VOLUME), 12); }},
        {"ConfigureConnectionBREDR", [](ViSession io) { return ondris_ConfigureConnectionBREDR(io, kInstance, 5, 2, VI_TRUE, 1, 1); }, nullptr},
        {"ConfigureConnectionLE", [](ViSession io) { return ondris_ConfigureConnectionLE(io, kInstance, 7, 3, VI_FALSE, 2, 0); }, nullptr},
        {"ConfigureConnectionCTESignalCharacteristic", [](ViSession io) { return ondris_ConfigureConnectionCTESignalCharacteristic(io, kInstance, ONDRIS_VAL_BURST_AND_MEASUREMENT_TYPE_LE_2M, 1, 10, 3); },
         [=](ViSession io) { EXPECT_EQ(int32(io, ONDRIS_ATTR_CONNECTION_PACKETS_CTE_UNITS_LE2M), 10); EXPECT_EQ(int32(io, ONDRIS_ATTR_CONNECTION_CTE_NUMBER_OF_ANTENNAS), 3); }},
        {"ConfigureConnectionPacketsPattern", [](ViSession io) { return ondris_ConfigureConnectionPacketsPattern(io, kInstance, ONDRIS_VAL_BURST_TYPE_EDR, 4); }, nullptr},
        {"ConfigureConnectionPacketsPayloadLength BR", [](ViSession io) { return ondris_ConfigureConnectionPacketsPayloadLength(io, kInstance, ONDRIS_VAL_BURST_TYPE_BR, kBrPayloads); }, nullptr},
        {"ConfigureConnectionPacketsPayloadLength EDR", [](ViSession io) { return ondris_ConfigureConnectionPacketsPayloadLength(io, kInstance, ONDRIS_VAL_BURST_TYPE_EDR, kEdrPayloads); }, nullptr},
        {"ConfigureConnectionPacketsPayloadLength LE", [](ViSession io) { return ondris_ConfigureConnectionPacketsPayloadLength(io, kInstance, ONDRIS_VAL_BURST_TYPE_LE_1M, kLePayload); },
         [](ViSession io) { ViInt32 length = -1; ASSERT_EQ(ondris_QueryConnectionPacketsPayloadLengthLE(io, kInstance, &length), VI_SUCCESS); EXPECT_EQ(length, kLePayload[0]); }},
        {"ConfigureConnectionPaging", [](ViSession io) { return ondris_ConfigureConnectionPaging(io, kInstance, 2, 8000, 12, 5, 8192); },
         [=](ViSession io) { EXPECT_EQ(int32(io, ONDRIS_ATTR_CONNECTION_PAGING_SUPERVISING_TIMEOUT), 8000); EXPECT_EQ(int32(io, ONDRIS_ATTR_CONNECTION_PAGING_TIMEOUT), 8192); }},
        {"ConfigureConnectionPagingLECentral", [](ViSession io) { return ondris_ConfigureConnectionPagingLECentral(io, kInstance, 17, VI_TRUE, VI_FALSE); },
         [=](ViSession io) { EXPECT_EQ(int32(io, ONDRIS_ATTR_CONNECTION_SLAVE_LATENCY_CENTRAL), 17); }},
        {"ConfigureConnectionPagingLEPeripheral", [](ViSession io) { return ondris_ConfigureConnectionPagingLEPeripheral(io, kInstance, 160, 9, VI_FALSE, VI_TRUE); },
         [=](ViSession io) { EXPECT_EQ(int32(io, ONDRIS_ATTR_CONNECTION_ADVERTISER_INTERVAL_PERIPHERAL), 160); EXPECT_EQ(int32(io, ONDRIS_ATTR_CONNECTION_SLAVE_LATENCY_PERIPHERAL), 9); }},
        {"ConfigureConnectionTestPacketSynchWord", [](ViSession io) { return ondris_ConfigureConnectionTestPacketSynchWord(io, kInstance, 0x94826E8Eu); }, nullptr},
        {"ConfigureRFAntennasGainOffset", [](ViSession io) { return ondris_ConfigureRFAntennasGainOffset(io, kInstance, ONDRIS_VAL_BURST_AND_MEASUREMENT_TYPE_LE_1M, -2.5, 0, 3); }, nullptr},
        {"ConfigureRFDTXModulationIndexLEStable", [](ViSession io) { return ondris_ConfigureRFDTXModulationIndexLEStable(io, kInstance, ONDRIS_VAL_BURST_TYPE_LE_1M, 1, 0.5); }, nullptr},
        {"ConfigureRFDTXModulationIndexLEStandard", [](ViSession io) { return ondris_ConfigureRFDTXModulationIndexLEStandard(io, kInstance, ONDRIS_VAL_BURST_TYPE_LE_1M, 1, 0.5); }, nullptr},
        {"ConfigureRFInputExternalAttenuation", [](ViSession io) { return ondris_ConfigureRFInputExternalAttenuation(io, kInstance, 1, -1, 2.5); }, nullptr},
        {"ConfigureRFOutputExternalAttenuation", [](ViSession io) { return ondris_ConfigureRFOutputExternalAttenuation(io, kInstance, 0.5, 0, -3); }, nullptr},
        {"ConfigureRFLoopback", [](ViSession io) { return ondris_ConfigureRFLoopback(io, kInstance, 12, 60); }, nullptr},
        {"ConfigureRFPower", [](ViSession io) { return ondris_ConfigureRFPower(io, kInstance, -40, 5); },
         [=](ViSession io) { EXPECT_DOUBLE_EQ(real(io, ONDRIS_ATTR_RF_POWER_TX_LEVEL), -40); EXPECT_DOUBLE_EQ(real(io, ONDRIS_ATTR_RF_POWER_NOMINAL_POWER), 5); }},
        {"ConfigureRFSignalAttenuation input", [](ViSession io) { return ondris_ConfigureRFSignalAttenuation(io, kInstance, 0, 12.5); },
         [=](ViSession io) { EXPECT_DOUBLE_EQ(real(io, ONDRIS_ATTR_INPUT_EXTERNAL_ATTENUATION), 12.5); }},
        {"ConfigureRFSignalAttenuation output", [](ViSession io) { return ondris_ConfigureRFSignalAttenuation(io, kInstance, 1, -6); },
         [=](ViSession io) { EXPECT_DOUBLE_EQ(real(io, ONDRIS_ATTR_OUTPUT_EXTERNAL_ATTENUATION), -6); }},
        {"ConfigureRFSignalRouting", [](ViSession io) { return ondris_ConfigureRFSignalRouting(io, kInstance, ONDRIS_VAL_INPUT_CONNECTOR_RF2C, ONDRIS_VAL_INPUT_CONVERTER_RX2, ONDRIS_VAL_OUTPUT_CONNECTOR_RF2C, ONDRIS_VAL_OUTPUT_CONVERTER_TX2); }, nullptr},
        {"ConfigureStackDelay", [](ViSession io) { return ondris_ConfigureStackDelay(io, kInstance, 25, 75); },
         [=](ViSession io) { EXPECT_EQ(int32(io, ONDRIS_ATTR_STACK_DELAY_POLL_TIMEOUT), 25); EXPECT_EQ(int32(io, ONDRIS_ATTR_STACK_DELAY_TEST_MODE_ACTIVATION), 75); }},
        {"QueryRFDTXFrequencyOffset", [](ViSession io) { ViReal64 v[16]; return ondris_QueryRFDTXFrequencyOffset(io, kInstance, ONDRIS_VAL_BURST_TYPE_BR, 16, v); }, nullptr},
        {"QueryRFDTXModulationIndex", [](ViSession io) { ViReal64 v[16]; return ondris_QueryRFDTXModulationIndex(io, kInstance, ONDRIS_VAL_BURST_TYPE_BR, 16, v); }, nullptr},
        {"QueryRFDTXStableModulationIndex", [](ViSession io) { ViReal64 v[16]; return ondris_QueryRFDTXStableModulationIndex(io, kInstance, ONDRIS_VAL_BURST_TYPE_LE_1M, 16, v); }, nullptr},
        {"QueryRFDTXSymbolTimingError", [](ViSession io) { ViReal64 v[16]; return ondris_QueryRFDTXSymbolTimingError(io, kInstance, ONDRIS_VAL_BURST_TYPE_BR, 16, v); }, nullptr},
        {"QueryRFFrequencyLoopback", [](ViSession io) { ViReal64 rx = 0, tx = 0; return ondris_QueryRFFrequencyLoopback(io, kInstance, &rx, &tx); }, nullptr},
        {"ResetLEEUTUSBDevice", [](ViSession io) { return ondris_ResetLEEUTUSBDevice(io, kInstance); },
         [](ViSession io) {
             ViChar stamp[32] = {}, event[128] = {};
             ViInt32 category = -2;
             // The reset leaves no attribute to read back, so the event log serves as evidence. It
             // must be queried right after the call, because only the last entry is fetched.
             ASSERT_EQ(ondris_QueryEventLogLastEntry(io, kInstance, sizeof stamp, sizeof event, stamp, &category, event), VI_SUCCESS);
             EXPECT_THAT(event, testing::HasSubstr("EUT reset"));
         }},
        {"SendCustomHCIByte", [](ViSession io) { return ondris_SendCustomHCIByte(io, kInstance, 0x3C); }, nullptr},
    };
    // clang-format on
    for (const Row &row : rows) {
        // Rows run in order on one session with no reset between them, so settings from earlier
        // rows are still in place when a later one runs.
        SCOPED_TRACE(row.name);
        const ViStatus status = row.call(io());
        // This assertion sits in the test body itself, so the first call that fails ends the test
        // and the remaining rows don't run, unlike in the table test.
        ASSERT_EQ(status, VI_SUCCESS) << emulator->describe(status);
        // Runs before the next row can overwrite the settings. A fatal failure inside a check
        // returns from that check alone, and the loop goes on.
        if (row.check) row.check(io());
        emulator->expectNoQueuedError();
    }
}

} // namespace
