// The write callbacks that the signaling attribute table names. They stay inside the
// library (no ONDRIS_API) and have C linkage, as the shared exports that define the
// hexadecimal number callback (common_exports.def) give them.
#pragma once

#include "kvcore/types.h"

extern "C" {

// Appends the value as an IEEE 488.2 hexadecimal number (" #H" and lower-case digits) to
// the record's command header; Int32 and Int64 records only.
ViStatus ondris_hex_WriteCallback(ViSession io, ViConstString repCapName, KvAttrProperties *attr,
                                  void *value);
// Sends the header, " #H" and the text itself: a BD address given as hexadecimal digits.
// String records only.
ViStatus ondris_stringToHex_WriteCallback(ViSession io, ViConstString repCapName,
                                          KvAttrProperties *attr, void *value);
}
