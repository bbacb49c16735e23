// Runs arbitrary client input through a whole session: every handler of the tree, the
// status model, the error queue and the file store (in a fresh temporary root per run).
// The stop flag is set, so *OPC? and *WAI return at once instead of waiting.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "command_tree.h"
#include "input_framer.h"
#include "instrument.h"
#include "session.h"
#include "subsystems/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const zarnemu::CommandTree tree = zarnemu::buildCommandTree();
    zarnemu::Options options;
    options.errorQueueLength = 8;
    options.resetDuration = std::chrono::milliseconds(0);
    zarnemu::Instrument instrument(options);
    std::atomic<bool> stop{true};
    zarnemu::Session session(instrument, tree, stop);
    zarnemu::InputFramer framer(512, 512);
    std::vector<zarnemu::ProgramMessage> messages;
    framer.feed(std::string_view(reinterpret_cast<const char *>(data), size), messages);
    std::unique_lock<std::mutex> lock(instrument.mutex());
    for (const auto &message : messages) {
        zarnemu::Reply reply = session.execute(message, lock);
        if (!reply.empty() && reply.bytes.back() != '\n')
            __builtin_trap(); // every reply is terminated
    }
    return 0;
}
