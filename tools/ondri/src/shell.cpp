// The interactive shell: a line with a query is sent and its reply printed, any other line
// is sent as a command; "exit" or "quit" or the end of the input ends the session.
#include "commands.h"
#include "instrument.h"
#include "line_reader.h"
#include "tool_error.h"

#include <cstdio>

namespace ondri::tool {
namespace {

std::string trimmed(const std::string &text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

} // namespace

int runShell(const CommandLine &line) {
    if (line.words.size() != 1) throw ToolError("'shell' takes one resource name", kExitUsage);
    ResourceManager rm;
    Instrument instrument(rm, line.words.front(), {line.trace, line.timeoutMs});
    LineReader reader("ondri> ");
    int status = kExitOk;
    std::string input;
    while (reader.next(input)) {
        const std::string command = trimmed(input);
        if (command.empty()) continue;
        if (command == "exit" || command == "quit") break;
        try {
            if (isQuery(command))
                std::printf("%s\n", instrument.query(command).c_str());
            else
                instrument.write(command);
        } catch (const ToolError &error) {
            std::fprintf(stderr, "ondri: %s\n", error.what());
            status = kExitFailure;
        }
        std::fflush(stdout);
    }
    return status;
}

} // namespace ondri::tool
