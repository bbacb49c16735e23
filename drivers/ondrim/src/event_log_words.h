// The categories of the instrument's event log, by the index the event-log exports return
// (-1 for any other word). The value constants ONDRIM_VAL_EVENT_CATEGORY_* are made from it.
#pragma once

#include <visa/visatype.h>

namespace ondrim {

inline constexpr ViConstString kEventCategoryWords[] = {"INFO", "WARN", "ERR", "CONT", nullptr};

} // namespace ondrim
