// The tool's command line: global options anywhere before "--", a command and its arguments.
#pragma once

#include <string>
#include <vector>

namespace ondri::tool {

enum class OutputFormat { Text, Csv, Json };

struct CommandLine {
    std::string command;            // identify, query, write, shell, find, tx-test
    std::vector<std::string> words; // the command's arguments
    std::string trace;              // --trace DEST: "" for none
    unsigned timeoutMs = 5000;      // --timeout MS
    bool timeoutGiven = false;
    OutputFormat format = OutputFormat::Text; // --format (tx-test)
    bool simulate = false;                    // --simulate (tx-test)
    std::string broadcast; // --broadcast[=ADDRESSES] (find): "" none, "auto" every interface
    bool help = false;
    bool version = false;
};

// Reads argv; throws ToolError with the usage exit status for a wrong command line.
CommandLine parseCommandLine(int argc, char **argv);

// The --help text.
const char *usageText();

} // namespace ondri::tool
