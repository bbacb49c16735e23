// The instrument's mass memory: files named by the client, kept under one root
// directory. A name is a relative path of plain components ("/" or "\" between them);
// absolute names, drive letters, "." and "..", empty components and symbolic or hard
// links are refused, and every step is opened relative to the root without following
// links, so nothing outside the root is read, written or created.
#pragma once

#include <string>
#include <string_view>

namespace zarnemu {

class FileStore {
public:
    // An empty `root` creates a fresh temporary directory, removed again by the destructor.
    // Throws std::runtime_error when the root cannot be opened or created.
    explicit FileStore(const std::string &root);
    ~FileStore();
    FileStore(const FileStore &) = delete;
    FileStore &operator=(const FileStore &) = delete;

    const std::string &root() const { return root_; }

    // Each returns 0 or the SCPI error number (-257 refused name, -256 not found,
    // -250 storage failure).
    int write(std::string_view name, std::string_view data);
    int read(std::string_view name, std::string &data) const;
    int remove(std::string_view name);

private:
    int openParent(std::string_view name, bool create, std::string &leaf) const;

    std::string root_;
    int rootFd_ = -1;
    bool ownsRoot_ = false;
};

} // namespace zarnemu
