// ondri: identify, query, discover and test instruments from the command line.
#include "command_line.h"
#include "commands.h"
#include "tool_error.h"

#include <cstdio>
#include <exception>

using namespace ondri::tool;

namespace {

// Any name not matched earlier runs tx-test, so a new command needs its test before the last
// return.
int dispatch(const CommandLine &line) {
    if (line.command == "identify") return runIdentify(line);
    if (line.command == "query") return runQuery(line);
    if (line.command == "write") return runWrite(line);
    if (line.command == "shell") return runShell(line);
    if (line.command == "find") return runFind(line);
    return runTxTest(line);
}

} // namespace

int main(int argc, char **argv) {
    try {
        const CommandLine line = parseCommandLine(argc, argv);
        // Help wins over version, and both return before dispatch, so neither opens an instrument.
        if (line.help) {
            std::fputs(usageText(), stdout);
            return kExitOk;
        }
        if (line.version) {
            std::printf("ondri %s\n", ONDRI_TOOL_VERSION);
            return kExitOk;
        }
        return dispatch(line);
    } catch (const ToolError &error) {
        std::fprintf(stderr, "ondri: %s\n", error.what());
        return error.exitStatus();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "ondri: %s\n", error.what());
        return kExitFailure;
    }
}
