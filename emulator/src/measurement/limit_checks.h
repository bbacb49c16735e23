// The limit checks of the multi-evaluation results: which fields of a result family are
// compared with which configured limit, and whether the limit's enable switch for the
// result type is on. A field without a check keeps the verdict of its spread.
#pragma once

#include <vector>

#include "measurement/application.h"
#include "measurement/results.h"

namespace zarnemu::measurement {

// The checks of `family` for result type `type` with the limits of `settings`.
std::vector<LimitCheck> limitChecksOf(const Family &family, const SettingsStore &settings,
                                      int type);

// The verdict word of one value under a check: "OK", "ULEU" above, "ULEL" below.
const char *verdictUnder(const LimitCheck &check, double value);

} // namespace zarnemu::measurement
