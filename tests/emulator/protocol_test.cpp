// The server over loopback: common commands, chaining, the status model, operation
// complete, the error queue and its overflow, and several clients sharing one instrument.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "scpi_client.h"

namespace zarnemu::test {
namespace {

using namespace std::chrono_literals;

// Each test gets a newly started server with default options, so registers, settings and the error
// queue carry nothing over from the test before.
class Protocol : public EmulatorTest {};

TEST_F(Protocol, IdentificationOptionsAndConfiguredIdentity) {
    auto client = connect();
    EXPECT_EQ(client->query("*IDN?"), "Vexholm,ZARN42,101234/042,3.8.10");
    EXPECT_EQ(client->query("*OPT?"), "KB12,K21,B31X");
    EXPECT_EQ(client->query("*TST?"), "0");
    EXPECT_EQ(client->query("SYST:VERS?"), "1999.0");

    Options options;
    options.model = "ZARN77";
    options.serial = "42";
    options.firmware = "9.9";
    options.installedOptions = "";
    startServer(options);
    // The restarted server listens on a newly picked port, so the old connection is of no use and
    // a new client has to be made.
    client = connect();
    EXPECT_EQ(client->query("*idn?"), "Vexholm,ZARN77,42,9.9");
    EXPECT_EQ(client->query("*OPT?"), "0");
}

TEST_F(Protocol, ChainedUnitsAnswerInOneLine) {
    auto client = connect();
    // *SRE 255 reads back 191 because bit 6, worth 64, cannot be enabled: 255 - 64. UPD? and BASE?
    // carry no leading colon and so continue from the path of the unit before them, while a colon
    // starts again at the root. The four queries answer in one line, joined by semicolons.
    EXPECT_EQ(client->query(
                  "*ESE 36;*ESE?;*SRE 255;*SRE?;:SYST:DISP:UPD OFF;UPD?;:FORM:BASE ASC,10;BASE?"),
              "36;191;0;ASC,10");
    EXPECT_EQ(client->query("system:display:update on;:SYSTEM:DISPLAY:UPDATE?"), "1");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(Protocol, ErrorsAreQueuedWithTheirNumbersAndTexts) {
    auto client = connect();
    client->write("FOO:BAR 1");
    client->write("*ESE 256");
    client->write("SYST:DISP:UPD MAYBE");
    client->write("FORM:BASE REAL,16");
    client->write("*ESE");
    // The stray parameter is refused before *CLS runs; had it run, the five errors queued before
    // it would be gone.
    client->write("*CLS 1");
    client->write("SYST:ERR?x");
    // Entries normally name the header as sent, REAL,16 gives a reason instead, and SYST:ERR?x has
    // no header because it already failed in the parser.
    EXPECT_EQ(client->errors(), "-113,\"Undefined header;FOO:BAR\"|-222,\"Data out of range;*ESE\"|"
                                "-224,\"Illegal parameter value;SYST:DISP:UPD\"|-224,\"Illegal "
                                "parameter value;REAL takes 32 or 64\"|"
                                "-109,\"Missing parameter;*ESE\"|-108,\"Parameter not "
                                "allowed;*CLS\"|-111,\"Header separator error\"");
    EXPECT_EQ(client->query("SYST:ERR?"), "0,\"No error\"");
    EXPECT_EQ(client->query("SYST:ERR:CODE?"), "0");
}

TEST_F(Protocol, CommandErrorAbandonsTheRestOfTheMessageButExecutionErrorsDoNot) {
    auto client = connect();
    // -222 is an execution error: the following units still run.
    EXPECT_EQ(client->query("*ESE 999;*ESE 4;*ESE?"), "4");
    // -113 is a command error: nothing after it runs, so there is no reply.
    client->write("*ESE 8;NOPE;*ESE 16;*ESE?");
    // 8 rather than 16 shows that the unit before the unknown header took effect and the one after
    // it did not.
    EXPECT_EQ(client->query("*ESE?"), "8");
    EXPECT_EQ(client->query("SYST:ERR:ALL?"),
              "-222,\"Data out of range;*ESE\",-113,\"Undefined header;NOPE\"");
}

TEST_F(Protocol, StatusByteSummarisesQueueEventsAndOutput) {
    auto client = connect();
    // Clears the power-on event, worth 128; otherwise *ESR? further down would read 160 instead of
    // 32.
    client->write("*CLS");
    EXPECT_EQ(client->query("*STB?"), "0");
    std::string idn = client->query("*IDN?");
    EXPECT_EQ(client->query("*IDN?;*STB?"), idn + ";16"); // message available
    client->write("NOPE");
    EXPECT_EQ(client->query("*STB?"), "4"); // error queue not empty
    client->write("*ESE 32");               // command error is enabled and set
    // 4 for the error queue plus 32 for the event summary, which appears only once *ESE lets the
    // command error event through.
    EXPECT_EQ(client->query("*STB?"), "36");
    client->write("*SRE 32");
    // 4 + 32 + 64: the enabled summary bit also raises the request for service.
    EXPECT_EQ(client->query("*STB?"), "100"); // request service
    EXPECT_EQ(client->query("*ESR?"), "32");
    EXPECT_EQ(client->query("*ESR?"), "0"); // read and cleared
    // Reading *ESR? cleared the event, so 32 and 64 drop out together, and only the unread error
    // is left.
    EXPECT_EQ(client->query("*STB?"), "4");
    client->write("*CLS");
    EXPECT_EQ(client->query("*STB?"), "0");
}

TEST_F(Protocol, PowerOnEventIsSetAtStart) {
    auto client = connect();
    EXPECT_EQ(client->query("*ESR?"), "128");
}

TEST_F(Protocol, OperationCompleteWaitsForPendingOperations) {
    auto client = connect();
    // The operation must start before *OPC, which then arms an event for its end. *CLS removes the
    // power-on bit, so the last check reads 1 and not 129.
    client->write("*CLS;EMUL:OPER 300;*OPC");
    EXPECT_EQ(client->query("EMUL:OPER:PEND?"), "1");
    EXPECT_EQ(client->query("*ESR?"), "0"); // not complete yet
    // *OPC? blocks until the operation completes, then answers 1.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client->query("*OPC?"), "1");
    // The 300 ms began before the two queries above, so the bound leaves 100 ms for them.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_EQ(client->query("EMUL:OPER:PEND?"), "0");
    EXPECT_EQ(client->query("*ESR?"), "1"); // the armed *OPC fired on completion
}

TEST_F(Protocol, OperationCompleteCanBePolledThroughTheStatusByte) {
    auto client = connect();
    // The chain is set up so that completion, event bit 1, enters the summary as 32, and *SRE 32
    // turns that into a service request of 64: 96 together.
    client->write("*CLS;*ESE 1;*SRE 32;EMUL:OPER 100;*OPC");
    EXPECT_EQ(client->query("*STB?"), "0");
    std::string stb;
    // 200 rounds of 5 ms allow at least a second for an operation of 100 ms.
    for (int i = 0; i < 200 && stb != "96"; ++i) {
        stb = client->query("*STB?");
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(stb, "96"); // event summary and request service
}

TEST_F(Protocol, ResetTakesItsTimeAndResetsSettings) {
    Options options;
    options.resetDuration = 150ms;
    startServer(options);
    auto client = connect();
    // Moves each setting off its default, so that the reset has something visible to undo.
    client->write("SYST:DISP:UPD OFF;:FORM REAL,64;*ESE 4");
    client->write("*RST");
    EXPECT_EQ(client->query("EMUL:OPER:PEND?"), "1");
    EXPECT_EQ(client->query("*OPC?"), "1");
    EXPECT_EQ(client->query("SYST:DISP:UPD?;:FORM?;*ESE?"),
              "1;ASC,0;4"); // *RST leaves the status enables
    // SYST:PRES restores settings as *RST does. *WAI holds back what follows, the next message
    // included, so the query finds nothing pending.
    client->write("SYST:DISP:UPD OFF;:SYST:PRES;*WAI");
    EXPECT_EQ(client->query("EMUL:OPER:PEND?;:SYST:DISP:UPD?"), "0;1");
}

TEST_F(Protocol, ErrorQueueOverflowKeepsTheOldestAndMarksTheLoss) {
    Options options;
    options.errorQueueLength = 4;
    startServer(options);
    auto client = connect();
    for (int i = 0; i < 6; ++i) client->write("NOPE" + std::to_string(i));
    // Three errors plus the overflow marker fill the four places: the marker takes the last one,
    // and NOPE3 to NOPE5 are lost.
    EXPECT_EQ(client->query("SYST:ERR:COUN?"), "4");
    EXPECT_EQ(client->query("SYST:ERR:ALL?"), "-113,\"Undefined header;NOPE0\",-113,\"Undefined "
                                              "header;NOPE1\",-113,\"Undefined header;NOPE2\","
                                              "-350,\"Queue overflow\"");
    EXPECT_EQ(client->query("SYST:ERR:ALL?"), "0,\"No error\"");
}

TEST_F(Protocol, ClientsShareTheInstrumentButNotTheirReplies) {
    auto first = connect();
    auto second = connect();
    first->write("*ESE 12;NOPE");
    // Nothing orders messages across two connections, so the second client may look only after the
    // first has had this answer.
    EXPECT_EQ(first->query("*OPC?"), "1"); // its earlier message has run by now
    EXPECT_EQ(second->query("*ESE?"), "12");
    // The error queue belongs to the instrument: one client reads, and thereby removes, an error
    // that another caused.
    EXPECT_EQ(second->query("SYST:ERR?"), "-113,\"Undefined header;NOPE\"");
    // Interleaved queries each get their own answer.
    first->write("*ESE?");
    second->write("*IDN?");
    EXPECT_EQ(first->readLine().value_or(""), "12");
    EXPECT_EQ(second->readLine().value_or("").substr(0, 8), "Vexholm,");
}

TEST_F(Protocol, NewCommandBeforeAnUnreadReplyInterruptsTheQuery) {
    auto client = connect();
    // Holds replies back for 300 ms, which opens the window in which the next command can overtake
    // one.
    client->write("EMUL:FAUL:DEL 300");
    client->write("*IDN?");
    client->write("*ESE 2"); // arrives while the *IDN? reply is still held back
    client->write("EMUL:FAUL:DEL 0");
    // query() takes the first line that arrives, so this also shows that the *IDN? reply was
    // dropped and not merely late.
    EXPECT_EQ(client->query("SYST:ERR?"), "-410,\"Query INTERRUPTED\"");
    // The interrupting command itself is still carried out.
    EXPECT_EQ(client->query("*ESE?"), "2");
}

} // namespace
} // namespace zarnemu::test
