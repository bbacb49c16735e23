// Resource manager and instrument sessions: open, close and resource-name parsing.
#include <cstdio>
#include <string>
#include <vector>

#include "attributes.h"
#include "registry.h"
#include "resource_name.h"
#include "text.h"

using scripted::Object;
using scripted::ObjectKind;
using scripted::Script;

namespace {

// Building a std::string from a null pointer is undefined, so a null name gets a text of its own
// for the log.
std::string nameText(ViConstRsrc name) { return name ? name : "(null)"; }

// The text of a session in viClose lines: its resource name, "RM", or its number.
std::string closeTarget(const Script::State &state, ViObject vi) {
    const auto found = state.objects.find(vi);
    // Covers VI_NULL, logged as "0", and handles that were never opened or are already closed.
    if (found == state.objects.end()) return std::to_string(vi);
    switch (found->second.kind) {
    case ObjectKind::ResourceManager:
        return "RM";
    case ObjectKind::Instrument:
        return found->second.resource;
    case ObjectKind::Event:
        return "event " + std::to_string(vi);
    }
    return std::to_string(vi);
}

// Forgets a session and everything opened from it (instrument sessions of a resource
// manager, events of a session).
void forget(Script::State &state, ViObject vi) {
    // Children are collected first because the recursive erase would invalidate the iterator of a
    // loop still running over the map. With manager 1, instrument 2 and event 3, the entries go in
    // the order 3, 2, 1.
    std::vector<ViObject> children;
    // A resource manager is its own parent, so the id test keeps it from being listed as its own
    // child and recursing without end.
    for (const auto &[id, object] : state.objects)
        if (object.parent == vi && id != vi) children.push_back(id);
    for (ViObject child : children) forget(state, child);
    state.objects.erase(vi);
}

// The caller has already checked that name and vi are not null and that rm is a resource manager.
// A name that does not parse returns before a session number is used up.
ViStatus openInstrument(Script::State &state, ViSession rm, const char *name, ViPSession vi) {
    const auto parsed = scripted::parseResourceName(name);
    if (!parsed) return VI_ERROR_INV_RSRC_NAME;
    Object object;
    object.kind = ObjectKind::Instrument;
    object.parent = rm;
    // Keeps the name exactly as passed, not the expanded form, and viClose lines show it that way.
    object.resource = name;
    // Values programmed on the Script win over those parsed from the name.
    scripted::setInstrumentDefaults(object, *parsed,
                                    state.interfaceType.value_or(parsed->interfaceType),
                                    state.resourceClass.value_or(parsed->resourceClass));
    // Numbers only count up here, so a closed handle is not given to the next session and its
    // later use is still noticed.
    const ViSession session = state.nextSession++;
    state.objects.emplace(session, std::move(object));
    state.lastInstrument = session;
    *vi = session;
    return VI_SUCCESS;
}

// Writes at most 255 characters and the terminator, so a non-null buffer must hold 256. The "%s"
// format keeps a percent sign in the text from being read as a format.
void copyText(ViChar out[], const std::string &text) {
    if (out) std::snprintf(out, 256, "%s", text.c_str());
}

// viParseRsrc and viParseRsrcEx: a name parsed on behalf of a resource-manager session; every
// output may be null.
ViStatus parseRsrc(const char *function, ViSession rmSesn, ViConstRsrc rsrcName, ViPUInt16 intfType,
                   ViPUInt16 intfNum, ViChar rsrcClass[], ViChar expandedUnaliasedName[],
                   ViChar aliasIfExists[]) {
    return scripted::withActiveScript(function, [&](Script::State &state) -> ViStatus {
        // Logged before any check, so refused calls appear in the log too.
        state.record(std::string(function) + " " + nameText(rsrcName));
        const Object *rm = state.find(rmSesn);
        // The session is checked before the name: a bad session with a bad name gives
        // VI_ERROR_INV_OBJECT.
        if (rm == nullptr || rm->kind != ObjectKind::ResourceManager) return VI_ERROR_INV_OBJECT;
        // A null name never reaches the parser and ends in the same error as a malformed one.
        const auto parsed = rsrcName ? scripted::parseResourceName(rsrcName) : std::nullopt;
        if (!parsed) return VI_ERROR_INV_RSRC_NAME;
        // Outputs are written only after a successful parse; on an error they keep what the caller
        // had in them.
        if (intfType) *intfType = parsed->interfaceType;
        if (intfNum) *intfNum = parsed->board;
        copyText(rsrcClass, parsed->resourceClass);
        copyText(expandedUnaliasedName, parsed->expanded());
        // No aliases exist here, so a buffer that was passed gets an empty string.
        copyText(aliasIfExists, "");
        return VI_SUCCESS;
    });
}

} // namespace

