// The form of both drivers' attribute records: one constexpr builder per data type, so that
// every record of a driver table is one line naming its id, name, access, command, accepted
// values and default. A template with a repeated-capability placeholder takes the caller's
// selector (usercaps); a template without one is sent as it stands.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "kvcore/kvcore.h"

namespace ondri::records {

inline constexpr ViInt32 RO = KV_VAL_READ_ONLY;
inline constexpr ViInt32 WO = KV_VAL_WRITE_ONLY;
inline constexpr ViInt32 RW = KV_VAL_READ_WRITE;

// A discrete table over a constant array of its entries.
template <size_t N> constexpr KvDiscreteRangeTable discrete(const KvDiscreteEntry (&entries)[N]) {
    return KvDiscreteRangeTable{static_cast<ViInt32>(N), entries};
}

// The values a numeric record accepts: a discrete table, limits, a coerced table or none.
struct Accepted {
    constexpr Accepted() = default;
    constexpr Accepted(const KvDiscreteRangeTable &table) : discrete(&table) {}
    constexpr Accepted(const KvRangeLimits &range) : limits(&range) {}
    constexpr Accepted(const KvCoercedRangeTable &table) : coerced(&table) {}
    const KvDiscreteRangeTable *discrete = nullptr;
    const KvRangeLimits *limits = nullptr;
    const KvCoercedRangeTable *coerced = nullptr;
};

constexpr ViBoolean hasPlaceholder(const char *command) {
    for (const char *c = command; c && *c; ++c)
        if (*c == '{') return VI_TRUE;
    return VI_FALSE;
}

constexpr KvAttrProperties record(ViAttr id, const char *name, ViInt32 access, ViInt32 type,
                                  const char *command, Accepted accepted = {}) {
    KvAttrProperties r{};
    r.attributeId = id;
    r.attributeName = name;
    r.access = access;
    r.dataType = type;
    r.discreteRangeTable = accepted.discrete;
    r.rangeLimits = accepted.limits;
    r.coercedRangeTable = accepted.coerced;
    r.command = command;
    r.usercaps = hasPlaceholder(command);
    return r;
}

constexpr KvAttrProperties int32(ViAttr id, const char *name, ViInt32 access, const char *command,
                                 Accepted accepted, ViInt32 value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_INT32, command, accepted);
    r.defaultInt32 = value;
    return r;
}

constexpr KvAttrProperties int64(ViAttr id, const char *name, ViInt32 access, const char *command,
                                 Accepted accepted, ViInt64 value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_INT64, command, accepted);
    r.defaultInt64 = value;
    return r;
}

constexpr KvAttrProperties real64(ViAttr id, const char *name, ViInt32 access, const char *command,
                                  Accepted accepted, ViReal64 value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_REAL64, command, accepted);
    r.defaultReal64 = value;
    return r;
}

constexpr KvAttrProperties boolean(ViAttr id, const char *name, ViInt32 access, const char *command,
                                   ViBoolean value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_BOOLEAN, command);
    r.defaultBoolean = value;
    return r;
}

constexpr KvAttrProperties text(ViAttr id, const char *name, ViInt32 access, const char *command,
                                const char *value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_STRING, command);
    r.defaultString = value;
    return r;
}

// Writing an event sends its bare command.
constexpr KvAttrProperties event(ViAttr id, const char *name, const char *command) {
    return record(id, name, WO, KV_VAL_EVENT, command);
}

// The record's write waits for operation complete.
constexpr KvAttrProperties opc(KvAttrProperties r) {
    r.flags |= KV_VAL_WAIT_FOR_OPC;
    return r;
}

constexpr KvAttrProperties writtenBy(KvAttrProperties r, KvWriteCallbackPtr callback) {
    r.writeCallback = callback;
    return r;
}

constexpr KvAttrProperties readBy(KvAttrProperties r, KvReadCallbackPtr callback) {
    r.readCallback = callback;
    return r;
}

// A driver's attribute table: pointers to the records of its groups, in order, with the
// size the groups give. The core copies every record into the session.
template <std::size_t... N>
consteval std::array<const KvAttrProperties *, (N + ...)>
pointersTo(const KvAttrProperties (&...groups)[N]) {
    std::array<const KvAttrProperties *, (N + ...)> table{};
    std::size_t next = 0;
    auto append = [&](const auto &group) {
        for (const KvAttrProperties &record : group) table[next++] = &record;
    };
    (append(groups), ...);
    return table;
}

// The records of a driver's table as its descriptor hands them to the core.
inline std::span<const KvAttrProperties *const> recordsOf(const KvDriverDescriptor &descriptor) {
    return {descriptor.attributes, static_cast<std::size_t>(descriptor.attributeCount)};
}

} // namespace ondri::records
