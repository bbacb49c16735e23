// Host files of the file-transfer tests.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace testsupport {

// How many files in the folder of `path` have names that begin with its own name and a
// dot: what a transfer into `path` may have left beside it.
inline std::size_t filesBeside(const std::string &path) {
    const std::filesystem::path self(path);
    const std::string stem = self.filename().string() + ".";
    std::size_t count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(self.parent_path()))
        if (entry.path().filename().string().starts_with(stem)) ++count;
    return count;
}

} // namespace testsupport
