// The utility exports that both drivers share (ondri_common/common_exports.def), defined
// with this driver's prefix and description.
#include "ondrim.h"
#include "ondrim_driver.h"

#define ONDRI_EXPORT_PREFIX ondrim
#define ONDRI_EXPORT_DRIVER ondrim::kDriver
#define ONDRI_EXPORTS_INT64_ATTRIBUTES 1
#include "ondri_common/define_common_exports.h"
