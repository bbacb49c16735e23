// What the signaling tests share: headers of an instance, a server whose simulated EUT has
// an address of its own, and waiting for a connection state that the instrument reaches on
// its own in simulated time.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "scpi_client.h"

namespace zarnemu::test {

inline std::string sign(const char *root, int instance, const std::string &tail) {
    return std::string(root) + ":BLU:SIGN" + std::to_string(instance) + tail;
}

// A server whose simulated EUT has the address 00AA12BB34CC, and one client of it.
class WithSimulatedEut : public EmulatorTest {
protected:
    void SetUp() override {
        Options options;
        options.eutAddress = 0x00AA12BB34CCULL;
        startServer(options);
        client = connect();
    }

    std::unique_ptr<ScpiClient> client;
};

// Polls `query` until it answers `expected` (at most two seconds); returns the last answer.
inline std::string waitFor(ScpiClient &client, const std::string &query,
                           const std::string &expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::string answer = client.query(query);
    while (answer != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        answer = client.query(query);
    }
    return answer;
}

} // namespace zarnemu::test
