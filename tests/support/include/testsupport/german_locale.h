// A German process locale (decimal comma) for tests of locale independence: compiled into a
// temporary folder where the system has the locale sources, made the process locale while
// the object lives, and "C" again afterwards.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace testsupport {

class GermanProcessLocale {
public:
    GermanProcessLocale()
        : folder_(std::filesystem::temp_directory_path() /
                  ("ondri-locale-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                    (folder_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return;
        setenv("LOCPATH", folder_.c_str(), 1);
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanProcessLocale() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    GermanProcessLocale(const GermanProcessLocale &) = delete;
    GermanProcessLocale &operator=(const GermanProcessLocale &) = delete;

    // Whether the locale loaded (false where the sources are missing).
    bool active() const { return active_; }

private:
    std::filesystem::path folder_;
    bool active_ = false;
};

} // namespace testsupport
