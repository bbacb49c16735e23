/*
 * Turns the program's arguments into a CommandLine and holds the help text. parseCommandLine goes
 * through the arguments once, sorting them into options and positional words. It checks option
 * values on the way, and the command after the loop. The first positional word is the command and
 * the rest become its words, so options may stand before or after it. A wrong command line ends in
 * a ToolError with kExitUsage, thrown at the first fault found.
 */
#include "command_line.h"

#include "tool_error.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace ondri::tool {
namespace {

unsigned parseTimeout(const std::string &text) {
    // strtoul sets errno on overflow but does not clear it on success, so an older error would
    // otherwise be taken for a bad number.
    errno = 0;
    char *end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    // The end pointer catches trailing text such as "5s". The minus sign needs its own test
    // because strtoul accepts it and wraps the value round, which can land in the valid range.
    if (text.empty() || *end != '\0' || errno != 0 || value == 0 || value > INT_MAX ||
        text[0] == '-')
        throw ToolError("--timeout wants a number of milliseconds from 1 up, not '" + text + "'",
                        kExitUsage);
    return static_cast<unsigned>(value);
}

OutputFormat parseFormat(const std::string &text) {
    if (text == "text") return OutputFormat::Text;
    if (text == "csv") return OutputFormat::Csv;
    if (text == "json") return OutputFormat::Json;
    throw ToolError("--format wants text, csv or json, not '" + text + "'", kExitUsage);
}

// The value of an option given as "--name value" or "--name=value".
bool optionValue(const std::string &arg, const char *name, int &i, int argc, char **argv,
                 std::string &value) {
    const std::size_t length = std::strlen(name);
    // A prefix match is just the first step: "--tracefile" passes for "--trace" here and is turned
    // down below for want of the '='.
    if (arg.compare(0, length, name) != 0) return false;
    if (arg.size() == length) {
        if (i + 1 >= argc) throw ToolError(std::string(name) + " wants a value", kExitUsage);
        // Moves the caller's index, so its loop does not meet the value again. The next argument
        // is taken whatever it looks like, even when it starts with a dash.
        value = argv[++i];
        return true;
    }
    if (arg[length] != '=') return false;
    // "--trace=" gives an empty value and still counts as a match; refusing it is left to the
    // caller.
    value = arg.substr(length + 1);
    return true;
}

bool knownCommand(const std::string &command) {
    // Keep this list in step with the commands in usageText().
    for (const char *name : {"identify", "query", "write", "shell", "find", "tx-test"})
        if (command == name) return true;
    return false;
}

} // namespace

CommandLine parseCommandLine(int argc, char **argv) {
    CommandLine line;
    bool optionsEnded = false;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        // A lone "-" and an empty argument count as positional, and so does everything after "--",
        // which lets a command word start with a dash.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--simulate") {
            line.simulate = true;
        } else if (arg == "--broadcast") {
            // The bare form does not take the next argument as its value: in "--broadcast find"
            // the word "find" remains the command. Addresses need the form with '='.
            line.broadcast = "auto";
        } else if (arg.rfind("--broadcast=", 0) == 0) {
            line.broadcast = arg.substr(std::strlen("--broadcast="));
            if (line.broadcast.empty())
                throw ToolError("--broadcast= wants broadcast addresses or 'auto'", kExitUsage);
        } else if (optionValue(arg, "--trace", i, argc, argv, value)) {
            if (value.empty()) throw ToolError("--trace wants a file or 'stderr'", kExitUsage);
            line.trace = value;
        } else if (optionValue(arg, "--timeout", i, argc, argv, value)) {
            line.timeoutMs = parseTimeout(value);
            // Lets the caller tell a time-out that was asked for from the default, even when both
            // are the same number.
            line.timeoutGiven = true;
        } else if (optionValue(arg, "--format", i, argc, argv, value)) {
            line.format = parseFormat(value);
        } else {
            throw ToolError("unknown option '" + arg + "'", kExitUsage);
        }
    }
    // Help and version need no command, so this comes before the command checks. A bad option has
    // already thrown by now, even next to --help.
    if (line.help || line.version) return line;
    if (positional.empty()) throw ToolError("no command given (try 'ondri --help')", kExitUsage);
    line.command = positional.front();
    if (!knownCommand(line.command))
        throw ToolError("unknown command '" + line.command + "' (try 'ondri --help')", kExitUsage);
    // The number of words is not checked here against what the command needs.
    line.words.assign(positional.begin() + 1, positional.end());
    return line;
}

// The text is a string literal, so the pointer stays valid for the whole run and must not be
// freed.
const char *usageText() {
    return "Usage: ondri [OPTION]... COMMAND [ARGUMENT]...\n"
           "Talk to an instrument through the ondri VISA library and drivers.\n"
           "\n"
           "Commands:\n"
           "  identify RSRC          print the instrument's identification (*IDN?)\n"
           "  query RSRC CMD...      send each query and print its reply, one per line\n"
           "  write RSRC CMD...      send each command\n"
           "  shell RSRC             an interactive session: a line with '?' is a query,\n"
           "                         any other line a command; 'exit' or end of input ends it\n"
           "  find [HOST[:PORT]]...  list the resources VISA finds, and the instruments that\n"
           "                         answer *IDN? on each HOST (SOCKET port, default 5025)\n"
           "  tx-test RSRC           run the LE 1M transmitter test with the measurement\n"
           "                         driver and print its results and verdicts\n"
           "\n"
           "Options:\n"
           "  --trace DEST           trace the VISA traffic to the file DEST or to 'stderr'\n"
           "  --timeout MS           the I/O timeout in milliseconds (default 5000)\n"
           "  --format FORMAT        tx-test output: text (default), csv or json\n"
           "  --simulate             tx-test in the driver's simulation, without instrument\n"
           "  --broadcast[=ADDRS]    find also asks by UDP broadcast for VXI-11 instruments, on\n"
           "                         every interface or on the comma-separated ADDRS\n"
           "  -h, --help             print this help and exit\n"
           "      --version          print the version and exit\n"
           "\n"
           "RSRC is a VISA resource name, e.g. TCPIP::192.0.2.20::5025::SOCKET.\n"
           "Exit status: 0 success, 1 an operation failed, 2 a wrong command line,\n"
           "3 tx-test ran and a verdict was not OK.\n";
}

} // namespace ondri::tool
