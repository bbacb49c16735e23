// A failure the tool reports on standard error before it exits with a non-zero status.
#pragma once

#include <stdexcept>
#include <string>

namespace ondri::tool {

// Exit statuses: 0 success, 1 an operation failed, 2 a wrong command line, 3 a test ran and a
// verdict was not OK.
enum ExitStatus { kExitOk = 0, kExitFailure = 1, kExitUsage = 2, kExitVerdict = 3 };

class ToolError : public std::runtime_error {
public:
    explicit ToolError(const std::string &message, int exitStatus = kExitFailure)
        : std::runtime_error(message), exitStatus_(exitStatus) {}
    int exitStatus() const { return exitStatus_; }

private:
    int exitStatus_;
};

} // namespace ondri::tool
