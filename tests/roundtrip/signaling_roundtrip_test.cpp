// Each read-write and write-only signaling attribute against zarnemu: its default and a
// second valid value set on instance 3 (interface set 2 where the command has one) through
// the generic attribute functions, read back where it is readable, with no error left in
// the instrument's queue; and every event command of the table accepted.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "attr_table.h"
#include "attribute_round_trip.h"
#include "emulator_session.h"
#include "ondris.h"
#include "signaling_session.h"

// The records name the library's write callbacks, which stay inside the library; the table
// compiled in here is only read, so these stand-ins are never reached by a write.
extern "C" ViStatus ondris_hex_WriteCallback(ViSession, ViConstString, KvAttrProperties *, void *) {
    ADD_FAILURE() << "a record's callback was called outside the library";
    return VI_ERROR_NSUP_OPER;
}
extern "C" ViStatus ondris_stringToHex_WriteCallback(ViSession, ViConstString, KvAttrProperties *,
                                                     void *) {
    ADD_FAILURE() << "a record's callback was called outside the library";
    return VI_ERROR_NSUP_OPER;
}

namespace {

using roundtrip::text;

constexpr char kRepCap[] = "i3,set2";
constexpr ViAttr kGeneratorState = 1150007;
constexpr ViAttr kActions[] = {1150051, 1150253}; // need the generator on
constexpr ViAttr kSignalingState = 1150041;
constexpr ViAttr kTargets = 1150050;
constexpr ViAttr kLeTestState = 1150109;
constexpr ViAttr kBrEdrState = 1150121;
constexpr ViAttr kBerState = 1150131;
constexpr ViAttr kLeConnectionState = 1150254;

using roundtrip::SignalingDriver;
using roundtrip::SignalingSession;

std::vector<const KvAttrProperties *> writableRecords() {
    return roundtrip::writableRecords<SignalingDriver>(ondris::attr::kAttributeTable);
}

// A second text the record accepts: a BD address for the hexadecimal address records.
const char *secondText(const KvAttrProperties &r) {
    return r.readCallback == KvCore_SpecialCallback_BinOrHexPatternRead ? "00AABBCCDDEE" : "4711";
}

class SignalingRoundTrip
    : public roundtrip::WithEmulator<testing::TestWithParam<const KvAttrProperties *>,
                                     SignalingSession> {
protected:
    std::string describe(ViStatus status) { return emulator->describe(status); }
    void expectNoQueuedError() { emulator->expectNoQueuedError(); }

    // The actions are allowed from standby, and INQ followed by SINQ is a valid sequence
    // while the inquiry lasts: the generator goes on and inquiries last a minute.
    void prepareFor(ViAttr id) {
        for (ViAttr action : kActions) {
            if (action != id) continue;
            ASSERT_EQ(ondris_WriteInstrData(io(), text("EMUL:TIME:SIGN 60000")), VI_SUCCESS);
            ASSERT_EQ(ondris_SetAttributeViBoolean(io(), text(kRepCap), kGeneratorState, VI_TRUE),
                      VI_SUCCESS);
        }
    }
};

TEST_P(SignalingRoundTrip, DefaultAndSecondValueAreAcceptedAndReadBack) {
    ASSERT_NE(io(), 0u);
    const KvAttrProperties &r = *GetParam();
    prepareFor(r.attributeId);
    roundtrip::roundTripRecord(*emulator, r, kRepCap, secondText(r));
}

// After a reset the instrument holds what the table gives as each readable record's default.
TEST_F(SignalingRoundTrip, AfterAResetEveryReadableRecordReadsItsDefault) {
    ASSERT_NE(io(), 0u);
    ASSERT_EQ(ondris_reset(io()), VI_SUCCESS);
    ViString repCap = text(kRepCap);
    for (const KvAttrProperties *record : writableRecords()) {
        const KvAttrProperties &r = *record;
        if (r.access != KV_VAL_READ_WRITE) continue;
        SCOPED_TRACE(r.attributeName);
        ViStatus status = VI_SUCCESS;
        switch (r.dataType) {
        case KV_VAL_INT32: {
            ViInt32 v = -1;
            status = ondris_GetAttributeViInt32(io(), repCap, r.attributeId, &v);
            EXPECT_EQ(v, r.defaultInt32);
            break;
        }
        case KV_VAL_REAL64: {
            ViReal64 v = -1;
            status = ondris_GetAttributeViReal64(io(), repCap, r.attributeId, &v);
            EXPECT_NEAR(v, r.defaultReal64, 1e-9 * std::max(1.0, std::fabs(r.defaultReal64)));
            break;
        }
        case KV_VAL_BOOLEAN: {
            ViBoolean v = 2;
            status = ondris_GetAttributeViBoolean(io(), repCap, r.attributeId, &v);
            EXPECT_EQ(v, r.defaultBoolean);
            break;
        }
        case KV_VAL_STRING: {
            char v[256] = {};
            status = ondris_GetAttributeViString(io(), repCap, r.attributeId, sizeof v, v);
            EXPECT_STREQ(v, r.defaultString ? r.defaultString : "");
            break;
        }
        default:
            FAIL() << "no default check for data type " << r.dataType;
        }
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
    }
    expectNoQueuedError();
}

// The signaling state machine driven through the driver's attributes on instance 3: the
// generator, inquiry, connect, test mode, a refused action and detach, each state read
// back through the driver's state tables.
TEST_F(SignalingRoundTrip, ConnectionStatesThroughTheDriversAttributes) {
    ASSERT_NE(io(), 0u);
    ASSERT_EQ(ondris_reset(io()), VI_SUCCESS);
    // Transient states last long enough to be read right after the action that entered them.
    ASSERT_EQ(ondris_WriteInstrData(io(), text("EMUL:TIME:SIGN 500")), VI_SUCCESS);
    ViString repCap = text("i3");
    auto state = [&](ViAttr id) {
        ViInt32 value = -2;
        EXPECT_EQ(ondris_GetAttributeViInt32(io(), repCap, id, &value), VI_SUCCESS);
        return value;
    };
    auto act = [&](ViInt32 action) {
        return ondris_SetAttributeViInt32(io(), repCap, kActions[0], action);
    };
    // Polls the BR/EDR state until it is `wanted` (at most five seconds).
    auto reaches = [&](ViInt32 wanted) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        ViInt32 now = state(kBrEdrState);
        while (now != wanted && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            now = state(kBrEdrState);
        }
        return now;
    };
    constexpr ViInt32 kOff = 0, kStandby = 1, kInquiry = 2, kConnected = 6, kTestMode = 9;
    EXPECT_EQ(state(kBrEdrState), kOff);
    EXPECT_EQ(state(kLeTestState), 1) << "OFF";
    EXPECT_EQ(state(kLeConnectionState), kOff);
    ASSERT_EQ(ondris_SetAttributeViBoolean(io(), repCap, kGeneratorState, VI_TRUE), VI_SUCCESS);
    EXPECT_EQ(state(kBrEdrState), kStandby);
    EXPECT_EQ(state(kLeConnectionState), kStandby);
    EXPECT_EQ(state(kLeTestState), 0) << "IDLE";

