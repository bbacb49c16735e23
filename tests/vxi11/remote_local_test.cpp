// Remote/local control over VXI-11: which core procedure each viGpibControlREN mode calls,
// with its exact arguments, and the instrument's remote/local state in zarnemu afterwards.
#include "scripted_device.h"

#include <gtest/gtest.h>

#include <vector>

namespace vxi11test {
namespace {

// Runs viGpibControlREN against a scripted device first and the emulator afterwards. The scripted
// tests record the call a mode produces, decode its arguments and check how a refusal comes back
// as a VISA status. The emulator tests then query the instrument's state to see that the calls
// take effect, also across two links.
class Vxi11RemoteLocalTest : public ondri::visa::test::VisaTest {};

// Each mode's call, or the status that stops it before anything is sent.
TEST_F(Vxi11RemoteLocalTest, ModesCallDeviceRemoteOrLocalWithTheGenericParameters) {
    // The two plain LLO modes have no VXI-11 call and give VI_ERROR_NSUP_MODE, while 7 is no mode
    // at all and gives VI_ERROR_INV_MODE.
    const struct {
        ViUInt16 mode;
        ViStatus expected;
        std::uint32_t procedure; // 0: no call
    } cases[] = {
        {VI_GPIB_REN_DEASSERT, VI_SUCCESS, vxi11::proc::kLocal},
        {VI_GPIB_REN_ASSERT, VI_SUCCESS, vxi11::proc::kRemote},
        {VI_GPIB_REN_DEASSERT_GTL, VI_SUCCESS, vxi11::proc::kLocal},
        {VI_GPIB_REN_ASSERT_ADDRESS, VI_SUCCESS, vxi11::proc::kRemote},
        {VI_GPIB_REN_ASSERT_LLO, VI_ERROR_NSUP_MODE, 0},
        {VI_GPIB_REN_ASSERT_ADDRESS_LLO, VI_ERROR_NSUP_MODE, 0},
        {VI_GPIB_REN_ADDRESS_GTL, VI_SUCCESS, vxi11::proc::kLocal},
        {7, VI_ERROR_INV_MODE, 0},
    };
    // A new device and session per mode keep `calls` to that mode's traffic; destroy_link is
    // answered but not recorded.
    for (const auto &c : cases) {
        std::vector<Call> calls;
        ScriptedDevice device([&](RpcWire &wire) {
            Call call;
            while (wire.next(call, 300) && call.header.procedure != vxi11::proc::kDestroyLink) {
                calls.push_back(call);
                wire.reply(call, vxi11::Int32Value{0});
            }
            if (call.header.procedure == vxi11::proc::kDestroyLink)
                wire.reply(call, vxi11::Int32Value{0});
        });
        ViSession vi = open(kResource, 1000);
        EXPECT_EQ(viGpibControlREN(vi, c.mode), c.expected) << c.mode;
        viClose(vi);
        if (c.procedure == 0) {
            EXPECT_TRUE(calls.empty()) << c.mode;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.mode;
        EXPECT_EQ(calls[0].header.procedure, c.procedure) << c.mode;
        oncrpc::XdrReader r(calls[0].arguments);
        vxi11::GenericParams params;
        ASSERT_TRUE(params.decode(r));
        // Nothing may follow the generic parameters: the call takes no further arguments.
        EXPECT_EQ(r.remaining(), 0u);
        EXPECT_EQ(params.link, 7);
        EXPECT_EQ(params.flags, vxi11::flag::kWaitLock);
        EXPECT_LE(params.ioTimeout, 1000u); // the session's time-out, less what has passed
        // Allows up to 200 ms to pass between the start of the call and its encoding, so a slow
        // machine does not fail the test.
        EXPECT_GT(params.ioTimeout, 800u);
        EXPECT_EQ(params.ioTimeout, params.lockTimeout);
    }
}

// The device's error 11-style refusal must reach the caller as VI_ERROR_RSRC_LOCKED, not as a
// transport failure.
TEST_F(Vxi11RemoteLocalTest, RefusedCallGivesTheDevicesStatus) {
    ScriptedDevice device([](RpcWire &wire) {
        Call call;
        if (wire.next(call)) wire.reply(call, vxi11::Int32Value{vxi11::error::kLocked});
    });
    ViSession vi = open(kResource, 1000);
    EXPECT_EQ(viGpibControlREN(vi, VI_GPIB_REN_ASSERT), VI_ERROR_RSRC_LOCKED);
    viClose(vi);
}

class Vxi11RemoteLocalEmulatorTest : public EmulatorTest {
protected:
    // Two queries in one message give one reply with the parts joined by ';', so "REMS;1" is the
    // state followed by the remote enable.
    std::string state(ViSession vi) { return query(vi, "EMUL:REM?;REM:ENAB?\n"); }
};

TEST_F(Vxi11RemoteLocalEmulatorTest, DeviceRemoteAndLocalChangeTheInstrumentsState) {
    ViSession vi = open(kResource);
    EXPECT_EQ(state(vi), "LOCS;0\n");
    ASSERT_EQ(viGpibControlREN(vi, VI_GPIB_REN_ASSERT_ADDRESS), VI_SUCCESS);
    EXPECT_EQ(state(vi), "REMS;1\n");
    ASSERT_EQ(viGpibControlREN(vi, VI_GPIB_REN_ADDRESS_GTL), VI_SUCCESS);
    EXPECT_EQ(state(vi), "LOCS;0\n");
    ASSERT_EQ(viGpibControlREN(vi, VI_GPIB_REN_ASSERT), VI_SUCCESS);
    EXPECT_EQ(state(vi), "REMS;1\n");
    // The mode is refused, so the state set by the call before must still stand.
    EXPECT_EQ(viGpibControlREN(vi, VI_GPIB_REN_ASSERT_LLO), VI_ERROR_NSUP_MODE);
    EXPECT_EQ(state(vi), "REMS;1\n");
    // The state is the instrument's: another link sees it, *RST leaves it.
    ViSession other = open(kResource);
    ASSERT_EQ(writeText(other, "*RST\n"), VI_SUCCESS);
    EXPECT_EQ(state(other), "REMS;1\n");
    // Sent over the second link and checked over the first, the reverse of the direction tested
    // just above.
    ASSERT_EQ(viGpibControlREN(other, VI_GPIB_REN_DEASSERT), VI_SUCCESS);
    EXPECT_EQ(state(vi), "LOCS;0\n");
    viClose(other);
    viClose(vi);
}

} // namespace
} // namespace vxi11test
