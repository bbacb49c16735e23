#include "faults.h"

namespace zarnemu {

namespace {
// Uses one of `count` replies; kEveryReply never runs out.
bool useOne(int64_t &count) {
    if (count == kEveryReply) return true;
    if (count <= 0) return false;
    --count;
    return true;
}

// Deterministic garbage: printable and control bytes, never a line feed, so that the
// reply still ends where the client expects it to.
void fillGarbage(std::string &bytes, std::size_t end) {
    uint32_t state = 0x9E3779B9u;
    for (std::size_t i = 0; i < end; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        char c = static_cast<char>(state & 0xFF);
        bytes[i] = c == '\n' ? '\x7F' : c;
    }
}
} // namespace

ReplyPlan Faults::takeReplyPlan() {
    ReplyPlan plan;
    plan.delay = settings_.replyDelay;
    if (settings_.dropAfterBytes >= 0 && useOne(settings_.dropCount))
        plan.dropAfterBytes = settings_.dropAfterBytes;
    plan.garbage = useOne(settings_.garbageCount);
    plan.truncate = useOne(settings_.truncateCount);
    return plan;
}

void mangleReply(const ReplyPlan &plan, Reply &reply) {
    if (reply.empty()) return;
    if (plan.truncate) {
        if (reply.blockBegin != std::string::npos) {
            // The header still announces the full length; the data stops half-way.
            std::size_t keep = reply.blockBegin + (reply.blockEnd - reply.blockBegin) / 2;
            reply.bytes.resize(keep);
        } else {
            std::size_t text = reply.bytes.size() - 1;
            reply.bytes.erase(text / 2, text - text / 2);
        }
    }
    if (plan.garbage) {
        bool terminated = !reply.bytes.empty() && reply.bytes.back() == '\n';
        fillGarbage(reply.bytes, reply.bytes.size() - (terminated ? 1 : 0));
    }
}

} // namespace zarnemu
