// The instrument's mass memory: files named by the client, kept under one root
// directory. A name is a relative path of plain components ("/" or "\" between them);
// absolute names, drive letters, "." and "..", empty components and symbolic or hard
// links are refused, and every step is opened relative to the root without following
// links, so nothing outside the root is read, written or created. The store may hold a
// quota of bytes, its regular files together; a write that would pass it is refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarnemu {

class FileStore {
public:
    // An empty `root` creates a fresh temporary directory, removed again by the destructor.
    // `quota` bounds the bytes of all files in the store, files already there included;
    // 0 sets no bound. Throws std::runtime_error when the root cannot be opened or created.
    explicit FileStore(const std::string &root, uint64_t quota = 0);
    ~FileStore();
    FileStore(const FileStore &) = delete;
    FileStore &operator=(const FileStore &) = delete;

    const std::string &root() const { return root_; }

    // Each returns 0 or the SCPI error number (-257 refused name, -256 not found,
    // -254 a write over the quota, -250 storage failure).
    int write(std::string_view name, std::string_view data);
    int read(std::string_view name, std::string &data) const;
    int remove(std::string_view name);

private:
    int openParent(std::string_view name, bool create, std::string &leaf) const;
    bool fitsQuota(std::string_view name, uint64_t size) const;
    uint64_t bytesStored() const;

    std::string root_;
    int rootFd_ = -1;
    bool ownsRoot_ = false;
    uint64_t quota_ = 0;
};

} // namespace zarnemu
