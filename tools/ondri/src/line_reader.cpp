/*
 * Delivers input lines by one of two paths, chosen once in the constructor. With libedit built in
 * and both standard input and output on a terminal, readline supplies them and the history is
 * loaded at construction and saved at destruction. Otherwise getline reads them, with the prompt
 * shown only if the input is a terminal.
 */
#include "line_reader.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#if ONDRI_TOOL_HAVE_EDITLINE
#include <editline/readline.h>
#endif

namespace ondri::tool {
namespace {

constexpr int kHistoryLines = 1000;

std::string historyFile() {
    // An unset or empty HOME gives an empty path, which turns off loading and saving but leaves
    // editing on.
    const char *home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.ondri_history" : std::string();
}

} // namespace

LineReader::LineReader(std::string prompt) : prompt_(std::move(prompt)) {
#if ONDRI_TOOL_HAVE_EDITLINE
    editing_ = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
    if (editing_) {
        historyPath_ = historyFile();
        using_history();
        stifle_history(kHistoryLines);
        if (!historyPath_.empty()) read_history(historyPath_.c_str());
    }
#endif
}

LineReader::~LineReader() {
#if ONDRI_TOOL_HAVE_EDITLINE
    if (editing_ && !historyPath_.empty()) write_history(historyPath_.c_str());
#endif
}

bool LineReader::next(std::string &line) {
#if ONDRI_TOOL_HAVE_EDITLINE
    if (editing_) {
        char *text = readline(prompt_.c_str());
        if (!text) return false;
        line = text;
        // readline allocates each line with malloc, so it is released here after the copy.
        std::free(text);
        if (!line.empty()) add_history(line.c_str());
        return true;
    }
#endif
    if (::isatty(STDIN_FILENO)) {
        std::fputs(prompt_.c_str(), stdout);
        std::fflush(stdout);
    }
    if (!std::getline(std::cin, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

} // namespace ondri::tool
