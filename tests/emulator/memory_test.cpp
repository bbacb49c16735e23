// Memory that large messages take is given back once their clients are gone. Measured as
// the resident size of this process, which runs the server; skipped under the address
// sanitizer, whose allocator holds freed memory back on purpose.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <memory>
#include <thread>
#include <vector>

#include "scpi_client.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZARNEMU_TEST_SANITIZED_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARNEMU_TEST_SANITIZED_ALLOCATOR 1
#endif
#endif

namespace zarnemu::test {
namespace {

using namespace std::chrono_literals;

std::size_t residentBytes() {
    long pages = 0, resident = 0;
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

using Memory = EmulatorTest;

TEST_F(Memory, LargeMessagesOfClientsThatLeftAreGivenBack) {
#if defined(ZARNEMU_TEST_SANITIZED_ALLOCATOR)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory";
#endif
    // Two rounds of four clients, each sending one message of 30 MB: the first round
    // teaches the allocator to keep such buffers, the second leaves them with the process.
    constexpr std::size_t kBlock = 30u << 20;
    constexpr int kClients = 4;
    // A block parameter where a number belongs: the whole message is framed and parsed,
    // then refused, so nothing of it is stored.
    const std::string message =
        "EMUL:FAULt:DEL #(" + std::to_string(kBlock) + ")" + std::string(kBlock, 'x') + "\n";
    const std::size_t before = residentBytes();
    ASSERT_GT(before, 0u);
    for (int round = 0; round < 2; ++round) {
        std::vector<std::unique_ptr<ScpiClient>> clients;
        for (int i = 0; i < kClients; ++i) clients.push_back(connect());
        std::vector<std::thread> senders;
        for (auto &client : clients)
            senders.emplace_back([&client, &message] { client->send(message); });
        for (auto &sender : senders) sender.join();
        for (auto &client : clients) EXPECT_EQ(client->query("*OPC?"), "1");
    }
    // The clients are gone; their threads end shortly after.
    const std::size_t slack = 16u << 20;
    std::size_t after = residentBytes();
    for (int i = 0; i < 100 && after > before + slack; ++i) {
        std::this_thread::sleep_for(50ms);
        after = residentBytes();
    }
    EXPECT_LE(after, before + slack) << "before " << before << ", after " << after;
}

} // namespace
} // namespace zarnemu::test
