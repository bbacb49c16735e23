// A VISA session to one instrument for the tool's raw commands: open with the tool's trace
// and timeout, write a command, read a whole reply (bounded), close on destruction.
#pragma once

#include <visa/visa.h>

#include <string>

namespace ondri::tool {

// "VI_ERROR_TMO: Timeout expired before operation completed." for a status.
std::string describeStatus(ViStatus status);

// The resource manager of the tool's process; closed with everything opened from it.
class ResourceManager {
public:
    ResourceManager();
    ~ResourceManager();
    ResourceManager(const ResourceManager &) = delete;
    ResourceManager &operator=(const ResourceManager &) = delete;
    ViSession handle() const { return rm_; }

private:
    ViSession rm_ = VI_NULL;
};

struct SessionOptions {
    std::string trace; // "" for no trace
    unsigned timeoutMs = 5000;
};

class Instrument {
public:
    // Throws ToolError naming the resource and the reason when it cannot be opened.
    Instrument(const ResourceManager &rm, const std::string &resource,
               const SessionOptions &options);
    ~Instrument();
    Instrument(const Instrument &) = delete;
    Instrument &operator=(const Instrument &) = delete;

    // Sends one program message; a line feed is added when it has none.
    void write(const std::string &command);
    // Reads one whole reply, without its final line feed.
    std::string read();
    std::string query(const std::string &command) {
        write(command);
        return read();
    }
    const std::string &resource() const { return resource_; }

private:
    [[noreturn]] void fail(const char *what, ViStatus status) const;

    std::string resource_;
    ViSession vi_ = VI_NULL;
};

// True for a program message that asks for a reply: the header of one of its units (split
// at ";") ends with "?".
bool isQuery(const std::string &command);

} // namespace ondri::tool
