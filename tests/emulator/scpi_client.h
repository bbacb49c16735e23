// A plain TCP client for driving zarnemu in tests, and a fixture that runs a server on a
// free loopback port. Every read has a deadline, so a test never hangs.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "zarnemu/server.h"

namespace zarnemu::test {

class ScpiClient {
public:
    explicit ScpiClient(uint16_t port);
    ~ScpiClient();
    ScpiClient(const ScpiClient &) = delete;
    ScpiClient &operator=(const ScpiClient &) = delete;

    bool connected() const { return fd_ >= 0; }
    void send(const std::string &bytes); // as given, no terminator added
    void write(const std::string &line) { send(line + "\n"); }
    // One reply line without its line feed; nullopt on time-out or a closed connection.
    std::optional<std::string>
    readLine(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    std::string query(const std::string &line); // write, then readLine (empty on failure)
    // Exactly `count` bytes, or fewer when the time runs out or the peer closes.
    std::string readBytes(std::size_t count,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // A definite block followed by its line feed; the data, or nullopt when malformed.
    std::optional<std::string>
    readBlock(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Everything until the peer closes; `closed` tells whether it did within the time.
    std::string readUntilClosed(bool &closed,
                                std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Drains the error queue with SYST:ERR? (at most 64 reads) and returns the entries.
    std::string errors();
    void close();

private:
    bool fill(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string buffer_;
    bool peerClosed_ = false;
};

class EmulatorTest : public ::testing::Test {
protected:
    void SetUp() override { startServer(Options{}); }
    void TearDown() override {
        if (server_) server_->stop();
    }
    // Restarts the server with `options` (port forced to 0, loopback).
    void startServer(Options options);
    std::unique_ptr<ScpiClient> connect() { return std::make_unique<ScpiClient>(port_); }

    std::unique_ptr<Server> server_;
    uint16_t port_ = 0;
};

} // namespace zarnemu::test
