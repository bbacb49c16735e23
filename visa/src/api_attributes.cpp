// Attribute access and status descriptions.
#include "attributes.h"
#include "export.h"
#include "objects.h"
#include "open_failure.h"
#include "ondri_visa/status_text.h"
#include "trace.h"

#include <visa/ondri_visa_ext.h>

#include <cstdint>
#include <cstdio>

using namespace ondri::visa;

// Attribute access starts from the object table, which turns the handle into a shared object or an
// invalid-object error. Two attributes are served here, the open-failure text of a resource
// manager and the trace destination of an instrument session, and the rest go on to the common
// attribute code. Writes run inside the trace wrapper, while reads and status descriptions do not.
ONDRI_VISA_API ViStatus viGetAttribute(ViObject vi, ViAttr attrName, void *attrValue) {
    std::shared_ptr<Object> object = ObjectTable::instance().find(vi);
    if (!object) return VI_ERROR_INV_OBJECT;
    if (!attrValue) return VI_ERROR_INV_PARAMETER;
    if (attrName == ONDRI_VISA_ATTR_OPEN_FAILURE) {
        if (object->kind() != ObjectKind::ResourceManager) return VI_ERROR_NSUP_ATTR;
        // The caller's buffer must hold 256 bytes: a longer reason is cut to 255 characters and
        // the NUL.
        std::snprintf(static_cast<char *>(attrValue), 256, "%s", openFailure().c_str());
        return VI_SUCCESS;
    }
    return getAttribute(*object, attrName, attrValue);
}

namespace {

ViStatus setAttributeOf(ViObject vi, ViAttr attrName, ViAttrState attrValue) {
    std::shared_ptr<Object> object = ObjectTable::instance().find(vi);
    if (!object) return VI_ERROR_INV_OBJECT;
    if (attrName == ONDRI_VISA_ATTR_TRACE) {
        if (object->kind() != ObjectKind::Instrument) return VI_ERROR_NSUP_ATTR;
        // The destination string's address travels as an integer in the attribute value and is
        // narrowed to pointer width before the cast.
        return trace::setSessionDestination(
            vi, reinterpret_cast<const char *>(static_cast<std::uintptr_t>(attrValue)));
    }
    return setAttribute(*object, attrName, attrValue);
}

} // namespace

ONDRI_VISA_API ViStatus viSetAttribute(ViObject vi, ViAttr attrName, ViAttrState attrValue) {
    return trace::traced(
        vi, "viSetAttribute", [&] { return setAttributeOf(vi, attrName, attrValue); },
        [&](ViStatus) {
            char text[64];
            // The longest text fits: 20 characters up to the attribute, 7 for the label, 20 digits
            // and the NUL make 48 of 64.
            std::snprintf(text, sizeof text, "attribute=0x%08X value=%llu",
                          static_cast<unsigned>(attrName),
                          static_cast<unsigned long long>(attrValue));
            return trace::Detail{' ', nullptr, 0, text};
        });
}

// The texts do not depend on the session, so any handle, also VI_NULL, is accepted.
ONDRI_VISA_API ViStatus viStatusDesc(ViObject /*vi*/, ViStatus status, ViChar desc[]) {
    if (!desc) return VI_ERROR_INV_PARAMETER;
    // No size comes with desc, so the caller has to provide the 256 bytes the helper may fill.
    return ondriVisaDescribeStatus(status, desc);
}
