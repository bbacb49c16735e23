// The command line, and the executable as scripts start it: first line, service, SIGTERM.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "command_line.h"
#include "scpi_client.h"

// Checks the option parser in-process, then the built program as a child process. The parser tests
// hand argument lists to parseCommandLine and compare the resulting options, or the exact text of
// its error field, which is empty on success. The process test spawns the program with a pipe as
// standard output, reads the port from its first line, queries it over a socket and ends it with a
// signal. Child holds the process id and the pipe's read end, so a failed assertion that leaves
// the test early still cleans up. The spawn call passes environ on, which POSIX leaves for the
// program to declare.
extern char **environ;

namespace zarnemu {
namespace {

using namespace std::chrono_literals;

TEST(CommandLine, OptionsAndTheirErrors) {
    // Both spellings are mixed on purpose: a value may follow as its own argument or after an
    // equals sign. A value may also be empty, or begin with a dash as "-222,bad value" does,
    // without being taken for an option.
    CommandLine line = parseCommandLine({"--port",
                                         "0",
                                         "--root=/tmp/x",
                                         "--model",
                                         "ZARN77",
                                         "--reply-delay",
                                         "5",
                                         "--garbage-replies",
                                         "all",
                                         "--truncate-replies",
                                         "3",
                                         "--stuck-stb",
                                         "4",
                                         "--push-error",
                                         "-222,bad value",
                                         "--push-error",
                                         "1234",
                                         "--reset-time",
                                         "7",
                                         "--drop-after",
                                         "10",
                                         "--options",
                                         "",
                                         "--idle-timeout",
                                         "90",
                                         "--max-message-total",
                                         "5000",
                                         "--store-quota",
                                         "0",
                                         "--measure-time",
                                         "60",
                                         "--eut-address",
                                         "00aa12BB34cc"});
    // Fatal on failure: the fields below mean nothing after a failed parse.
    ASSERT_EQ(line.error, "");
    const Options &o = line.options;
    EXPECT_EQ(o.port, 0);
    EXPECT_EQ(o.root, "/tmp/x");
    EXPECT_EQ(o.model, "ZARN77");
    EXPECT_EQ(o.faults.replyDelay, 5ms);
    // The word "all" stands for the same constant that the fault code uses for no limit on the
    // count, where a number such as 3 is stored as it is.
    EXPECT_EQ(o.faults.garbageCount, kEveryReply);
    EXPECT_EQ(o.faults.truncateCount, 3);
    EXPECT_EQ(o.faults.stuckStatusBits, 4);
    EXPECT_EQ(o.faults.dropAfterBytes, 10);
    // The command line gave only the byte count; --drop-after sets this second field as well, so
    // the drop is not limited to one connection.
    EXPECT_EQ(o.faults.dropCount, kEveryReply);
    EXPECT_EQ(o.resetDuration, 7ms);
    EXPECT_EQ(o.installedOptions, "");
    EXPECT_EQ(o.idleTimeout, 90s);
    // Twelve hex digits of either case make a 48-bit number; the leading "00" counts towards the
    // twelve but adds nothing to the value.
    EXPECT_EQ(o.eutAddress, 0x00AA12BB34CCu);
    // The default differs from the 90 s read above, which shows that the option and not the
    // default was seen.
    EXPECT_EQ(Options{}.idleTimeout, 300s);
    EXPECT_EQ(o.maxMessageBytes, 5000u);
    EXPECT_EQ(o.fileStoreQuota, 0u);
    EXPECT_EQ(o.measurementDuration, 60ms);
    ASSERT_EQ(o.initialErrors.size(), 2u);
    // The entry is split at its comma into number and text. "1234" has no comma and gives an empty
    // text, and the two entries keep their order on the command line.
    EXPECT_EQ(o.initialErrors[0], (std::pair<int, std::string>{-222, "bad value"}));
    EXPECT_EQ(o.initialErrors[1], (std::pair<int, std::string>{1234, ""}));

    struct Bad {
        std::vector<std::string> args;
        const char *error;
    };
    // Several rows sit just outside a range: 65536 is one above the highest TCP port, and a quota
    // of -1 is refused while 0 was accepted above. Error number 0 cannot be pushed, since SCPI
    // keeps it for "No error".
    const Bad bad[] = {
        {{"--port", "65536"}, "invalid value for --port: 65536"},
        {{"--port"}, "option --port needs a value"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--stuck-stb", "x"}, "invalid value for --stuck-stb: x"},
        {{"--push-error", "0,none"}, "invalid value for --push-error: 0,none"},
        {{"--garbage-replies", "-2"}, "invalid value for --garbage-replies: -2"},
        {{"--idle-timeout", "-1"}, "invalid value for --idle-timeout: -1"},
        {{"--max-message-total", "255"}, "invalid value for --max-message-total: 255"},
        {{"--store-quota", "-1"}, "invalid value for --store-quota: -1"}};
    for (const auto &b : bad) EXPECT_EQ(parseCommandLine(b.args).error, b.error);
    // Too short, twelve characters with one that is not a hex digit, and thirteen digits: both the
    // length and each character count.
    for (const char *address : {"1234", "12345678901G", "1234567890123"})
        EXPECT_EQ(parseCommandLine({"--eut-address", address}).error,
                  std::string("invalid value for --eut-address: ") + address);
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
}

// The list is kept by hand, so a new option is covered only once it is added here. It also holds a
// remote command and a phrase, because the help has to explain more than the option names.
TEST(CommandLine, HelpNamesEveryOption) {
    std::string help = helpText();
    for (const char *option : {"--port",
                               "--listen",
                               "--root",
                               "--manufacturer",
                               "--model",
                               "--serial",
                               "--firmware",
                               "--options",
                               "--reset-time",
                               "--error-queue",
                               "--max-clients",
                               "--max-message",
                               "--max-block",
                               "--idle-timeout",
                               "--reply-delay",
                               "--drop-after",
                               "--garbage-replies",
                               "--truncate-replies",
                               "--stuck-stb",
                               "--push-error",
                               "EMULator:FAULt:DROP",
                               "--max-message-total",
                               "--store-quota",
                               "--measure-time",
                               "when the last client disconnects",
                               "--seed",
                               "--eut-address",
                               "EMULator:TIME:SIGNaling"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

// Starts the executable with `--port 0` and a pipe on its standard output.
struct Child {
    // -1 means that there is no process to end. The test puts it back to -1 after reaping the
    // child, because the system may then give the same number to another process.
    pid_t pid = -1;
    int out = -1;
    // Also runs when an ASSERT returns from the test body. The waitpid after the kill collects the
    // exit status, so that no zombie is left behind.
    ~Child() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (out >= 0) ::close(out);
    }
};

// Reads one byte at a time so that nothing behind the newline is consumed. A timeout of ten
// seconds for a byte, an error, end of file or the 256-byte cap also ends the loop; the caller
// then gets what came so far, and its format checks fail on it.
std::string readFirstLine(int fd) {
    std::string line;
    char c = 0;
    while (line.size() < 256) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 10000) <= 0 || ::read(fd, &c, 1) != 1 || c == '\n') break;
        line.push_back(c);
    }
    return line;
}

TEST(Executable, PrintsItsResourceServesAndStopsOnSigterm) {
    // Each signal gets a process of its own, as the first one has exited by the time the second is
    // tried.
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the child in the order they were added: the pipe's write end becomes
        // descriptor 1, then the child's copy of the read end is closed.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        // posix_spawn takes pointers to non-const char, so the arguments are writable arrays and
        // not string literals.
        char arg0[] = ZARNEMU_EXECUTABLE, arg1[] = "--port", arg2[] = "0";
        char *argv[] = {arg0, arg1, arg2, nullptr};
        Child child;
        ASSERT_EQ(posix_spawn(&child.pid, ZARNEMU_EXECUTABLE, &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        // With the parent's write end closed, a child that exits without printing gives end of
        // file at once instead of the ten-second timeout.
        child.out = pipeFds[0];

        std::string first = readFirstLine(child.out);
        const std::string head = "TCPIP::127.0.0.1::", tail = "::SOCKET";
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix.
        ASSERT_EQ(first.rfind(head, 0), 0u) << first;
        // Strictly greater leaves at least one character for the port and keeps the subtractions
        // below from wrapping around.
        ASSERT_GT(first.size(), head.size() + tail.size()) << first;
        ASSERT_EQ(first.substr(first.size() - tail.size()), tail) << first;
        std::string port = first.substr(head.size(), first.size() - head.size() - tail.size());
        ASSERT_EQ(port.find_first_not_of("0123456789"), std::string::npos) << first;
        test::ScpiClient client(static_cast<uint16_t>(std::stoi(port)));
        EXPECT_EQ(client.query("*IDN?").substr(0, 8), "Vexholm,");

        ASSERT_EQ(::kill(child.pid, signal), 0);
        int status = 0;
        pid_t done = 0;
        // WNOHANG returns 0 while the child runs. 500 rounds of 10 ms give it about five seconds,
        // so a program that ignores the signal fails the test instead of blocking it.
        for (int i = 0; i < 500 && done == 0; ++i) {
            done = ::waitpid(child.pid, &status, WNOHANG);
            if (done == 0) std::this_thread::sleep_for(10ms);
        }
        ASSERT_EQ(done, child.pid);
        child.pid = -1;
        // False if the signal's default action killed the process: the program has to catch the
        // signal and exit with 0 by itself.
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

TEST(CommandLine, Vxi11IsAFlagWithAPortmapperPortOfItsOwn) {
    EXPECT_FALSE(Options{}.vxi11);
    EXPECT_EQ(Options{}.vxi11PortmapperPort, -1); // 111 when it may be bound
    CommandLine line = parseCommandLine({"--vxi11", "--vxi11-portmapper-port", "0", "--port", "0"});
    ASSERT_EQ(line.error, "");
    EXPECT_TRUE(line.options.vxi11);
    EXPECT_EQ(line.options.vxi11PortmapperPort, 0);
    EXPECT_EQ(line.options.port, 0);
    // A flag takes no value, and the whole name is then reported as unknown rather than the value
    // as invalid.
    EXPECT_EQ(parseCommandLine({"--vxi11=1"}).error, "unknown option --vxi11");
    EXPECT_EQ(parseCommandLine({"--vxi11-portmapper-port", "70000"}).error,
              "invalid value for --vxi11-portmapper-port: 70000");
    EXPECT_EQ(Options{}.vxi11RpcbindPort, 111); // the machine's portmapper learns the core port
    EXPECT_EQ(parseCommandLine({"--vxi11-rpcbind-port", "0"}).options.vxi11RpcbindPort, 0);
    EXPECT_EQ(parseCommandLine({"--vxi11-rpcbind-port", "70000"}).error,
              "invalid value for --vxi11-rpcbind-port: 70000");
    const std::string help = helpText();
    // The space after "--vxi11" keeps the longer option names, which begin the same way, from
    // satisfying the search for the flag.
    for (const char *option : {"--vxi11 ", "--vxi11-portmapper-port", "--vxi11-rpcbind-port"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLine, HislipIsAFlagWithAPortOfItsOwn) {
    EXPECT_FALSE(Options{}.hislip);
    EXPECT_EQ(Options{}.hislipPort, -1); // 4880 when it may be bound
    CommandLine line = parseCommandLine({"--hislip", "--hislip-port", "4881"});
    ASSERT_EQ(line.error, "");
    EXPECT_TRUE(line.options.hislip);
    EXPECT_EQ(line.options.hislipPort, 4881);
    EXPECT_FALSE(line.options.hislipOverlapped);
    // Given alone, without --hislip: choosing the overlapped mode switches the protocol on too.
    line = parseCommandLine({"--hislip-overlapped"});
    ASSERT_EQ(line.error, "");
    EXPECT_TRUE(line.options.hislip);
    EXPECT_TRUE(line.options.hislipOverlapped);
    EXPECT_EQ(parseCommandLine({"--hislip=1"}).error, "unknown option --hislip");
    EXPECT_EQ(parseCommandLine({"--hislip-port", "65536"}).error,
              "invalid value for --hislip-port: 65536");
    const std::string help = helpText();
    for (const char *option : {"--hislip ", "--hislip-port", "--hislip-overlapped"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
} // namespace zarnemu
