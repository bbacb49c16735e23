// The ondri tool against zarnemu: each command's output and exit status, the shell on piped
// input, discovery of a named host, the transmitter test in its three output forms, the
// traffic trace, and the command-line errors.
#include "run_tool.h"

#include <gmock/gmock.h>

#include <memory>

#include "testsupport/vxi11_emulator.h"
#include "zarnemu/server.h"

using testing::HasSubstr;

namespace tooltest {
namespace {

// The emulator's reply to *IDN? without its newline, 32 characters long; the trace test relies on
// that length.
constexpr const char *kIdentity = "Vexholm,ZARN42,101234/042,3.8.10";

// One emulator, started before the first test and stopped after the last, serves the whole suite.
// State that it keeps can therefore outlast a single test, while each run of the tool is a new
// process with its own connection.
class OndriToolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zarnemu::Options options;
        // Port 0 lets the system choose a free port, so the real number is known only after
        // start() and is asked for through port().
        options.port = 0;
        server = new zarnemu::Server(options);
        server->start();
    }
    static void TearDownTestSuite() {
        server->stop();
        delete server;
        server = nullptr;
    }
    // Usable only between SetUpTestSuite and TearDownTestSuite, as the pointer is null outside
    // them.
    static std::string resource() { return server->resourceName(); }
    static std::string hostPort() { return "127.0.0.1:" + std::to_string(server->port()); }
    static inline zarnemu::Server *server = nullptr;
};

