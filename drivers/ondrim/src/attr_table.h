// The measurement attribute table handed to the core: the inherent records of the core first,
// then the driver's groups as its function groups use them. Its size is the groups' sizes.
#pragma once

#include "attr_analyzer.h"
#include "attr_dut.h"
#include "attr_input_signal.h"
#include "attr_measurements.h"
#include "attr_multi_eval.h"
#include "attr_system.h"

namespace ondrim::attr {

inline constexpr auto kAttributeTable =
    pointersTo(kvInherentAttributes, kAnalyzerAttributes, kInputSignalAttributes, kDutAttributes,
               kMultiEvalAttributes, kMeasurementAttributes, kSystemAttributes);

} // namespace ondrim::attr
