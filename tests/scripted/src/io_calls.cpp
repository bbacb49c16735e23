// Message traffic: writes and reads against the programmed steps, the status byte, device
// clear and triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "attributes.h"
#include "registry.h"
#include "step_calls.h"
#include "text.h"

using scripted::Object;
using scripted::Script;
using scripted::Step;
using scripted::StepKind;

namespace {

// An attribute without a value counts as off.
bool sessionFlag(const Script::State &state, const Object &object, ViAttr id) {
    const ViUInt64 *value = scripted::sessionNumber(state, object, id);
    return value != nullptr && *value != 0;
}

// Offset of the first differing byte, or the shorter length when one text begins the other: "abc"
// against "abX" and "ab" against "abc" both give 2. Limiting the range to the common length keeps
// std::mismatch from reading past the end of b.
std::size_t firstDifference(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + common, b.begin()).first -
                                    a.begin());
}

// Whether a write matches its step; reports the difference as a test failure.
bool writeMatches(const Step &step, const std::string &line, std::string_view bytes, bool end) {
    // The first difference found is the one reported. Write compares content, WriteBulk compares
    // length and then the optional checksum, and both go on to compare END; WriteAny accepts
    // everything.
    std::string fault;
    if (step.kind == StepKind::Write && bytes != step.bytes)
        fault = "bytes differ from offset " + std::to_string(firstDifference(bytes, step.bytes));
    else if (step.kind == StepKind::WriteBulk && bytes.size() != step.length)
        fault = "length differs";
    else if (step.kind == StepKind::WriteBulk && step.checksum &&
             scripted::checksum(bytes) != *step.checksum)
        fault = "checksum differs";
    else if (step.kind != StepKind::WriteAny && end != step.end)
        fault = end ? "sent with END" : "sent without END";
    if (fault.empty()) return true;
    ADD_FAILURE() << "scripted instrument: " << line << " does not match step " << step.describe()
                  << ": " << fault;
    return false;
}

// Shared by viWrite and viBufWrite, which differ only in the recorded name. The call is recorded,
// checked, matched against the next step, and then that step is consumed whether or not it
// matched.
ViStatus writeMessage(Script::State &state, const char *function, ViSession vi, ViConstBuf buf,
                      ViUInt32 cnt, ViPUInt32 retCnt) {
    if (retCnt) *retCnt = 0;
    const Object *object = state.findInstrument(vi);
    // A null buffer gives an empty view, so the line can be built and recorded before the null
    // check below.
    const std::string_view bytes(reinterpret_cast<const char *>(buf), buf ? cnt : 0);
    // An unknown session has no attributes to read, so its line is written as if END were on.
    const bool end = object == nullptr || sessionFlag(state, *object, VI_ATTR_SEND_END_EN);
    const std::string line = scripted::writeLine(function, bytes, end);
    state.record(line);
    if (object == nullptr) return VI_ERROR_INV_OBJECT;
    if (buf == nullptr && cnt > 0) return VI_ERROR_INV_PARAMETER;
    // Only calls with a known session and a usable buffer are counted.
    state.writeSizes.push_back(cnt);
    const Step *step =
        scripted::nextStep(state, {StepKind::Write, StepKind::WriteAny, StepKind::WriteBulk});
    if (step == nullptr) {
        // The bytes are kept even when no step accepts them, so the script's list of writes still
        // shows them.
        state.writes.emplace_back(bytes);
        return scripted::unexpected(state, line);
    }
    const bool matches = writeMatches(*step, line, bytes, end);
    // Bulk data is checked by length and checksum and is not stored.
    if (step->kind != StepKind::WriteBulk) state.writes.emplace_back(bytes);
    // Copied out because pop_front destroys the step.
    const ViStatus status = step->status;
    state.steps.pop_front();
    // A mismatch overrides the programmed status, so the caller sees an error as well as the test
    // failure.
    if (!matches) return VI_ERROR_SYSTEM_ERROR;
    // On an error status the count stays at the 0 set on entry.
    if (retCnt && status >= VI_SUCCESS) *retCnt = cnt;
    return status;
}

// readStatus(): the programmed bytes and status in one read.
ViStatus deliverProgrammed(Script::State &state, ViPBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    const Step &step = state.steps.front();
    std::size_t count = step.bytes.size();
    // Bytes beyond cnt are lost with the step: 10 programmed bytes read with cnt 4 deliver 4, and
    // the other 6 are not kept for the next read.
    if (count > cnt) {
        ADD_FAILURE() << "scripted instrument: step " << step.describe() << " holds " << count
                      << " bytes, but viRead asked for " << cnt;
        count = cnt;
    }
    // buf may be null when cnt is 0; count is then 0 too and the copy is skipped.
    if (count > 0) std::memcpy(buf, step.bytes.data(), count);
    // Set for error statuses as well, so a step can model a read that fails after delivering part
    // of its data.
    if (retCnt) *retCnt = static_cast<ViUInt32>(count);
    const ViStatus status = step.status;
    state.steps.pop_front();
    return status;
}

