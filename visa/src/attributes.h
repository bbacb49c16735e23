// viGetAttribute and viSetAttribute on every kind of object: the table of attributes with
// their types, where they apply, and the values they accept.
#pragma once

#include "objects.h"

#include <visa/visa.h>

namespace ondri::visa {

// The library's own version for VI_ATTR_RSRC_IMPL_VERSION: 4.0.200 in VISA's layout
// (major in bits 31..20, minor in 19..8, sub-minor in 7..0).
inline constexpr ViVersion kImplementationVersion = (4u << 20) | (0u << 8) | 200u;
inline constexpr const char *kManufacturerName = "ondri";

ViStatus getAttribute(Object &object, ViAttr attribute, void *value);
ViStatus setAttribute(Object &object, ViAttr attribute, ViAttrState value);

} // namespace ondri::visa