extern "C" {

ViStatus viOpenDefaultRM(ViPSession vi) {
    return scripted::withActiveScript("viOpenDefaultRM", [&](Script::State &state) -> ViStatus {
        state.record("viOpenDefaultRM");
        // Returns before a queued result is taken, so a call with a null pointer does not use one
        // up.
        if (vi == nullptr) return VI_ERROR_INV_PARAMETER;
        *vi = VI_NULL;
        const ViStatus status = state.takeFreeResult(scripted::FreeCall::OpenDefaultRM);
        // VISA errors are negative and warnings positive: a queued warning still opens the session
        // and is returned with it.
        if (status < VI_SUCCESS) return status;
        Object object;
        object.kind = ObjectKind::ResourceManager;
        scripted::setResourceManagerDefaults(object);
        const ViSession session = state.nextSession++;
        // The manager is its own parent; forget relies on its id test to skip this link.
        object.parent = session;
        state.objects.emplace(session, std::move(object));
        *vi = session;
        return status;
    });
}

// Access mode and timeout have no effect. On failure after the null check, *vi is left at VI_NULL.
ViStatus viOpen(ViSession sesn, ViConstRsrc name, ViAccessMode /*mode*/, ViUInt32 /*timeout*/,
                ViPSession vi) {
    return scripted::withActiveScript("viOpen", [&](Script::State &state) -> ViStatus {
        state.record("viOpen " + nameText(name));
        if (vi == nullptr) return VI_ERROR_INV_PARAMETER;
        *vi = VI_NULL;
        const Object *rm = state.find(sesn);
        if (rm == nullptr || rm->kind != ObjectKind::ResourceManager) return VI_ERROR_INV_OBJECT;
        // Taken after the session check but before the name check, so a malformed name uses up a
        // queued result while a wrong session does not.
        const ViStatus status = state.takeFreeResult(scripted::FreeCall::Open);
        if (status < VI_SUCCESS) return status;
        if (name == nullptr) return VI_ERROR_INV_RSRC_NAME;
        const ViStatus opened = openInstrument(state, sesn, name, vi);
        // A failure to open outranks the queued status; otherwise a queued warning reaches the
        // caller.
        return opened == VI_SUCCESS ? status : opened;
    });
}

ViStatus viClose(ViObject vi) {
    return scripted::withActiveScript("viClose", [&](Script::State &state) -> ViStatus {
        // The text has to be built before forget, which erases the entry that holds the resource
        // name.
        state.record("viClose " + closeTarget(state, vi));
        // Neither VI_NULL nor an unknown handle takes a queued close result.
        if (vi == VI_NULL) return VI_WARN_NULL_OBJECT;
        if (state.find(vi) == nullptr) return VI_ERROR_INV_OBJECT;
        // Closing a resource manager also drops its instruments and their events, whatever status
        // is returned next.
        forget(state, vi);
        return state.takeFreeResult(scripted::FreeCall::Close);
    });
}

// The shorter form has no text outputs, so it passes null for them and the shared helper skips
// them.
ViStatus viParseRsrc(ViSession rmSesn, ViConstRsrc rsrcName, ViPUInt16 intfType,
                     ViPUInt16 intfNum) {
    return parseRsrc("viParseRsrc", rmSesn, rsrcName, intfType, intfNum, nullptr, nullptr, nullptr);
}

ViStatus viParseRsrcEx(ViSession rmSesn, ViConstRsrc rsrcName, ViPUInt16 intfType,
                       ViPUInt16 intfNum, ViChar rsrcClass[], ViChar expandedUnaliasedName[],
                       ViChar aliasIfExists[]) {
    return parseRsrc("viParseRsrcEx", rmSesn, rsrcName, intfType, intfNum, rsrcClass,
                     expandedUnaliasedName, aliasIfExists);
}

} // extern "C"
