// The form of the measurement attribute records: the builders of the driver-common layer
// (one line per record naming its id, name, access, command, values and default) and the
// driver's own callbacks. The records are split by group over the attr_*.h files;
// attr_table.h joins them behind the inherent records into the table handed to the core.
#pragma once

#include "kvcore/kvcore.h"
#include "ondri_common/records.h"
#include "ondrim.h"
#include "attr_values.h"

namespace ondrim::attr {

using namespace ondri::records;

// A number written as an IEEE 488.2 hexadecimal number, read back as a decimal.
constexpr KvAttrProperties hexNumber(KvAttrProperties r) {
    return writtenBy(r, ondrim_hex_WriteCallback);
}

} // namespace ondrim::attr
