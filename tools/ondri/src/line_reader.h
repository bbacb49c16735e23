// Lines of the interactive shell: with line editing and a history kept in
// ~/.ondri_history when the input is a terminal and the tool was built with libedit,
// plain lines otherwise (a pipe, a file).
#pragma once

#include <string>

namespace ondri::tool {

class LineReader {
public:
    explicit LineReader(std::string prompt);
    ~LineReader();
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // The next line without its line feed; false at the end of the input.
    bool next(std::string &line);

private:
    std::string prompt_;
    std::string historyPath_;
    bool editing_ = false;
};

} // namespace ondri::tool