    ASSERT_EQ(act(0), VI_SUCCESS); // INQ
    EXPECT_EQ(state(kBrEdrState), kInquiry);
    EXPECT_EQ(reaches(kStandby), kStandby);
    char targets[64] = {};
    EXPECT_EQ(ondris_GetAttributeViString(io(), repCap, kTargets, sizeof targets, targets),
              VI_SUCCESS);
    EXPECT_STREQ(targets, "123456789012");
    ASSERT_EQ(act(2), VI_SUCCESS); // CONN
    EXPECT_EQ(reaches(kConnected), kConnected);
    EXPECT_EQ(state(kSignalingState), kConnected);
    ASSERT_EQ(act(5), VI_SUCCESS); // STM
    EXPECT_EQ(reaches(kTestMode), kTestMode);
    EXPECT_EQ(state(kSignalingState), kTestMode);

    // TMC needs standby: the instrument refuses it and queues the error the status check sees.
    EXPECT_EQ(act(6), static_cast<ViStatus>(KV_ERROR_INSTRUMENT_STATUS));
    ViInt32 code = 0;
    char message[256] = {};
    ASSERT_EQ(ondris_error_query(io(), &code, message), VI_SUCCESS);
    EXPECT_EQ(code, -221);
    EXPECT_STREQ(message, "Settings conflict;TMC not allowed in state TCON");
    EXPECT_EQ(state(kBrEdrState), kTestMode);

    ASSERT_EQ(ondris_WriteInstrData(io(), text("INIT:BLU:SIGN3:RXQ:BER;*WAI")), VI_SUCCESS);
    EXPECT_EQ(state(kBerState), 2) << "RDY";
    ASSERT_EQ(act(4), VI_SUCCESS); // DET
    EXPECT_EQ(reaches(kStandby), kStandby);
    expectNoQueuedError();
}

// Reads a read-only record through the generic attribute functions, checking that a state
// is a mnemonic of the record's table and a frequency or rate is positive.
ViStatus readRecord(ViSession io, ViString repCap, const KvAttrProperties &r) {
    char textValue[1024] = {};
    ViInt32 whole = 0;
    ViReal64 real = 0;
    ViBoolean flag = 0;
    ViStatus status = VI_ERROR_NSUP_OPER;
    switch (r.dataType) {
    case KV_VAL_INT32:
        status = ondris_GetAttributeViInt32(io, repCap, r.attributeId, &whole);
        EXPECT_GE(whole, 0) << "a mnemonic of the record's table";
        break;
    case KV_VAL_REAL64:
        status = ondris_GetAttributeViReal64(io, repCap, r.attributeId, &real);
        EXPECT_GT(real, 0);
        break;
    case KV_VAL_BOOLEAN:
        status = ondris_GetAttributeViBoolean(io, repCap, r.attributeId, &flag);
        break;
    case KV_VAL_STRING:
        status =
            ondris_GetAttributeViString(io, repCap, r.attributeId, sizeof textValue, textValue);
        break;
    default:
        ADD_FAILURE() << "no read for data type " << r.dataType;
    }
    return status;
}

