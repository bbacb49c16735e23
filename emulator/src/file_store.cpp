/*
 * Stores clients' files below one root directory, addressing them by relative names. Reads, writes
 * and removals first split the name and walk its directories one descriptor at a time from the
 * root, then act on the last component relative to the directory reached. Symbolic links are
 * refused along the way, and files with several hard links are refused at the end. When a quota is
 * set, a write first measures the whole tree. Methods return 0 or an error number, except
 * openParent, whose non-negative result is a descriptor.
 */
#include "file_store.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "error_codes.h"

namespace zarnemu {

namespace {
constexpr std::size_t kMaxNameLength = 1024;

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd &operator=(Fd &&other) noexcept {
        // The previous descriptor moves into the temporary on the right, whose destructor closes
        // it.
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    // Hands the descriptor to the caller, who must close it; the destructor then sees -1 and does
    // nothing.
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Splits a client's file name into plain path components, or returns false when the
// name may not be used.
bool splitName(std::string_view name, std::vector<std::string> &parts) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false; // "C:\..." drive names
    std::string part;
    auto flush = [&]() {
        // An empty part comes from a doubled or trailing separator, so "a//b" and "a/" are
        // refused, as is any "..".
        if (part.empty() || part == "." || part == "..") return false;
        parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : name) {
        if (c == '\0' || c == '\n') return false;
        // Both separators count on input: "a\b/c" gives the parts a, b and c.
        if (c == '/' || c == '\\') {
            if (!flush()) return false;
        } else {
            part.push_back(c);
        }
    }
    // The last component has no separator after it, so it is checked and added here.
    return flush();
}

int ioError(int error) { return error == ENOENT ? err::kFileNameNotFound : err::kMassStorageError; }

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        // A signal arriving before any byte was written is not a failure; the call is repeated
        // with the same data.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int removeEntry(const char *path, const struct stat *, int, struct FTW *) { return ::remove(path); }
} // namespace

FileStore::FileStore(const std::string &root, uint64_t quota) : quota_(quota) {
    if (root.empty()) {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zarnemu-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated
        // copy.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data()))
            throw std::runtime_error("cannot create a temporary file store");
        root_ = buffer.data();
        ownsRoot_ = true;
    } else {
        root_ = root;
        ::mkdir(root_.c_str(), 0755); // may exist already
    }
    // The result of mkdir was ignored, so this open decides whether the root is usable; a root
    // that is a regular file fails here because of O_DIRECTORY.
    rootFd_ = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd_ < 0) throw std::runtime_error("cannot open the file store root " + root_);
}

