// zarnemu's VXI-11 service as a plain RPC caller and the VISA library see it: links, locks
// across links, the abort channel, service requests, and streams that are no RPC.
#include "raw_rpc.h"
#include "vxi11_fixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::string_literals;

namespace vxi11test {
namespace {

using Clock = std::chrono::steady_clock;

// Runs plain RPC callers and VISA sessions against the same emulator. A raw test asks the
// portmapper for the core port, opens a RawRpc to it and creates a link there. The link is tied to
// that connection, so the RawRpc must stay open for as long as the link is used.
class EmulatorServiceTest : public EmulatorTest {
protected:
    std::uint16_t corePort() {
        RawRpc portmapper(server_->vxi11PortmapperPort());
        oncrpc::XdrWriter w;
        // The port in a lookup is only a placeholder, so it is 0. The portmapper's own version
        // must be passed below, because call() defaults to the VXI-11 one.
        vxi11::PortMapping{vxi11::kCoreProgram, vxi11::kVersion, vxi11::kProtocolTcp, 0}.encode(w);
        const RawRpc::Answer answer =
            portmapper.call(vxi11::kPortmapperProgram, vxi11::kPortmapperGetPort, w.bytes(),
                            vxi11::kPortmapperVersion);
        oncrpc::XdrReader r(answer.results);
        std::uint32_t port = 0;
        // A missing answer fails the expectation but does not stop the test: port stays 0 and the
        // connection made with it fails next.
        EXPECT_TRUE(r.getU32(port));
        return static_cast<std::uint16_t>(port);
    }

    vxi11::CreateLinkResult createLink(RawRpc &core, const std::string &device = "inst0") {
        const RawRpc::Answer answer =
            core.core(vxi11::proc::kCreateLink, vxi11::CreateLinkParams{1, false, 0, device});
        vxi11::CreateLinkResult result;
        oncrpc::XdrReader r(answer.results);
        EXPECT_TRUE(result.decode(r));
        return result;
    }
};

TEST_F(EmulatorServiceTest, LinksHaveIdsAndOnlyInst0IsADevice) {
    RawRpc core(corePort());
    const vxi11::CreateLinkResult first = createLink(core);
    const vxi11::CreateLinkResult second = createLink(core);
    EXPECT_EQ(first.error, 0);
    // Ids count up from 0, so code must not take link 0 to mean "no link".
    EXPECT_EQ(first.link, 0); // 0 is a link id like any other
    EXPECT_EQ(second.link, 1);
    EXPECT_EQ(first.maxRecvSize, 262144u);
    EXPECT_NE(first.abortPort, 0);
    EXPECT_EQ(createLink(core, "inst1").error, vxi11::error::kDeviceNotAccessible);

    // Destroys the second link only. Link 0 stays open, which the check from the other connection
    // relies on.
    EXPECT_EQ(RawRpc::error(core.core(vxi11::proc::kDestroyLink, vxi11::Int32Value{1})), 0);
    EXPECT_EQ(
        RawRpc::error(core.core(vxi11::proc::kWrite, vxi11::WriteParams{1, 0, 0, 8, "*CLS\n"})),
        vxi11::error::kInvalidLink);
    // Another connection cannot use this connection's link.
    RawRpc other(corePort());
    EXPECT_EQ(RawRpc::error(other.core(vxi11::proc::kReadStb, vxi11::GenericParams{0, 0, 0, 0})),
              vxi11::error::kInvalidLink);
}

TEST_F(EmulatorServiceTest, CallsOutsideTheProtocolAreAnsweredWithTheirAcceptStatus) {
    RawRpc core(corePort());
    // The first three rows each have one wrong field. The first two name procedure 10 with empty
    // arguments and still expect the program or version error, so those checks must come before
    // argument decoding. The fourth row sends 4 bytes, too few for a link request, and the last is
    // the null procedure.
    const struct {
        std::uint32_t program, version, procedure;
        std::string arguments;
        oncrpc::AcceptStatus expected;
    } cases[] = {
        {vxi11::kCoreProgram + 5, 1, 10, "", oncrpc::AcceptStatus::ProgramUnavailable},
        {vxi11::kCoreProgram, 2, 10, "", oncrpc::AcceptStatus::ProgramMismatch},
        {vxi11::kCoreProgram, 1, 99, "", oncrpc::AcceptStatus::ProcedureUnavailable},
        {vxi11::kCoreProgram, 1, 10, "\0\0\0\x01"s, oncrpc::AcceptStatus::GarbageArguments},
        {vxi11::kCoreProgram, 1, 0, "", oncrpc::AcceptStatus::Success},
    };
    // All cases share one connection, so a refused call must leave it usable for the next.
    for (const auto &c : cases) {
        const RawRpc::Answer answer = core.call(c.program, c.procedure, c.arguments, c.version);
        ASSERT_TRUE(answer.replied) << c.procedure;
        EXPECT_TRUE(answer.header.accepted);
        EXPECT_EQ(answer.header.status, c.expected) << c.program << "/" << c.procedure;
    }
}

TEST_F(EmulatorServiceTest, GarbageClosesOnlyItsOwnConnection) {
    RawRpc garbageCore(corePort());
    RawRpc garbagePortmapper(server_->vxi11PortmapperPort());
    // The first four bytes are a record mark announcing 2147483647 bytes with more fragments to
    // follow. The s suffix matters in these literals: without it a string holding zero bytes would
    // end at the first one.
    garbageCore.sendRaw("\x7F\xFF\xFF\xFFjunk"s);
    garbagePortmapper.sendRaw("\x80\0\0\x06"
                              "\0\0\0\x01\0\0"s); // a call cut short
    // closedByPeer is true only if the stream ends without a byte, so an error reply would fail
    // here too.
    EXPECT_TRUE(garbageCore.closedByPeer(2000));
    EXPECT_TRUE(garbagePortmapper.closedByPeer(2000));

    RawRpc core(corePort());
    const vxi11::CreateLinkResult link = createLink(core);
    RawRpc abortChannel(link.abortPort);
    abortChannel.sendRaw("\x7F\xFF\xFF\xFF"s);
    EXPECT_TRUE(abortChannel.closedByPeer(2000));

    ViSession vi = open(kResource);
    EXPECT_EQ(query(vi, "*IDN?\n"), "Vexholm,ZARN42,101234/042,3.8.10\n");
    viClose(vi);
}

TEST_F(EmulatorServiceTest, ExclusiveLockOfOneLinkHoldsOffAnother) {
    RawRpc core(corePort());
    const vxi11::CreateLinkResult holder = createLink(core);
    // No wait flag and no timeout: the lock is granted at once or refused.
    ASSERT_EQ(RawRpc::error(core.core(vxi11::proc::kLock, vxi11::LockParams{holder.link, 0, 0})),
              0);

    ViSession vi = open(kResource, 300);
    const auto start = Clock::now();
    EXPECT_EQ(writeText(vi, "*CLS\n"), VI_ERROR_RSRC_LOCKED);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(290)); // waited for lock_timeout
    // viLock goes by its own 100 ms argument, not the session's 300 ms, and reports a timeout
    // where the write reported a locked resource. Nothing was gained, so the unlock after it has
    // nothing to release.
    EXPECT_EQ(viLock(vi, VI_EXCLUSIVE_LOCK, 100, VI_NULL, VI_NULL), VI_ERROR_TMO);
    EXPECT_EQ(viUnlock(vi), VI_ERROR_SESN_NLOCKED);

