// Internal state of the scripted instrument: programmed steps, sessions and the call log.
// Every member is guarded by the registry mutex (registry.h).
#ifndef ONDRI_TESTS_SCRIPTED_STATE_H
#define ONDRI_TESTS_SCRIPTED_STATE_H

#include <scripted/scripted.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace scripted {

enum class StepKind {
    Write,
    WriteAny,
    WriteBulk,
    Read,
    ReadStatus,
    Stb,
    Clear,
    WaitEvent,
    Trigger
};

struct Step {
    StepKind kind = StepKind::Write;
    std::string bytes;                     // Write: expected bytes; ReadStatus: delivered bytes
    std::vector<std::string> pieces;       // Read: the reply, one or more pieces
    std::size_t piece = 0;                 // Read: current piece
    std::size_t offset = 0;                // Read: bytes of the current piece already delivered
    std::size_t length = 0;                // WriteBulk: expected byte count
    std::optional<std::uint64_t> checksum; // WriteBulk
    bool end = true;                       // writes: expected END
    ViStatus status = VI_SUCCESS;
    ViUInt16 stbValue = 0;

    std::string describe() const;
};

enum class ObjectKind { ResourceManager, Instrument, Event };

struct Object {
    ObjectKind kind = ObjectKind::Instrument;
    ViSession parent = VI_NULL;         // resource manager of an instrument session
    std::string resource;               // resource name as opened
    std::map<ViAttr, ViUInt64> numbers; // defaults and values the session set
    std::map<ViAttr, std::string> texts;
    std::set<ViAttr> ownValues;                    // set by the session itself
    std::map<ViEventType, ViUInt16> enabledEvents; // event type -> mechanisms
};

// Free-call functions with programmable results.
enum class FreeCall { OpenDefaultRM, Open, Close, SetBuf, Flush, Event, SetAttribute };

struct Script::State {
    std::deque<Step> steps;
    std::map<FreeCall, std::deque<ViStatus>> freeResults;
    std::optional<ViUInt16> interfaceType;
    std::optional<std::string> resourceClass;
    std::map<ViAttr, ViUInt64> programmedNumbers;
    std::map<ViAttr, std::string> programmedTexts;
    std::map<ViAttr, ViStatus> attributeStatus;

    std::map<ViSession, Object> objects;
    ViSession nextSession = kFirstSession;
    ViSession lastInstrument = VI_NULL;

    std::vector<std::string> calls;
    std::vector<std::string> writes;
    std::vector<ViUInt32> writeSizes;
    std::vector<ViUInt32> readSizes;
    std::map<ViAttr, ViUInt64> lastSet;

    void record(std::string line) { calls.push_back(std::move(line)); }
    // The next queued result of a free call, or VI_SUCCESS.
    ViStatus takeFreeResult(FreeCall call);
    Object *find(ViSession vi);
    Object *findInstrument(ViSession vi);
};

// Reports an unexpected call (with what the script expected next) as a test failure.
ViStatus unexpected(const Script::State &state, const std::string &line);

} // namespace scripted

#endif
