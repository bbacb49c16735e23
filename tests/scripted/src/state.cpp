/*
 * Turns steps into readable text, hands out queued results and looks up sessions by handle. The
 * step texts serve both the list of leftover steps and the message for an unexpected call, which
 * quotes the step at the front of the queue. Nothing here locks, so callers must hold the registry
 * mutex.
 */
#include "state.h"

#include <gtest/gtest.h>

#include "text.h"

namespace scripted {
namespace {

// One piece is shown as text, several only as totals: "ab" and "cde" give "2 pieces, 5 bytes".
std::string replyText(const std::vector<std::string> &pieces) {
    std::size_t total = 0;
    for (const auto &piece : pieces) total += piece.size();
    if (pieces.size() == 1) return shownBytes(pieces.front());
    return std::to_string(pieces.size()) + " pieces, " + std::to_string(total) + " bytes";
}

} // namespace

std::string Step::describe() const {
    // Success adds nothing; a timeout on a clear step reads "clear -> VI_ERROR_TMO".
    const std::string statusText = status == VI_SUCCESS ? "" : " -> " + statusName(status);
    switch (kind) {
    case StepKind::Write:
        return writeLine("write", bytes, end) + statusText;
    case StepKind::WriteAny:
        return "writeAny" + statusText;
    case StepKind::WriteBulk:
        return "writeBulk <" + std::to_string(length) + " bytes>" + (end ? " END" : " NOEND") +
               statusText;
    case StepKind::Read:
        return "read " + replyText(pieces);
    case StepKind::ReadStatus:
        return "readStatus " + statusName(status) + " " + shownBytes(bytes);
    case StepKind::Stb:
        return "stb " + std::to_string(stbValue) + statusText;
    case StepKind::Clear:
        return "clear" + statusText;
    case StepKind::WaitEvent:
        return "waitEvent " + statusName(status);
    case StepKind::Trigger:
        return "trigger" + statusText;
    }
    return "?";
}

ViStatus Script::State::takeFreeResult(FreeCall call) {
    // Indexing creates an empty queue for a call that was never programmed, which then yields
    // VI_SUCCESS.
    auto &queue = freeResults[call];
    if (queue.empty()) return VI_SUCCESS;
    const ViStatus status = queue.front();
    queue.pop_front();
    return status;
}

// The pointer leads into the map and stays valid until that entry is erased, even when others are
// added.
Object *Script::State::find(ViSession vi) {
    const auto found = objects.find(vi);
    return found == objects.end() ? nullptr : &found->second;
}

Object *Script::State::findInstrument(ViSession vi) {
    Object *object = find(vi);
    return object && object->kind == ObjectKind::Instrument ? object : nullptr;
}

// Leaves the expected step in the queue, so it can still be matched later or reported as not
// consumed.
ViStatus unexpected(const Script::State &state, const std::string &line) {
    ADD_FAILURE() << "scripted instrument: unexpected call " << line << "; next step: "
                  << (state.steps.empty() ? std::string("none (script consumed)")
                                          : state.steps.front().describe());
    return VI_ERROR_SYSTEM_ERROR;
}

} // namespace scripted