    // Released while the session waits: the waiting write goes through.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        core.core(vxi11::proc::kUnlock, vxi11::Int32Value{holder.link});
    });
    // The write must outlast the 100 ms before the release; 2000 ms leaves ample room.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TMO_VALUE, 2000), VI_SUCCESS);
    EXPECT_EQ(query(vi, "*OPC?\n"), "1\n");
    // The thread uses core, which is not guarded against concurrent calls, so it must finish
    // before core is used below.
    release.join();

    // Now the session holds the device: the other link is refused, or waits and is refused.
    ASSERT_EQ(viLock(vi, VI_EXCLUSIVE_LOCK, 1000, VI_NULL, VI_NULL), VI_SUCCESS);
    // Without the wait flag the refusal is immediate; the lock call after it waits up to 100 ms
    // and gets the same error.
    EXPECT_EQ(RawRpc::error(core.core(vxi11::proc::kWrite,
                                      vxi11::WriteParams{holder.link, 0, 0, 8, "*CLS\n"})),
              vxi11::error::kLocked);
    EXPECT_EQ(RawRpc::error(core.core(vxi11::proc::kLock,
                                      vxi11::LockParams{holder.link, vxi11::flag::kWaitLock, 100})),
              vxi11::error::kLocked);
    ASSERT_EQ(viClose(vi), VI_SUCCESS); // closing the session gives the device back
    EXPECT_EQ(RawRpc::error(core.core(vxi11::proc::kLock, vxi11::LockParams{holder.link, 0, 0})),
              0);
}

