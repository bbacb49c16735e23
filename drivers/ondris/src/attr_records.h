// The form of the signaling attribute records: one constexpr builder per data type, so that
// every record of the table is one line naming its id, name, access, command, values and
// default. The records are split by group over the attr_*.cpp files; attr_table.cpp joins
// them behind the inherent records into the table handed to the core.
#pragma once

#include "kvcore/kvcore.h"
#include "ondri_common/records.h"
#include "attr_values.h"
#include "ondris_callbacks.h"

// Templates that begin with a colon continue the signaling configuration root.
#define ONDRIS_CONF "CONF:BLU:SIGN{instance}"

namespace ondris::attr {

using namespace ondri::records;
inline constexpr ViInt32 R = RO;
inline constexpr ViInt32 W = WO;

// Callbacks. A null callback means the core's default read or write.
//
// A BD address as hexadecimal text: written as " #H" and the text, read back from "#H...".
constexpr KvAttrProperties hexAddressText(KvAttrProperties r) {
    return readBy(writtenBy(r, ondris_stringToHex_WriteCallback),
                  KvCore_SpecialCallback_BinOrHexPatternRead);
}
// A read-only address that the instrument reports as "#H...".
constexpr KvAttrProperties hexPatternRead(KvAttrProperties r) {
    return readBy(r, KvCore_SpecialCallback_BinOrHexPatternRead);
}
// A number written as an IEEE 488.2 hexadecimal number, read back as a decimal.
constexpr KvAttrProperties hexNumber(KvAttrProperties r) {
    return writtenBy(r, ondris_hex_WriteCallback);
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
