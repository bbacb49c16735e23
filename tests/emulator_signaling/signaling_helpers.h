// What the signaling tests share: headers of an instance, and waiting for a connection
// state that the instrument reaches on its own in simulated time.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "scpi_client.h"

namespace zarnemu::test {

inline std::string sign(const char *root, int instance, const std::string &tail) {
    return std::string(root) + ":BLU:SIGN" + std::to_string(instance) + tail;
}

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