FileStore::~FileStore() {
    if (rootFd_ >= 0) ::close(rootFd_);
    // Only a directory we created ourselves is removed; links inside are not followed.
    if (ownsRoot_) ::nftw(root_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// Returns a descriptor of the directory that holds the last component, which the caller must
// close, or a negative error number. `leaf` receives that component once the name has been
// accepted, even if the walk then fails.
int FileStore::openParent(std::string_view name, bool create, std::string &leaf) const {
    std::vector<std::string> parts;
    if (!splitName(name, parts)) return err::kFileNameError;
    leaf = parts.back();
    parts.pop_back();
    // The walk closes each directory as it moves on, so it starts from a duplicate and rootFd_
    // stays open. For a name without directories the duplicate itself is returned.
    Fd dir(::dup(rootFd_));
    if (dir.get() < 0) return err::kMassStorageError;
    for (const auto &part : parts) {
        int next =
            ::openat(dir.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && create) {
            // EEXIST means that someone else made the directory in the meantime, so the walk just
            // opens it again.
            if (::mkdirat(dir.get(), part.c_str(), 0755) != 0 && errno != EEXIST)
                return err::kMassStorageError;
            next =
                ::openat(dir.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        // With these flags, a link or a plain file in the place of a directory makes the name
        // itself wrong; other failures go through ioError.
        if (next < 0)
            return errno == ELOOP || errno == ENOTDIR ? err::kFileNameError : ioError(errno);
        dir = Fd(next);
    }
    return dir.release();
}

// The bytes of the store's regular files; links are neither followed nor counted.
uint64_t FileStore::bytesStored() const {
    namespace fs = std::filesystem;
    uint64_t total = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root_, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code statError;
        // symlink_status looks at the link itself, so a link to a regular file does not pass as
        // one.
        if (it->symlink_status(statError).type() != fs::file_type::regular) continue;
        const uintmax_t size = it->file_size(statError);
        if (!statError) total += size;
    }
    return total;
}

// Whether `size` bytes under `name` keep the store within its quota; the bytes a file of
// that name holds now are replaced, so they do not count.
bool FileStore::fitsQuota(std::string_view name, uint64_t size) const {
    if (quota_ == 0) return true;
    uint64_t replaced = 0;
    std::string leaf;
    int dirFd = openParent(name, false, leaf);
    // A failed walk, for instance because a directory does not exist yet, leaves `replaced` at 0
    // and the full size counts as new.
    if (dirFd >= 0) {
        Fd dir(dirFd);
        struct stat info {};
        if (::fstatat(dir.get(), leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            replaced = static_cast<uint64_t>(info.st_size);
    }
    const uint64_t stored = bytesStored();
    // The file may change between the two measurements, so the subtraction is guarded against
    // unsigned wrap-around.
    const uint64_t others = stored > replaced ? stored - replaced : 0;
    // Testing `size` first keeps the subtraction from wrapping. With a quota of 100, 90 bytes
    // stored and 30 of them replaced, the others hold 60, so 40 bytes fit and 41 do not.
    return size <= quota_ && others <= quota_ - size;
}

int FileStore::write(std::string_view name, std::string_view data) {
    // Checked before openParent may create directories, so a write over the quota leaves none
    // behind. A malformed name is reported as such even when the size is also too large.
    if (!fitsQuota(name, data.size())) {
        std::vector<std::string> parts;
        return splitName(name, parts) ? err::kMediaFull : err::kFileNameError;
    }
    std::string leaf;
    int dirFd = openParent(name, true, leaf);
    if (dirFd < 0) return dirFd;
    Fd dir(dirFd);
    // There is no O_TRUNC here: the file is emptied only after the checks below, so a refused hard
    // link keeps its contents. O_NONBLOCK keeps the open from waiting on a FIFO.
    Fd file(::openat(dir.get(), leaf.c_str(),
                     O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (file.get() < 0)
        return errno == ELOOP || errno == EISDIR ? err::kFileNameError : err::kMassStorageError;
    struct stat info {};
    // A hard link could make this name another file's; only the store's own files are written.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink > 1)
        return err::kFileNameError;
    // The old contents are gone from here on; a write that fails part-way leaves a shortened file.
    if (::ftruncate(file.get(), 0) != 0 || !writeAll(file.get(), data))
        return err::kMassStorageError;
    return 0;
}

// Fills `data` with the whole file. Failures before the clear leave the caller's string as it was,
// while a later read error leaves the part read so far.
int FileStore::read(std::string_view name, std::string &data) const {
    std::string leaf;
    int dirFd = openParent(name, false, leaf);
    if (dirFd < 0) return dirFd;
    Fd dir(dirFd);
    Fd file(::openat(dir.get(), leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return errno == ELOOP ? err::kFileNameError : ioError(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink > 1)
        return err::kFileNameError;
    data.clear();
    // Only a size hint; the loop reads until end of file, whatever length was reported.
    data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return err::kMassStorageError;
        if (n == 0) return 0;
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

int FileStore::remove(std::string_view name) {
    std::string leaf;
    int dirFd = openParent(name, false, leaf);
    if (dirFd < 0) return dirFd;
    Fd dir(dirFd);
    struct stat info {};
    // The entry itself is examined, not a link's target, so a symbolic link fails the regular-file
    // test below and is not removed.
    if (::fstatat(dir.get(), leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return ioError(errno);
    if (!S_ISREG(info.st_mode) || info.st_nlink > 1) return err::kFileNameError;
    if (::unlinkat(dir.get(), leaf.c_str(), 0) != 0) return err::kMassStorageError;
    return 0;
}

} // namespace zarnemu
