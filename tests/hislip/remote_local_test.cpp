// Remote/local control over HiSLIP: the client's AsyncRemoteLocalControl (the mode as its
// control code, the last message id as its parameter) against a scripted device, and the
// instrument's remote/local state in zarnemu after each mode.
#include "hislip_wire.h"
#include "visa_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using hislip::Type;
using hisliptest::header;
using hisliptest::ScriptedDevice;
using hisliptest::Wire;

constexpr std::uint32_t kFirst = hislip::kFirstMessageId;

class HislipRemoteLocalTest : public ondri::visa::test::VisaTest {};

TEST_F(HislipRemoteLocalTest, ModeIsTheControlCodeAndTheLastMessageIdTheParameter) {
    std::string beforeAnyMessage, afterAWrite;
    ScriptedDevice device([&](Wire &sync, Wire &async) {
        beforeAnyMessage = async.next().value_or("");
        async.send(Type::AsyncRemoteLocalResponse, 0, 0);
        (void)sync.next();
        afterAWrite = async.next().value_or("");
        async.send(Type::AsyncRemoteLocalResponse, 0, 0);
    });
    ViSession vi = open(device.resource());
    EXPECT_EQ(viGpibControlREN(vi, VI_GPIB_REN_ASSERT_ADDRESS_LLO), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*CLS\n"), VI_SUCCESS);
    EXPECT_EQ(viGpibControlREN(vi, VI_GPIB_REN_ADDRESS_GTL), VI_SUCCESS);
    device.finish();
    viClose(vi);
    EXPECT_EQ(beforeAnyMessage, header(Type::AsyncRemoteLocalControl, 5, hislip::kNoMessageId));
    EXPECT_EQ(afterAWrite, header(Type::AsyncRemoteLocalControl, 6, kFirst));
}

// What the device answers, or that it does not, as the call's status; a value that is no
// mode is refused before anything is sent.
TEST_F(HislipRemoteLocalTest, RefusalsAndSilenceGiveTheirStatusInTime) {
    const struct {
        const char *what;
        ViUInt16 mode;
        std::string answer; // empty: none
        ViStatus expected;
    } cases[] = {
        {"unknown control code", VI_GPIB_REN_ASSERT_LLO,
         hislip::encode(Type::Error, hislip::error::kUnknownControlCode, 0), VI_ERROR_NSUP_MODE},
        {"other error", VI_GPIB_REN_ASSERT, hislip::encode(Type::Error, 0, 0), VI_ERROR_IO},
        {"no answer", VI_GPIB_REN_DEASSERT, "", VI_ERROR_TMO},
        {"no mode", 7, "", VI_ERROR_INV_MODE},
    };
    for (const auto &c : cases) {
        std::string sent;
        ScriptedDevice device([&](Wire &, Wire &async) {
            sent = async.next(700).value_or("");
            if (!sent.empty() && !c.answer.empty()) async.send(c.answer);
            (void)async.next(1000); // held open until the client closes
        });
        ViSession vi = open(device.resource(), 300);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(viGpibControlREN(vi, c.mode), c.expected) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400))
            << c.what;
        viClose(vi);
        device.finish();
        if (c.expected == VI_ERROR_INV_MODE)
            EXPECT_EQ(sent, "") << c.what;
        else
            EXPECT_EQ(sent, header(Type::AsyncRemoteLocalControl, static_cast<std::uint8_t>(c.mode),
                                   hislip::kNoMessageId))
                << c.what;
    }
}

class HislipRemoteLocalEmulatorTest : public ondri::visa::test::VisaTest {
protected:
    void TearDown() override {
        VisaTest::TearDown();
        server_->stop();
    }
    std::string resource() const {
        return "TCPIP::127.0.0.1::hislip0," + std::to_string(server_->hislipPort()) + "::INSTR";
    }
    std::string state(ViSession vi) {
        EXPECT_EQ(writeText(vi, "EMUL:REM?;REM:ENAB?\n"), VI_SUCCESS);
        return readText(vi, 64).text;
    }

    hisliptest::HislipEmulator emulator_;
    zarnemu::Server *server_ = emulator_.server.get();
};

// Each mode from each of the four states (and with remote enable off): the IEEE 488.1 state
// and remote enable afterwards.
TEST_F(HislipRemoteLocalEmulatorTest, EveryModeMovesTheInstrumentsState) {
    const struct {
        ViUInt16 from; // a mode that sets the starting state after a full local
        ViUInt16 mode;
        const char *expected;
    } cases[] = {
        {VI_GPIB_REN_DEASSERT, VI_GPIB_REN_ASSERT, "LOCS;1\n"},
        {VI_GPIB_REN_DEASSERT, VI_GPIB_REN_ASSERT_ADDRESS, "REMS;1\n"},
        {VI_GPIB_REN_DEASSERT, VI_GPIB_REN_ASSERT_LLO, "LWLS;1\n"},
        {VI_GPIB_REN_DEASSERT, VI_GPIB_REN_ASSERT_ADDRESS_LLO, "RWLS;1\n"},
        {VI_GPIB_REN_DEASSERT, VI_GPIB_REN_ADDRESS_GTL, "LOCS;0\n"},
        {VI_GPIB_REN_ASSERT_ADDRESS, VI_GPIB_REN_ASSERT, "REMS;1\n"},
        {VI_GPIB_REN_ASSERT_ADDRESS, VI_GPIB_REN_ASSERT_LLO, "RWLS;1\n"},
        {VI_GPIB_REN_ASSERT_ADDRESS, VI_GPIB_REN_ADDRESS_GTL, "LOCS;1\n"},
        {VI_GPIB_REN_ASSERT_ADDRESS, VI_GPIB_REN_DEASSERT, "LOCS;0\n"},
        {VI_GPIB_REN_ASSERT_LLO, VI_GPIB_REN_ASSERT_ADDRESS, "RWLS;1\n"},
        {VI_GPIB_REN_ASSERT_LLO, VI_GPIB_REN_DEASSERT_GTL, "LOCS;0\n"},
        {VI_GPIB_REN_ASSERT_ADDRESS_LLO, VI_GPIB_REN_ADDRESS_GTL, "LWLS;1\n"},
        {VI_GPIB_REN_ASSERT_ADDRESS_LLO, VI_GPIB_REN_DEASSERT, "LOCS;0\n"},
    };
    ViSession vi = open(resource());
    EXPECT_EQ(state(vi), "LOCS;0\n");
    for (const auto &c : cases) {
        ASSERT_EQ(viGpibControlREN(vi, VI_GPIB_REN_DEASSERT), VI_SUCCESS);
        ASSERT_EQ(viGpibControlREN(vi, c.from), VI_SUCCESS);
        ASSERT_EQ(viGpibControlREN(vi, c.mode), VI_SUCCESS);
        EXPECT_EQ(state(vi), c.expected) << c.from << " then " << c.mode;
    }
    EXPECT_EQ(viGpibControlREN(vi, 9), VI_ERROR_INV_MODE);
    viClose(vi);
}

} // namespace
