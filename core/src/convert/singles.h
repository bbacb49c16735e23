// Single-float blocks to ViReal64 arrays, shared by the block conversion and the float
// array query.
#pragma once

#include <cstddef>

#include "kvcore/kvcore.h"

namespace kvconvert {

// A new array (malloc; free()) for `count` values, one element at least so that an empty
// result can still be freed; that element is 0 when `count` is 0. Records the allocation
// failure of the block conversion.
ViStatus newViReal64Array(ViSession io, size_t count, ViReal64 **array);

// Reads the response to an array query on a session whose float format is Single (Single
// Swapped with `swapped`) and hands out its values: a definite block is read in segments
// and widened straight into the array; text, an empty response and an indefinite block are
// converted as the block reader hands them over. The array is allocated with malloc; on a
// failure nothing is handed out.
ViStatus readSinglesResponse(ViSession io, const KvSession &session, bool swapped, ViReal64 **array,
                             ViInt32 *count);

} // namespace kvconvert
