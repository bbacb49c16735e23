// The form of the signaling attribute records: the builders of the driver-common layer
// (one line per record naming its id, name, access, command, values and default) and the
// driver's own callbacks. The records are split by group over the attr_*.h files;
// attr_table.h joins them behind the inherent records into the table handed to the core.
#pragma once

#include "kvcore/kvcore.h"
#include "ondri_common/records.h"
#include "ondris.h"
#include "attr_values.h"
#include "ondris_callbacks.h"

namespace ondris::attr {

using namespace ondri::records;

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

} // namespace ondris::attr
