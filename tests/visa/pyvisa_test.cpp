// pyvisa (Debian's python3-pyvisa) drives a loopback instrument through this library.
#include "loopback_server.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>

namespace ondri::visa::test {
namespace {

// Runs a Python client as a child process against a local server and judges it by exit status and
// printed output. The server thread answers line by line while the test thread drains the client's
// output. Where Python cannot import the module, the test is skipped.
bool pyvisaInstalled() {
    return std::system("/usr/bin/python3 -c 'import pyvisa' >/dev/null 2>&1") == 0;
}

// A small instrument: answers the queries of the client script, one line each.
void serveInstrument(Peer &peer) {
    // Each key ends in a newline because receiveUntil keeps the terminator in what it returns. The
    // last reply ends in a carriage return alone.
    const std::map<std::string, std::string> replies = {
        {"*IDN?\n", "Vexholm,ZARN42,100001,1.23\n"},
        {"CONF:BLU:MEAS1:RFS:FREQ?\n", "2402000000\n"},
        {"CRLF?\n", "alternate\r"},
    };
    for (int i = 0; i < 50; ++i) {
        const std::string line = peer.receiveUntil('\n', std::chrono::milliseconds(10000));
        if (line.empty()) return;
        auto reply = replies.find(line);
        if (reply != replies.end()) peer.send(reply->second);
    }
}

TEST(PyvisaTest, UsesThisLibraryAsItsVisaImplementation) {
    if (!pyvisaInstalled()) GTEST_SKIP() << "python3-pyvisa is not installed";
    LoopbackServer server(serveInstrument);
    const std::string resource = "TCPIP::127.0.0.1::" + std::to_string(server.port()) + "::SOCKET";
    // Stderr joins stdout, so a Python traceback shows up in the failure message. A hung client is
    // ended after 60 s with a nonzero status.
    const std::string command = std::string("timeout 60 /usr/bin/python3 ") + ONDRI_PYVISA_SCRIPT +
                                " " + ONDRI_VISA_LIBRARY + " " + resource + " 2>&1";
    FILE *pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe)) output += chunk.data();
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("done"), std::string::npos) << output;
}

} // namespace
} // namespace ondri::visa::test