// read() and readPieces(): at most cnt bytes of the current piece, cut after the termination
// character when it is enabled; END with the last byte of the last piece.
ViStatus deliverReply(Script::State &state, const Object &object, ViPBuf buf, ViUInt32 cnt,
                      ViPUInt32 retCnt) {
    // Not const: piece and offset carry the position from one read to the next, and the step stays
    // in front until its last byte is delivered.
    Step &step = state.steps.front();
    const std::string &piece = step.pieces[step.piece];
    // With a piece of 10 bytes, offset 8 and cnt 4, this gives 2; a read never crosses into the
    // next piece.
    std::size_t count = std::min<std::size_t>(cnt, piece.size() - step.offset);
    bool termChar = false;
    if (sessionFlag(state, object, VI_ATTR_TERMCHAR_EN) && count > 0) {
        const ViUInt64 *term = scripted::sessionNumber(state, object, VI_ATTR_TERMCHAR);
        const auto termByte = static_cast<unsigned char>(term ? *term : VI_TERMCHAR_DEFAULT);
        // Searches only the bytes this read may return, so a terminator beyond cnt is left for a
        // later read.
        const void *found = std::memchr(piece.data() + step.offset, termByte, count);
        if (found != nullptr) {
            // The + 1 includes the terminator: for "1\n2" from offset 0 it is found at index 1, so
            // 2 bytes are returned and "2" remains.
            count = static_cast<std::size_t>(static_cast<const char *>(found) -
                                             (piece.data() + step.offset)) +
                    1;
            termChar = true;
        }
    }
    if (count > 0) std::memcpy(buf, piece.data() + step.offset, count);
    if (retCnt) *retCnt = static_cast<ViUInt32>(count);
    step.offset += count;
    const bool pieceDone = step.offset == piece.size();
    const bool replyDone = pieceDone && step.piece + 1 == step.pieces.size();
    // Moves on only if another piece exists, which keeps the index valid for the next read.
    if (pieceDone && !replyDone) {
        ++step.piece;
        step.offset = 0;
    }
    // step and piece refer into the queue and must not be used after this.
    if (replyDone) state.steps.pop_front();
    // Takes precedence over the end of the reply, so a final "\n" with the termination character
    // enabled returns this code even though the step is finished.
    if (termChar) return VI_SUCCESS_TERM_CHAR;
    // Pieces "ab" and "c" read with cnt 10 give 2 bytes with VI_SUCCESS_MAX_CNT, then 1 byte with
    // VI_SUCCESS.
    return replyDone ? VI_SUCCESS : VI_SUCCESS_MAX_CNT;
}

// Shared by viRead and viBufRead. The kind of the next step decides between a single programmed
// result and a reply that may span several reads.
ViStatus readMessage(Script::State &state, const char *function, ViSession vi, ViPBuf buf,
                     ViUInt32 cnt, ViPUInt32 retCnt) {
    if (retCnt) *retCnt = 0;
    const std::string line = std::string(function) + " " + std::to_string(cnt);
    state.record(line);
    const Object *object = state.findInstrument(vi);
    if (object == nullptr) return VI_ERROR_INV_OBJECT;
    if (buf == nullptr && cnt > 0) return VI_ERROR_INV_PARAMETER;
    // Holds the requested size, not the number of bytes delivered.
    state.readSizes.push_back(cnt);
    const Step *step = scripted::nextStep(state, {StepKind::Read, StepKind::ReadStatus});
    if (step == nullptr) return scripted::unexpected(state, line);
    if (step->kind == StepKind::ReadStatus) return deliverProgrammed(state, buf, cnt, retCnt);
    return deliverReply(state, *object, buf, cnt, retCnt);
}

} // namespace

extern "C" {

ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return scripted::withActiveScript("viWrite", [&](Script::State &state) {
        return writeMessage(state, "viWrite", vi, buf, cnt, retCnt);
    });
}

ViStatus viBufWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return scripted::withActiveScript("viBufWrite", [&](Script::State &state) {
        return writeMessage(state, "viBufWrite", vi, buf, cnt, retCnt);
    });
}

ViStatus viRead(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return scripted::withActiveScript("viRead", [&](Script::State &state) {
        return readMessage(state, "viRead", vi, buf, cnt, retCnt);
    });
}

ViStatus viBufRead(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPUInt32 retCnt) {
    return scripted::withActiveScript("viBufRead", [&](Script::State &state) {
        return readMessage(state, "viBufRead", vi, buf, cnt, retCnt);
    });
}

ViStatus viReadSTB(ViSession vi, ViPUInt16 status) {
    return scripted::withActiveScript("viReadSTB", [&](Script::State &state) -> ViStatus {
        // Checked before singleStep, so a null pointer uses up no step; the call is recorded here
        // because singleStep is not reached.
        if (status == nullptr) {
            state.record("viReadSTB");
            return VI_ERROR_INV_PARAMETER;
        }
        return scripted::singleStep(state, "viReadSTB", vi, StepKind::Stb, [&](const Step &step) {
            // An error status leaves the caller's value untouched.
            if (step.status >= VI_SUCCESS) *status = step.stbValue;
        });
    });
}

ViStatus viClear(ViSession vi) {
    return scripted::withActiveScript("viClear", [&](Script::State &state) {
        // There is no data to hand back, so the callback is empty and the result is whatever
        // singleStep returns.
        return scripted::singleStep(state, "viClear", vi, StepKind::Clear, [](const Step &) {});
    });
}

ViStatus viAssertTrigger(ViSession vi, ViUInt16 protocol) {
    return scripted::withActiveScript("viAssertTrigger", [&](Script::State &state) {
        // The protocol is part of the recorded line, in decimal.
        return scripted::singleStep(state, "viAssertTrigger " + std::to_string(protocol), vi,
                                    StepKind::Trigger, [](const Step &) {});
    });
}

} // extern "C"
