// Each injected fault, switched by command and by the start-up settings.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "scpi_client.h"

namespace zarnemu::test {
namespace {

using namespace std::chrono_literals;

class Faults : public EmulatorTest {};

const std::string kIdn = "Vexholm,ZARN42,101234/042,3.8.10";

TEST_F(Faults, ReplyDelayHoldsTheReplyBack) {
    auto client = connect();
    client->write("EMUL:FAUL:DEL 300;DEL?");
    EXPECT_FALSE(client->readLine(100ms).has_value()); // not yet
    EXPECT_EQ(client->readLine(2s).value_or(""), "300");
    client->write("EMUL:FAUL:CLE");
    EXPECT_EQ(client->query("EMUL:FAUL:DEL?"), "0");
}

TEST_F(Faults, DropClosesTheConnectionAfterSomeReplyBytes) {
    auto client = connect();
    client->write("EMUL:FAUL:DROP 8");
    client->write("*IDN?");
    bool closed = false;
    EXPECT_EQ(client->readUntilClosed(closed), kIdn.substr(0, 8));
    EXPECT_TRUE(closed);
    // Used up: the next client is served normally.
    auto next = connect();
    EXPECT_EQ(next->query("*IDN?"), kIdn);
}

TEST_F(Faults, GarbageReplyKeepsItsLengthAndTerminator) {
    auto client = connect();
    client->write("EMUL:FAUL:GARB 2");
    std::string first = client->query("*IDN?");
    std::string second = client->query("*IDN?");
    EXPECT_EQ(first.size(), kIdn.size());
    EXPECT_NE(first, kIdn);
    EXPECT_EQ(second.size(), kIdn.size());
    EXPECT_EQ(client->query("*IDN?"), kIdn);
}

TEST_F(Faults, TruncatedReplyAndTruncatedBlock) {
    auto client = connect();
    client->write("EMUL:FAUL:TRUN");
    EXPECT_EQ(client->query("*IDN?"), kIdn.substr(0, kIdn.size() / 2));
    client->send("MMEM:DATA 'f',#210abcdefghij\n");
    client->write("EMUL:FAUL:TRUN;:MMEM:DATA? 'f'");
    // The header still announces ten bytes; five come, then nothing.
    EXPECT_EQ(client->readBytes(9, 1s), "#210abcde");
    EXPECT_EQ(client->readBytes(1, 200ms), "");
}

TEST_F(Faults, StuckStatusBitsNeverClear) {
    auto client = connect();
    client->write("EMUL:FAUL:STB 4");
    client->write("*CLS");
    EXPECT_EQ(client->query("*STB?"), "4");
    EXPECT_EQ(client->query("SYST:ERR?"), "0,\"No error\"");
    EXPECT_EQ(client->query("*STB?"),
              "4"); // a driver polling the error queue must give up by itself
    client->write("EMUL:FAUL:STB 0");
    EXPECT_EQ(client->query("*STB?"), "0");
}

TEST_F(Faults, PushedErrorsAppearInTheQueue) {
    auto client = connect();
    client->write("EMUL:FAUL:ERR -222,'injected';ERR 1234,'Lamp failure';ERR -310");
    EXPECT_EQ(client->errors(),
              "-222,\"Data out of range;injected\"|1234,\"Lamp failure\"|-310,\"System error\"");
}

TEST_F(Faults, StartUpSettingsApplyToEveryReply) {
    Options options;
    options.faults.garbageCount = kEveryReply;
    options.initialErrors = {{-300, "from the command line"}};
    startServer(options);
    auto client = connect();
    for (int i = 0; i < 3; ++i) EXPECT_NE(client->query("*IDN?"), kIdn);
    client->write("EMUL:FAUL:CLE");
    EXPECT_EQ(client->query("SYST:ERR?"), "-300,\"Device-specific error;from the command line\"");

    options = Options{};
    options.faults.dropAfterBytes = 0;
    options.faults.dropCount = kEveryReply;
    startServer(options);
    for (int i = 0; i < 2; ++i) {
        auto dropped = connect();
        dropped->write("*IDN?");
        bool closed = false;
        EXPECT_EQ(dropped->readUntilClosed(closed), "");
        EXPECT_TRUE(closed);
    }
}

TEST_F(Faults, EmulatorSettingsReturnToTheCommandLineWhenTheLastClientLeaves) {
    Options options;
    options.resetDuration = 30ms;
    options.measurementDuration = 40ms;
    options.faults.stuckStatusBits = 4;
    startServer(options);
    // The status byte shows the stuck bit 4 besides the message-available bit 16.
    const std::string readBack = "EMUL:TIME:RST?;MEAS?;:EMUL:FAUL:DEL?;*STB?";
    const std::string asStarted = "30;40;0;20";
    auto first = connect();
    auto second = connect();
    // Both are served (a connection counts once the server has taken it up).
    EXPECT_EQ(first->query(readBack), asStarted);
    EXPECT_EQ(second->query(readBack), asStarted);
    // Answered (1 ms late) once every change is made.
    EXPECT_EQ(first->query("EMUL:TIME:RST 7;MEAS 500;:EMUL:FAUL:DEL 1;STB 0;:FORM REAL,32;*OPC?"),
              "1");
    first->close();
    // Another client is still there: the changes stay.
    EXPECT_EQ(second->query(readBack), "7;500;1;16");
    second->close();
    // The server notices the close when it reads from the connection; a probe that comes
    // in before that is not the last client, and sees the changed values.
    std::string answer;
    for (int i = 0; i < 50 && answer != asStarted; ++i) {
        auto probe = connect();
        answer = probe->query(readBack);
        if (answer != asStarted) std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(answer, asStarted);
    // Instrument settings are not the emulator's: they stay, as on a tester.
    EXPECT_EQ(connect()->query("FORM?"), "REAL,32");
}

} // namespace
} // namespace zarnemu::test
