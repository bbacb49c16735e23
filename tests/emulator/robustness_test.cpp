// Bad input never takes the server down: over-long lines, binary garbage, half blocks,
// clients that vanish mid-message, and more clients than allowed.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "scpi_client.h"

namespace zarnemu::test {
namespace {

using namespace std::chrono_literals;

class Robustness : public EmulatorTest {
protected:
    void expectAlive() {
        auto probe = connect();
        EXPECT_EQ(probe->query("*IDN?").substr(0, 8), "Vexholm,");
    }
    // A freed slot is taken again (the server notices a close when the next client comes).
    void expectASlotFreesUp() {
        std::string answer;
        for (int i = 0; i < 50 && answer != "1"; ++i) {
            auto again = connect();
            answer = again->query("*OPC?");
            if (answer != "1") std::this_thread::sleep_for(20ms);
        }
        EXPECT_EQ(answer, "1");
    }
};

TEST_F(Robustness, OverlongLineIsDiscardedWithInputBufferOverrun) {
    Options options;
    options.maxMessageText = 4096;
    options.maxBlockBytes = 4096;
    startServer(options);
    auto client = connect();
    client->send(std::string(1 << 20, 'A') + "\n");
    EXPECT_EQ(client->query("SYST:ERR?"), "-363,\"Input buffer overrun\"");
    // A block over the limit is refused at its header; the line feeds after it are empty
    // messages.
    client->send("MMEM:DATA 'f',#48000" + std::string(8000, '\n') + "\n");
    EXPECT_EQ(client->query("SYST:ERR?"), "-223,\"Too much data\"");
    client->write("MMEM:DATA? 'f'"); // nothing was stored, so no block comes back
    EXPECT_EQ(client->query("SYST:ERR?"), "-256,\"File name not found;f\"");
}

TEST_F(Robustness, RefusedBlockHeaderResynchronisesAtTheNextLineFeed) {
    Options options;
    options.maxBlockBytes = 4096;
    startServer(options);
    // Each header declares more than the limit (or an absurd length) and no data follows it
    // in full: the connection must not wait for the declared bytes.
    const char *headers[] = {"MMEM:DATA 'f',#9100000000abc", "MMEM:DATA 'f',#(5000)",
                             "MMEM:DATA 'f',#(99999999999999999999999)x#15"};
    for (const char *header : headers) {
        SCOPED_TRACE(header);
        auto client = connect();
        client->send(std::string(header) + "\n*IDN?\n");
        EXPECT_EQ(client->readLine().value_or("").substr(0, 8), "Vexholm,");
        EXPECT_EQ(client->query("SYST:ERR?"), "-223,\"Too much data\"");
        EXPECT_EQ(client->query("SYST:ERR?"), "0,\"No error\"");
    }
}

TEST_F(Robustness, TheWholeMessageIsBoundedBlocksIncluded) {
    Options options;
    options.maxBlockBytes = 4096;
    options.maxMessageBytes = 10000;
    startServer(options);
    auto client = connect();
    const std::string data(4000, 'x');
    const std::string unit = ",#44000" + data;
    // Two blocks fit the message; the third block would pass its bound, though each block
    // alone is within the block limit: refused at its header, the whole message discarded.
    client->send("MMEM:DATA 'a'" + unit + ";:MMEM:DATA 'b'" + unit + "\n");
    client->send("MMEM:DATA 'c'" + unit + ";:MMEM:DATA 'd'" + unit + ";:MMEM:DATA 'e'" + unit +
                 "\n*IDN?\n");
    EXPECT_EQ(client->readLine().value_or("").substr(0, 8), "Vexholm,");
    EXPECT_EQ(client->errors(), "-223,\"Too much data\"");
    client->write("MMEM:DATA? 'b'");
    EXPECT_EQ(client->readBlock(), data);
    client->write("MMEM:DATA? 'c'");
    EXPECT_EQ(client->errors(), "-256,\"File name not found;c\"");
}

TEST_F(Robustness, BinaryGarbageGivesErrorsAndTheConnectionKeepsWorking) {
    auto client = connect();
    std::mt19937 random(7);
    std::string garbage(256 * 1024, '\0');
    for (char &c : garbage) c = static_cast<char>(random() & 0xFF);
    // Keep block headers in the garbage from swallowing the probe that follows.
    for (char &c : garbage)
        if (c == '#' || c == '\'' || c == '"') c = '?';
    client->send(garbage + "\n");
    EXPECT_EQ(client->query("*OPC?"), "1");
    EXPECT_NE(client->query("SYST:ERR:COUN?"), "0");
    expectAlive();
}

TEST_F(Robustness, ClientsThatDisconnectMidMessage) {
    const char *halves[] = {"MMEM:DATA 'f',#9000100000abc", "MMEM:DATA 'f',#(50", "*IDN",
                            "SYST:ERR? 'unterminated", "*IDN?;*IDN?;*IDN?;*IDN?\n*IDN?\n"};
    for (const char *half : halves) {
        SCOPED_TRACE(half);
        auto client = connect();
        client->send(half);
        client->close();
    }
    expectAlive();
    // A half block that finishes later is one message.
    auto client = connect();
    client->send("MMEM:DATA 'g',#14ab");
    client->send("cd\n");
    EXPECT_EQ(client->query("MMEM:DATA? 'g'"), "#14abcd");
}

TEST_F(Robustness, ClientsBeyondTheLimitAreRefused) {
    Options options;
    options.maxClients = 2;
    startServer(options);
    auto first = connect();
    auto second = connect();
    EXPECT_EQ(first->query("*OPC?"), "1");
    EXPECT_EQ(second->query("*OPC?"), "1");
    auto third = connect();
    bool closed = false;
    third->write("*IDN?");
    // Told why before the close, never answered.
    EXPECT_EQ(third->readUntilClosed(closed),
              "-310,\"System error;connection refused, 2 clients already connected\"\n");
    EXPECT_TRUE(closed);
    first->close();
    expectASlotFreesUp();
}

TEST_F(Robustness, IdleConnectionsAreClosedAndFreeTheirSlots) {
    Options options;
    options.maxClients = 1;
    options.idleTimeout = 500ms;
    startServer(options);
    auto idle = connect();
    EXPECT_EQ(idle->query("*OPC?"), "1");
    bool closed = false;
    EXPECT_EQ(idle->readUntilClosed(closed, 10s), "");
    EXPECT_TRUE(closed);
    expectASlotFreesUp();
}

TEST_F(Robustness, AConnectionWaitingForAReplyOrAnOperationIsNotIdle) {
    Options options;
    options.idleTimeout = 300ms;
    options.faults.replyDelay = 800ms;
    startServer(options);
    auto delayed = connect();
    EXPECT_EQ(delayed->query("*OPC?"), "1"); // held back longer than the idle timeout
    auto waiting = connect();
    waiting->write("EMUL:FAULt:DELay 0;:EMUL:OPER 800;*OPC?");
    EXPECT_EQ(waiting->readLine(), "1");
}

TEST_F(Robustness, StopEndsAWaitingQueryAndAClientThatDoesNotRead) {
    auto waiting = connect();
    waiting->write("EMUL:OPER 600000;*OPC?");
    auto flooding = connect();
    for (int i = 0; i < 2000; ++i) flooding->send("MMEM:DATA? 'nothing';*IDN?;*IDN?;*IDN?;*IDN?\n");
    server_->stop(); // returns: neither the waiting query nor the full socket holds it
    bool closed = false;
    waiting->readUntilClosed(closed);
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace zarnemu::test
