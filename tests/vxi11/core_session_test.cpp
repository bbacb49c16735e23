// The driver core on a VXI-11 session to zarnemu: the interface is detected as one with
// END, status byte and service requests, and operation-complete waiting works in each mode.
#include "kvcore/kvcore.h"
#include "testsupport/test_driver.h"
#include "vxi11_fixture.h"

#include <string>

namespace vxi11test {
namespace {

class CoreSessionTest : public EmulatorTest {
protected:
    ViSession openCore(const char *options) {
        ViSession handle = 0;
        EXPECT_EQ(testsupport::open(kResource, options, &handle), VI_SUCCESS);
        return handle;
    }
};

TEST_F(CoreSessionTest, InstrSessionIsDetectedAsVxiCapable) {
    ViSession io = openCore("OpcWaitMode=ServiceRequest");
    KvSession *session = nullptr;
    ASSERT_EQ(KvCore_GetSession(io, &session), VI_SUCCESS);
    EXPECT_EQ(session->interfaceType, 6);
    EXPECT_EQ(session->vxiCapable, VI_TRUE);
    EXPECT_EQ(session->assureWriteWithLf, VI_FALSE);
    EXPECT_EQ(session->opcWaitMode, KV_OPC_WAIT_SERVICE_REQUEST); // kept on this interface
    ViBoolean termCharEnabled = VI_TRUE;
    ASSERT_EQ(viGetAttribute(io, VI_ATTR_TERMCHAR_EN, &termCharEnabled), VI_SUCCESS);
    EXPECT_EQ(termCharEnabled, VI_FALSE);
    EXPECT_EQ(KvCore_CloseSession(io), VI_SUCCESS);
}

// A 100 ms operation waited for by service request, and by status-byte polling (which reads
// the status byte with viReadSTB on this interface); a second wait in the same session
// shows the request re-armed.
TEST_F(CoreSessionTest, OperationCompleteWaitEndsWhenTheOperationDoes) {
    for (const char *options : {"OpcWaitMode=ServiceRequest", "OpcWaitMode=StbPolling"}) {
        ViSession io = openCore(options);
        ASSERT_EQ(KvCore_SetupStatusReporting(io), VI_SUCCESS) << options;
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(KvCoreInt_WriteWithOpc(io, "EMUL:OPER 100", VI_TRUE, 3000), VI_SUCCESS)
                << options << " round " << round;
            char pending[16] = {};
            ViInt32 length = 0;
            ASSERT_EQ(
                KvCore_Query(io, "EMUL:OPER:PEND?", VI_TRUE, sizeof pending, pending, &length),
                VI_SUCCESS);
            EXPECT_STREQ(pending, "0") << options;
        }
        EXPECT_EQ(KvCore_CloseSession(io), VI_SUCCESS);
    }
}

TEST_F(CoreSessionTest, OperationLongerThanTheOpcTimeoutTimesOut) {
    ViSession io = openCore("OpcWaitMode=ServiceRequest");
    ASSERT_EQ(KvCore_SetupStatusReporting(io), VI_SUCCESS);
    EXPECT_EQ(KvCoreInt_WriteWithOpc(io, "EMUL:OPER 2000", VI_FALSE, 200), VI_ERROR_TMO);
    EXPECT_EQ(KvCore_CloseSession(io), VI_SUCCESS);
}

} // namespace
} // namespace vxi11test
