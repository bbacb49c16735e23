// A new host file beside a destination that takes the destination's place only when it is
// committed; dropped uncommitted, it is removed and the destination stays as it was.
#pragma once

#include <cstdio>
#include <string>

class KvReplacementFile {
public:
    KvReplacementFile() = default;
    ~KvReplacementFile();
    KvReplacementFile(const KvReplacementFile &) = delete;
    KvReplacementFile &operator=(const KvReplacementFile &) = delete;

    // Creates the new file beside `destination` (beside the file a symbolic link names),
    // with the destination's permissions when it exists. False when it cannot be created.
    bool create(const char *destination);
    FILE *file() const { return file_; }
    // Writes the data through to the disk and renames the new file over the destination.
    // False (the new file removed) when any of that fails.
    bool commit();

private:
    void discard();

    std::string destination_;
    std::string path_;
    FILE *file_ = nullptr;
};