// The records that ask the instrument about the connected EUT or the USB-attached one.
bool asksTheEut(const KvAttrProperties &r) {
    const std::string command = r.command ? r.command : "";
    return r.access == KV_VAL_READ_ONLY && (command.find("SENS:BLU:SIGN{instance}:EUT:") == 0 ||
                                            command.find(":USBD:INF:") != std::string::npos);
}

// Every read-only record of the signaling application is answered in a form the driver
// reads: states, catalogs, frequencies, the A2DP bit rate, the system queries. The EUT
// and USB device information queries need a connected EUT (below).
TEST_F(SignalingRoundTrip, EveryReadOnlyRecordIsAnswered) {
    ASSERT_NE(io(), 0u);
    ViString repCap = text(kRepCap);
    std::size_t read = 0;
    for (const KvAttrProperties *record : ondris::attr::kAttributeTable) {
        const KvAttrProperties &r = *record;
        if (r.attributeId < roundtrip::kFirstDriverAttribute || r.access != KV_VAL_READ_ONLY ||
            r.dataType == KV_VAL_INT64 || asksTheEut(r))
            continue;
        SCOPED_TRACE(r.attributeName);
        ViStatus status = readRecord(io(), repCap, r);
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
        expectNoQueuedError();
        ++read;
    }
    EXPECT_GT(read, 30u);
}

// Once both links of instance 3 are connected to the simulated EUT and an interface set is
// a USB interface, every EUT and USB information record is answered in a form the driver
// reads, with the EUT's own address and name.
TEST_F(SignalingRoundTrip, EveryEutInformationRecordIsAnsweredOnceConnected) {
    ASSERT_NE(io(), 0u);
    ASSERT_EQ(ondris_reset(io()), VI_SUCCESS);
    ASSERT_EQ(ondris_WriteInstrData(io(), text("EMUL:TIME:SIGN 1")), VI_SUCCESS);
    ViString repCap = text("i3,set1");
    ASSERT_EQ(ondris_SetAttributeViBoolean(io(), repCap, kGeneratorState, VI_TRUE), VI_SUCCESS);
    constexpr ViInt32 kInquiry = 0, kConnect = 2, kUsb = 2;
    constexpr ViInt32 kBrEdrConnected = 6, kLeConnected = 4;
    for (auto [action, stateRecord, connected] :
         {std::tuple{kActions[0], kBrEdrState, kBrEdrConnected},
          std::tuple{kActions[1], kLeConnectionState, kLeConnected}}) {
        ASSERT_EQ(ondris_SetAttributeViInt32(io(), repCap, action, kInquiry), VI_SUCCESS);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(ondris_SetAttributeViInt32(io(), repCap, action, kConnect), VI_SUCCESS);
        ViInt32 state = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (state != connected && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_EQ(ondris_GetAttributeViInt32(io(), repCap, stateRecord, &state), VI_SUCCESS);
        }
        ASSERT_EQ(state, connected);
    }
    ASSERT_EQ(ondris_SetAttributeViInt32(io(), repCap, ONDRIS_ATTR_CONNECTION_INTERFACE, kUsb),
              VI_SUCCESS);

    std::size_t read = 0;
    for (const KvAttrProperties *record : ondris::attr::kAttributeTable) {
        if (!asksTheEut(*record)) continue;
        SCOPED_TRACE(record->attributeName);
        ViStatus status = readRecord(io(), repCap, *record);
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
        ++read;
    }
    EXPECT_GT(read, 10u);
    char address[32] = {};
    char name[64] = {};
    EXPECT_EQ(ondris_GetAttributeViString(io(), repCap, ONDRIS_ATTR_QUERY_EUT_CAPABILITY_BD_ADDRESS,
                                          sizeof address, address),
              VI_SUCCESS);
    EXPECT_STREQ(address, "123456789012");
    EXPECT_EQ(ondris_GetAttributeViString(
                  io(), repCap, ONDRIS_ATTR_QUERY_EUT_CAPABILITY_DEVICE_NAME, sizeof name, name),
              VI_SUCCESS);
    EXPECT_STREQ(name, "ZARNEMU EUT");
    expectNoQueuedError();
}

// Every event record's command, for instance 3, is one the instrument accepts.
TEST_F(SignalingRoundTrip, EveryEventCommandIsAccepted) {
    ASSERT_NE(io(), 0u);
    std::size_t events = 0;
    for (const KvAttrProperties *record : ondris::attr::kAttributeTable) {
        if (record->dataType != KV_VAL_EVENT) continue;
        std::string command = record->command;
        if (auto at = command.find("{instance}"); at != std::string::npos)
            command.replace(at, std::string("{instance}").size(), "3");
        SCOPED_TRACE(command);
        ViStatus status = ondris_WriteInstrData(io(), text(command.c_str()));
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
        expectNoQueuedError();
        ++events;
    }
    EXPECT_GT(events, 20u);
}

INSTANTIATE_TEST_SUITE_P(SignalingTable, SignalingRoundTrip, testing::ValuesIn(writableRecords()),
                         [](const auto &test) {
                             return "A" + std::to_string(test.param->attributeId);
                         });

} // namespace