// A port on loopback where nothing listens: bound, never listened on, for the test's life.
class ClosedPort {
public:
    // The zeroed address leaves the port at 0, so bind picks a free one and getsockname reads it
    // back. Since listen is never called, a connection to it is refused at once instead of running
    // into a timeout. SOCK_CLOEXEC keeps the descriptor out of the tool that runTool() starts.
    ClosedPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    // Closing gives the port back to the system, where another process could take it, so the
    // object has to outlive the runs that use its number.
    ~ClosedPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(OndriToolTest, IdentifyPrintsTheFieldsOfTheIdentification) {
    const ToolRun run = runTool({"identify", resource()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Compares the whole output, including the padding that puts the values in one column. The
    // identification is split at its commas only, so the slash in the serial number stays.
    EXPECT_EQ(run.out, "Resource:      " + resource() +
                           "\nManufacturer:  Vexholm\nModel:         ZARN42\n"
                           "Serial number: 101234/042\nFirmware:      3.8.10\n");
}

TEST_F(OndriToolTest, QueryPrintsEachReplyAndWriteSendsCommands) {
    ToolRun run = runTool({"query", resource(), "*IDN?", "SYST:ERR?"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kIdentity) + "\n0,\"No error\"\n");

    run = runTool({"write", resource(), "*CLS", "*RST"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(OndriToolTest, ShellSendsQueriesAndCommandsAndGoesOnAfterAFailure) {
    // The empty line prints nothing, FOO:BAR leaves an error that SYST:ERR? then reads, and
    // NOSUCH:QUERY? gets no reply and fails after the short timeout. The shell still answers the
    // next line with 1, and the *IDN? behind exit is never sent, so the identity shows up once.
    const ToolRun run =
        runTool({"--timeout", "300", "shell", resource()},
                "*IDN?\n\nFOO:BAR\nSYST:ERR?\nNOSUCH:QUERY?\n*CLS;*OPC?\nexit\n*IDN?\n");
    EXPECT_EQ(run.status, 1) << "a line failed";
    EXPECT_EQ(run.out, std::string(kIdentity) + "\n-113,\"Undefined header;FOO:BAR\"\n1\n");
    EXPECT_THAT(run.err, HasSubstr("no reply: VI_ERROR_TMO"));
}

TEST_F(OndriToolTest, FindListsTheHostsThatAnswer) {
    ClosedPort closed;
    const ToolRun run = runTool({"find", hostPort(), "127.0.0.1:" + std::to_string(closed.port())});
    ASSERT_EQ(run.status, 0) << run.err;
    // The host part has nine characters, so index 9 is the colon before the port; doubling it
    // turns host:port into the middle of a resource name.
    EXPECT_THAT(run.out, HasSubstr("TCPIP::" + hostPort().replace(9, 1, "::") + "::SOCKET  " +
                                   kIdentity + "\n"));
    // The refused host is reported on standard error and does not spoil the status, since the
    // other host answered.
    EXPECT_THAT(run.err, HasSubstr("(Connection refused) (VI_ERROR_RSRC_NFOUND)"));

    const ToolRun none = runTool({"find", "127.0.0.1:" + std::to_string(closed.port())});
    EXPECT_EQ(none.status, 1);
    EXPECT_THAT(none.err, HasSubstr("ondri: no instruments found"));
}

// --broadcast lists the VXI-11 instruments that answer the portmapper broadcast on the named
// address (the loopback network's, where a VXI-11 zarnemu answers); without it the search
// has no hosts and finds nothing.
TEST_F(OndriToolTest, FindWithBroadcastListsTheVxi11InstrumentsThatAnswer) {
    // Has to stay alive through both runs. The second run gets the same portmapper setting, so the
    // missing option is the only difference between them.
    const std::unique_ptr<zarnemu::Server> vxi11 = testsupport::startVxi11Emulator();
    const std::string portmapper =
        "ONDRI_VISA_PORTMAPPER_PORT=" + std::to_string(vxi11->vxi11PortmapperPort());
    ToolRun run = runTool({"find", "--broadcast=127.255.255.255"}, "", {portmapper});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "TCPIP0::127.0.0.1::inst0::INSTR\n");

    run = runTool({"find"}, "", {portmapper});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
}

TEST_F(OndriToolTest, TxTestReportsInEachFormat) {
    // Only fragments are compared, because the measured values between them are not fixed by the
    // test. In the CSV form a group name with a comma is quoted, as in the Modulation line, and
    // one without a comma is not.
    const struct {
        const char *format;
        std::vector<std::string> parts;
    } cases[] = {
        {"text",
         {"Transmitter test report\n  Instrument: ZARN at " + resource(),
          "Modulation (LE 1M, current)\n  Reliability: 0 (OK)\n", "Power vs time (LE 1M, current)",
          "  Nominal power ", "Verdict: PASS (0 value(s) not OK)\n"}},
        {"csv",
         {"group,reliability,name,value,unit,verdict\n\"Modulation (LE 1M, current)\",0,1,",
          "\nAdjacent channel power (LE 1M),0,Nominal power,", ",dBm,OK\n"}},
        {"json",
         {"{\"resource\":\"" + resource() + "\",\"instrument\":\"ZARN\",\"simulated\":false,",
          "{\"name\":\"Exceptions\",\"value\":0,\"unit\":\"\",\"verdict\":\"OK\"}",
          "],\"verdict\":\"PASS\",\"notOk\":0}\n"}},
    };
    for (const auto &c : cases) {
        const ToolRun run = runTool({"tx-test", "--format", c.format, resource()});
        ASSERT_EQ(run.status, 0) << c.format << ": " << run.err;
        for (const std::string &part : c.parts) EXPECT_THAT(run.out, HasSubstr(part)) << c.format;
    }
    // The address lies in a block reserved for documentation, so success shows that simulation
    // needs no instrument. The verdict is then none, yet the exit status is 0.
    const ToolRun simulated = runTool({"tx-test", "--simulate", "TCPIP::192.0.2.1::5025::SOCKET"});
    ASSERT_EQ(simulated.status, 0) << simulated.err;
    EXPECT_THAT(simulated.out, HasSubstr("(simulation)"));
    EXPECT_THAT(simulated.out, HasSubstr("Verdict: none in simulation"));
}

TEST_F(OndriToolTest, TraceGoesToTheNamedFileFromTheOptionOrTheEnvironment) {
    const std::string path = scratchPath("trace.log");
    // A file left from an earlier run could satisfy the checks below, so it is removed before the
    // first run and again after each step.
    std::remove(path.c_str());
    ToolRun run = runTool({"--trace", path, "identify", resource()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The trace shows the newline as a backslash and an n; it still counts as one byte, which
    // makes five characters plus one.
    EXPECT_THAT(fileText(path), HasSubstr(" viWrite > \"*IDN?\\n\" 6 bytes, "));
    std::remove(path.c_str());

    // A driver session is traced through its option string's VisaTrace token.
    run = runTool({"tx-test", "--trace", path, resource()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(fileText(path), HasSubstr("viWrite > \"CONF:BLU:MEAS1:RFS:FREQ 2402000000\\n\""));
    std::remove(path.c_str());

    // No --trace here: the environment variable alone has to switch the trace on.
    run = runTool({"identify", resource()}, "", {"ONDRI_VISA_TRACE=" + path});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string trace = fileText(path);
    EXPECT_THAT(trace, HasSubstr(" viOpen \"" + resource() + "\" mode=0 timeout=5000, "));
    // 33 bytes are the 32 characters of kIdentity and the newline.
    EXPECT_THAT(trace, HasSubstr(" viRead < \"" + std::string(kIdentity) + "\\n\" 33 bytes, "));
    std::remove(path.c_str());
}

// Status 2 stands for a command line that is refused, and status 1 for a well-formed command that
// fails while it runs.
TEST_F(OndriToolTest, FailuresAndWrongCommandLinesHaveTheirExitStatus) {
    ClosedPort closed;
    // Names the port held by closed, which lives to the end of the test, so each case that uses it
    // is refused.
    const std::string nothing = "TCPIP::127.0.0.1::" + std::to_string(closed.port()) + "::SOCKET";
    const struct {
        std::vector<std::string> args;
        int status;
        const char *message;
    } cases[] = {
        {{}, 2, "ondri: no command given (try 'ondri --help')\n"},
        {{"frobnicate"}, 2, "ondri: unknown command 'frobnicate'"},
        {{"--colour", "identify", resource()}, 2, "ondri: unknown option '--colour'"},
        {{"identify"}, 2, "ondri: 'identify' wants a resource name"},
        {{"query", resource()}, 2, "'query' wants a resource name and commands"},
        {{"--timeout", "soon", "identify", resource()}, 2, "--timeout wants a number"},
        {{"--timeout", "0", "identify", resource()}, 2, "--timeout wants a number"},
        {{"tx-test", "--format", "xml", resource()}, 2, "--format wants text, csv or json"},
        {{"find", "host:port"}, 2, "'host:port' is no host or host:port"},
        {{"find", "--broadcast="}, 2, "--broadcast= wants broadcast addresses or 'auto'"},
        {{"identify", nothing}, 1, "cannot open: nothing answers at 127.0.0.1 port "},
        // The driver's elaboration carries the VISA library's reason.
        {{"tx-test", nothing},
         1,
         "Make sure you enter a valid resource name.\nnothing answers at 127.0.0.1 port "},
        {{"--timeout", "200", "query", resource(), "NOSUCH?"}, 1, "no reply: VI_ERROR_TMO"},
    };
    for (const auto &c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.args);
        EXPECT_THAT(run.err, HasSubstr(c.message)) << testing::PrintToString(c.args);
        // Errors go to standard error alone, so a script that reads the output gets nothing from a
        // failed run.
        EXPECT_EQ(run.out, "");
    }
    const ToolRun help = runTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage: ondri [OPTION]... COMMAND [ARGUMENT]..."));
}

} // namespace
} // namespace tooltest
