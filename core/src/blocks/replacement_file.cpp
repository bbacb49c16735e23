// The new file gets a unique name "<destination>.XXXXXX" in the destination's folder, so
// that the final rename stays within one file system and replaces the file in one step.
#include "blocks/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace {

// Builds the new content under a temporary name and swaps it in with a rename. A successful
// create() opens the stream, the caller writes through it, and commit() flushes, closes and
// renames. A non-empty path_ means a temporary file is still to be removed, which discard() does
// on failure and on destruction.
constexpr int kNameAttempts = 100;

std::string uniqueSuffix() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    // The bounds are inclusive: 62 characters plus the NUL make a size of 63, so the last index is
    // 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    std::string suffix = ".";
    for (int i = 0; i < 6; ++i) suffix += kLetters[pick(generator)];
    return suffix;
}

// The file an existing destination stands for, links followed; the name itself otherwise.
std::string resolvedDestination(const char *destination) {
    char resolved[PATH_MAX];
    // Without this, the rename would replace a symbolic link itself instead of the file it points
    // to. realpath fails for a name that doesn't exist yet, which is then used as given.
    if (::realpath(destination, resolved) != nullptr) return resolved;
    return destination;
}

} // namespace

KvReplacementFile::~KvReplacementFile() { discard(); }

bool KvReplacementFile::create(const char *destination) {
    destination_ = resolvedDestination(destination);
    struct stat existing {};
    const bool exists = ::stat(destination_.c_str(), &existing) == 0;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = destination_ + uniqueSuffix();
        // O_EXCL makes the open fail when the name is taken, so another file is never opened or
        // truncated.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Only a name collision is worth another attempt; other errors, such as a missing
            // folder, end the search.
            if (errno == EEXIST) continue;
            return false;
        }
        path_ = std::move(candidate);
        file_ = ::fdopen(fd, "wb");
        if (file_ == nullptr) {
            ::close(fd);
            // No stream exists yet, so this only unlinks the file; the descriptor was closed just
            // before.
            discard();
            return false;
        }
        // The mode passed to open is reduced by the umask, while fchmod sets the bits exactly. The
        // mask drops the file type: 0100644 becomes 0644.
        if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            discard();
            return false;
        }
        return true;
    }
    return false;
}

bool KvReplacementFile::commit() {
    if (file_ == nullptr) return false;
    // The data must reach the disk before the rename, or a crash could leave the destination name
    // on incomplete content.
    const bool written = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    // fclose ends the stream even when it fails, so discard() must not close it again.
    file_ = nullptr;
    if (!written || !closed || std::rename(path_.c_str(), destination_.c_str()) != 0) {
        discard();
        return false;
    }
    // The temporary name is gone after the rename; clearing it keeps the destructor from unlinking
    // anything.
    path_.clear();
    return true;
}

void KvReplacementFile::discard() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}
