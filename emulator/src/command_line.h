// The zarnemu command line: options into `Options`, and the help text.
#pragma once

#include <string>
#include <vector>

#include "zarnemu/options.h"

namespace zarnemu {

struct CommandLine {
    Options options;
    bool help = false;
    std::string error; // non-empty when the command line is wrong
};

CommandLine parseCommandLine(const std::vector<std::string> &args);
const char *helpText();

} // namespace zarnemu
