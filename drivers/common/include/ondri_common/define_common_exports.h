// Defines every export of common_exports.def for one driver. A driver includes this once, in
// one source file, after its public header and with two macros set:
//   ONDRI_EXPORT_PREFIX  the driver's lower-case prefix, e.g. ondrim
//   ONDRI_EXPORT_DRIVER  its ondri::Driver description, e.g. ondrim::kDriver
// and ONDRI_EXPORTS_INT64_ATTRIBUTES 1 if it exports the ViInt64 attribute pair.
// Each definition has C linkage: one whose parameters differ from the public header's
// declaration is a second C function of the same name, which does not compile.
#include "ondri_common/driver.h"

#if !defined(ONDRI_EXPORT_PREFIX) || !defined(ONDRI_EXPORT_DRIVER)
#error "define ONDRI_EXPORT_PREFIX and ONDRI_EXPORT_DRIVER before including this file"
#endif

#define ONDRI_EXPORT_JOIN_(prefix, suffix) prefix##_##suffix
#define ONDRI_EXPORT_JOIN(prefix, suffix) ONDRI_EXPORT_JOIN_(prefix, suffix)
#define ONDRI_EXPORT_TEXT_(name) #name
#define ONDRI_EXPORT_TEXT(name) ONDRI_EXPORT_TEXT_(name)

#define ONDRI_EXPORT(returnType, suffix, parameters, body)                                         \
    extern "C" returnType ONDRI_EXPORT_JOIN(ONDRI_EXPORT_PREFIX, suffix) parameters {              \
        [[maybe_unused]] const ondri::Driver &driver = ONDRI_EXPORT_DRIVER;                        \
        [[maybe_unused]] constexpr const char *exportName =                                        \
            ONDRI_EXPORT_TEXT(ONDRI_EXPORT_JOIN(ONDRI_EXPORT_PREFIX, suffix));                     \
        return ondri::body;                                                                        \
    }

#include "ondri_common/common_exports.def"

#undef ONDRI_EXPORT
#undef ONDRI_EXPORT_TEXT
#undef ONDRI_EXPORT_TEXT_
#undef ONDRI_EXPORT_JOIN
#undef ONDRI_EXPORT_JOIN_
