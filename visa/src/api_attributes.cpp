// Attribute access and status descriptions.
#include "attributes.h"
#include "export.h"
#include "objects.h"
#include "ondri_visa/status_text.h"

using namespace ondri::visa;

ONDRI_VISA_API ViStatus viGetAttribute(ViObject vi, ViAttr attrName, void *attrValue) {
    std::shared_ptr<Object> object = ObjectTable::instance().find(vi);
    if (!object) return VI_ERROR_INV_OBJECT;
    if (!attrValue) return VI_ERROR_INV_PARAMETER;
    return getAttribute(*object, attrName, attrValue);
}

ONDRI_VISA_API ViStatus viSetAttribute(ViObject vi, ViAttr attrName, ViAttrState attrValue) {
    std::shared_ptr<Object> object = ObjectTable::instance().find(vi);
    if (!object) return VI_ERROR_INV_OBJECT;
    return setAttribute(*object, attrName, attrValue);
}

// The texts do not depend on the session, so any handle, also VI_NULL, is accepted.
ONDRI_VISA_API ViStatus viStatusDesc(ViObject /*vi*/, ViStatus status, ViChar desc[]) {
    if (!desc) return VI_ERROR_INV_PARAMETER;
    return ondriVisaDescribeStatus(status, desc);
}
