// The limits of the multi-evaluation results: one stored setting per limit command of an
// instance (its numbers, then its enable switches), in the measurement settings table.
#pragma once

#include <vector>

#include "measurement/settings_table.h"

namespace zarnemu::measurement {

// Appends the limit settings; the ones the limit checks read carry a key of the form
// "limit:<header after LIMit:>", e.g. "limit:BRATe:PVT".
void addLimitSettings(std::vector<Setting> &table);

} // namespace zarnemu::measurement
