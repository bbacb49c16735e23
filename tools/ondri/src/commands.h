// The tool's commands; each returns the exit status or throws ToolError.
#pragma once

#include "command_line.h"

namespace ondri::tool {

int runIdentify(const CommandLine &line);
int runQuery(const CommandLine &line);
int runWrite(const CommandLine &line);
int runShell(const CommandLine &line);
int runFind(const CommandLine &line);
int runTxTest(const CommandLine &line);

} // namespace ondri::tool
