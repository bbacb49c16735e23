// The utility exports that both drivers share (ondri_common/common_exports.def), defined
// with this driver's prefix and description.
#include "ondris.h"
#include "ondris_driver.h"
#include "ondris_callbacks.h"

#define ONDRI_EXPORT_PREFIX ondris
#define ONDRI_EXPORT_DRIVER ondris::kDriver
// The table's Int64 attributes are reached only through the driver's own functions.
#define ONDRI_EXPORTS_INT64_ATTRIBUTES 0
#include "ondri_common/define_common_exports.h"