TEST_F(EmulatorServiceTest, AbortEndsAReadWaitingOnTheCoreChannel) {
    RawRpc core(corePort());
    const vxi11::CreateLinkResult link = createLink(core);
    // Starts at -1, the value error() gives when no result could be decoded, so a lost reply
    // cannot pass for a device error.
    std::atomic<std::int32_t> readError{-1};
    const auto start = Clock::now();
    std::thread reader([&] {
        readError = RawRpc::error(
            core.core(vxi11::proc::kRead, vxi11::ReadParams{link.link, 100, 5000, 0, 0, '\n'}));
    });
    // Gives the read time to reach the device, since an abort sent earlier would find nothing to
    // end.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The core connection is taken up by the pending read, so the abort needs a connection of its
    // own. Its argument is link id 0 in XDR, the id a first link gets.
    RawRpc abortChannel(link.abortPort);
    EXPECT_EQ(
        RawRpc::error(abortChannel.call(vxi11::kAbortProgram, vxi11::proc::kAbort, "\0\0\0\0"s)),
        0);
    reader.join();
    EXPECT_EQ(readError.load(), vxi11::error::kAbort);
    // Far below the read's own 5000 ms, so the abort ended it and not the timeout.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2000));
}

// The SRQ path: *SRE 32 with *ESE 1, an operation completes, the device calls
// device_intr_srq, the session raises the event; the status byte shows RQS and ESB.
TEST_F(EmulatorServiceTest, CompletedOperationRaisesAServiceRequest) {
    ViSession vi = open(kResource, 2000);
    // Enabled before the operation starts, so that the request cannot arrive while the session is
    // not yet queueing events.
    ASSERT_EQ(viEnableEvent(vi, VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*CLS;*ESE 1;*SRE 32\n"), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "EMUL:OPER 50;*OPC\n"), VI_SUCCESS);
    ViEventType type = 0;
    ViEvent context = VI_NULL;
    ASSERT_EQ(viWaitOnEvent(vi, VI_EVENT_SERVICE_REQ, 3000, &type, &context), VI_SUCCESS);
    EXPECT_EQ(type, static_cast<ViEventType>(VI_EVENT_SERVICE_REQ));
    viClose(context);
    ViUInt16 stb = 0;
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    // 0x60 is 0x40 (RQS) plus 0x20 (ESB).
    EXPECT_EQ(stb & 0x60, 0x60);
    // Reading the event register also clears it, which removes the cause of the request.
    EXPECT_EQ(query(vi, "*ESR?\n"), "1\n");
    // Cleared: no second request for the same condition.
    EXPECT_EQ(viWaitOnEvent(vi, VI_EVENT_SERVICE_REQ, 200, nullptr, nullptr), VI_ERROR_TMO);
    viClose(vi);
}

std::atomic<int> handledRequests{0};
// Counts a call only if the status byte can be read and has RQS (0x40) set. The counter is atomic
// because the handler may run on another thread than the test's.
ViStatus _VI_FUNCH countRequest(ViSession vi, ViEventType, ViEvent, ViAddr) {
    ViUInt16 stb = 0;
    if (viReadSTB(vi, &stb) == VI_SUCCESS && (stb & 0x40)) ++handledRequests;
    return VI_SUCCESS;
}

TEST_F(EmulatorServiceTest, ServiceRequestRunsTheInstalledHandler) {
    handledRequests = 0;
    ViSession vi = open(kResource, 2000);
    // The handler has to be installed before its mechanism is enabled; VISA refuses VI_HNDLR
    // without one.
    ASSERT_EQ(viInstallHandler(vi, VI_EVENT_SERVICE_REQ, countRequest, nullptr), VI_SUCCESS);
    ASSERT_EQ(viEnableEvent(vi, VI_EVENT_SERVICE_REQ, VI_HNDLR, VI_NULL), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*CLS;*ESE 1;*SRE 32;*OPC\n"), VI_SUCCESS);
    // Waits at most 300 times 10 ms, about 3 s, and stops at the first counted request.
    for (int i = 0; i < 300 && handledRequests == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(handledRequests.load(), 1);
    viClose(vi);
}

TEST_F(EmulatorServiceTest, SocketAndVxi11SessionsShareOneInstrument) {
    ViSession instr = open(kResource);
    ViSession socket = open(server_->resourceName());
    // A raw socket carries no END, so its reads need the newline to finish.
    ASSERT_EQ(viSetAttribute(socket, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    // Waiting for the reply proves that the setting has taken effect before the other session asks
    // for it.
    ASSERT_EQ(query(socket, "*ESE 36;*ESE?\n"), "36\n");
    EXPECT_EQ(query(instr, "*ESE?\n"), "36\n");
    viClose(socket);
    viClose(instr);
}

} // namespace
} // namespace vxi11test
