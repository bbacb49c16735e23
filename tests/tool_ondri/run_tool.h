// Runs the ondri tool as a child process with the given arguments, input and extra
// environment, and collects its exit status, standard output and standard error.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tooltest {

// The status stays -1 if the fork or the wait fails or a signal ends the child. 126 means that a
// redirection file could not be opened, and 127 that the tool could not be started.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, not an error.
inline std::string fileText(const std::string &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process id keeps test programs that run side by side apart. Within one process the same name
// gives the same path, so two runTool() calls must not overlap.
inline std::string scratchPath(const std::string &name) {
    return ::testing::TempDir() + "ondri_tool_" + std::to_string(::getpid()) + "_" + name;
}

inline ToolRun runTool(const std::vector<std::string> &args, const std::string &input = "",
                       const std::vector<std::string> &environment = {}) {
    const std::string inPath = scratchPath("in"), outPath = scratchPath("out"),
                      errPath = scratchPath("err");
    // The temporary stream is flushed and closed at the end of this statement, before the child
    // opens the file.
    std::ofstream(inPath) << input;
    // Everything the child needs is made before the fork: the test process has threads.
    std::vector<char *> argv{const_cast<char *>(ONDRI_TOOL)};
    for (const std::string &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (char **e = environ; *e; ++e) envp.push_back(*e);
    for (const std::string &setting : environment)
        envp.push_back(const_cast<char *>(setting.c_str()));
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    // After a fork in a threaded process, a lock held by another thread stays locked in the child,
    // so this branch keeps to plain system calls. It leaves through _exit, which skips the exit
    // handlers and stream buffers copied from the parent.
    if (child == 0) {
        const int in = ::open(inPath.c_str(), O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) ::_exit(126);
        ::dup2(in, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execve(ONDRI_TOOL, argv.data(), envp.data());
        ::_exit(127);
    }
    ToolRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    run.out = fileText(outPath);
    run.err = fileText(errPath);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

} // namespace tooltest
