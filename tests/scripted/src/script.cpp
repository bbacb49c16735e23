// The Script object: installs itself as the active script and programs and inspects it.
#include <scripted/scripted.h>

#include <gtest/gtest.h>

#include <sstream>

#include "attributes.h"
#include "registry.h"
#include "state.h"

namespace scripted {
namespace {

using Lock = std::lock_guard<std::mutex>;

} // namespace

// Claims the single active-script slot under the registry mutex. A second script alive at the same
// time fails the test and leaves the first one in charge. It still accepts steps into its own
// state, and its destructor reports them as not consumed.
Script::Script() : state_(std::make_unique<State>()) {
    Lock lock(registryMutex());
    if (activeState() != nullptr) {
        ADD_FAILURE() << "a scripted::Script is already active; this one stays inactive";
        return;
    }
    // The slot holds a plain pointer into the State owned by state_, so the destructor has to
    // clear it before that State is freed.
    activeState() = state_.get();
    installed_ = true;
}

// Releases the slot, then fails the test if programmed steps are left over. Queued free-call
// results and programmed attributes that went unused are not reported.
Script::~Script() {
    Lock lock(registryMutex());
    // Only the script that took the slot may empty it; a rejected second script would otherwise
    // switch off the first one when it goes out of scope.
    if (installed_) activeState() = nullptr;
    if (state_->steps.empty()) return;
    std::ostringstream list;
    for (const Step &step : state_->steps) list << "\n  " << step.describe();
    ADD_FAILURE() << "scripted instrument: " << state_->steps.size()
                  << " step(s) not consumed:" << list.str();
}

namespace {

// Fields not set here keep the Step defaults: END expected, no checksum, and reading from byte 0
// of piece 0.
Step makeStep(StepKind kind, ViStatus status) {
    Step step;
    step.kind = kind;
    step.status = status;
    return step;
}

// Appends at the back while matching consumes from the front, so steps are expected in the order
// they were programmed. The lock is taken here and the mutex is not recursive, so callers must not
// hold it already.
Script &addStep(Script &script, Script::State &state, Step step) {
    Lock lock(registryMutex());
    state.steps.push_back(std::move(step));
    return script;
}

} // namespace

// The expected bytes are copied into the step, so the caller's buffer may go away after this
// returns.
Script &Script::write(std::string_view bytes, bool end, ViStatus status) {
    Step step = makeStep(StepKind::Write, status);
    step.bytes = bytes;
    step.end = end;
    return addStep(*this, *state_, std::move(step));
}

Script &Script::writeAny(ViStatus status) {
    return addStep(*this, *state_, makeStep(StepKind::WriteAny, status));
}

// Stores only a length and an optional checksum, so a large transfer can be scripted without
// keeping its payload.
Script &Script::writeBulk(std::size_t length, bool end, std::optional<std::uint64_t> sum,
                          ViStatus status) {
    Step step = makeStep(StepKind::WriteBulk, status);
    step.length = length;
    step.end = end;
    step.checksum = sum;
    return addStep(*this, *state_, std::move(step));
}

// A whole reply is a one-piece reply. The vector is filled by a move because a braced initializer
// list would copy the string.
Script &Script::read(std::string reply) {
    std::vector<std::string> pieces;
    pieces.push_back(std::move(reply));
    return readPieces(std::move(pieces));
}

Script &Script::readPieces(std::vector<std::string> pieces) {
    Step step = makeStep(StepKind::Read, VI_SUCCESS);
    step.pieces = std::move(pieces);
    // An empty list becomes one empty piece, so a Read step has a piece at its starting index 0
    // and is described as an empty reply instead of "0 pieces".
    if (step.pieces.empty()) step.pieces.emplace_back();
    return addStep(*this, *state_, std::move(step));
}

// The bytes go into the step's bytes field, not into pieces, and are kept together with the status
// even when that is an error.
Script &Script::readStatus(ViStatus status, std::string bytes) {
    Step step = makeStep(StepKind::ReadStatus, status);
    step.bytes = std::move(bytes);
    return addStep(*this, *state_, std::move(step));
}

// Adds two independent steps, the write first, and takes the lock once for each.
Script &Script::query(std::string_view command, std::string reply) {
    return write(command).read(std::move(reply));
}

Script &Script::stb(ViUInt16 value, ViStatus status) {
    Step step = makeStep(StepKind::Stb, status);
    step.stbValue = value;
    return addStep(*this, *state_, std::move(step));
}

Script &Script::clear(ViStatus status) {
    return addStep(*this, *state_, makeStep(StepKind::Clear, status));
}

Script &Script::waitEvent(ViStatus status) {
    return addStep(*this, *state_, makeStep(StepKind::WaitEvent, status));
}

Script &Script::trigger(ViStatus status) {
    return addStep(*this, *state_, makeStep(StepKind::Trigger, status));
}

namespace {

// Each free call has its own first-in, first-out queue, independent of the step order. To make
// only the second viOpen fail, queue VI_SUCCESS and then the error; from the third call on, the
// empty queue gives VI_SUCCESS again.
Script &queueFreeResult(Script &script, Script::State &state, FreeCall call, ViStatus status) {
    Lock lock(registryMutex());
    state.freeResults[call].push_back(status);
    return script;
}

} // namespace

Script &Script::openDefaultRMStatus(ViStatus status) {
    return queueFreeResult(*this, *state_, FreeCall::OpenDefaultRM, status);
}
Script &Script::openStatus(ViStatus status) {
    return queueFreeResult(*this, *state_, FreeCall::Open, status);
}
// viClose takes this status after it has dropped the session, so a programmed error does not keep
// the session open.
Script &Script::closeStatus(ViStatus status) {
    return queueFreeResult(*this, *state_, FreeCall::Close, status);
}
Script &Script::setBufStatus(ViStatus status) {
    return queueFreeResult(*this, *state_, FreeCall::SetBuf, status);
}
Script &Script::flushStatus(ViStatus status) {
    return queueFreeResult(*this, *state_, FreeCall::Flush, status);
}
Script &Script::eventStatus(ViStatus status) {
    return queueFreeResult(*this, *state_, FreeCall::Event, status);
}
Script &Script::setAttributeStatus(ViStatus status) {
    return queueFreeResult(*this, *state_, FreeCall::SetAttribute, status);
}

// Overrides the type parsed from the resource name for instruments opened after this call;
// viParseRsrc still reports the parsed type.
Script &Script::interfaceType(ViUInt16 type) {
    Lock lock(registryMutex());
    state_->interfaceType = type;
    return *this;
}

// Like interfaceType, this reaches only sessions opened later, and the text is used without any
// check.
Script &Script::resourceClass(std::string className) {
    Lock lock(registryMutex());
    state_->resourceClass = std::move(className);
    return *this;
}

// A nonzero width in the attribute table marks a number and a width of 0 a text. An unknown or
// text attribute fails the test and stores nothing.
Script &Script::attribute(ViAttr id, ViUInt64 value) {
    Lock lock(registryMutex());
    const AttributeInfo *info = findAttribute(id);
    if (info == nullptr || info->width == 0)
        ADD_FAILURE() << "scripted::Script::attribute: " << attributeName(id)
                      << " is not a numeric VISA attribute";
    else
        state_->programmedNumbers[id] = value;
    return *this;
}

// The counterpart for texts: it accepts only attributes of width 0.
Script &Script::attribute(ViAttr id, std::string text) {
    Lock lock(registryMutex());
    const AttributeInfo *info = findAttribute(id);
    if (info == nullptr || info->width != 0)
        ADD_FAILURE() << "scripted::Script::attribute: " << attributeName(id)
                      << " is not a text VISA attribute";
    else
        state_->programmedTexts[id] = std::move(text);
    return *this;
}

// No table lookup here, so a status can be set for an id that the table does not know; a second
// call for the same id replaces the first.
Script &Script::attributeStatus(ViAttr id, ViStatus status) {
    Lock lock(registryMutex());
    state_->attributeStatus[id] = status;
    return *this;
}

// Returns a copy made under the lock, so the caller can walk it while further calls are being
// logged.
std::vector<std::string> Script::calls() const {
    Lock lock(registryMutex());
    return state_->calls;
}

std::vector<std::string> Script::calls(std::string_view function) const {
    Lock lock(registryMutex());
    std::vector<std::string> lines;
    for (const auto &line : state_->calls) {
        const std::string_view view(line);
        // substr shortens itself on lines shorter than the name, and the size test comes before
        // the index, so a line that is just the name also matches.
        if (view.substr(0, function.size()) == function &&
            (view.size() == function.size() || view[function.size()] == ' '))
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Script::writes() const {
    Lock lock(registryMutex());
    return state_->writes;
}

std::vector<ViUInt32> Script::writeSizes() const {
    Lock lock(registryMutex());
    return state_->writeSizes;
}

std::vector<ViUInt32> Script::readSizes() const {
    Lock lock(registryMutex());
    return state_->readSizes;
}

// An empty result means that no value is logged for the attribute, which is also the case right
// after resetLog.
std::optional<ViUInt64> Script::attributeSet(ViAttr id) const {
    Lock lock(registryMutex());
    const auto found = state_->lastSet.find(id);
    if (found == state_->lastSet.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> Script::pending() const {
    Lock lock(registryMutex());
    std::vector<std::string> lines;
    for (const Step &step : state_->steps) lines.push_back(step.describe());
    return lines;
}

// VI_NULL until an instrument has been opened. Closing does not reset it, so it may name a session
// that is already gone.
ViSession Script::lastSession() const {
    Lock lock(registryMutex());
    return state_->lastInstrument;
}

// Resource managers count too: one manager with one open instrument gives 2.
std::size_t Script::openSessions() const {
    Lock lock(registryMutex());
    std::size_t count = 0;
    for (const auto &[vi, object] : state_->objects)
        if (object.kind != ObjectKind::Event) ++count;
    return count;
}

// Keeps the destructor from reporting leftover steps; queued free-call results stay in place.
void Script::discardPending() {
    Lock lock(registryMutex());
    state_->steps.clear();
}

// Empties only what was logged. Steps, programmed values, open sessions and lastSession stay, so a
// test can drop the traffic of its set-up and go on.
void Script::resetLog() {
    Lock lock(registryMutex());
    state_->calls.clear();
    state_->writes.clear();
    state_->writeSizes.clear();
    state_->readSizes.clear();
    state_->lastSet.clear();
}

} // namespace scripted
