// The form of the signaling attribute records: one constexpr builder per data type, so that
// every record of the table is one line naming its id, name, access, command, values and
// default. The records are split by group over the attr_*.cpp files; attr_table.cpp joins
// them behind the inherent records into the table handed to the core.
#pragma once

#include "kvcore/kvcore.h"
#include "attr_values.h"
#include "ondris_callbacks.h"

// Templates that begin with a colon continue the signaling configuration root.
#define ONDRIS_CONF "CONF:BLU:SIGN{instance}"

namespace ondris::attr {

inline constexpr ViInt32 R = KV_VAL_READ_ONLY;
inline constexpr ViInt32 W = KV_VAL_WRITE_ONLY;
inline constexpr ViInt32 RW = KV_VAL_READ_WRITE;

// The values a numeric record accepts: a discrete table, limits, a coerced table or none.
struct Accepted {
    constexpr Accepted() = default;
    constexpr Accepted(const KvDiscreteRangeTable &table) : discrete(&table) {}
    constexpr Accepted(const KvRangeLimits &limits) : limits(&limits) {}
    constexpr Accepted(const KvCoercedRangeTable &table) : coerced(&table) {}
    const KvDiscreteRangeTable *discrete = nullptr;
    const KvRangeLimits *limits = nullptr;
    const KvCoercedRangeTable *coerced = nullptr;
};

// A template with a repeated-capability placeholder takes the caller's selector.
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

constexpr KvAttrProperties int32(ViAttr id, const char *name, ViInt32 access,
                                 const char *command, Accepted accepted, ViInt32 value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_INT32, command, accepted);
    r.defaultInt32 = value;
    return r;
}

constexpr KvAttrProperties int64(ViAttr id, const char *name, ViInt32 access,
                                 const char *command, Accepted accepted, ViInt64 value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_INT64, command, accepted);
    r.defaultInt64 = value;
    return r;
}

constexpr KvAttrProperties real64(ViAttr id, const char *name, ViInt32 access,
                                  const char *command, Accepted accepted, ViReal64 value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_REAL64, command, accepted);
    r.defaultReal64 = value;
    return r;
}

constexpr KvAttrProperties boolean(ViAttr id, const char *name, ViInt32 access,
                                   const char *command, ViBoolean value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_BOOLEAN, command);
    r.defaultBoolean = value;
    return r;
}

constexpr KvAttrProperties text(ViAttr id, const char *name, ViInt32 access,
                                const char *command, const char *value) {
    KvAttrProperties r = record(id, name, access, KV_VAL_STRING, command);
    r.defaultString = value;
    return r;
}

// Writing an event sends its bare command.
constexpr KvAttrProperties event(ViAttr id, const char *name, const char *command) {
    return record(id, name, W, KV_VAL_EVENT, command);
}

// Callbacks. A null callback means the core's default read or write.
//
// A BD address as hexadecimal text: written as " #H" and the text, read back from "#H...".
constexpr KvAttrProperties hexAddressText(KvAttrProperties r) {
    r.readCallback = KvCore_SpecialCallback_BinOrHexPatternRead;
    r.writeCallback = ondris_stringToHex_WriteCallback;
    return r;
}
// A read-only address that the instrument reports as "#H...".
constexpr KvAttrProperties hexPatternRead(KvAttrProperties r) {
    r.readCallback = KvCore_SpecialCallback_BinOrHexPatternRead;
    return r;
}
// A number written as an IEEE 488.2 hexadecimal number, read back as a decimal.
constexpr KvAttrProperties hexNumber(KvAttrProperties r) {
    r.writeCallback = ondris_hex_WriteCallback;
    return r;
}

// The groups, in the order in which the table lists them.
inline constexpr int kSystemAndRfCount = 22;
inline constexpr int kDirtyTransmitterCount = 95;
inline constexpr int kSetupAndAudioCount = 42;
inline constexpr int kConnectionCount = 72;
inline constexpr int kStateAndEutCount = 23;
inline constexpr int kRxQualityCount = 143;

extern const KvAttrProperties kSystemAndRfAttributes[kSystemAndRfCount];
extern const KvAttrProperties kDirtyTransmitterAttributes[kDirtyTransmitterCount];
extern const KvAttrProperties kSetupAndAudioAttributes[kSetupAndAudioCount];
extern const KvAttrProperties kConnectionAttributes[kConnectionCount];
extern const KvAttrProperties kStateAndEutAttributes[kStateAndEutCount];
extern const KvAttrProperties kRxQualityAttributes[kRxQualityCount];

} // namespace ondris::attr
