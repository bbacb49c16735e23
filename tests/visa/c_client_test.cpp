// A C program written for any VISA library (c_client/vendor_style_client.c) runs against this
// one: its formatted I/O reaches the instrument as it means and reads the replies.
#include "loopback_server.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

namespace ondri::visa::test {
namespace {

// Runs the C client as a separate process through the shell, with a scripted loopback peer as its
// instrument, and judges it by exit status, printed text and the bytes the peer received.
struct ProgramRun {
    // Stays -1 if the pipe cannot be opened or the program does not exit normally, so neither
    // looks like an exit code.
    int status = -1;
    std::string out;
};

ProgramRun runClient(const std::string &resource) {
    // The quotes keep the resource one shell word; redirecting stderr puts the failure message
    // into the captured text.
    const std::string command = std::string(ONDRI_VISA_C_CLIENT) + " '" + resource + "' 2>&1";
    ProgramRun run;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe)) run.out += chunk.data();
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

TEST(CClientTest, AProgramForAnyVisaLibraryRunsAgainstThisOne) {
    std::string received;
    LoopbackServer server([&](Peer &peer) {
        // The empty entry is for the FREQ command, which gets no answer. In the last reply "#16"
        // announces six bytes, big-endian 0x0001, 0x0100 and 0xfffe, printed as 1, 256 and -2.
        const struct {
            std::string reply;
        } replies[] = {{"Vexholm,ZARN42,101234/042,3.8.10\n"},
                       {""},
                       {"1.5,-2.25,3E1\n"},
                       {std::string("#16\x00\x01\x01\x00\xff\xfe\n", 10)}};
        for (const auto &r : replies) {
            received += peer.receiveUntil('\n');
            if (!r.reply.empty()) peer.send(r.reply);
        }
        peer.awaitClose();
    });
    const ProgramRun run = runClient(server.resource());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "identity: Vexholm,ZARN42,101234/042,3.8.10\n"
                       "values: 1.5 -2.25 30\n"
                       "samples: 1 256 -2\n"
                       "channel 2 in DBM\n");
    EXPECT_EQ(received, "*IDN?\nFREQ 2402000000.0;POW -10\nMEAS?\nCURV?\n");
}

TEST(CClientTest, TheProgramNamesTheCallThatFailed) {
    // The peer never answers, so the first query runs into the client's timeout.
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    const ProgramRun run = runClient(server.resource());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("viQueryf(instrument, \"*IDN?\\n\", \"%255[^\\n]\", identity) failed: "
                           "VI_ERROR_TMO"),
              std::string::npos)
        << run.out;
}

} // namespace
} // namespace ondri::visa::test
